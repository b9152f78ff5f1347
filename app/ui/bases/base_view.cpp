/*
 * Runs the life of a view: it borrows a prefab instance, shows and hides the view with its
 * children, and keeps track of its buttons. `Show` and `Hide` call hooks that may themselves hide
 * or show the view, so `isShown_` is set before the hooks and checked again after them. `go_` is
 * the object in use, while `instance_` is set just for one taken from the prefab service, which
 * has to be returned there.
 */
#include "app/ui/bases/base_view.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "app/assets/audio_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/ui/bases/clicks.h"
#include "engine/animation/animator.h"

namespace Vantor {

namespace {

// Clips are shared, so one view's mark serves all that end the clip at the same share of it.
std::string MarkEnd(Clip& clip, float end) {
    // An end of 0.5 gives the mark "ClipEnds0.5"; a second view with the same end finds it and
    // adds no duplicate, which would fire twice.
    std::string mark = fmt::format("ClipEnds{}", end);
    const auto isMark = [&](const ClipEvent& event) { return event.name == mark; };
    if (std::none_of(clip.events.begin(), clip.events.end(), isMark)) clip.AddEvent({end, mark});
    return mark;
}

}  // namespace

BaseView::BaseView(ICarViews& views, std::optional<PrefabType> prefab)
    : views_(views), servicesLife_(views.ApplicationServices().Life()), prefab_(prefab), lifetime_(servicesLife_) {}

BaseView::~BaseView() {
    // Ends the handlers and tweens before the object they work on is returned, and the return
    // itself needs the services to be alive.
    lifetime_.End();
    if (instance_ && servicesLife_.Alive()) ReturnGameObject();
}

void BaseView::Show() {
    if (isShown_) return;
    isShown_ = true;
    HandleGetGameObject();
    OnEarlyShow();
    // `OnEarlyShow` may have hidden the view, which returns its object; `RequireGo` would then
    // throw.
    if (!isShown_) return;
    ShowChildren();
    RequireGo().SetActive(true);
    OnShow();
    // `OnShow` may have hidden the view too, and its buttons must then stay as they are.
    if (isShown_) EnableButtons();
}

void BaseView::Hide() {
    if (!isShown_) return;
    go_.SetActive(false);
    isShown_ = false;
    // Cancels what was bound to this showing before the hooks run, so they see no late events from
    // it.
    untilHidden_.Renew();
    OnEarlyHidden();
    HideChildren();
    OnHidden();
    // Buttons and instance now belong to the new showing and must not be cleared or returned.
    if (isShown_) return;  // a hook has shown it again
    RemoveOnClickEvents();
    HandleReturnGameObject();
}

void BaseView::HandleGetGameObject() {
    if (prefab_ && !instance_) GetPrefab(*prefab_);
}

void BaseView::HandleReturnGameObject() {
    ReturnGameObject();
}

Node BaseView::RequireGo() const {
    if (!go_) throw std::logic_error("Go of BaseView is not initialized.");
    return go_;
}

void BaseView::GetPrefab(const PrefabType& type, std::string_view name, Node parent) {
    go_ = instance_ = ApplicationServices().PrefabService().Get(type, name, parent);
}

void BaseView::ReturnGameObject() {
    go_ = {};
    // The field is emptied first, so a second call finds nothing to return. A node that was set
    // from outside is merely let go.
    if (const Node instance = std::exchange(instance_, {})) ApplicationServices().PrefabService().Return(instance);
}

void BaseView::AddChild(IViewElement& element, ObjectGetter getter) {
    // Builds a pointer without an owner: it deletes nothing, so the element must outlive its entry
    // in the list.
    AddChild(std::shared_ptr<IViewElement>(std::shared_ptr<void>(), &element), std::move(getter));
}

void BaseView::AddChild(std::shared_ptr<IViewElement> element, ObjectGetter getter) {
    children_.push_back({std::move(element), std::move(getter)});
}

void BaseView::ReplaceChild(const IViewElement& child, std::shared_ptr<IViewElement> element, ObjectGetter getter) {
    HideChildren();
    const auto replaced = std::find_if(children_.begin(), children_.end(),
                                       [&](const Child& entry) { return entry.element.get() == &child; });
    if (replaced != children_.end()) {
        // Handed over rather than dropped, because erasing the entry may release the last pointer
        // to the child.
        removed_.Keep(replaced->element, ApplicationServices().Rx());
        children_.erase(replaced);
    }
    AddChild(std::move(element), std::move(getter));
    ShowChildren();
}

void BaseView::RemoveChildren() {
    // Emptying the list first means that the loop is not disturbed by changes to it.
    for (const Child& child : std::exchange(children_, {})) {
        if (const Node go = child.element->Go()) go.Destroy();
        removed_.Keep(child.element, ApplicationServices().Rx());
    }
}

// These walk a copy, because a child's hooks may change the list.
void BaseView::ShowChildren() {
    for (const Child& child : std::vector(children_)) {
        // Asked again at each showing, because the parent's instance, and with it the child's
        // node, may be a different one.
        if (child.getter) child.element->SetGo(child.getter());
        child.element->Show();
    }
}

void BaseView::HideChildren() {
    for (const Child& child : std::vector(children_)) child.element->Hide();
}

void BaseView::EnableButtons() {
    SwitchButtons(true);
}

void BaseView::DisableButtons() {
    SwitchButtons(false);
}

void BaseView::SwitchButtons(bool on) {
    for (const Ref<Button>& button : buttons_) {
        if (button) button->SetEnabled(on);
    }
    for (const Child& child : std::vector(children_)) {
        on ? child.element->EnableButtons() : child.element->DisableButtons();
    }
    interactionEnabled_ = on;
}

void BaseView::AddOnClickEvent(const Ref<Button>& button, Callback action) {
    // The subscription has the life of the view, but `Hide` clears it, so handlers are added anew
    // for each showing.
    button->OnClick().Subscribe(lifetime_, WithClickSound(ApplicationServices().AudioService(), std::move(action)));
    buttons_.push_back(button);
}

void BaseView::RemoveOnClickEvents() {
    for (const Ref<Button>& button : std::exchange(buttons_, {})) {
        // Clears all handlers of the button, also those that others have subscribed.
        if (button) button->OnClick().Clear();
    }
}

void BaseView::Click(const Ref<Button>& button) {
    if (button && button->ActiveAndEnabled()) button->OnClick().Invoke();
}

std::string BaseView::Translate(std::string_view lockit, const TextParameters& parameters) const {
    return ApplicationServices().TranslationService().Translate(lockit, parameters);
}

std::string BaseView::TimeLeft(std::int64_t duration) const {
    return Vantor::TimeLeft(ApplicationServices().TranslationService(), duration);
}

void BaseView::SetLockit(const Ref<Label>& label, std::string_view lockit, const TextParameters& parameters) const {
    label->SetText(Translate(lockit, parameters));
}

void BaseView::PlaySound(std::string_view name) const {
    ApplicationServices().AudioService().Play(name);
}

// Fires the trigger and calls `onEnd` when the clip it starts reaches the share `end` of its
// length. If nothing can play, `onEnd` runs at once, so the caller is not left waiting; if the
// view is hidden first, it does not run.
void BaseView::PlayThen(std::string_view trigger, Callback onEnd, float end) {
    const Ref<Animator> animator = RequireGo().Get<Animator>();
    if (!animator || !animator->ActiveAndEnabled()) return onEnd();

    // Advancing by zero settles pending transitions without moving time, so the clip read next is
    // the current one.
    animator->Advance(0);
    const Clip* const before = animator->CurrentClip();
    animator->SetTrigger(trigger);
    animator->Advance(0);
    // An unchanged clip means that the trigger started nothing; it is reset so that it cannot fire
    // at some later moment.
    if (animator->CurrentClip() == before) {
        animator->ResetTrigger(trigger);
        return onEnd();
    }

    const std::string mark = MarkEnd(*animator->FindClip(animator->CurrentClip()->name), end);
    // The handler needs its own subscription to cancel it, which exists only after `On` returns,
    // hence the shared holder.
    const auto wait = std::make_shared<Subscription>();
    *wait = animator->On(untilHidden_, mark, [wait, onEnd = std::move(onEnd)] {
        // Without this a looping or replayed clip would call `onEnd` again.
        wait->Cancel();
        onEnd();
    });
}

}  // namespace Vantor
