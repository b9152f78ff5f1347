#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// Content refers to these by number, so the order is fixed. `Unset` is `OutQuad`.
// clang-format off
enum class Ease {
    Unset, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
    Step,  // holds the start until the very end
};
// clang-format on

/// The progress at time `t`, which is held within 0..1. Exactly 0 at the start and 1 at the end.
float Evaluate(Ease ease, float t);

/// "linear", "outBack", "inOutQuad", "step".
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace Engine
