#pragma once

#include <memory>
#include <string>

#include "app/common/contracts/primitives.h"
#include "app/common/model/content/episode.h"

namespace Vantor {

/// Episodes and levels count from 1.
class IEpisodeService {
public:
    static constexpr int kLevelsPerEpisode = 15;

    virtual ~IEpisodeService() = default;

    virtual int EpisodesCount() const = 0;
    virtual int PlayerEpisode() const = 0;
    /// Null when the content has none of that number.
    virtual std::shared_ptr<Episode> GetEpisode(int number) const = 0;
    /// The backdrop of the level at a map position.
    virtual std::string GetBackground(int position) const = 0;

    int MaxLevel() const { return EpisodesCount() * kLevelsPerEpisode; }
    int NextEpisode() const { return PlayerEpisode() + 1; }
    bool NextEpisodeAvailable() const { return GetEpisode(NextEpisode()) != nullptr; }
    bool IsLastEpisode() const { return !NextEpisodeAvailable(); }

    /// The last level of the episode before it.
    static int LevelToUnlockEpisode(int episode) { return (episode - 1) * kLevelsPerEpisode; }
    int LevelToUnlockNextEpisode() const { return LevelToUnlockEpisode(NextEpisode()); }
};

}  // namespace Vantor
