/*
 * Lets chest and episode rewards pass without a popup by handing the close callback to the
 * inherited Answer; the episode isn't read.
 */
#pragma once

#include "app/contracts/ui/popups/i_map_popups.h"
#include "app/root/absent/empty_popups.h"

namespace Vantor {

class EmptyMapPopups final : public IMapPopups, EmptyPopups {
public:
    using EmptyPopups::EmptyPopups;

    PopupPtr ShowChestRewardPopup(Callback onClose) override { return Answer(onClose); }
    PopupPtr ShowEpisodeReward(const Episode&, Callback onClose) override { return Answer(onClose); }
};

}  // namespace Vantor
