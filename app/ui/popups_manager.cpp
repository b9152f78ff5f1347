#include "app/ui/popups_manager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "app/foundation/input_service.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_car_views.h"

namespace Vantor {

PopupsManager::PopupsManager(ICarViews& views, Late<Vantor::InputService> input)
    : views_(views), input_(input), lifetime_(views.Life()) {}

void PopupsManager::Show(PopupPtr popup) {
    if (HoldsBack()) return waiting_.push_back(std::move(popup));
    stack_.push_back(popup);
    if (stack_.size() == 1) popup->SetSortingOrder(PopupOrder::kLowest);
    NumberPopups();
    onPopupShow_.Invoke(*popup);
    if (Find(popup.get()) == stack_.end()) return;  // a listener has hidden it

    if (popup->ShowBlend()) {
        Blend().Show(popup->BlendColor());
        if (!popup->IsLesson()) Blend().SetCutOff({});  // a lesson's spotlight would show through
    }
    OrderBlend();
    input_->Deactivate();
    views_.ApplicationServices().Rx().NextFrame(lifetime_, [this, pushed = std::weak_ptr(popup)] {
        const PopupPtr waiting = pushed.lock();
        if (waiting && Find(waiting.get()) != stack_.end()) waiting->Show();
    });
}

void PopupsManager::Hide(IPopup* popup) {
    if (popup == nullptr) return;
    // A popup that waited behind the ad is hidden from inside its own calls: it lives to the end of the frame.
    if (const auto waiting = std::find_if(waiting_.begin(), waiting_.end(),
                                          [popup](const PopupPtr& other) { return other.get() == popup; });
        waiting != waiting_.end()) {
        hidden_.Keep(*waiting, views_.ApplicationServices().Rx());
        waiting_.erase(waiting);
    }
    if (const auto place = Find(popup); place != stack_.end()) {
        hidden_.Keep(*place, views_.ApplicationServices().Rx());
        const auto above = stack_.erase(place);
        if (above != stack_.end()) {
            // Those above move down, or the blend of the next popup would lie under them.
            if (above == stack_.begin()) stack_.front()->SetSortingOrder(PopupOrder::kLowest);
            NumberPopups();
        }
    }
    popup->Hide();
    UpdateBlend();
    onPopupHide_.Invoke(*popup);
    if (!HoldsBack()) {
        for (PopupPtr& waiting : std::exchange(waiting_, {})) Show(std::move(waiting));
    }
    if (stack_.empty()) input_->Activate();
}

bool PopupsManager::IsWaiting(const IPopup* popup) const {
    return std::any_of(waiting_.begin(), waiting_.end(),
                       [popup](const PopupPtr& other) { return other.get() == popup; });
}

void PopupsManager::HideForLevel() {
    std::vector<PopupPtr> leaving;
    for (const auto* popups : {&waiting_, &stack_}) {
        std::copy_if(popups->begin(), popups->end(), std::back_inserter(leaving),
                     [](const PopupPtr& popup) { return popup->LeavesForLevel(); });
    }
    for (auto popup = leaving.rbegin(); popup != leaving.rend(); ++popup) Hide(popup->get());
}

bool PopupsManager::HoldsBack() const {
    return std::any_of(stack_.begin(), stack_.end(), [](const PopupPtr& open) { return open->HoldsBackPopups(); });
}

IBlend& PopupsManager::Blend() const {
    return views_.CarView().Blend();
}

std::vector<PopupPtr>::iterator PopupsManager::Find(const IPopup* popup) {
    return std::find_if(stack_.begin(), stack_.end(), [popup](const PopupPtr& open) { return open.get() == popup; });
}

// The lowest keeps the order that it has, which a tutorial may have given it.
void PopupsManager::NumberPopups() {
    for (int i = 1; i < std::ssize(stack_); ++i) stack_[i]->SetSortingOrder(i * kPopupSortingDiff + kBlendToPopup);
}

// Just beneath the top popup, and so over all that the screens and lessons lift; a lesson's own popup dims from the
// blend's own order, as the lesson does, beneath the pieces that it lifts.
void PopupsManager::OrderBlend() {
    const int beneath = static_cast<int>(stack_.size()) - 1;
    const int lowest = Active()->IsLesson() ? Blend().CreationSortingOrder() : PopupOrder::kBlendUnderLowest;
    Blend().SetSortingOrder(lowest + beneath * kPopupSortingDiff);
}

void PopupsManager::UpdateBlend() {
    const PopupPtr top = Active();
    if (!top || !top->ShowBlend()) {
        // Whoever shows it next, a lesson's hand or the settings ring, dims from its own order and not from above
        // the popups that have gone.
        Blend().SetSortingOrder(Blend().CreationSortingOrder());
        return Blend().Hide();
    }
    if (!Blend().Go().ActiveSelf()) Blend().Show(top->BlendColor());
    OrderBlend();
}

}  // namespace Vantor
