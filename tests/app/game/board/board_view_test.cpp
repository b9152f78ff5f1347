/*
 * Plays levels written as text through the real board and checks what the view shows against what
 * the rules decided. A test opens a level, sends a car from an arrow cell, then either settles the
 * board or steps a chosen number of frames to look at it in mid-move. The scenario table feeds two
 * broad tests, one on where fields end up and one on what a board leaves behind when it is left.
 * The others open small levels of their own for one effect each. Here driver.Run counts seconds
 * and driver.Step counts frames.
 */
#include <fmt/format.h>

#include "app/assets/contracts/sort_order.h"
#include "app/assets/sprite_service.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/camera.h"
#include "tests/app/game/board/board_fixture.h"

namespace Vantor {
namespace {

// Taps are given as column, then row, counted from the top left of the text after its header
// lines. In "cars" {7, 5} is the '<' that ends the sixth row. The order matters, as each tap is
// played on the board that the one before it left, and the first tap is also the move that the
// leaving test cuts short.
struct Scenario {
    const char* name;
    const char* level;
    std::vector<Point> taps;
    BoostType booster = BoostType::NONE;  ///< for the first tap
};

// Between them they hold every mechanic.
const Scenario kScenarios[] = {
    {"cars",
     R"(next: R B G Y
        _  _  v   v      v   v   _   _
        _  #  .   .      .   .   #   _
        >  .  B>  G<     bin O^  .   <
        >  .  Vv  cone2  .   Yv  .   <
        >  .  .   .      R<  R>  G>  .
        >  .  O^  Bv     Gv  .   .   <
        _  #  .   .      .   .   #   _
        _  _  ^   .      ^   ^   _   _)",
     {{0, 4}, {4, 0}, {7, 5}, {0, 2}}},
    {"statuses",
     R"(next: R R R R
        >  .  .         sleepstop  .          .         wreck3   #        #
        >  .  .         blockstop  .          R+sleep   B+block3 G+tar    #
        >  .  .         tarstop    .          Y+tarp    V+tarpG  O+block  house
        >  .  .         .          signv      balloon3  tire2    bin      red2
        >  .  .         smog       .          cone3G    antenna1 antenna0 blue
        #  .  bar>      =          =          light1    light0   .        .
        .  %  fountain3 %          .          silo4     %        .        barv
        .  .  battery2> .          .          %         %        _        =
        .  .  ambulance<  #        R          .         .        .        =)",
     {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
    {"tracks",
     R"(next: R R R R
        goals: train 2
        >      .      .             .          R      R       #      v       .
        rail-  rail-  train>+rail-  R+rail-    rail-  rail7   .      .       .
        .      .      .             R          .      railL   rail-  rail-   rail-
        >      .      .             .          #      .       .      .       .
        rally>+dirt-  B+dirt-  dirt-  dirt7    .      race>+road-  G+road-  road7  .
        .      B      .             dirt|      .      .       G      road!v  .
        >      .      #             dirt!v     .      .       .      .       .
        tramway-  tramway-  tramway-  tram>+tramway-  Y+tramway-  tramway-  tramway-  tramway-  tramway-)",
     {{0, 0}, {0, 3}, {7, 0}}},
    {"ground",
     R"(next: R R R R
        >  .         .   snow  R+snow  R+snow  #      runway4v  .
        >  .         .   .     R       R       #      .         .
        .  pad       .   .     R       .       .      .         .
        .  .         B   .     snow    snow    .      B         .
        .  runway4>  .   G     .       .       .      bigrunway4v  .
        .  bigrunway4>  .  .   .       .       .      Y         .
        .  .         .   V     .       .       .      .         .
        >  taxi>     O   .     .       bay     .      .         .
        plow>  R     .   snow  snow    .       .      .         .)",
     {{0, 0}, {0, 1}}},
    {"traffic",
     R"(next: R R R R
        >        .    .       R+grass  R        #   .
        .        .    .       .        .        .   .
        roller>  B    cone2   .        G        .   .
        .        .    .       _        .        .   .
        truck>   .    .       .        .        .   .
        >        .    .       .        R        R   ambulance<
        .        .    .       .        .        .   .)",
     {{0, 0}, {0, 5}}},
    {"police",
     R"(
        .  v  .   .      .   .   .    .
        .  .  G   .      .   .   bin  .
        >  .  R   cone2  B   Y   .    G
        .  .  .   .      .   .   .    .)",
     {{0, 2}},
     BoostType::POLICE},
    {"exits",
     R"(next: R
        goals: train 2, rally 1, taxi 1, ambulance 1
        .      .      .             .             v        .      .
        rail-  rail-  rail-         train>+rail-  R+rail-  rail-  rail-
        .      .      .             rally>+dirt-  R+dirt-  dirt-  dirt!>
        .      .      .             taxi>         R        .      bay
        .      .      .             ambulance>    R        .      .
        .      .      B>            G>            R        .      .
        .      .      .             .             #        .      .)",
     {{4, 0}}},
};

