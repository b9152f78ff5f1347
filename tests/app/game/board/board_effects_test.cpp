/*
 * Plays small boards and checks what a player sees and hears, by the names of the clips played,
 * the active nodes under Effects and the sprites on the fields. One table of shows serves two
 * tests: the first plays each to its end, the second leaves each at later and later moments and
 * expects nothing to stay behind. The other tests look at single effects, lit arrows and the
 * timing of sounds. Heard uses up what it returns, so each check covers just the clips since the
 * last one.
 */
#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "app/assets/contracts/sort_order.h"
#include "app/assets/sprite_service.h"
#include "gameplay/targets/i_target_controller.h"
#include "shared/text.h"
#include "tests/app/game/board/board_fixture.h"

namespace Vantor {
namespace {

/// One tap on the arrow at the top left.
struct Show {
    const char* name;
    const char* level;
    const char* sounds;   ///< among those that are heard
    const char* effects;  ///< among those that are seen
    BoostType booster = BoostType::NONE;
};

// Each level is written row by row, with cells separated by spaces, and begins with the arrow that
// the tests tap at {0, 0}. Sounds and effects are lists of words in any order. They name what must
// occur, so others may occur too, and an empty list asks for nothing.
const Show kShows[] = {
    {"match", "> . R R #\n. . . . .\n. B . . bin", "car_click car_in match3_1", "CarTrailFxRed Boom"},
    {"goals", "> . R R R #\n. bin tire wreck balloon .\n. . . . . bin", "match4 smieci opony box_aim",
     "SparkleFX Target"},
    {"stages", "> . R R R #\n. battery2> tire2 wreck4 balloon3 .", "opony repair balony", ""},
    {"obstacles", "> . R R R #\n. cone3 cone1 smog antenna1 .\n. . . . . bin", "pole_pop smog_off anteny points",
     "SparkleFX"},
    {"barrier", "> . R R # .\n. bar> = = = .\n. . . . . bin", "barrier_up", ""},
    {"buildings", "> . . R R R # .\n. silo4 % % fountain1 % . .\n. % % . . . . bin", "fontanna_silos", ""},
    {"roller", "> . R R #\n. . . . .\nroller> B . . .\nroller> cone2 . . .\n. . . . bin", "pole_pop", "SparkleFX"},
    {"train", "> . . R R #\nrail- rail- rail- train>+rail- rail- rail-", "train_movement train_out box_aim", "Target"},
    {"blockade", "> . blockstop .\nR . . bin", "blokady", "Blockade1"},
    {"snow", "> snow R+snow R+snow #\n. . . . snow", "box_aim points_special", "Snow_End Target"},
    {"grass", "> . R+grass R #\n. . . . .", "box_aim points_special", "GrassStart Target"},
    {"chopper", "> . . R+pad R #\n. . . . . .\n. . . . . bin", "heli points_special", "helicopter"},
    {"planes", "> . . R+runway3v R+runway3> . .\n. . . . . . .\n. . . . . . bin", "goal_small_plane", "AirPlaneSmall"},
    {"airliner", "> . . R+bigrunway4> R . . .\n. . . . . . . .\n. . . . . . . bin", "goal_big_plane", "AirPlaneBig"},
    {"joker", "> . B B #\n. . . . .\n. R . . bin", "bus_colour match3_1", "CarTrailFx JokerSplash", BoostType::JOKER},
    {"clown", "> . . G #\n. B R Y .\n. R . . bin", "clown_use", "CarTrailFxClown BubbleFX", BoostType::CLOWN},
    {"sprayer", "> . . B #\n. . . . .\n. B . R .\n. . . B bin", "sprayer_hit", "Sprayer_Beam BoostFX_Blue",
     BoostType::TOWTRUCK},
    {"police", "> . B cone2 G .\n. R . . . bin", "line_clear", "CarTrailFxPolice Boom", BoostType::POLICE},
};

struct BoardEffectsTest : BoardFixture {
    // The booster is added after Open, because Open replaces the session that holds it.
    void Begin(const Show& show) {
        Open(fmt::format("next: R R\n{}", show.level));
        if (show.booster != BoostType::NONE) Session().Boost().AddBoost(BoostSource::Ad, show.booster, true);
    }

