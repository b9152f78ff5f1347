#pragma once

#include <string_view>
#include <vector>

#include "tests/journeys/support/running_game.h"

namespace Vantor {

/// Holds that the open popup and its dimming cover the whole screen below: nothing of that screen may be drawn over
/// the dimming but what `lifted` names (paths of parts that a lesson lifts through it on purpose). What is lifted, and
/// what of the popup stands beside its card (its coin counter), leaves the card, its title, texts and buttons whole.
/// Fails naming every element that stands over the dimming or on the card, with `name`.
void ExpectPopupCoversScreen(RunningGame& game, std::string_view name,
                             const std::vector<std::string_view>& lifted = {});

/// Holds that nothing drawn stands over a button in one of the parts of `root` but that part's own, as the badge on
/// its corner.
void ExpectButtonsInSight(RunningGame& game, Engine::Node root, std::string_view name);

}  // namespace Vantor
