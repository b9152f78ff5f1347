#pragma once

#include <string>
#include <vector>

#include "app/tutorial/ghost_car.h"
#include "app/tutorial/tutorial_stage.h"
#include "app/ui/contracts/i_layers.h"
#include "gameplay/field/field_model.h"

namespace Vantor {

class ITutorialPopups;
struct TutorialPopupData;

/// One thing that a step does. The next item starts when this one has called back.
struct TutorialItem {
    std::function<void(Callback onFinished)> execute;
    bool isStepSkipper = false;
};

/// Makes the items of one game's tutorial. An item completes at once, unless its comment names what it waits for.
class TutorialItemFactory {
public:
    explicit TutorialItemFactory(TutorialStage& stage) : stage_(stage) {}

    // --- The course of a step
    static TutorialItem Custom(Callback action);
    static TutorialItem Wait() { return Custom({}); }
    /// Starts both, and waits for the second.
    static TutorialItem Combined(TutorialItem alongside, TutorialItem deciding);
    /// From here on, the next popup to hide ends the step, as a move does.
    static TutorialItem StepSkipper() { return {Wait().execute, true}; }
    TutorialItem Delay(float seconds);
    TutorialItem WaitForPopupHide();

    // --- The board
    /// Waits for the tap on this arrow, and lets no other count. The hand says `words` (a translation key) beside it,
    /// where it is given one.
    TutorialItem BoardHand(Point point, std::string words = {});
    /// Drives each time that the hand comes down, until a car is sent.
    TutorialItem GhostCar(Point point, GhostCarType type = GhostCarType::Car, FieldColor color = FieldColor::None);
    TutorialItem HandAndGhost(Point point, GhostCarType type = GhostCarType::Car, FieldColor color = FieldColor::None,
                              std::string words = {});
    /// Drives again and again, every `kPopupGhostInterval` seconds after it arrives, until a popup hides.
    TutorialItem PopupGhost(Point point, GhostCarType type = GhostCarType::Car, FieldColor color = FieldColor::None);
    static constexpr float kPopupGhostInterval = 0.75F;
    /// A hand that only suggests.
    TutorialItem PromptBehaviour(Point point);

    // --- Highlights, which last until a car is sent or a popup hides
    TutorialItem HighlightBoard();
    TutorialItem HighlightPositions(std::vector<Point> points, float blendAlpha);
    TutorialItem HighlightFields(std::function<bool(const FieldModel&)> predicate);
    TutorialItem HighlightUIElement(GameViewElement element, float blendAlpha);
    TutorialItem HighlightWithArrow(GameViewElement element);
    TutorialItem ChangeLayer(GameViewElement element, LayerType layer);
    /// Until another item hides it, or a popup takes it over.
    TutorialItem ShowBlend();

    // --- Boosters
    /// These two wait until the booster has been chosen.
    TutorialItem BoostHand(BoostType type, bool transparentBlend);
    TutorialItem HighlightWithArrow(BoostType type);
    /// Once for each booster and installation. Waits until they have flown to their button.
    TutorialItem GrantBoosters(BoostType type, int amount);

    // --- Popups. All but the immediate ones and the next car's wait until they are closed.
    TutorialItem BoostPopup(TutorialType type);
    TutorialItem ShowEmptyTutorial(std::string button, std::string description, bool shouldFlip, Point offset);
    TutorialItem ShowTextTutorial(std::string description, std::string button, float offset);
    TutorialItem ShowTextTutorialImmediate(std::string description, std::string button, float offset);
    TutorialItem ShowMechanic(std::string lockit);
    TutorialItem NextCarPopup(std::string lockit, bool shouldFlip, Point offset);
    TutorialItem PopupTutorial(std::shared_ptr<const TutorialPopupData> data);
    /// `keepClear` is what the bubble speaks of, in the world.
    TutorialItem ShowBubbleTutorial(BubblePopupParameters parameters, std::vector<Rect> keepClear);
    TutorialItem ShowBubbleTutorialImmediate(BubblePopupParameters parameters, std::vector<Rect> keepClear);

private:
    ITutorialPopups& Popups() const;
    /// Blocks every arrow, and gives the callback that frees them again and goes on.
    Callback BlockArrowsUntil(Callback then);
    /// Lets this booster's button alone take a tap, and gives the call that puts it back.
    Callback OfferBooster(BoostType type);
    Callback HoldBlend(float alpha);

    TutorialStage& stage_;
};

}  // namespace Vantor
