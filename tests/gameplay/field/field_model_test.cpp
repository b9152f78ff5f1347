/*
 * Checks one field at a time: how it reads its colour and kind, how its counters change, and how
 * it works with a view. A field takes its new value at once, but its announcement or task waits
 * for the view's handler. The last test builds fields from snapshots and turns them back into the
 * same kinds.
 */
#include "gameplay/field/field_model.h"

#include <gmock/gmock.h>

#include "gameplay/field/field_memento.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "tests/gameplay/support/sketched_board.h"

namespace Jastrel::Gameplay {
namespace {

using testing::ElementsAre;

TEST(FieldModel, ACarTakesItsColourFromItsId) {
    const SketchedBoard board({"B G O R V Y"});
    std::vector<std::string> colours;
    for (const FieldModel* car : board.Model().GameFields()) colours.push_back(car->ColorAsText());
    EXPECT_THAT(colours, ElementsAre("Blue", "Green", "Orange", "Red", "Violet", "Yellow"));
}

TEST(FieldModel, KindsIgnoreLetterCaseButBoostersDoNot) {
    SketchedBoard board({"G"});
    FieldModel& field = board.At({0, 0});
    // The asset path decides both answers, but not alike: the rainbow joker counts as a joker and
    // still has no boost type. For barriers letter case matters, so the same path in lower case is
    // not one.
    const struct {
        const char* asset;
        bool (FieldModel::*flag)() const;
        bool expected;
        BoostType boost = BoostType::NONE;
    } cases[] = {
        {GameplayPrefabUtils::kJoker, &FieldModel::IsJoker, true, BoostType::JOKER},
        {"JokerRainbow/JokerRainbow.prefab", &FieldModel::IsJoker, true},
        {GameplayPrefabUtils::kTowtruck, &FieldModel::IsTowTruck, true, BoostType::TOWTRUCK},
        {"Sprayer/Blue.prefab", &FieldModel::IsTowTruck, true},
        {"sprayer/sprayer.prefab", &FieldModel::IsTowTruck, false},
        {"Barrier/BarrierLeft.prefab", &FieldModel::IsBarrier, true},
        {"barrier/barrierLeft.prefab", &FieldModel::IsBarrier, false},
        {"colortargets/green.prefab", &FieldModel::IsColorTarget, true},
        {"ColorTargets/Blue.prefab", &FieldModel::IsColorTarget, false},
        {"", &FieldModel::HasNoAsset, true},
    };
    // One field serves all cases, so each new asset must also wipe out what the one before it
    // gave.
    for (const auto& c : cases) {
        board.ModelCreator().OverrideAsset(field, c.asset);
        EXPECT_EQ((field.*c.flag)(), c.expected) << c.asset;
        EXPECT_EQ(field.BoostType(), c.boost) << c.asset;
    }
}

TEST(FieldModel, HitPointsStopAtZeroAndConesDoNot) {
    Sketch sketch{"#"};
    sketch.At({0, 0}).objectData.target = 3;
    SketchedBoard board(sketch);
    FieldModel& field = board.At({0, 0});
    std::vector<std::pair<int, int>> changes;
    field.HitPointsChanged().Subscribe(board.Life(), [&](int from, int to) { changes.emplace_back(from, to); });

    // Starting from 3, the first change stops at 0 and is announced as 3 to 0; the second changes
    // nothing and stays silent. Removing all cones from none is silent too, while taking one more
    // goes to -1 and is announced through the same event.
    field.ChangeTarget(-5);
    field.ChangeTarget(-1);
    field.RemoveAllCones();
    field.DecreaseCone();

    EXPECT_THAT(changes, ElementsAre(std::pair(3, 0), std::pair(0, -1)));
}

TEST(FieldModel, AColourChangeIsAnnouncedWhenTheViewHasShownIt) {
    SketchedBoard board({"R"});
    FieldModel& car = board.At({0, 0});
    std::vector<std::string> heard;
    car.ColorChanged().Subscribe(board.Life(), [&](FieldColor, FieldColor to) { heard.push_back(EnumName(to)); });
    Lifetime view;
    std::function<void()> shown;
    // The handler keeps the callback, so the test decides when the view has finished.
    car.SetColorChangedHandler(view, [&](FieldColor, FieldColor, std::function<void()> done) { shown = done; });

    car.SetColor(FieldColor::Blue, [&] { heard.emplace_back("done"); });
    EXPECT_EQ(car.Color(), FieldColor::Blue);
    EXPECT_TRUE(heard.empty());
    // Only now does the change go out, the caller's own callback before the event. Once the view's
    // lifetime ends its handler no longer counts, so green is announced straight away.
    shown();
    view.End();
    car.SetColor(FieldColor::Green);

    EXPECT_THAT(heard, ElementsAre("done", "Blue", "Green"));
}

TEST(FieldModel, AsynchronousChangesWaitForTheViewUntilTheBoardEnds) {
    SketchedBoard board({"R ."});
    FieldModel& car = board.At({0, 0});
    // Without a handler the task fails at once, where waiting would never end.
    EXPECT_THROW(car.HitAsync({}).Result(), std::logic_error);

    Lifetime view;
    Completion<> drive(view);
    Completion<> paint(view);
    car.SetPositionChangedAsync(view, [&](Point, Point) { return drive.GetTask(); });
    car.SetColorChangeHandlerAsync(view, [&](FieldColor, FieldColor) { return paint.GetTask(); });
    const Task<> move = car.ReplacePositionAsync({1, 0});
    const Task<> recolour = car.SetColorAsync(FieldColor::Blue);
    EXPECT_EQ(car.Position(), (Point{1, 0}));
    EXPECT_TRUE(move.IsPending());

    drive.Complete();
    // The view is still alive here, so it is the end of the board that cancels the open
    // recolouring. The move had already finished and stays completed.
    board.Destroy();

    EXPECT_TRUE(move.IsCompleted());
    EXPECT_TRUE(recolour.IsCancelled());
}

TEST(FieldModel, ASnapshotGivesItsHitPointsToTheCounterOfItsKind) {
    const struct {
        FieldId kind;
        int flags;
        // The snapshot has one number, 2, and the kind decides which counter takes it. A car uses
        // it for its block only because the blocked flag is set, and smog has no counter for it.
        std::array<int, 4> targetConesBlockObstacle;
    } cases[] = {
        {FieldId::Tire, FieldStateFlags::kNone, {2, 0, 0, 0}},
        {FieldId::RoadConeGray, FieldStateFlags::kNone, {0, 2, 0, 0}},
        {FieldId::CarRed, FieldStateFlags::kBlocked, {0, 0, 2, 0}},
        {FieldId::Silo, FieldStateFlags::kNone, {0, 0, 0, 2}},
        {FieldId::Smog, FieldStateFlags::kNone, {0, 0, 0, 0}},
    };
    Sketch sketch{"."};
    sketch.AddGoal(9, TargetType::Tire);
    for (const auto& c : cases) {
        SketchedBoard board(sketch);
        FieldMemento memento;
        memento.fieldId = c.kind;
        // A tire is tied to its goal by this id, so the sketch needs goal 9.
        memento.customizationId = c.kind == FieldId::Tire ? 9 : FieldMemento::kNoCustomization;
        memento.statusFlags = c.flags;
        memento.hitPoints = 2;

        const FieldModel& field = board.AddFieldAndView(memento);

        EXPECT_EQ((std::array{field.Target(), field.Stake(), field.Block(), field.ObstaclePoints()}),
                  c.targetConesBlockObstacle);
        // Going back from the field must give the kind it was built from, and this needs the
        // board's goals as well.
        EXPECT_EQ(FieldMemento::ChooseFieldId(field, board.Settings().targets), c.kind);
    }
}

}  // namespace
}  // namespace Jastrel::Gameplay
