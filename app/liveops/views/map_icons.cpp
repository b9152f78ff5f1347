/*
 * Keeps an event's icon on the map in step with that event's occurrence. On showing, the template
 * draws the present occurrence and then follows two sources until it is hidden: the manager, whose
 * changes redraw the icon or switch it off, and the view controller, whose ticks rewrite the time
 * label alone. The reward rush icons plug into its virtual hooks: they choose the manager and
 * controller, supply the picture, and on a tap open their event and report the opening.
 */
#include "app/liveops/views/map_icons.h"

#include <algorithm>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/live_ops_analytics.h"
#include "app/assets/sprite_service.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_progressed_live_op.h"
#include "app/liveops/contracts/live_ops_view_services.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_events_screens.h"

namespace Vantor {

void IconReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("Time", timeText);
    member("Title", titleText);
    member("Button", button);
    member("Icon", icon);
}

template <class T>
void LiveOpIcon<T>::OnShow() {
    // Drawn directly, so the icon is right from the start without waiting for a change or a tick.
    // Both subscriptions below end with this showing, and the next one makes its own.
    OnChanged(manager_.Entity());
    controller_.OnTimeChanged().Subscribe(UntilHidden(), [this](std::int64_t left) { OnTimeChanged(left); });
    manager_.OnChanged().Subscribe(UntilHidden(), [this](const LiveOpEntity<T>& entity) { OnChanged(entity); });
    AddOnClickEvent(Component().button, [this] { OnClicked(); });
    icon_.Shown();
    // A showing without an occurrence leaves the flag false and so saves the pop-in for a later
    // one: of three showings that are empty, running and running, the second plays it.
    if (!unlocked_ && !manager_.Entity().IsEmpty()) {
        unlocked_ = true;
        icon_.PlayShowIn();
    }
}

template <class T>
void LiveOpIcon<T>::OnChanged(const LiveOpEntity<T>& entity) {
    if (!Go()) return;
    // The empty case leaves first, because everything below reads the model.
    if (entity.IsEmpty()) {
        icon_.SetActive(false);
        return;
    }
    Go().SetParent(Views().CarView().LeftIconContainer());
    SetLockit(Component().titleText, TitleLockit(entity.Model()));
    OnTimeChanged(controller_.RemainingTime());
    UpdateIcon(entity.Model());
    // Switched on last, when title, time and picture already belong to this occurrence.
    icon_.SetActive(true);
}

template <class T>
void LiveOpIcon<T>::OnTimeChanged(std::int64_t milliseconds) {
    if (!Go()) return;
    Component().timeText->SetText(TimeLeft(milliseconds));
}

// The template's bodies are in this source file, so an icon for another model type needs its own
// line here or it will not link.
template class LiveOpIcon<RewardRushModel>;
template class LiveOpIcon<RewardRushExtendedModel>;
template class LiveOpIcon<TropicalAdventureModel>;

namespace {

void ReportOpening(IApplicationServices& services, LiveOpsName event) {
    services.AnalyticsService().Helper().TempEvents().Event(LiveOpsEvent::open, event);
}

}  // namespace

RewardRushIcon::RewardRushIcon(ICarViews& views)
    : LiveOpIcon(views, kPrefab, views.Services<LiveOpsViewServices>().LiveOps().RewardRush().Manager(),
                 views.LiveOps().RewardRush()) {}

void RewardRushIcon::OnClicked() {
    Views().Screens().Events().ShowRewardRush(LiveOpsShowSource::Icon);
    ReportOpening(ApplicationServices(), LiveOpsName::reward_rush);
}

void RewardRushIcon::UpdateIcon(const RewardRushModel& model) {
    Component().icon->SetSprite(
        ApplicationServices().SpriteFactoryService().Get(model.icon, DefaultGraphicType::RewardRush));
}

RewardRushExtendedIcon::RewardRushExtendedIcon(ICarViews& views)
    : LiveOpIcon(views, kPrefab, views.Services<LiveOpsViewServices>().LiveOps().RewardRushExtended().Manager(),
                 views.LiveOps().RewardRushExtended()) {}

void RewardRushExtendedIcon::OnClicked() {
    Views().Screens().Events().ShowRewardRushExtended(LiveOpsShowSource::Icon, false);
    ReportOpening(ApplicationServices(), LiveOpsName::extended_reward_rush);
}

// The extended rush has no picture of its own to fall back on.
void RewardRushExtendedIcon::UpdateIcon(const RewardRushExtendedModel& model) {
    Component().icon->SetSprite(
        ApplicationServices().SpriteFactoryService().Get(model.icon, DefaultGraphicType::RewardRush));
}

}  // namespace Vantor
