/*
 * Sets up the end of the player's episode for each visit to the map and keeps it current. Init
 * subscribes to level changes, which rebuild the pieces, and to the frame update, which refreshes
 * them; both last until Destroy renews shown_. The banner and the clouds are placed from one gate
 * height, so they move together.
 */
#include "app/map/views/episodes/episodes_controller.h"

#include "app/common/model/content/episode.h"
#include "app/map/contracts/map_view_services.h"
#include "app/map/views/map_screen.h"
#include "app/play/contracts/i_level_service.h"
#include "app/state/contracts/i_episode_service.h"

namespace Vantor {

EpisodesController::EpisodesController(MapScreen& screen)
    : screen_(screen), banner_(screen), clouds_(screen), key_(screen), shown_(screen.Life()) {}

void EpisodesController::Init() {
    const IApplicationServices& services = screen_.ApplicationServices();
    const MapViewServices mapServices = screen_.Services<MapViewServices>();
    // Drops the subscriptions of an earlier Init, which would otherwise run beside the new ones.
    Destroy();
    // Returns before newEpisode_ is touched, so reaching the last episode does not set it.
    if (mapServices.EpisodeService().IsLastEpisode()) return;

    const int previous = std::exchange(episode_, mapServices.EpisodeService().PlayerEpisode());
    // A previous value of 0 means that no episode was recorded yet, which is not news; going from
    // 3 to 4 is.
    newEpisode_ = previous > 0 && previous < episode_;
    mapServices.LevelService().OnLevelChanged().Subscribe(shown_, [this](int) { Rebuild(); });
    services.Rx().Update(shown_, [this](std::int64_t) { Refresh(); });
    SetupView();
}

void EpisodesController::Destroy() {
    shown_.Renew();
    banner_.Hide();
    clouds_.Destroy();
    key_.Destroy();
}

void EpisodesController::SetupView() {
    const IEpisodeService& episodes = screen_.Services<MapViewServices>().EpisodeService();
    const float gate =
        screen_.Provider().GetButtonPosition(episodes.LevelToUnlockNextEpisode()).y + MapInfoProvider::kBannerOffset;
    banner_.ShowAt(episodes.GetEpisode(episodes.NextEpisode())->name, gate);
    clouds_.Setup(gate);
    key_.Setup(episodes.NextEpisode());
}

void EpisodesController::Rebuild() {
    const IEpisodeService& episodes = screen_.Services<MapViewServices>().EpisodeService();
    // An episode reached while the map is shown is recorded here, so the next Init does not count
    // it as new.
    episode_ = episodes.PlayerEpisode();
    episodes.IsLastEpisode() ? Destroy() : SetupView();
}

void EpisodesController::Refresh() {
    clouds_.Refresh();
    banner_.Refresh();
    key_.Refresh();
}

}  // namespace Vantor