// Adds to the fixture what the tests here ask of the scene as a whole: pictures, looping sounds
// and active nodes.
struct BoardViewTest : BoardFixture {
    void Begin(const Scenario& scenario) {
        Open(scenario.level);
        // The booster goes to the session that Open has just made, so it has to be added again for
        // each opening.
        if (scenario.booster != BoostType::NONE) Session().Boost().AddBoost(BoostSource::Ad, scenario.booster, true);
    }

    // Compares with the very sprite that the factory hands out for the path, so a wrong picture of
    // the same size is still told apart.
    bool Shows(Ref<SpriteRenderer> renderer, std::string_view path) {
        return renderer->GetSprite() == services.SpriteFactoryService().Get(path);
    }

    // A source counts when it is both set to loop and playing, so a short sound that still rings
    // out after a board is left is not taken for a leftover loop.
    bool IsLooping() {
        const auto sources = driver.At("Audio").GetAllInChildren<AudioSource>();
        return std::any_of(sources.begin(), sources.end(), [](auto s) { return s->Loop() && s->IsPlaying(); });
    }

    // Paths are kept in the order of the walk and with their repeats. Two lists are therefore
    // equal when the same nodes are active in the same order, and a second node of the same path
    // left active shows as a longer list.
    std::vector<std::string> ActiveNodes() {
        std::vector<std::string> paths;
        for (const Node root : driver.GetScene().Roots()) {
            for (const Node node : root.Subtree(Among::Active)) {
                if (node.ActiveInHierarchy()) paths.push_back(node.Path());
            }
        }
        return paths;
    }
};

TEST_F(BoardViewTest, AfterEveryTapEachFieldStandsWhereItsModelDoes) {
    for (const Scenario& scenario : kScenarios) {
        SCOPED_TRACE(scenario.name);
        Begin(scenario);
        // The opened board gets a second of play before its picture is taken, as does the settled
        // one after the last tap.
        driver.Run(1);
        Screenshot(fmt::format("board_{}", scenario.name));
        for (const Point arrow : scenario.taps) {
            Tap(arrow);
            ExpectFieldsInPlace();
        }
        driver.Run(1);
        Screenshot(fmt::format("board_{}_after", scenario.name));
    }
}

TEST_F(BoardViewTest, LeavingAtAnyFrameLeavesNothingBehind) {
    // Taken before the first scenario is opened, this is the state that each departure has to
    // bring back.
    const auto before = ActiveNodes();
    int loopsCut = 0;
    for (const Scenario& scenario : kScenarios) {
        bool moveWasOver = false;
        // Each pass opens the scenario afresh and cuts the same move seven frames later than the
        // pass before: at 0, 7, 14 and so on. The loop ends after the first pass whose move was
        // already over, so a resting board is left once as well.
        for (int frames = 0; !moveWasOver; frames += 7) {
            SCOPED_TRACE(fmt::format("{} after {} frames", scenario.name, frames));
            Begin(scenario);
            Send(scenario.taps.front());
            driver.Step(frames);
            // Both readings must come before Leave, as they describe the board at the moment it is
            // cut.
            moveWasOver = Session().IsAtRest();
            loopsCut += IsLooping();
            Leave();
            // Tweens and looping sounds must be gone as soon as Leave returns, whereas the nodes
            // are compared after two more frames.
            EXPECT_EQ(driver.GetScene().Service<Tweens>().ActiveCount(), 0U);
            EXPECT_FALSE(IsLooping());
            driver.Step(2);
            // Stops the whole test at the first difference, since a node left over would spoil the
            // comparison in the passes that follow.
            ASSERT_EQ(ActiveNodes(), before);
        }
    }
    // Without at least one pass cut while a loop was playing, the checks for silence after Leave
    // would have proved nothing.
    EXPECT_GT(loopsCut, 0);
    driver.Run(3);
    EXPECT_EQ(ActiveNodes(), before);
}

