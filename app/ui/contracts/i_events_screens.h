#pragma once

#include "app/ui/contracts/i_screen.h"

namespace Vantor {

enum class LiveOpsShowSource;

/// The live events' own screens. Each call builds a new one, which is announced and returned even when a screen of its
/// class is current and stays.
class IEventsScreens {
public:
    virtual ~IEventsScreens() = default;

    virtual ScreenPtr ShowRewardRush(LiveOpsShowSource source) = 0;
    virtual ScreenPtr ShowRewardRushExtended(LiveOpsShowSource source, bool showcase) = 0;
    virtual ScreenPtr ShowTropicalAdventure(bool next) = 0;

    virtual Event<IScreen&>& OnEventScreenChanged() = 0;
};

}  // namespace Vantor
