/*
 * Shows goals being met by turning a cell and a goal id into tiles, effects, flying icons and
 * score text on the board view. A flight starts at the cell, ends at the goal's counter in the
 * HUD, and only then plays the arrival sound and any ground effect. Ground changes and landings
 * play at the board itself and show their points after a delay. The only state kept between calls
 * is the cache of counter positions.
 */
#include "app/game/board/goal_animator.h"

#include "app/assets/car_tween_service.h"
#include "app/assets/contracts/i_car_animation_service.h"
#include "app/assets/contracts/sort_order.h"
#include "app/assets/sprite_service.h"
#include "app/game/board/board_effects.h"
#include "app/game/board/board_view.h"
#include "app/game/contracts/i_game_hud.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/rules/i_played_level.h"

namespace Vantor {
namespace {

constexpr float kGroundPointsDelay = 0.5F;
constexpr float kGrassGrowthSeconds = 0.3F;
/// In cells: a balloon has risen by this much when its icon takes over.
constexpr Vec2 kBalloonRise{1.0F / 3, 1};
/// In cells: a wreck's icon is drawn this much lower than others, at the cell and at its counter alike.
constexpr Vec2 kWreckDrop{0, -0.5F};

bool RunsDown(const TileModel& runway) {
    return runway.RunwayDirection() == Direction::DOWN;
}

}  // namespace

// Expects a Snow or Grass goal, since every type but Snow takes the grass branch. Snow is removed
// and grass is added, so the two run in opposite directions.
void GoalAnimator::ShowGroundChange(Point cell, int targetId) const {
    const GameTarget& goal = view_.Targets()[targetId];
    const Vec2 position = view_.PositionOf(cell);
    const auto row = static_cast<float>(cell.y);
    if (goal.type == TargetType::Snow) {
        // This is the same depth, row included, at which CreateGround laid the snow tile; the two
        // calculations must stay in step.
        view_.TileCreator().ClearTile(cell, SortOrder::SortVertically(SortOrder::kSnow, row));
        ShowPoints(ScoreType::SNOW, position, kGroundPointsDelay);
    } else {
        const Node grass =
            view_.TileCreator().AddTile(goal.view.groundAsset, cell, SortOrder::SortVertically(SortOrder::kGrass, row));
        // Starts flat in x and y so that the tween can grow it to the tile scale; OutBack
        // overshoots a little before it settles.
        grass.SetLocalScale(Vec3(0, 0, 1));
        Tween(view_.Life(), grass).Scale(view_.PositionProvider().TileScale(), kGrassGrowthSeconds, Ease::OutBack);
        ShowPoints(ScoreType::GRASS, position, kGroundPointsDelay);
    }
    view_.Place(GroundEffect(goal.type), Vec3(position, 0)).PlayAnimation();
}

AnimationBuilderPtr GoalAnimator::GroundEffect(TargetType type) const {
    ICarAnimationService& effects = *view_.Peers().effects;
    if (type == TargetType::Snow) return effects.GetSnowEndAnimation();
    return type == TargetType::Grass ? effects.GetGrassStartAnimation() : nullptr;
}

// The wreck's offset is added to both ends, so its icon flies parallel to the line from cell to
// counter. The balloon's rise is added to the start alone: with cells of size 3 the icon starts 1
// to the right and 3 up.
void GoalAnimator::ShowFlight(Point cell, int targetId) {
    const GameTarget& goal = view_.Targets()[targetId];
    const float size = view_.PositionProvider().GetFieldSize();
    const Vec2 offset = goal.type == TargetType::Wreck ? kWreckDrop * size : Vec2(0);
    Vec2 start = view_.PositionOf(cell) + offset;
    if (goal.type == TargetType::Balloon) start += kBalloonRise * size;

    const Node icon = BoardEffects::Take(view_, "Target", Vec3(start, SortOrder::kTargetFly));
    icon.At("Child").Require<SpriteRenderer>()->SetSprite(view_.Peers().sprites.Get(goal.view.sprite));
    const Vec2 counter = CounterOf(targetId);
    const Vec2 end = counter + offset;
    // The icon is borrowed from BoardEffects and must go back once the flight ends. The goal's
    // type and the counter are captured by value, and the counter is without the wreck's offset,
    // so the arrival effect is centred on it.
    view_.Peers()
        .tweens.FlyToScore(view_.Life(), icon, end.x, end.y)
        .OnComplete([this, icon, type = goal.type, counter] {
            BoardEffects::Return(view_, icon);
            ShowArrival(type, counter);
        });
}

// Asks the HUD once for each goal and then reuses the answer, so later flights go to the same spot
// even if the counter has moved since.
Vec2 GoalAnimator::CounterOf(int targetId) {
    if (const auto known = targetPositions_.find(targetId); known != targetPositions_.end()) return known->second;
    return targetPositions_[targetId] = Vec2(view_.Hud().ObjectiveProgress().TargetPosition(targetId));
}

void GoalAnimator::ShowArrival(TargetType type, Vec2 counter) const {
    view_.Sounds().Play(SingleSound::Goal);
    if (const AnimationBuilderPtr effect = GroundEffect(type)) view_.Place(effect, Vec3(counter, 0)).PlayAnimation();
}

void GoalAnimator::ShowLanding(TargetType aircraft, Point cell, float seconds) const {
    ICarAnimationService& effects = *view_.Peers().effects;
    // For a plane this reads the tile's runway, so the tile must still describe it when the
    // landing is shown.
    const Vec2 point = LandingPoint(aircraft, cell);
    if (aircraft == TargetType::Chopper) {
        view_.Peers().audio->Play("heli");
        // In this form the effect is not taken away at its end.
        view_.Place(effects.GetHelicopterAnimation(), Vec3(point, 0)).PlayAnimationAsync();
        return ShowPoints(ScoreType::CHOPPER, point, seconds);
    }
    // Whatever is neither a chopper nor a big plane is shown as a small plane.
    const bool isBig = aircraft == TargetType::BigPlane;
    view_.Place(isBig ? effects.GetBigPlaneAnimation() : effects.GetSmallPlaneAnimation(), Vec3(point, 0))
        .SetParameterBool(RunsDown(*view_.Controller().GetTile(cell)))
        .PlayAnimation();
    ShowPoints(isBig ? ScoreType::BIG_PLANE : ScoreType::SMALL_PLANE, point, seconds);
}

// The middle of the cells that it will cover. A plane rolls to the far end of a runway that runs down the board.
Vec2 GoalAnimator::LandingPoint(TargetType aircraft, Point cell) const {
    constexpr float kBigPlaneLift = 0.2F;
    const float size = view_.PositionProvider().GetFieldSize();
    const int span = aircraft == TargetType::SmallPlane ? 1 : 2;
    // Moves from the centre of the given cell to the centre of the covered square, right and down
    // from it. A span of 2 shifts by half a cell each way, a span of 1 not at all.
    Vec2 point = view_.PositionOf(cell) + Vec2(size, -size) * (static_cast<float>(span - 1) / 2);
    if (aircraft == TargetType::Chopper) return point;

    const TileModel& runway = *view_.Controller().GetTile(cell);
    if (RunsDown(runway)) {
        // World y grows upwards, so going down the board subtracts. A big plane on a runway of 5
        // moves 5 - 2 = 3 cells, which leaves its two rows on the last two cells.
        point.y -= size * static_cast<float>(runway.Target() - span);
    } else if (aircraft == TargetType::BigPlane) {
        point.y += kBigPlaneLift;
    }
    return point;
}

// The points are looked up when the delay ends, not when this is called. The callback holds the
// view rather than this object.
void GoalAnimator::ShowPoints(ScoreType type, Vec2 position, float delay) const {
    BoardEffects::After(view_, delay, [&view = view_, type, position] {
        const int points = view.Controller().ScoreController().GetPoints(type);
        view.ShowScoreFx({points, GamePlayCarColorTypes::kTarget, position});
    });
}

}  // namespace Vantor
