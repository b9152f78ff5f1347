/*
 * Connects the menu's map page to MapScreen: showing the page enters the map, hiding it leaves the
 * map, and in between Refresh runs each frame. The page's own object carries the drag behaviour,
 * which gets its limits from MapScreen and must get them again whenever the layout changes.
 */
#include "app/map/views/map_view.h"

#include "app/foundation/app_state_service.h"
#include "app/liveops/contracts/i_star_race_icon.h"
#include "app/map/contracts/i_key_icon.h"
#include "app/map/contracts/map_view_services.h"
#include "app/map/views/camera_move_behaviour.h"
#include "app/map/views/map_screen.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/view_elements.h"

namespace Vantor {

MapView::MapView(ICarViews& views) : Screen(views, kPrefab), screen_(views.Get<MapScreen>()) {
    // The icons found by slot or type are optional and are skipped when nothing is registered for
    // them. The key icon is the one child added without a check.
    if (auto* const spinIcon = views.Find<IViewElement, SpinIconSlot>()) AddChild(*spinIcon);
    if (auto* const icon = views.Find<IViewElement, RewardRushIconSlot>()) AddChild(*icon);
    if (auto* const icon = views.Find<IViewElement, RewardRushExtendedIconSlot>()) AddChild(*icon);
    if (auto* const icon = views.Find<IViewElement, TropicalAdventureIconSlot>()) AddChild(*icon);
    if (auto* const badge = views.Find<IViewElement, WinStreakBadgeSlot>()) AddChild(*badge);
    if (auto* const quest = views.Find<IViewElement, ProgressEventButtonSlot>()) AddChild(*quest);
    AddChild(views.Elements().KeyIcon());
    if (auto* const starRaceIcon = views.Find<IStarRaceIcon>()) AddChild(*starRaceIcon);
    if (auto* const promoIcon = views.Find<IViewElement, PromoIconSlot>()) AddChild(*promoIcon);
    if (auto* const icon = views.Find<IViewElement, CommunicationPopupIconSlot>()) AddChild(*icon);
    if (auto* const icon = views.Find<IViewElement, FbIconSlot>()) AddChild(*icon);
}

std::vector<Node> MapView::SubScreenChildren() const {
    return {screen_.MapParent(), Views().CarView().ContainersParent()};
}

void MapView::OnEarlyShow() {
    // MapScreen::Init moves the camera only while this flag is set.
    ApplicationServices().AppStateService().SetOnMap(true);
}

void MapView::OnShow() {
    // Comes before GetCameraRange, whose limits depend on the screen's aspect and on the layout
    // made for it.
    screen_.FitScreen();
    const auto drag = Go().GetOrAdd<CameraMoveBehaviour>();
    drag->Init(Services<MapViewServices>().InputService(), screen_.InputBlockade(), screen_.GetCameraRange());
    screen_.OnEnter();
    // The entrance starts inside OnEnter and its actions may run at once, so the page can be
    // hidden again by now. In that case no refresh may be started.
    if (!IsShown()) return;
    ApplicationServices().Rx().Update(UntilHidden(), [this](std::int64_t) { Refresh(); });
    Refresh();
}

void MapView::OnHidden() {
    ApplicationServices().AppStateService().SetOnMap(false);
    screen_.OnExit();
}

void MapView::Refresh() {
    // A new shape replaces the provider and moves the limits, so the drag is set up again with the
    // new range.
    if (screen_.FitScreen())
        Go().Require<CameraMoveBehaviour>()->Init(Services<MapViewServices>().InputService(), screen_.InputBlockade(),
                                                  screen_.GetCameraRange());
    // The upper edge of the view is turned into the index of the segment it lies in: with segments
    // 10 high, an edge at 27 gives 2.
    screen_.MapManager().Refresh(static_cast<int>(screen_.InView().second / MapInfoProvider::kMapSize));
    // Everything else on the canvas gets a touch first.
    if (Go().SiblingIndex() != 0) Go().SetAsFirstSibling();
}

}  // namespace Vantor
