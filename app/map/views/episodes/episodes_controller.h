#pragma once

#include "app/map/views/episodes/episode_gate.h"
#include "app/map/views/episodes/episode_key.h"

namespace Vantor {

/// Keeps the gate, the clouds and the key at the end of the player's episode while the map is shown. The last episode
/// has none of them.
class EpisodesController {
public:
    explicit EpisodesController(MapScreen& screen);

    void Init();
    void Destroy();

    /// The player has reached a new episode, other than the last, since the visit before this one.
    bool NewEpisode() const { return newEpisode_; }
    /// For whoever grants the chest, so that it is granted once.
    void ClearNewEpisode() { newEpisode_ = false; }
    EpisodeKey& Key() { return key_; }

private:
    void SetupView();
    void Rebuild();
    void Refresh();

    MapScreen& screen_;
    EpisodeBanner banner_;
    EpisodeClouds clouds_;
    EpisodeKey key_;
    int episode_ = 0;  // at the last visit
    bool newEpisode_ = false;
    Lifetime shown_;
};

}  // namespace Vantor
