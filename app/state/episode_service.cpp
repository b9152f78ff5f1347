/*
 * Maps the player's level to an episode and looks up that episode's row in the content.
 */
#include "app/state/episode_service.h"

#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"

namespace Vantor {

int EpisodeService::EpisodesCount() const {
    return static_cast<int>(settings_.GetEpisodes().size());
}

int EpisodeService::PlayerEpisode() const {
    return EpisodeOf(states_.Level());
}

std::shared_ptr<Episode> EpisodeService::GetEpisode(int number) const {
    return FindRow(settings_.Content().episodes,
                   [number](const Episode& episode) { return episode.episode == number; });
}

std::string EpisodeService::GetBackground(int position) const {
    const auto episode = GetEpisode(EpisodeOf(position));
    // A position past the last episode of the content finds no row, so a fixed background stands
    // in.
    return episode ? episode->background : "Board/BoardBgMain1";
}

}  // namespace Vantor
