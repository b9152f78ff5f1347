/*
 * Answers questions about episodes from the settings and the player's level, and stores no
 * results.
 */
#pragma once

#include "app/state/contracts/i_episode_service.h"

namespace Vantor {

class IGameStateService;
class ISettingsService;

class EpisodeService final : public IEpisodeService {
public:
    EpisodeService(ISettingsService& settings, IGameStateService& states) : settings_(settings), states_(states) {}

    int EpisodesCount() const override;
    int PlayerEpisode() const override;
    std::shared_ptr<Episode> GetEpisode(int number) const override;
    std::string GetBackground(int position) const override;

private:
    // Levels count from 1. With k levels to an episode, level k gives (k - 1) / k + 1 = 1 and
    // level k + 1 gives k / k + 1 = 2.
    static int EpisodeOf(int level) { return (level - 1) / kLevelsPerEpisode + 1; }

    ISettingsService& settings_;
    IGameStateService& states_;
};

}  // namespace Vantor