TEST_F(BoardViewTest, ACarIsCutAtTheOutlineAndComesBackFromThePoolWhole) {
    Open("next: R\n > . . R> .\n # bin . . .");
    // The renderer is held from before the move, so that it can still be asked about its material
    // after the car has left the board.
    const Ref<SpriteRenderer> car = FieldAt({3, 0}).Renderer();
    Send({0, 0});
    driver.WaitUntil([&] { return car->SharedMaterial() != nullptr; });
    // The row has columns 0 to 4, so the outline lies halfway between the centre of column 4 and
    // that of column 5, which is already outside. The material holds this edge in viewport units,
    // hence the conversion by the camera.
    const Vec2 outline = (View().PositionOf({4, 0}) + View().PositionOf({5, 0})) / 2.0F;
    EXPECT_NEAR(car->SharedMaterial()->GetFloat(MaterialProperty::kMaxX),
                driver.GetScene().GetCamera().WorldToViewport(outline).x, 1e-4F);
    Settle();
    // A renderer that kept the cutting material would show its next car clipped at this board's
    // edge.
    EXPECT_FALSE(car->SharedMaterial());

    ASSERT_EQ(scores.size(), 2U);
    EXPECT_EQ(scores[0].color, "Red");
    EXPECT_GT(scores[0].score, 0);
}

TEST_F(BoardViewTest, TextsFromOneCellAreStaggeredAndConePointsAddUp) {
    Open("> R bin");
    TextController& texts = View().TextController();
    // Two texts share cell {3, 0} and the third has a cell of its own, so the second waits 0.1 and
    // the third starts at 0.0.
    for (const Point cell : {Point{3, 0}, Point{3, 0}, Point{3, 1}}) texts.DelayScore(Vec2(0), cell, 10, "Red");
    texts.CombineDelayedScore({1, 0}, 50);
    texts.CombineDelayedScore({1, 0}, 50);
    // Hands out what has gathered so far. The text added after it for {3, 0} starts at 0.0 again
    // and not at 0.2, because the stagger counts within one refresh.
    texts.Refresh();
    texts.DelayScore(Vec2(0), {3, 0}, 10, "Red");
    texts.Refresh();

    std::string shown;
    for (const ScoreFxSetup& fx : scores) shown += fmt::format("{} {} {:.1f}, ", fx.score, fx.color, fx.delay);
    // The two combined calls of 50 come out as a single text of 100, behind the three delayed ones
    // although it belongs to another cell.
    EXPECT_EQ(shown, "10 Red 0.0, 10 Red 0.1, 10 Red 0.0, 100 Stake 0.5, 10 Red 0.0, ");
}

TEST_F(BoardViewTest, ASignTurnsTheCarsPictureAndItsRowGivesItsDepth) {
    Open("next: R\n > signv #\n R . bin\n . # .");
    // The new car drives right from {0, 0}, is turned down by the sign at {1, 0} and stops in {1,
    // 1}, as the cell below is blocked.
    Tap({0, 0});
    const FieldView& car = FieldAt({1, 1});
    EXPECT_TRUE(Shows(car.Renderer(), "redCar/redCarDown"));
    EXPECT_FALSE(car.Renderer()->FlipX());
    EXPECT_FLOAT_EQ(car.Go().Position().z, -0.025F);
}

TEST_F(BoardViewTest, ATarPoolGoesIntoTheCarThatItCatches) {
    Open("next: R\n > . tarstop .\n R . bin .");
    // The node is fetched before the tap, because afterwards the tile creator no longer lists it
    // and its being switched off could not be checked.
    const Node pool = View().TileCreator().GetTile({2, 0}, SortOrder::kStop);
    ASSERT_TRUE(pool);
    Tap({0, 0});
    driver.Step(2);
    EXPECT_FALSE(pool.ActiveSelf());
    EXPECT_TRUE(View().TileCreator().GetTiles({2, 0}).empty());
    EXPECT_LT(glm::distance(Vec2(driver.At("Effects/Tar").Position()), View().PositionOf({2, 0})), 1e-3F);
}

TEST_F(BoardViewTest, CarsStirOnlyOnceAMoveHasEnded) {
    Open("next: R\n > . . . . . #\n R # # # # # bin");
    // Watches the car at {0, 1}, which the move along the row above leaves in its place.
    const auto stirs = [&] { return FieldAt({0, 1}).GetAnimator()->CurrentState() == AnimatorKey("Idle"); };
    // The check runs before each step, so the very first frame is covered too.
    for (int frame = 0; frame < 180; ++frame, driver.Step())
        ASSERT_FALSE(stirs()) << "before any move, frame " << frame;
    Send({0, 0});
    int frames = 0;
    for (; !Session().IsAtRest(); ++frames, driver.Step()) ASSERT_FALSE(stirs()) << "during the move, frame " << frames;
    // Longer than the half second that the cars wait before they stir, so that a stir begun with the move shows.
    EXPECT_GT(frames, 36);
    driver.WaitUntil(stirs);
}

}  // namespace
}  // namespace Vantor
