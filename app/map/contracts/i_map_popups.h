#pragma once

#include "app/ui/contracts/i_popup.h"

namespace Vantor {

struct Episode;

/// What an episode's end gives, and the grand prix's standings at the map's end.
class IMapPopups {
public:
    virtual ~IMapPopups() = default;

    virtual PopupPtr ShowChestRewardPopup(Callback onClose = {}) = 0;
    virtual PopupPtr ShowEpisodeReward(const Episode& episode, Callback onClose = {}) = 0;
    /// The player's group in this season of the grand prix, as the server tells it; without an answer, the connect
    /// popup in its place.
    virtual PopupPtr ShowGrandPrixLeaderboard() = 0;
};

}  // namespace Vantor
