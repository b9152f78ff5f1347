#include "app/views/liveops/extended/event_icons.h"

#include "app/contracts/assets/i_sprite_service.h"
#include "app/contracts/liveops/i_live_ops_service.h"
#include "app/contracts/ui/i_car_screens.h"
#include "app/contracts/ui/i_car_view.h"
#include "app/contracts/ui/i_events_screens.h"
#include "app/views/liveops/extended/extended_views.h"
#include "engine/animation/animator.h"

namespace Vantor {

void TropicalIconReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("TimeText", timeText, "Button/Time/Text");
    member("TitleText", titleText, "Button/Title");
    member("Button", button, "Button");
    member("Icon", icon, "Button/Icon");
}

void BoardEventIcon::OnShow() {
    const bool running = Running();
    OnChanged(running);
    Countdown().OnTimeChanged().Subscribe(UntilHidden(), [this](std::int64_t left) {
        if (Go()) Component().timeText->SetText(TimeLeftText(left));
    });
    FollowOccurrence(UntilHidden(), [this](bool changed) { OnChanged(changed); });
    AddOnClickEvent(Component().button, [this] { OnClicked(); });
    icon_.Shown();
    if (running && !std::exchange(unlocked_, true)) {
        const Ref<Animator> animator = Go().Require<Animator>();
        animator->Rebind();
        animator->Play(kShowIn);
    }
}

void BoardEventIcon::OnChanged(bool running) {
    if (!running) {
        if (Go()) icon_.SetActive(false);
        return;
    }
    Go().SetParent(Views().CarView().LeftIconContainer());
    SetLockit(Component().titleText, TitleLockit());
    Component().timeText->SetText(TimeLeftText(Countdown().RemainingTime()));
    // Also for an occurrence that starts or changes while the map is open.
    UpdateIcon();
    icon_.SetActive(true);
}

// --- The island

bool TropicalAdventureIcon::Running() const {
    return !Services().LiveOps().TropicalAdventure().Entity().IsEmpty();
}

void TropicalAdventureIcon::FollowOccurrence(LifetimeRef life, std::function<void(bool)> changed) {
    Services().LiveOps().TropicalAdventure().Manager().OnChanged().Subscribe(
        life, [changed = std::move(changed)](const LiveOpEntity<TropicalAdventureModel>& entity) {
            changed(!entity.IsEmpty());
        });
}

IBaseLiveOpViewController& TropicalAdventureIcon::Countdown() const {
    return Views().LiveOps().TropicalAdventure();
}

void TropicalAdventureIcon::OnClicked() {
    Views().Screens().Events().ShowTropicalAdventure(false);
    ReportLiveOpEvent(Services(), LiveOpsEvent::open, LiveOpsName::tropical_adventure);
}

}  // namespace Vantor
