/*
 * Plays a small controller, kCar, on a node with one child and checks states, events, poses and
 * load errors. The fixture registers the sprites and the controller, then collects the names of
 * fired clip events. Tests move time either with Advance on the animator alone or with
 * driver.Step, which runs the whole runtime. Triggers queue up and are consumed as states accept
 * them, which explains many of the expected sequences.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/render/sprite_renderer.h"
#include "engine/runtime/test_driver.h"
#include "tests/support/log_capture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// "show" leads from any state to ShowIn, the value of $show, then on to the looping Rock, which
// alone accepts "honk". Track and event times are fractions of the clip's length. The question
// mark in "Hat?" lets that track lack its node, as it does here. Sleep takes its length and tracks
// from Hide, but its pose follows the parameter "depth" instead of time.
constexpr const char* kCar = R"({
    "params": {"show": "ShowIn", "seconds": 1},
    "on": {"show": "$show", "hide": "Hide"},
    "clips": {
        "Idle": {"when": {"sleepy": "Sleep"}},
        "$show": {"length": "$seconds", "next": "Rock", "events": [[0, "Begin"], [0.95, "Completed"]],
                  "tracks": {"Body:scale": [[0, 0], [1, 2]], "Hat?:active": false}},
        "Rock": {"length": 2, "loop": true, "events": [[0, "Tick"]], "on": {"honk": "Idle"},
                 "tracks": {"moveY": [[0, 0], [1, 8]], "Body:sprite": ["a", "b"]}},
        "Hide": {"length": 1, "tracks": {"Body:color": [[0, "#fff"], [1, "#ff000000"]]}},
        "Sleep": {"like": "Hide", "motionTime": "depth", "when": {"!sleepy": "Idle"}}
    }})";

struct AnimatorTest : testing::Test {
    AnimatorTest() {
        SpriteLibrary& sprites = driver.GetRuntime().Sprites();
        // Both sprites must exist before SetController below, which fails on a track that names an
        // unknown sprite.
        for (const char* name : {"a", "b"}) sprites.Add(name, sprites.FromBitmap({1, 1, 4, {0, 0, 0, 0}}, name));
        library.Add("car", kCar);
        animator->SetController("car");
        animator->OnEvent().Subscribe(lifetime, [this](const ClipEvent& event) { events.push_back(event.name); });
    }
    std::string State() const { return animator->CurrentClip()->name; }

    // Declared first because the members after it are initialised from it, in order of
    // declaration.
    TestDriver driver;
    AnimatorLibrary& library = driver.GetRuntime().Animators();
    Node node = driver.GetScene().Create("Car");
    Node body = node.AddChild("Body");
    Ref<SpriteRenderer> renderer = body.Add<SpriteRenderer>();
    Ref<Animator> animator = node.Add<Animator>();
    std::vector<std::string> events;
    Lifetime lifetime;
};

TEST_F(AnimatorTest, EventsFireOncePerPassHoweverTimeIsCut) {
    for (const int frames : {1, 2, 7, 100, 240}) {
        events.clear();
        animator->SetTrigger("show");
        // Takes the trigger without spending time, so the full 4 seconds count for the new run.
        animator->Advance(0);
        for (int frame = 0; frame < frames; ++frame) animator->Advance(4.0f / static_cast<float>(frames));
        // ShowIn lasts 1 s and fires at 0 and 0.95. Rock then ticks at 1 s and 3 s, and after 4 s
        // it is 3 s into a loop of 2 s, hence 1.5. Even a single frame of 4 s must give the same
        // list.
        EXPECT_THAT(events, ElementsAre("Begin", "Completed", "Tick", "Tick")) << frames;
        EXPECT_NEAR(animator->NormalizedTime(), 1.5f, 1e-3f);
    }
}

// A downloaded template may set any speed; a frame must still end, with a bounded number of passes.
TEST_F(AnimatorTest, AHugeSpeedRunsALoopOnlySoManyTimesAFrame) {
    animator->Play("Rock");
    animator->SetSpeed(1e30F);
    animator->Advance(1.0F / 60);
    // The loop still runs more than once, so the excess is capped rather than the frame skipped.
    // The normalized time stays within the cap too, so the remaining time is not carried along.
    EXPECT_GE(events.size(), 2U);
    EXPECT_LE(events.size(), 100U);
    EXPECT_LE(animator->NormalizedTime(), 100);
}

TEST_F(AnimatorTest, TriggersAreTakenInOrderAndWaitForAStateThatTakesThem) {
    animator->SetTrigger("unknown");
    // Idle does not take "honk", so it stays queued. "hide" and "show" are then taken in turn,
    // which ends in ShowIn.
    animator->SetTrigger("honk");
    EXPECT_FALSE(animator->IsInTransition());
    animator->SetTrigger("hide");
    animator->SetTrigger("show");
    EXPECT_TRUE(animator->IsInTransition());
    animator->Advance(0.5f);
    EXPECT_EQ(animator->CurrentState(), AnimatorKey("ShowIn"));
    animator->Advance(0.5f);
    // ShowIn ends after its full second and leads to Rock, which at last takes the waiting "honk"
    // and goes to Idle.
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, ParametersChooseTheStateAndThePose) {
    animator->SetBool("sleepy", true);
    animator->SetFloat("depth", 0.25f);
    animator->Advance(5);
    // A depth of 0.25 lies a quarter of the way from white to transparent red: red stays 1, the
    // other channels become 1 - 0.25 = 0.75. The 5 seconds do not matter.
    EXPECT_EQ(renderer->GetColor(), (Color{1, 0.75f, 0.75f, 0.75f}));
    animator->SetBool("sleepy", false);
    animator->Advance(0);
    EXPECT_EQ(renderer->GetColor(), Color{});
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingPutsEverythingBack) {
    body.SetLocalScale(3);
    animator->SetTrigger("show");
    animator->Advance(0.5f);
    animator->SetEnabled(false);
    driver.Step(10);
    // Half of ShowIn gives scale 1 on x and y only, so z keeps its 3. The step taken while
    // disabled does not move the clip.
    EXPECT_EQ(body.LocalScale(), Vec3(1, 1, 3));

    animator->SetEnabled(true);
    animator->Advance(1);
    // Rock has no scale track, so the scale set by code returns once ShowIn is over.
    EXPECT_EQ(body.LocalScale(), Vec3(3));
    node.SetPosition(Vec2(5, 100));
    animator->Advance(1);
    // The position set by code is the base that moveY adds to: 1.5 s into Rock is 0.75 of its
    // length, so 100 + 0.75 * 8 = 106. The second of two sprites covers that half.
    EXPECT_EQ(node.Position(), Vec3(5, 106, 0));
    EXPECT_EQ(renderer->GetSprite().Name(), "b");

    animator->SetEnabled(false);
    node.SetActive(false);
    EXPECT_EQ(node.Position(), Vec3(5, 100, 0));
    EXPECT_FALSE(renderer->GetSprite());
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, ShownAtTheEndOfAFrameItIsPosedBeforeItIsDrawn) {
    node.SetActive(false);
    driver.GetRuntime().EachEndOfFrame(lifetime, [&](float) {
        animator->SetTrigger("show");
        node.SetActive(true);
    });
    driver.Step();
    // The first pose of ShowIn has scale 0. Had posing waited for the next frame, the body would
    // still have its scale of 1.
    EXPECT_EQ(body.LocalScale().x, 0);
}

TEST_F(AnimatorTest, AHandlerMayTakeTheAnimatorElsewhereOrDestroyIt) {
    // Destroying the node comes last, since no later handler could use it.
    const std::function<void()> handlers[] = {
        [&] { animator->Play("Hide"); },
        [&] { animator->Rebind(); },
        [&] { node.SetActive(false); },
        [&] { node.Destroy(); },
    };
    for (const auto& handler : handlers) {
        events.clear();
        node.SetActive(true);
        // Ends with each pass, so the handler of one case is no longer subscribed in the next.
        const Lifetime once;
        animator->On(once, "Begin", handler);
        animator->SetTrigger("show");
        // At this speed one step would run far past "Completed" and into Rock, so a single "Begin"
        // shows that the interrupted pass stops at its handler.
        animator->SetSpeed(1000);
        driver.Step(2);
        EXPECT_THAT(events, ElementsAre("Begin"));
    }
}

TEST_F(AnimatorTest, AnHeirSetsParametersAndChangesClips) {
    library.Add("van",
                R"json({"extends": "car(show=VanIn)", "default": "$show", "clips": {"Hide": {"length": 3}}})json");
    animator->SetController("van(seconds=0.25)");
    EXPECT_EQ(State(), "VanIn");
    EXPECT_EQ(animator->FindClip("VanIn")->length, 0.25f);
    // Sleep copies Hide after the heir's changes are merged, so it gets the new length of 3 and
    // not 1.
    EXPECT_EQ(animator->FindClip("Sleep")->length, 3);
    EXPECT_EQ(animator->FindClip("ShowIn"), nullptr);
}

TEST_F(AnimatorTest, BadControllersFailWithFileAndPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"extends": "bad"})", "loop of inheritance"},
        {R"({"extends": "absent"})", "animators/absent.json"},
        {R"json({"extends": "car(colour=1)"})json", "colour=1"},
        {R"({"clips": {"$what": {}}})", "no parameter \"what\""},
        {R"({"clips": {"A": {"next": "B"}}})", "bad.json: clips.A.next: there is no clip B"},
        {R"({"clips": {"A": {"like": "A"}}})", "no earlier clip"},
        {R"({"clips": {"A": {"lenght": 1}}})", "clips.A.lenght"},
        {R"({"clips": {"A": {"loop": true}}})", "needs a length"},
        {R"({"clips": {"A": {"tracks": {"x": [[0, 0], [2, 1]]}}}})", "fractions"},
        {R"({"clips": {"A": {"tracks": {"Body:sprite": "c"}}}})", "no sprite c"},
        {R"({"clips": {"A": {"tracks": {"Wheel:x": 1}}}})", "bad.json: nothing at /Car takes the track \"Wheel:x\""},
        {"[]", "bad.json"},
    };
    for (const auto& [json, message] : cases) {
        // Replaces the previous "bad" controller. Each expected message names the fault, its place
        // or the file.
        library.Add("bad", json);
        EXPECT_THAT([&] { animator->SetController("bad"); },
                    testing::ThrowsMessage<std::exception>(HasSubstr(message)));
    }
    // A failed SetController leaves the earlier controller in place.
    EXPECT_EQ(animator->ControllerName(), "car");
}

TEST_F(AnimatorTest, ATemplateWithABadAnimatorFailsAndAGoodOneClones) {
    TemplateLibrary& templates = driver.GetRuntime().Templates();
    // This template has no Body child, which the car's tracks require, so instantiating it fails
    // and names the template.
    templates.Add("Bare", R"({"Animator": "car"})");
    EXPECT_THAT([&] { templates.Instantiate("Bare"); }, testing::ThrowsMessage<std::exception>(HasSubstr("Bare")));

    const Node copy = node.Clone({});
    copy.Require<Animator>()->Play("ShowIn");
    // The clone's animator drives the clone's own Body, and the original keeps its scale.
    EXPECT_EQ(copy.At("Body").LocalScale().x, 0);
    EXPECT_EQ(body.LocalScale().x, 1);
}

}  // namespace
}  // namespace Engine
