#pragma once

#include "app/contracts/ui/i_popup.h"

namespace Vantor {

struct Episode;

/// What an episode's end gives.
class IMapPopups {
public:
    virtual ~IMapPopups() = default;

    virtual PopupPtr ShowChestRewardPopup(Callback onClose = {}) = 0;
    virtual PopupPtr ShowEpisodeReward(const Episode& episode, Callback onClose = {}) = 0;
};

}  // namespace Vantor
