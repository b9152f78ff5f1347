#pragma once

#include "app/play/flow/stage.h"

namespace Vantor {

/// Draws the eye to the goals: those on the ground side by side, then those that stand on it, one after another.
Task<> IntroduceTargets(Stage stage);

}  // namespace Vantor
