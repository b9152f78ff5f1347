#pragma once

#include <string_view>
#include <vector>

#include "tests/journeys/support/running_game.h"

namespace Vantor {

/// Holds that the open popup and its dimming cover the whole screen below: nothing of that screen may be drawn over
/// the dimming but what `lifted` names (paths of parts that a lesson lifts through it on purpose). Fails naming every
/// element that stands over it, with `name`.
void ExpectPopupCoversScreen(RunningGame& game, std::string_view name,
                             const std::vector<std::string_view>& lifted = {});

}  // namespace Vantor
