/*
 * Animates a level's goals before play. `IntroduceTargets` first starts the intros of all ground
 * goals together and waits for the slowest, then bounces the goals that stand on the ground, one
 * goal after another. Most intros walk the cells in spiral order from the middle outwards with a
 * tick between them, which makes a wave. The coroutines take the stage by value and as first
 * parameter, which ties them to the game's life.
 */
#include "app/assets/car_tween_service.h"
#include "app/assets/contracts/i_car_animation_service.h"
#include "app/assets/contracts/sort_order.h"
#include "app/common/model/animation_hashes.h"
#include "app/play/flow/spiral.h"
#include "app/play/flow/stage.h"
#include "gameplay/rules/i_played_level.h"

namespace Vantor {
namespace {

constexpr float kBounceSeconds = CarTweenService::kBoardTargetBounceDuration;
constexpr float kLandingPadBounceSeconds = 0.15F;

// It starts from its size at rest, so that a second bounce in the middle of the first leaves it no larger.
void Bounce(const Stage& stage, Node node, Vec3 atRest, float seconds = kBounceSeconds) {
    // Tile lookups can come back empty, and then there is nothing to bounce.
    if (!node) return;
    node.SetLocalScale(atRest);
    stage.peers.tweens.BounceAnimation(stage.Life(), node, seconds, atRest * CarTweenService::kBoardTileBounceScale);
}

void BounceField(const Stage& stage, const FieldModel& field) {
    const IBoardView& board = stage.game.View();
    // A field can have more than one view, and they have to bounce together.
    for (const IFieldView* view : board.FindFields(field)) {
        Bounce(stage, view->Go(), board.PositionProvider().TileScale());
    }
}

void BounceTileVisual(const Stage& stage, Point cell, float depth, float seconds) {
    const Node tile = stage.game.View().TileCreator().GetTile(cell, depth);
    // The inner node is scaled, not the tile itself, so its size at rest is 1 and the tile keeps
    // its own scale.
    if (tile) Bounce(stage, tile.Find("Child"), Vec3(1), seconds);
}

/// False when no car stands there.
bool JumpCar(const Stage& stage, Point cell) {
    const FieldModel* const field = stage.game.Model().GetField(cell);
    if (field == nullptr || !field->HasType(FieldType::Car)) return false;
    // Still counts as a car, so a caller that plays a sound for one does so here too.
    if (field->HasState(CarStateTypes::TARPAULIN)) return true;  // it would come out of hiding
    for (IFieldView* view : stage.game.View().FindFields(*field)) {
        view->PlayAnimation(AnimationHashes::kJump);
        view->PlayAnimation({});
    }
    return true;
}

bool IsGoal(const FieldModel* field, int targetId) {
    return field != nullptr && field->HasType(FieldType::Target) && field->Id() == targetId;
}

std::vector<Point> CellsOf(const BoardModel& board, int targetId) {
    std::vector<Point> cells = SpiralOutwards(board.Dimension());
    // Erasing keeps the order of the remaining cells, so the intros still run from the middle
    // outwards.
    std::erase_if(cells, [&](Point cell) {
        const TileModel& tile = *board.GetTile(cell);
        return tile.Target() != 1 || tile.Id() != targetId;
    });
    return cells;
}

Task<> BounceTargetIntroAnimation(Stage stage, int targetId) {
    const BoardModel& board = stage.game.Model();
    for (const Point cell : SpiralOutwards(board.Dimension())) {
        // Skipped before the tick, so other cells cost no time. A goal with three cells takes
        // three ticks and the closing one, 0.2 seconds in all.
        if (!IsGoal(board.GetField(cell), targetId)) continue;
        co_await stage.Tick();
        BounceField(stage, *board.GetField(cell));
        stage.game.View().Sounds().Bounce();
    }
    co_await stage.Tick();
}

Task<> ChopperIntroAnimation(Stage stage, int targetId) {
    for (const Point cell : CellsOf(stage.game.Model(), targetId)) {
        co_await stage.Tick();
        BounceTileVisual(stage, cell, SortOrder::kChopperLanding, kLandingPadBounceSeconds);
        // The pad covers two by two cells, counted from its goal cell: for (3, 4) the cars on (3,
        // 4), (4, 4), (3, 5) and (4, 5) jump.
        for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) JumpCar(stage, cell + corner);
        stage.game.View().Sounds().Bounce();
    }
    co_await stage.Tick();
}

Task<> GrassIntroAnimation(Stage stage, int targetId) {
    IBoardView& view = stage.game.View();
    for (const Point cell : CellsOf(stage.game.Model(), targetId)) {
        stage.Audio().Play("grass_in");
        // Grass lies at a depth that depends on its row, and the tile is looked up by cell and
        // depth, so the row has to go into it.
        const float depth = SortOrder::SortVertically(SortOrder::kGrass, static_cast<float>(cell.y));
        Bounce(stage, view.TileCreator().GetTile(cell, depth), view.PositionProvider().TileScale());
        JumpCar(stage, cell);
        // The tick follows the cell, so the first patch moves at once and the last is followed by
        // a pause.
        co_await stage.Tick();
    }
}

// Takes the path by value: the caller passes a temporary, which would be gone after the first
// wait.
Task<> RippleAlongRails(Stage stage, std::vector<Point> path) {
    for (const Point cell : path) {
        co_await stage.Tick();
        BounceTileVisual(stage, cell, SortOrder::kRails, kBounceSeconds);
        if (JumpCar(stage, cell)) stage.Audio().Play("train_on");
    }
    co_await stage.Tick();
}

Task<> RailVehicleIntroAnimation(Stage stage, int targetId) {
    const FinderHelper& finder = stage.game.Controller().FinderModule().Helper();
    std::vector<Task<>> lines;
    for (const FieldModel* vehicle : stage.game.Model().GameFields()) {
        if (!IsGoal(vehicle, targetId)) continue;
        // The whole vehicle bounces at once, wagons included, before the ripple runs along its
        // rails.
        for (const FieldModel* wagon : vehicle->Children()) BounceField(stage, *wagon);
        BounceField(stage, *vehicle);
        stage.Audio().Play("train_on");
        // Collected and not awaited here, so that several vehicles of one goal ripple side by
        // side.
        lines.push_back(RippleAlongRails(stage, finder.FindRailPathForRailVehicle(*vehicle)));
    }
    return WhenAll(lines);
}

Task<> SnowOn(Stage stage, Point cell) {
    const IPositionProvider& places = stage.game.View().PositionProvider();
    const AnimationBuilderPtr flurry = stage.peers.effects->GetSnowStartAnimation();
    flurry->SetPosition(Vec3(places.GetPosition(cell), 0)).SetScale(Vec2(places.GetTileScale()));
    // The builder is disposed of only after its animation has played to the end.
    co_await flurry->PlayAnimationAsync();
    flurry->Dispose();
}

Task<> SnowIntroAnimation(Stage stage, int targetId) {
    // Played once for the goal, since all its cells start together.
    stage.Audio().Play("snow_in");
    std::vector<Task<>> cells;
    for (const Point cell : CellsOf(stage.game.Model(), targetId)) cells.push_back(SnowOn(stage, cell));
    return WhenAll(cells);
}

// A plain function, not a coroutine, so it can take the stage by reference; the intros it calls
// make their own copies.
Task<> GroundIntro(const Stage& stage, int targetId, TargetType type) {
    switch (type) {
        case TargetType::Train:
        case TargetType::Tram: return RailVehicleIntroAnimation(stage, targetId);
        case TargetType::Snow: return SnowIntroAnimation(stage, targetId);
        case TargetType::Chopper: return ChopperIntroAnimation(stage, targetId);
        case TargetType::Grass: return GrassIntroAnimation(stage, targetId);
        // Types without a ground intro finish at once and do not hold up the others; some of them
        // get their turn in the second pass of `IntroduceTargets`.
        default: return CompletedTask();
    }
}

}  // namespace

Task<> IntroduceTargets(Stage stage) {
    const GameTargets& targets = stage.game.Settings().targets;
    std::vector<Task<>> ground;
    for (const auto& goal : targets.Ordered()) ground.push_back(GroundIntro(stage, goal.id, goal.value.type));
    co_await WhenAll(ground);

    for (const auto& goal : targets.Ordered()) {
        if (goal.value.type == TargetType::Ambulance || targets.IsIdOfType(goal.id, TargetsInfo::kWreckBasedTargets)) {
            // Awaited inside the loop, unlike the ground intros, so the next goal starts only when
            // this one is done.
            co_await BounceTargetIntroAnimation(stage, goal.id);
        }
    }
}

}  // namespace Vantor
