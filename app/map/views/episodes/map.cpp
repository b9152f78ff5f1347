/*
 * Builds one segment of the map and what stands on it. The scenery lasts from construction to
 * Unload, while buttons and end pieces come with OnEnter and go with OnExit. OnEnter may be
 * repeated, because each step first checks what is already there. The pieces that end the map
 * stand on the last segment alone, and the settings and the player's progress decide which of them
 * appear.
 */
#include "app/map/views/episodes/map.h"

#include <algorithm>

#include "app/liveops/contracts/i_leaderboard_service.h"
#include "app/map/contracts/map_view_services.h"
#include "app/map/views/map_screen.h"
#include "app/startup/contracts/i_version_service.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"

namespace Vantor {

namespace {

constexpr float kDepthStep = 0.001F;  // the props of a lower segment stand in front
constexpr Vec3 kEndPieceScale{1.61F, 1.61F, 1};

}  // namespace

Map::Map(MapScreen& screen, int index) : screen_(screen), index_(index), go_(CreateScenery(index)) {}

// The index picks the scenery through SceneryOf but sets the place directly, so -1 gets borrowed
// scenery one segment below the first.
Node Map::CreateScenery(int index) const {
    const MapInfoProvider& layout = screen_.Provider();
    const Node scenery =
        screen_.ApplicationServices().MapFactoryService().Create(layout.SceneryOf(index), screen_.MapParent());
    scenery.SetLocalPosition(Vec3(0, layout.GetMapPosition(index), static_cast<float>(index) * kDepthStep));
    return scenery;
}

void Map::OnEnter() {
    CreateButtons();
    if (index_ + 1 == screen_.Provider().MapCount()) CreateEndPieces();
    if (index_ == 0 && !fakeMapElement_ && screen_.HasProgressEvent()) fakeMapElement_ = CreateScenery(-1);
    screen_.ElementsHolder().OnMapShown(index_);
}

void Map::OnExit() {
    // The holder hears of the exit while the buttons still stand, the reverse of the order in
    // OnEnter.
    screen_.ElementsHolder().OnMapHidden(index_);
    RemoveEndPieces();
    // The exchange leaves buttons_ empty, and CreateButtons counts on that to start again from the
    // segment's first level.
    for (const auto& button : std::exchange(buttons_, {})) button->Destroy();
    if (fakeMapElement_) fakeMapElement_.Destroy();
}

// The banners hang on the map's parent, not on this scenery, so destroying go_ alone would leave
// them behind.
void Map::Unload() {
    OnExit();
    go_.Destroy();
}

void Map::CreateButtons() {
    const IEpisodeService& episodes = screen_.Services<MapViewServices>().EpisodeService();
    // Buttons stop at the level that opens the next episode, or at the last level when no next
    // episode is available.
    const int gate = episodes.NextEpisodeAvailable() ? episodes.LevelToUnlockNextEpisode() : episodes.MaxLevel();
    const int start = screen_.Provider().GetStartLevel(index_);
    const int last = std::min(gate, start + screen_.Provider().GetElementSize(index_));
    // Carries on after the buttons that exist. With start 20, 12 places and the gate at 25, it
    // makes 21 to 25; if the gate then moves to 45, the next call makes 26 to 32. A segment wholly
    // beyond the gate has last at or below start and gets none.
    for (int level = start + static_cast<int>(buttons_.size()) + 1; level <= last; ++level) {
        buttons_.push_back(std::make_unique<MapButton>(screen_, level));
    }
}

void Map::CreateEndPieces() {
    IApplicationServices& services = screen_.ApplicationServices();
    const MapViewServices mapServices = screen_.Services<MapViewServices>();
    const Vec2 place = screen_.Provider().MapEndBannerPosition();
    if (!endMapSplash_) {
        endMapSplash_ = screen_.Place("CouldVeil", place);
        endMapSplash_.SetLocalScale(kEndPieceScale);
    }
    if (!endMapBanner_ && mapServices.EpisodeService().IsLastEpisode() && mapServices.Version().AvailableNewLevels()) {
        endMapBanner_ = std::make_unique<BannerNewLevels>(screen_.Views());
        endMapBanner_->ShowAt(screen_.MapParent(), place);
        endMapBanner_->Go().SetLocalScale(kEndPieceScale);
    }
    // The grand prix takes the place of the endless levels.
    const auto& grandPrix = services.SettingsService().Content().goldenGrandPrix;
    // A running grand prix keeps the endless button away even when CreateGrandPrixBanner gives
    // nothing, as it does below the last level. The banner then stays empty, and the next OnEnter
    // tries again.
    if (grandPrix && grandPrix->enable) {
        if (!bannerGrandPrix_) ShowGrandPrixBanner();
    } else if (!endlessLevelButton_ && services.SettingsService().GetGatekeeper().endlessLevelActive) {
        endlessLevelButton_ = std::make_unique<EndlessLevelButton>(screen_);
    }
}

void Map::ShowGrandPrixBanner() {
    bannerGrandPrix_ = CreateGrandPrixBanner();
    if (bannerGrandPrix_)
        bannerGrandPrix_->ShowAt(screen_.MapParent(), screen_.Provider().MapGrandPrixBannerPosition());
}

// On the last level, a word of encouragement; past it, the player's entry in this season or an invitation to it,
// which gives way to the entry once the player has joined.
std::unique_ptr<BannerGrandPrix> Map::CreateGrandPrixBanner() {
    IApplicationServices& services = screen_.ApplicationServices();
    const MapViewServices mapServices = screen_.Services<MapViewServices>();
    ICarViews& views = screen_.Views();
    const int progress = services.GameStateService().GameState().Level();
    const int last = mapServices.EpisodeService().MaxLevel();
    // With 100 levels, progress 99 gives no banner, 100 the encouragement, and 101 the entry or
    // the invitation.
    if (progress < last) return nullptr;
    if (progress == last) return std::make_unique<BannerGrandPrixOff>(views);
    const ILeaderboardService& league = mapServices.GrandPrixLeaderboardService();
    const LeaguePlayerData* const player = league.CurrentPlayer();
    // An entry alone is not enough: a player who has one but is not in the current season is
    // invited again.
    if (player == nullptr || !league.IsInCurrentSeason()) {
        return std::make_unique<BannerGrandPrixJoin>(views, [this] {
            if (const auto banner = std::move(bannerGrandPrix_)) banner->Hide();
            ShowGrandPrixBanner();
        });
    }
    // The banner takes the entry by value, so it shows the place and stars as they were when it
    // was made.
    return std::make_unique<BannerGrandPrixOn>(views, *player);
}

void Map::RemoveEndPieces() {
    screen_.ApplicationServices().PrefabService().Return(std::exchange(endMapSplash_, {}));
    // Each pointer is moved out before the call, so the member is already empty while the piece is
    // taken down, and the next OnEnter builds a new one.
    if (const auto banner = std::move(endMapBanner_)) banner->Hide();
    if (const auto banner = std::move(bannerGrandPrix_)) banner->Hide();
    if (const auto button = std::move(endlessLevelButton_)) button->Destroy();
}

}  // namespace Vantor
