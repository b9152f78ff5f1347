/*
 * Pairs each animation type with a curve and a duration in seconds, and keeps the pairs in one map
 * that is filled on first use. A type's curve comes from the JSON table, but a duration that the
 * rules also wait for comes from `Durations`, so that the picture and the rules cannot drift
 * apart. Police runs skip the table and are computed. A type without an entry makes the whole load
 * throw, whichever type was asked for.
 */
#include "app/assets/animation_curve_service.h"

#include <optional>
#include <stdexcept>

#include "gameplay/setup/game_presentation.h"

namespace Vantor {

namespace {

using enum AnimationType;
using AnimationParameters = AnimationCurveService::AnimationParameters;

[[noreturn]] void ThrowMissing(AnimationType type) {
    throw std::runtime_error("Missing animation type for: " + EnumName(type));
}

// Relies on the enum listing each family without gaps, shortest first: `OneField` gives 1 and
// `NineFields` must come eight places later to give 9.
std::optional<int> CellsOf(AnimationType type, AnimationType shortest, AnimationType longest) {
    if (type < shortest || type > longest) return std::nullopt;
    return static_cast<int>(type) - static_cast<int>(shortest) + 1;
}

std::optional<float> DurationInRules(AnimationType type) {
    if (const auto cells = CellsOf(type, OneField, NineFields)) return Durations::Drive(*cells);
    if (const auto cells = CellsOf(type, OneFieldOoB, TenFieldsOoB)) return Durations::Escape(*cells);
    if (type == TargetFlyX || type == TargetFlyY || type == TargetFlyScale) return Durations::kGoalFlight;
    if (type == CarFlyX || type == CarFlyY) return Durations::kCarFlyIn;
    if (type == RollerMove) return Durations::kRollerStep;
    return std::nullopt;
}

// The rules clear the line cell by cell on a clock, and the car has to be on each cell as it goes. So this curve is
// worked out rather than drawn: a step back while it revs, the run at an even speed, and a rest while it fades.
AnimationParameters PoliceRun(int cells) {
    // The curve's 1 stands for the whole run, hence the division by `cells` below: over 3 cells
    // the step back is -0.06.
    constexpr float kStepBack = 0.18F;  // cells
    const float duration = Durations::Police(cells);
    const float away = Durations::kPoliceEntry / duration;
    return {Curve({{0, 0},
                   {0.75F * away, -kStepBack / static_cast<float>(cells), Ease::OutQuad},
                   {away, 0, Ease::InQuad},
                   {Durations::PoliceToOutline(cells) / duration, 1, Ease::Linear}}),
            duration};
}

AnimationParameters Read(const JsonReader& table, AnimationType type) {
    if (const auto cells = CellsOf(type, OneFieldPolice, TenFieldsPolice)) return PoliceRun(*cells);
    // Leaving the board looks up one shared entry whatever the length; only the duration differs
    // by cells.
    const auto entry = table.Find(CellsOf(type, OneFieldOoB, TenFieldsOoB) ? "OutOfBounds" : EnumName(type));
    if (!entry) ThrowMissing(type);
    const std::optional<float> ruled = DurationInRules(type);
    // A duration here would have no effect, so it is reported instead of being ignored.
    if (ruled && entry->Find("duration")) entry->Fail("the rules give this duration");
    return {Curve::Read((*entry)["curve"]), ruled ? *ruled : (*entry)["duration"].AsFloat()};
}

}  // namespace

void AnimationCurveService::Load() {
    if (!content_.empty()) return;
    const std::string file = "config/AnimationReference.json";
    const JsonDocument table = JsonDocument::Parse(resources_.Read(file), file);
    std::map<AnimationType, AnimationParameters> content;
    for (const AnimationType type : EnumValues<AnimationType>()) content.emplace(type, Read(table.Root(), type));
    // Moved in only when complete: if an entry throws, `content_` stays empty and the next request
    // reads the file again.
    content_ = std::move(content);
}

const AnimationParameters& AnimationCurveService::EntryOf(AnimationType type) {
    Load();
    const auto found = content_.find(type);
    if (found == content_.end()) ThrowMissing(type);
    return found->second;
}

}  // namespace Vantor
