#include "app/tutorial/gameplay_generic_tutorial.h"

#include <optional>

#include "app/game/contracts/i_board_view.h"
#include "app/ui/blend_drawer.h"
#include "engine/runtime/runtime.h"
#include "gameplay/rules/i_played_level.h"
#include "gameplay/tutorial/tutorial_script.h"

namespace Vantor {
namespace {

// In world units.
constexpr float kHandLength = 2.2F;
constexpr float kBoosterArrowHeight = 2.7F;  // from the button's middle
constexpr float kPanelArrowReach = 1.5F;     // into the board's area

GameViewElement ElementOf(UIHighlightType type) {
    return static_cast<GameViewElement>(type);
}

}  // namespace

GameplayGenericTutorial::GameplayGenericTutorial(const TutorialSetup& setup) : Tutorial(setup) {
    if (record_.inGameFreeBoostsAmount > 0) {
        const Callback resetBooster = stage_.HoldFreeBooster(record_.boostType, true);
        stage_.OnMove().Subscribe(stage_.Life(), [this, resetBooster] {
            if (++moveCounter_ == record_.inGameFreeBoostsAmount) resetBooster();
        });
    }
    OverridePredefinedColors(Game().Controller().ColorController(), record_);
}

void GameplayGenericTutorial::CreateModel(TutorialModelBuilder& builder) {
    std::optional<Point> said;
    for (const TutorialStep& step : record_.steps) {
        if (step.isEmptyStep) {
            builder.AddItem(items_.Wait()).FinishStep();
            said.reset();
        } else {
            BuildStep(builder, step, said);
        }
        builder.FinishStep();
    }
}

// The hand says what it shows, unless a bubble stays beside it, or the step before said it of the same arrow.
std::string GameplayGenericTutorial::HandWords(const TutorialStep& step, std::optional<Point>& said) {
    const auto& bubble = step.bubblePopupParameters;
    const bool bubbleSaysIt = bubble && bubble->showImmediate;
    const bool saidBefore = said && said == step.handPoint;
    said = step.handPoint;
    return bubbleSaysIt || saidBefore ? std::string() : std::string(kHandWords);
}

void GameplayGenericTutorial::BuildStep(TutorialModelBuilder& builder, const TutorialStep& step,
                                        std::optional<Point>& said) {
    const BoostType booster = record_.boostType;
    AddHighlights(builder, step);
    if (const auto& bubble = step.bubblePopupParameters) {
        builder.AddItem(bubble->showImmediate ? items_.ShowBubbleTutorialImmediate(*bubble, PointedAt(step))
                                              : items_.ShowBubbleTutorial(*bubble, PointedAt(step)));
    }
    if (step.boostHand != BoostType::NONE) {
        builder.AddItem(items_.BoostHand(step.boostHand, step.transparentBoostHandBlend));
    }
    if (step.highlightBoostButton && booster != BoostType::NONE) builder.AddItem(items_.HighlightWithArrow(booster));
    if (const auto& cell = step.handPoint) {
        std::string words = HandWords(step, said);
        builder.AddItem(step.useGhost
                            ? items_.HandAndGhost(*cell, GhostCarType::Car, FieldColor::None, std::move(words))
                            : items_.BoardHand(*cell, std::move(words)));
    } else {
        said.reset();
    }
    if (step.boostToGrantAmount > 0 && booster != BoostType::NONE) {
        builder.AddItem(items_.GrantBoosters(booster, step.boostToGrantAmount));
    }
    if (step.goFurtherOnPopupClose) builder.AddItem(items_.StepSkipper());
}

void GameplayGenericTutorial::AddHighlights(TutorialModelBuilder& builder, const TutorialStep& step) {
    const auto& bubble = step.bubblePopupParameters;
    const float alpha = bubble && !bubble->showBlockingBlend ? kDarkTutorialBlendAlpha : BlendDrawer::kKeepAlpha;
    if (!step.highlightPoints.empty()) builder.AddItem(items_.HighlightPositions(step.highlightPoints, alpha));
    if (step.uiHighlightType != UIHighlightType::None) {
        builder.AddItem(items_.HighlightUIElement(ElementOf(step.uiHighlightType), alpha));
    }
    if (step.uiArrowHighlightType != UIHighlightType::None) {
        builder.AddItem(items_.HighlightWithArrow(ElementOf(step.uiArrowHighlightType)));
    }
}

// A bubble's height is written for one screen, while the board grows and moves with the screen's shape.
std::vector<Rect> GameplayGenericTutorial::PointedAt(const TutorialStep& step) const {
    const IPositionProvider& places = Game().View().PositionProvider();
    const Vec2 half(places.GetFieldSize() / 2);
    std::vector<Rect> areas;
    const auto add = [&](Point cell) {
        areas.push_back({places.GetPosition(cell) - half, places.GetPosition(cell) + half});
    };
    for (const Point cell : step.highlightPoints) add(cell);
    const bool pointsAtSomething = !step.highlightPoints.empty() || step.uiHighlightType != UIHighlightType::None ||
                                   step.handPoint || step.boostHand != BoostType::NONE;
    if (!pointsAtSomething) {  // it speaks of the board
        for (const FieldModel* field : Game().Model().GameFields()) add(field->Position());
    }
    if (step.handPoint && step.bubblePopupParameters->showImmediate) {
        const Vec2 tip = places.GetPosition(*step.handPoint);
        areas.push_back({tip - Vec2(half.x, kHandLength), tip + half});
    }
    if (step.highlightBoostButton) {
        const Vec2 button = stage_.Hud().BoostPanel().GetPosition(record_.boostType);
        areas.push_back({button - half, button + Vec2(half.x, kBoosterArrowHeight)});
    }
    // The HUD's top panel, with the moves and the goals that every lesson counts on, stays in sight, and a lesson that
    // lights it keeps the panel's arrow in sight too. It comes last: where the bubble finds no room off what the step
    // shows on the board, the panel gives way, but for the moves left, which the bubble then leaves below it.
    areas.push_back(stage_.Hud().RibbonPanel().MovesArea());
    const Camera& camera = stage_.Peers().runtime.GetCamera();
    const Vec2 corner = camera.ViewportToWorld({0, stage_.Hud().GetGameRectAnchors().max.y});
    const float reach = step.uiArrowHighlightType != UIHighlightType::None ? kPanelArrowReach : 0;
    areas.push_back({corner - Vec2(0, reach), camera.ViewportToWorld({1, 1})});
    // Where the screen has room beside all of that, a bubble that stays while the player taps leaves the whole board in
    // sight too, with the cars that its words count on ("match all the cars"); it gives way first. One with a button,
    // which the player closes before the board takes a tap, stays by what it points at.
    if (step.bubblePopupParameters && step.bubblePopupParameters->showBlockingBlend) return areas;
    std::optional<Rect> board;
    for (const FieldModel* field : Game().Model().GameFields()) {
        const Rect cell{places.GetPosition(field->Position()) - half, places.GetPosition(field->Position()) + half};
        board = board ? Rect{glm::min(board->min, cell.min), glm::max(board->max, cell.max)} : cell;
    }
    if (board) areas.push_back(*board);
    return areas;
}

}  // namespace Vantor
