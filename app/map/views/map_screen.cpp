/*
 * Turns a chosen level into its start popup, and keeps the map's layout, the camera and the input
 * lock in step with the visit. A layout goes through ReloadMap, which builds a new provider, and
 * then Init, which takes the player's level and loads the map around it. Taps and the won popup
 * act through lastLevel_, and a deep link uses it as it stands; OpenLevelStartIfCan decides from
 * it what opens. OnEnter and OnExit bracket a visit. Heights on the map can be asked for only once
 * ReloadMap has run, since Provider throws before that.
 */
#include "app/map/views/map_screen.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/foundation/app_state_service.h"
#include "app/foundation/entrance_register_action_service.h"
#include "app/foundation/input_service.h"
#include "app/framework/z_crashreport_firebase.h"
#include "app/framework/z_framework.h"
#include "app/game/contracts/i_level_popups.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/map/contracts/map_view_services.h"
#include "app/play/contracts/i_endless_levels_service.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_boards_data_service.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_menu_screen.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/popups_manager.h"
#include "app/ui/view_elements.h"

namespace Vantor {

namespace {

constexpr float kTallAspect = 0.45F;  // 9:20

bool IsBoardConversionValid(const Board& board) {
    return board.boardData && board.boardData->conversion <= kCurrentBoardConversion;
}

}  // namespace

MapScreen::MapScreen(ICarViews& views)
    : views_(views),
      mapParent_(ApplicationServices().PrefabService().New("Map")),
      avatarController_(Life(), ApplicationServices().Rx()) {
    // Only sets the camera's size here, as there is no provider yet to compare with. The layout
    // itself waits for ReloadMap, which the subscription below runs when the update service
    // completes.
    FitScreen();
    mapParent_.SetActive(false);
    Services<MapViewServices>().EntranceRegisterActionsService().RegisterDeepLink(
        Life(), [this] { return OpenLevelStartIfCan(LevelStartSource::Default); }, DeepLink::window_current_level);
    ApplicationServices().UpdateService().OnComplete().Subscribe(Life(), [this] { ReloadMap({}); });
}

void MapScreen::OnEnter() {
    mapParent_.SetActive(true);
    mapManager_.OnEnter();
    episodesController_.Init();
    // Before the entrance: its actions may run at once, and those that show a popup on the map ask whether it is shown.
    isVisible_ = true;
    entrance_.Enter();
    onMapEnter_.Invoke();
}

void MapScreen::OnExit() {
    mapManager_.OnExit();
    avatarController_.Reset();
    episodesController_.Destroy();
    entrance_.Exit();
    mapParent_.SetActive(false);
    // Cleared before the exit event, so that its listeners already find the map hidden.
    isVisible_ = false;
    onMapExit_.Invoke();
}

bool MapScreen::FitScreen() {
    Camera& camera = ApplicationServices().GetScene().GetCamera();
    // The width in view is fixed, so half the height follows from the aspect: with an offset of
    // 4.5, an aspect of 0.5 gives 9 and one of 0.45 gives 10.
    const float ortho = MapInfoProvider::kOffset / camera.Aspect();
    camera.SetOrthographicSize(ortho);
    // The provider keeps the size it was built for. An unchanged aspect gives the same quotient
    // again, so the exact comparison holds.
    if (!provider_ || provider_->Ortho() == ortho) return false;
    // The segments stand by the screen's lower edge, so the same place on the map is now this much lower.
    const float y = CameraY() - (ortho - provider_->Ortho());
    // Init may move the camera to the player's level, so the height was worked out before this
    // call and is put back after it, clamped to the new layout.
    ReloadMap({});
    if (isVisible_) {
        SetCameraY(MinMaxPosition(y));
        episodesController_.Init();
    }
    return true;
}

void MapScreen::ReloadMap(std::function<void()> onComplete) {
    mapManager_.Destroy();
    // Ortho is read from the camera, so FitScreen must have set the camera's size before the map
    // is laid out.
    provider_.emplace(ApplicationServices().MapFactoryService(),
                      Services<MapViewServices>().EpisodeService().MaxLevel(), Ortho());
    Init(std::move(onComplete));
}

void MapScreen::Init(std::function<void()> onComplete) {
    lastLevel_ = ApplicationServices().GameStateService().Level();
    const int level = GetLastLevel();
    mapManager_.LoadMap(Provider().FindMapPositionIndices(level).map);
    startPosition_ = Provider().GetButtonPosition(level).y;
    if (ApplicationServices().AppStateService().OnMap()) SetCameraY(MinMaxPosition(startPosition_));
    CallIfSet(onComplete);
}

int MapScreen::GetLastLevel() const {
    const int maxLevel = Services<MapViewServices>().EpisodeService().MaxLevel();
    // One level past the last is let through, as a player who has finished the map stands there.
    // With 100 levels, 101 goes on to the check below, while 102 is reported and treated as 100.
    if (lastLevel_ > maxLevel + 1) {
        ApplicationServices().Framework().Crashreport().LogException(std::runtime_error(
            fmt::format("The player's level is higher than the maximum board level: {0}. ", maxLevel)));
        return maxLevel;
    }
    // A level equal to the highest board position takes the button before it, and a level of 0
    // becomes 1.
    return std::max(1, lastLevel_ == ApplicationServices().BoardService().MaxPosition() ? lastLevel_ - 1 : lastLevel_);
}

Node MapScreen::Place(std::string_view prefab, Vec2 position) const {
    const Node node = ApplicationServices().PrefabService().GetActive(kPooledPrefab, prefab, mapParent_);
    node.SetLocalPosition(Vec3(position, 0));
    return node;
}

void MapScreen::Clicked(int level, LevelStartSource source) {
    // Going on to the next level is not a tap on a map button, so it is not reported as one.
    if (source != LevelStartSource::Next) ApplicationServices().AnalyticsService().Helper().MapButtonClicked(level);
    startPosition_ = CameraY();
    lastLevel_ = level;
    OpenLevelStartIfCan(source);
}

void MapScreen::PlayNext(bool conquer) {
    Clicked(conquer ? ApplicationServices().GameStateService().Level() : lastLevel_ + 1, LevelStartSource::Next);
}

void MapScreen::PlayLastAvailable() {
    Clicked(ApplicationServices().GameStateService().GameState().playerProgress.Level(), LevelStartSource::Default);
}

void MapScreen::OnWonPlayNext() {
    OnWonClose();
    entrance_.AddState(MapEntranceState::OpenNext | MapEntranceState::OpenPersonalizedAds);
}

void MapScreen::OnWonClose() {
    // lastLevel_ still names the level just played here. Its height is kept now, before Init or
    // Clicked replaces the level, and the entrance later scrolls to it.
    scrollPosition_ = GetNextBoardPosition();
    entrance_.AddState(MapEntranceState::Won);
}

bool MapScreen::OpenLevelStartIfCan(LevelStartSource source) {
    std::shared_ptr<Board> board = ApplicationServices().BoardService().GetBoard(lastLevel_);
    GameType gameType = GameType::RegularGame;
    // A missing board counts as beyond the map too. With endless levels switched off, a board that
    // exists past the map's end still opens as a regular game.
    const bool beyondTheMap = !board || lastLevel_ > Services<MapViewServices>().EpisodeService().MaxLevel();
    if (beyondTheMap && ApplicationServices().SettingsService().GetGatekeeper().endlessLevelActive) {
        Services<MapViewServices>().InputService().Activate();
        board = Services<MapViewServices>().EndlessLevels().Board();
        gameType = GameType::EndlessLevels;
    }
    if (!board || !IsBoardConversionValid(*board)) {
        // No popup will open to take over, so a lock that is still on is lifted here. The result
        // tells the deep link's caller that nothing was opened.
        UnlockInput();
        return false;
    }
    views_.Popups().Level().ShowLevelStart(std::move(board), gameType, source);
    return true;
}

void MapScreen::EnableMapInteraction() {
    inputBlockade_.EnableAll();
    views_.Screens().MenuScreen().BottomBar().EnableButtons();
    views_.Screens().MenuScreen().TopBar().EnableButtons();
    views_.Elements().EnableAllIcons();
}

void MapScreen::DisableMapInteraction() {
    inputBlockade_.DisableAll();
    views_.Screens().MenuScreen().BottomBar().DisableButtons();
    views_.Screens().MenuScreen().TopBar().DisableButtons();
    views_.Elements().DisableAllIcons();
}

void MapScreen::LockInput() {
    Services<MapViewServices>().InputService().Deactivate();
    // A popup that dims takes every tap on its dimming already, which stays as dark as the popup asks: one opened
    // as the level changed, before the map's visit began, would otherwise stand bright over the map.
    if (const PopupPtr open = views_.Popups().Manager().Active(); open && open->ShowBlend()) return;
    views_.CarView().ShowBlend(0, IBlend::kDefaultColor.r, IBlend::kDefaultColor.g, IBlend::kDefaultColor.b);
}

void MapScreen::UnlockInput() {
    Services<MapViewServices>().InputService().Activate();
    views_.CarView().HideBlend();
}

Node MapScreen::CameraNode() const {
    return ApplicationServices().GetScene().GetCamera().GetNode();
}

float MapScreen::Ortho() const {
    return ApplicationServices().GetScene().GetCamera().OrthographicSize();
}

std::pair<float, float> MapScreen::InView() const {
    return {CameraY() - Ortho(), CameraY() + Ortho()};
}

float MapScreen::MinMaxPosition(float y) const {
    // The lower bound is applied last, so a map too short to have a positive upper limit rests at
    // 0.
    return std::max(0.0F, std::min(y, Provider().MapEndPosition() - Ortho() + MapInfoProvider::kMapSize));
}

Vec2 MapScreen::GetCameraRange() const {
    const float upper = MinMaxPosition(std::numeric_limits<float>::max());
    if (!HasProgressEvent()) return {0, upper};
    // The lower limit runs from -4 on screens of 9:20 or narrower to -2 on those of 9:16 or wider.
    // At an aspect of 0.5, wideness is 5 * (1 - 0.9) = 0.5 and the limit is -3.
    const float wideness = 5 * (1 - kTallAspect / ApplicationServices().GetScene().GetCamera().Aspect());
    return {2 * std::clamp(wideness, 0.0F, 1.0F) - 4, upper};
}

bool MapScreen::HasProgressEvent() const {
    return !Services<MapViewServices>().LiveOps().ProgressEvent().Entity().IsEmpty();
}

}  // namespace Vantor
