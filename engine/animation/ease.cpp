/*
 * Computes eased progress from one "in" function per family. The "out" and "inOut" forms are
 * mirrored from it, and the number of an ease tells both family and form. `Evaluate` splits that
 * number and `EaseNamed` builds it from a name, so the order of the families and forms here must
 * match the enum.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

float Back(float t, float overshoot) {
    // Below zero until t = overshoot / (overshoot + 1), about 0.63 for `kOvershoot`, with a dip to
    // about -0.1.
    return t * t * ((overshoot + 1) * t - overshoot);
}

float OutBounce(float t) {
    const auto arc = [t](float centre, float top) {
        // `top` is the value at the bottom of the parabola. Neighbouring arcs meet at 1: as 7.5625
        // is 2.75 squared, the first reaches 1 at t = 1 / 2.75, where the second gives 0.25 +
        // 0.75.
        return 7.5625f * (t - centre / 2.75f) * (t - centre / 2.75f) + top;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// The "in" form of each family, in the order of `Ease`; the other two forms are its mirror images.
constexpr struct {
    std::string_view name;
    float (*in)(float);
} kFamilies[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Elastic", [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); }},
    {"Back", [](float t) { return Back(t, kOvershoot); }},
    {"Bounce", [](float t) { return 1 - OutBounce(1 - t); }},
};
constexpr std::string_view kForms[] = {"in", "out", "inOut"};
constexpr int kFirstOfFamilies = static_cast<int>(Ease::InSine);
constexpr int kFamilyEases = std::size(kFamilies) * std::size(kForms);

float InOut(float (*in)(float), float t) {
    // Each half is the "in" form at half size, the second one turned round: for Quad, 0.25 gives
    // 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The formulas alone would miss the ends: Expo gives 2^-10 at 0, not 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // A single flash is a plain ramp.
    switch (ease) {
        case Ease::Linear:
        case Ease::Flash: return t;
        case Ease::InFlash: return Evaluate(Ease::InQuad, t);
        case Ease::Unset:
        case Ease::OutFlash: return Evaluate(Ease::OutQuad, t);
        case Ease::InOutFlash: return Evaluate(Ease::InOutQuad, t);
        // `InOut` halves the dip, so the overshoot is raised to keep it at about 0.1.
        case Ease::InOutBack: return InOut([](float half) { return Back(half, kOvershoot * 1.525f); }, t);
        case Ease::Step: return 0;
        default: break;
    }
    const int index = static_cast<int>(ease) - kFirstOfFamilies;
    if (index < 0 || index >= kFamilyEases) throw std::invalid_argument("There is no ease with that number");
    // `OutBack` has index 25: 25 / 3 is family 8, Back, and 25 % 3 is form 1, "out".
    const auto in = kFamilies[index / 3].in;
    return index % 3 == 0 ? in(t) : index % 3 == 1 ? 1 - in(1 - t) : InOut(in, t);
}

std::optional<Ease> EaseNamed(std::string_view name) {
    if (name == "linear") return Ease::Linear;
    if (name == "step") return Ease::Step;
    for (int index = 0; index < kFamilyEases; ++index) {
        const std::string_view form = kForms[index % 3];
        // "inOutQuad" also starts with "in", but no family is called "OutQuad", so the search goes
        // on to the right form.
        if (name.starts_with(form) && name.substr(form.size()) == kFamilies[index / 3].name) {
            return static_cast<Ease>(kFirstOfFamilies + index);
        }
    }
    return std::nullopt;
}

}  // namespace Engine