    /// Since the last time that it was asked.
    std::string Heard() {
        // The list keeps growing across boards, and `heard` marks how far it has been read. Only
        // the stem of each path is kept, without folder and extension.
        const auto& played = driver.Platform().Audio().Played();
        std::vector<std::string> names;
        for (; heard < played.size(); ++heard) names.push_back(std::filesystem::path(played[heard].name).stem());
        return Join(names, " ");
    }

    // Nodes that are switched off do not count, so an effect that has ended but still hangs in the
    // tree is not reported.
    std::string Effects() const {
        std::vector<std::string> names;
        for (const Node effect : View().Effects().Children()) {
            if (effect.ActiveSelf()) names.push_back(ReplaceAll(effect.Name(), "(Clone)", ""));
        }
        return Join(names, " ");
    }

    bool Shows(Ref<SpriteRenderer> renderer, std::string_view path) {
        return renderer->GetSprite() == services.SpriteFactoryService().Get(path);
    }

    size_t heard = 0;
};

// Spaces around both sides make whole words match: "CarTrailFx" is not found in "CarTrailFxRed".
void ExpectAmong(const std::string& found, std::string_view wanted) {
    for (const auto& word : Split(wanted, ' ')) {
        if (word.empty()) continue;
        EXPECT_NE(fmt::format(" {} ", found).find(fmt::format(" {} ", word)), std::string::npos) << word;
    }
}

TEST_F(BoardEffectsTest, EachIsSeenAndHeardAndThenGoes) {
    for (const Show& show : kShows) {
        SCOPED_TRACE(show.name);
        Begin(show);
        Send({0, 0});
        std::string seen;
        // Effects come and go during the move, so the condition also collects their names each
        // time it is checked. Looking only at the end would find few of them.
        driver.WaitUntil([&] {
            seen += Effects() + " ";
            return Session().IsAtRest();
        });
        // Time for the last sounds and effects to end after the board has come to rest.
        driver.Run(1.5F);
        ExpectAmong(seen, show.effects);
        ExpectAmong(Heard(), show.sounds);
        // Splitting may give an empty word when nothing is left. The helicopter, the blockade and
        // the planes are allowed to be still there.
        for (const auto& left : Split(Effects(), ' ')) {
            EXPECT_TRUE(left.empty() || left == "helicopter" || left == "Blockade1" || left.starts_with("AirPlane"))
                << left;
        }
    }
}

TEST_F(BoardEffectsTest, LeavingInTheMiddleOfAnyEndsItAtOnce) {
    // Taken before any board is open, so it is the state to which each Leave has to return.
    const auto before = driver.Describe();
    for (const Show& show : kShows) {
        bool wasOver = false;
        // Leaves after 3, 12, 21 and so on frames, until a round in which the board was already at
        // rest, so each show is broken off at many points and once after its end.
        for (int frames = 3; !wasOver; frames += 9) {
            SCOPED_TRACE(fmt::format("{} after {} frames", show.name, frames));
            Begin(show);
            Send({0, 0});
            driver.Step(frames);
            // Has to be asked before Leave, which takes the session away.
            wasOver = Session().IsAtRest();
            Leave();
            // Drops the sounds played so far, so that the check after ten more frames finds only
            // those that start once the board is gone.
            Heard();
            EXPECT_EQ(driver.GetScene().Service<Tweens>().ActiveCount(), 0U);
            driver.Step(10);
            EXPECT_EQ(Heard(), "");
            ASSERT_EQ(driver.Describe(), before);
        }
    }
}

TEST_F(BoardEffectsTest, AGoalCountsAsItsIconReachesTheCounter) {
    Open("next: R\n> . R R #\n. . bin . bin");
    Send({0, 0});
    const Node icon = driver.WaitFor("Effects/Target");
    int framesEarly = 0;
    Vec2 lastSeen{0};
    while (Session().Controller().TargetController().Progress().current == 0) {
        driver.Step();
        // If the icon vanishes in the very frame in which the goal counts, this is 1. The limit of
        // 2 allows one frame in between.
        framesEarly += !icon.ActiveInHierarchy();
        if (icon.ActiveInHierarchy()) lastSeen = Vec2(icon.Position());
    }
    EXPECT_FALSE(icon.ActiveInHierarchy());
    EXPECT_LE(framesEarly, 2);
    EXPECT_LT(glm::distance(lastSeen, Vec2(FakeHud::kGoal)), 0.6F);
}

TEST_F(BoardEffectsTest, AWreckFliesHalfAFieldLowerThanOtherGoals) {
    for (const auto& [goal, drop] : {std::pair{"bin", 0.0F}, {"wreck", 0.5F}}) {
        SCOPED_TRACE(goal);
        Open(fmt::format("next: R\n> . R R #\n. . {} . .", goal));
        // Half a field downwards for the wreck and nothing for the bin. The same shift is expected
        // at the start and at the end of the flight.
        const Vec2 below(0, -drop * View().PositionProvider().GetFieldSize());
        Send({0, 0});
        const Node icon = driver.WaitFor("Effects/Target");
        EXPECT_LT(glm::distance(Vec2(icon.Position()), View().PositionOf({2, 1}) + below), 0.15F);
        Vec2 lastSeen{0};
        while (Session().Controller().TargetController().Progress().current == 0) {
            // Read before the step, so the position from the frame before the count is the last
            // one kept.
            if (icon.ActiveInHierarchy()) lastSeen = Vec2(icon.Position());
            driver.Step();
        }
        EXPECT_LT(glm::distance(lastSeen, Vec2(FakeHud::kGoal) + below), 0.3F);
    }
}

// The number in a sprite's path grows with the hits taken and is not what is left: after one hit
// wreck4 shows Wreck1 and silo4 shows Silo1. The cone is compared with the path that the factory
// gives for its present model, so view and model must agree.
TEST_F(BoardEffectsTest, WhatSurvivesAHitShowsItsNextStage) {
    Open("next: R\n> . R R R #\n. cone3 tire2 wreck4 silo4 %\n. . . . % %");
    Tap({0, 0});
    EXPECT_TRUE(Shows(FieldAt({2, 1}).Renderer(), "tire/Tire1"));
    EXPECT_TRUE(Shows(FieldAt({3, 1}).Renderer(), "wreck/Wreck1"));
    EXPECT_TRUE(Shows(FieldAt({4, 1}).Renderer(), "Silo/Silo1"));
    EXPECT_EQ(FieldAt({1, 1}).Asset(), View().AssetPathsFactory().GetFieldAssetPath(FieldAt({1, 1}).Model()));
}

TEST_F(BoardEffectsTest, ASiloThatABoosterOnlyDamagesStaysInSight) {
    Open("> . silo4 %\n. . % %\nR . . bin");
    Session().Boost().AddBoost(BoostSource::Ad, BoostType::CLOWN, true);
    Tap({0, 0});
    driver.Run(1);
    const FieldView& silo = FieldAt({2, 0});
    EXPECT_TRUE(Shows(silo.Renderer(), "Silo/Silo2")) << "the clown's hits show";
    EXPECT_TRUE(silo.Renderer()->GetNode().ActiveInHierarchy());
    // Exactly 1, so even the beginning of a shrinking would be noticed.
    EXPECT_EQ(silo.Renderer()->GetNode().LocalScale().x, 1);
}

TEST_F(BoardEffectsTest, AFountainTakesItsTimeToFall) {
    Open("next: R\n> . R R #\n. % fountain1 % bin");
    const FieldView& fountain = FieldAt({2, 1});
    Send({0, 0});
    // The 0.2 seconds are counted from the moment when the last animation begins, not from the
    // tap, and the fountain must still have nearly its full size then.
    driver.WaitUntil([&] { return fountain.GetAnimator()->CurrentState() == AnimatorKey("Finish"); });
    driver.Run(0.2F);
    EXPECT_GT(fountain.Renderer()->GetNode().LocalScale().x, 0.9F);
}

TEST_F(BoardEffectsTest, OnlyTheArrowUnderTheFingerIsLit) {
    Open("> . R\n> . bin");
    const auto isLit = [&](int row) {
        const Node arrow = View().TileCreator().GetTile({0, row}, SortOrder::kArrow);
        return Shows(TileCreator::MainSprite(arrow), "arrowHit/ArrowHit");
    };
    Session().OnInput(InputState::Hit, {0, 0});
    EXPECT_TRUE(isLit(0));
    // No release comes in between, so the new hit itself has to put out the first arrow.
    Session().OnInput(InputState::Hit, {0, 1});
    EXPECT_TRUE(isLit(1) && !isLit(0));
    // Released over a cell without an arrow, which must put out the light all the same.
    Session().OnInput(InputState::Release, {1, 1});
    EXPECT_FALSE(isLit(1));
}

TEST_F(BoardEffectsTest, ABoosterSoundsWhenChosenSwappedAndPutBack) {
    Open("> . R bin");
    // Another type swaps the choice and plays its own sound, while the same type a second time
    // puts it back.
    for (const BoostType type : {BoostType::JOKER, BoostType::POLICE, BoostType::POLICE}) {
        Session().Boost().SelectBoost(type);
        driver.Step();
    }
    EXPECT_EQ(Heard(), "joker_choose police_choose police_cancel");
}

TEST_F(BoardEffectsTest, BurstsOfSoundAreSpacedAndRiseUntilTheMoveEnds) {
    Open("next: R\n> . #\nR . bin");
    GameSounds& sounds = View().Sounds();
    // Four requests in one frame: two are heard within 0.2 seconds and the others later. The
    // second match of 3 rises to match3_2, and the match of 6 uses the clip match5.
    for (const int count : {3, 4, 3, 6}) sounds.Match(count);
    driver.Run(0.2F);
    EXPECT_EQ(Heard(), "match3_1 match4");
    driver.Run(1);
    EXPECT_EQ(Heard(), "match3_2 match5");

    // Ten requests but only nine steps in the scale, so the tenth repeats car_out9.
    for (int i = 0; i < 10; ++i, driver.Step()) sounds.CarOut();
    driver.Run(2);
    EXPECT_TRUE(Heard().ends_with("car_out8 car_out9 car_out9"));
    // Bounces go round instead: after karet_4 comes karet_1 again.
    for (int i = 0; i < 5; ++i) sounds.Bounce();
    driver.Run(1);
    EXPECT_EQ(Heard(), "karet_1 karet_2 karet_3 karet_4 karet_1");

    // A finished move sets the scale back, so the next match of 3 starts at match3_1.
    Tap({0, 0});
    sounds.Match(3);
    driver.Run(1);
    EXPECT_EQ(Heard(), "car_click car_in match3_1");
}

TEST_F(BoardEffectsTest, RequestsDuringACooldownMakeOneClipUnlessTheMoveEnds) {
    Open("> R bin");
    for (const bool moveEnds : {false, true}) {
        // The first request plays at once and the three that fall into its cooldown become one
        // more clip, which gives two in all. Refresh drops the one that waits and leaves a single
        // clip.
        for (int i = 0; i < 4; ++i, driver.Step()) View().Sounds().Play(SingleSound::Balloon);
        if (moveEnds) View().Sounds().Refresh();
        driver.Run(1);
        EXPECT_EQ(Heard(), moveEnds ? "balony" : "balony balony");
    }
}

}  // namespace
}  // namespace Vantor
