/*
 * Puts a tutorial's cars into the supply and plays its steps on a game without a screen.
 * `OverridePredefinedColors` has to come first, when the level starts, because `ScriptPlayer` then
 * compares the cars that arrive with the same list. With checks on, the first mismatch throws;
 * with checks off, the steps are simply followed as far as the game allows.
 */
#include "gameplay/tutorial/tutorial_script.h"

#include <fmt/format.h>

#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/phases/spawn.h"
#include "gameplay/setup/headless_player.h"
#include "gameplay/setup/level_error.h"
#include "shared/log.h"

namespace Jastrel::Gameplay {
namespace {

// Holds references only, so the player and the tutorial must outlive it. One object serves a whole
// script, as the step number and the count of cars run on from step to step.
class ScriptPlayer {
public:
    ScriptPlayer(HeadlessPlayer& player, const BoardTutorial& tutorial, ScriptChecks checks)
        : player_(player), tutorial_(tutorial), checks_(checks) {}

    /// Whether the step's tap was played.
    bool Play(const TutorialStep& step) {
        ++stepNumber_;
        if (player_.Result() != GameResult::Playing) {
            if (checks_ == ScriptChecks::None) return false;
            Fail("the game is over before it starts");
        }
        for (const Point cell : step.highlightPoints) {
            const TileModel* tile = player_.Controller().GetTile(cell);
            if (checks_ == ScriptChecks::All && (!tile || !tile->Accessible())) {
                Fail(fmt::format("the lit cell {},{} is missing", cell.x, cell.y));
            }
        }
        if (step.highlightBoostButton || step.boostHand != BoostType::NONE) {
            // Comes before the tap, so that the booster is already chosen when the cell is tapped.
            player_.Session().Boost().SelectBoost(tutorial_.boostType);
        }
        return step.handPoint && Tap(*step.handPoint, step);
    }

private:
    bool Tap(Point cell, const TutorialStep& step) {
        // Read before the tap, which moves the game on. The score below is taken early for the
        // same reason.
        const Car car = player_.Session().NextCar();
        if (checks_ == ScriptChecks::None) return player_.Tap(cell);
        CheckCar(car, step);
        const int score = player_.Score();
        if (!player_.Tap(cell)) Fail(fmt::format("{},{} is no free arrow", cell.x, cell.y));
        // Other boosters are exempt, since they need not score through a match.
        const bool shouldMatch = step.useGhost && (car.type == BoostType::NONE || car.type == BoostType::JOKER);
        if (shouldMatch && player_.Score() == score) {
            Fail(fmt::format("the tap on {},{} matches nothing", cell.x, cell.y));
        }
        return true;
    }

    // The garage may deliver where the step points at it, in the score panel.
    void CheckCar(const Car& car, const TutorialStep& step) {
        if (car.type != BoostType::NONE) {
            const bool isShown =
                car.source == BoostSource::Garage && step.uiHighlightType == UIHighlightType::ScorePanel;
            if (car.source != BoostSource::Tutorial && !isShown) Fail("a booster comes ahead of the script's car");
        } else if (tutorial_.predefinedColors && carsSent_ < tutorial_.predefinedColors->size()) {
            // Only plain cars move the count on, so a booster in between does not shift the list.
            // Once the list is used up, any plain car will do.
            const int wanted = (*tutorial_.predefinedColors)[carsSent_++];
            if (car.id != wanted) {
                const FieldColor color = player_.Controller().ColorController().GetCarById(wanted).color;
                Fail(fmt::format("its car is {}, which is not on the board", EnumName(color)));
            }
        }
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw LevelError(player_.Session().Level(), fmt::format("tutorial step {}: {}", stepNumber_, problem));
    }

    HeadlessPlayer& player_;
    const BoardTutorial& tutorial_;
    ScriptChecks checks_;
    int stepNumber_ = 0;
    size_t carsSent_ = 0;
};

}  // namespace

void OverridePredefinedColors(ColorController& supply, const BoardTutorial& tutorial) {
    if (!tutorial.predefinedColors) return;
    std::vector<Car> stack;
    for (const int id : *tutorial.predefinedColors) {
        if (const Car* car = GameplayPrefabUtils::Car(id)) {
            // Inserting at the front reverses the list: ids 6, 4 become a stack of 4, 6, with the
            // tutorial's first car at the back.
            stack.insert(stack.begin(), *car);
        } else {
            Log::Warning(fmt::format("The tutorial's car {} is unknown, and is left out", id));
        }
    }
    supply.SetBonusCars(std::move(stack));
}

void PlayTutorialScript(HeadlessPlayer& player, const BoardTutorial& tutorial, const std::function<void(Point)>& onTap,
                        ScriptChecks checks) {
    ScriptPlayer script(player, tutorial, checks);
    for (const TutorialStep& step : tutorial.steps) {
        // `Play` returns true only for a step with a `handPoint`, so the dereference holds.
        if (script.Play(step)) onTap(*step.handPoint);
    }
}

}  // namespace Jastrel::Gameplay
