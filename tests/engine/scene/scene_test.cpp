/*
 * Tests the scene graph on a bare Scene, with no engine around it, so the tests call Update and
 * FreeDestroyed themselves. A Probe reports its hooks through a callback and lists members of
 * several kinds, which makes the order of hooks, cloning and writes by name visible. Destroy takes
 * effect at once for handles, which turn false, but the memory stays reachable until
 * FreeDestroyed, and several tests depend on which side of that call they are.
 */
#include "engine/scene/scene.h"

#include "engine/scene/collider.h"
#include "engine/scene/property.h"
#include "tests/support/log_capture.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct Probe : Component {
    // Starts as a function that does nothing, because calling an empty std::function throws and
    // hooks may fire before a test has set its own.
    std::function<void(std::string_view hook)> onHook = [](std::string_view) {};
    float speed = 0;
    Node inside;
    std::vector<Ref<Probe>> peers;
    int changes = 0;

    // These names are what a property path such as "Probe.speed" refers to, and the cloning test
    // follows the same three members into the copy.
    void Members(MemberVisitor& member) override {
        member("speed", speed);
        member("inside", inside);
        member("peers", peers);
    }
    void OnMembersChanged() override { ++changes; }
    void OnEnable() override { onHook("enable"); }
    void OnDisable() override { onHook("disable"); }
    void OnStart() override { onHook("start"); }
    void OnUpdate(float) override { onHook("update"); }
    void OnDestroy() override { onHook("destroy"); }
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST(Scene, HooksFollowTheActivityOfTheWholeHierarchy) {
    std::vector<std::string> hooks;
    Scene scene;
    const Node parent = scene.Create("Parent");
    // Switched off before the probe exists, so the first Update must bring no hook at all.
    parent.SetActive(false);
    const auto probe = parent.AddChild("Child").Add<Probe>();
    probe->onHook = [&](std::string_view hook) { hooks.emplace_back(hook); };

    scene.Update();
    parent.SetActive(true);
    scene.Update();
    probe->SetEnabled(false);
    scene.Update();
    scene.FreeDestroyed();
    // Enabling a second time brings "enable" and "update" but no second "start", which comes once
    // in the life of a component.
    probe->SetEnabled(true);
    scene.Update();
    parent.Destroy();
    scene.Update();

    EXPECT_THAT(hooks, ElementsAre("enable", "start", "update", "disable", "enable", "update", "disable", "destroy"));
}

TEST(Scene, StaleHandlesNeverReachTheNodeThatTakesTheirSlot) {
    Scene scene;
    const Node old = scene.Create("Old");
    const auto probe = old.Add<Probe>();
    const LifetimeRef life = old.Life();
    old.Destroy();
    EXPECT_FALSE(old || probe || life.Alive());
    // The handle is already false, yet the component can still be reached, so code that is in the
    // middle of a hook doesn't lose its ground.
    EXPECT_NO_THROW(probe->speed = 1);

    scene.FreeDestroyed();
    const Node fresh = scene.Create("Fresh");
    // The new node sits in the old one's slot. Calls through the stale handle must do nothing
    // rather than move, hide or destroy it.
    old.SetActive(false);
    old.SetPosition({1, 2, 3});
    old.Destroy();
    const Node child = fresh.AddChild("Child");
    child.SetParent(old);
    EXPECT_EQ(child.Parent(), fresh);
    // Creating under a stale parent throws, unlike the silent calls above, as there would be no
    // place for the new node.
    EXPECT_THROW(scene.Create("Orphan", old), std::logic_error);
    EXPECT_TRUE(fresh.ActiveSelf());
    EXPECT_EQ(fresh.Position(), Vec3(0));
    EXPECT_EQ(old.Name(), "");
    EXPECT_THROW(probe->speed = 1, std::logic_error);
    // A handle that never had a node is treated as a mistake and throws, while a stale one is let
    // pass.
    EXPECT_THROW(Node().SetActive(true), std::logic_error);
}

TEST(Scene, AnyHookMayDestroyItsOwnAncestor) {
    for (const std::string_view fatal : {"enable", "start", "update", "disable", "destroy"}) {
        int destroyed = 0;
        Scene scene;
        const Node root = scene.Create("Root");
        // Keeps the hooks quiet until all three children have their callbacks; "enable" then fires
        // for the whole group below.
        root.SetActive(false);
        for (int i = 0; i < 3; ++i) {
            root.AddChild("Child").Add<Probe>()->onHook = [&](std::string_view hook) {
                destroyed += hook == "destroy";
                if (hook == fatal) root.Destroy();
            };
        }
        root.SetActive(true);
        scene.Update();
        // Sets off "disable" and "destroy" for the rounds in which those are fatal. In the others
        // root is already gone, and the line must pass without effect.
        root.Find("Child").Destroy();
        scene.FreeDestroyed();
        EXPECT_FALSE(root) << fatal;
        // Three in each round: no probe is skipped and none is destroyed twice, even when the root
        // dies in the middle of a walk over its children.
        EXPECT_EQ(destroyed, 3) << fatal;
    }
}

TEST(Scene, AFailingHookIsReportedAndTheOthersStillRun) {
    const Testing::LogCapture log;
    int updates = 0;
    Scene scene;
    scene.Create("Bad").Add<Probe>()->onHook = [](std::string_view hook) {
        if (hook == "update") throw std::runtime_error("broken");
    };
    scene.Create("Good").Add<Probe>()->onHook = [&](std::string_view hook) { updates += hook == "update"; };
    scene.Update();
    // The error ends up in the log and does not leave Update.
    EXPECT_THAT(log.errors, ElementsAre("broken"));
    EXPECT_EQ(updates, 1);
}

TEST(Scene, ReparentingKeepsEitherTheWorldOrTheLocalPlace) {
    Scene scene;
    const Node parent = scene.Create("Parent");
    parent.SetLocalPosition({10, 0, 4});
    // A mirrored, scaled and turned parent, so keeping the world place takes more than subtracting
    // positions.
    parent.SetLocalScale({-2, 2, 2});
    parent.SetRotation(90);
    const Node node = scene.Create("Node");
    node.SetLocalPosition({1, 2, 3});
    node.SetLocalEulerAngles({0, 180, 30});
    const Affine before = node.LocalToWorld();

    node.SetParent(parent, KeepWorld::Yes);
    // Three points that are not on one line fix a flat affine transform completely. Depth is not
    // part of it and is checked separately.
    for (const Vec2 point : {Vec2(0), Vec2(1, 0), Vec2(0, 1)})
        ExpectNear(node.LocalToWorld().Apply(point), before.Apply(point));
    EXPECT_FLOAT_EQ(node.Position().z, 3);

    const Vec3 local = node.LocalPosition();
    // Without KeepWorld the local numbers stay as they are and now count from the root.
    node.SetParent({});
    EXPECT_EQ(node.Position(), local);
    EXPECT_THROW(parent.SetParent(parent.AddChild("Child")), std::logic_error);
}

TEST(Scene, AParentScaledToNothingIsNeverInverted) {
    Scene scene;
    const Node parent = scene.Create("Parent");
    const Node child = parent.AddChild("Child");
    // With z scaled to 0 no local z could give the wanted depth, so it becomes 0 while x and y are
    // still solved. With everything at 0 the second call leaves the local position alone.
    parent.SetLocalScale({1, 1, 0});
    child.SetPosition({1, 2, 3});
    parent.SetLocalScale(0);
    child.SetPosition({7, 8, 9});
    EXPECT_EQ(child.LocalPosition(), Vec3(1, 2, 0));
}

TEST(Scene, RectsFollowTheirParent) {
    Scene scene;
    const Node parent = scene.Create("Parent");
    parent.SetSize({200, 100});
    const Node bar = parent.AddChild("Bar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetOffsets({10, -30}, {-10, 0});
    parent.SetSize({400, 300});
    // The parent spans -200 to 200 and -150 to 150. The bar hangs on its top edge, 10 in from
    // either side and 30 high, which gives -190 to 190 and 120 to 150.
    EXPECT_EQ(bar.WorldRect(), (Rect{{-190, 120}, {190, 150}}));
    bar.SetPosition(Vec2(0));
    // Counted from the anchors at the top edge, y = 150, so the middle of the parent is at -150.
    EXPECT_EQ(bar.AnchoredPosition(), Vec2(0, -150));
}

TEST(Scene, PathsFindNodes) {
    Scene scene;
    const Node root = scene.Create("Root");
    const Node deep = root.AddChild("A").AddChild("B").AddChild("C");
    const Node shallow = root.AddChild("A").AddChild("C");
    // The first A has no child C, so the search has to go on to the second A.
    EXPECT_EQ(root.Find("A/C"), shallow);
    // The nearer C wins, although the deeper one was created first.
    EXPECT_EQ(root.Search("C"), shallow);
    EXPECT_EQ(scene.Find("/Root/A/B/C"), deep);
    EXPECT_EQ(deep.Path(), "/Root/A/B/C");
    // A leading slash starts at the roots of the scene, and A is not one of them.
    EXPECT_FALSE(scene.Find("/A/C"));
    shallow.SetActive(false);
    EXPECT_EQ(root.At("A/C"), shallow);
    // The scene's search by bare name passes over the inactive C, whereas At with a path still
    // found it.
    EXPECT_EQ(scene.Find("C"), deep);
    EXPECT_THROW(root.At("B"), std::runtime_error);
}

TEST(Scene, AClonePointsIntoItselfAndStillAtWhatLiesOutside) {
    Scene scene;
    const auto outsider = scene.Create("Outsider").Add<Probe>();
    const Node original = scene.Create("Original");
    const auto probe = original.Add<Probe>();
    probe->speed = 3;
    probe->inside = original.AddChild("Child");
    // One peer inside the cloned tree and one outside: the first must turn into the copy's own
    // child, the second must stay the same component.
    probe->peers = {probe->inside.Add<Probe>(), outsider};
    probe->SetEnabled(false);

    const Node copy = original.Clone({});
    const auto copied = copy.Require<Probe>();
    EXPECT_EQ(copy.Name(), "Original(Clone)");
    EXPECT_EQ(copied->speed, 3);
    EXPECT_FALSE(copied->Enabled());
    EXPECT_EQ(copied->inside, copy.At("Child"));
    EXPECT_TRUE(copied->peers == (std::vector{copy.At("Child").Get<Probe>(), outsider}));
}

TEST(Scene, APropertyDrivesAMemberUntilItsComponentGoes) {
    Scene scene;
    const auto probe = scene.Create("Node").Add<Probe>();
    const Property speed = Property::Find(probe->GetNode(), "Probe.speed");
    EXPECT_FALSE(Property::Find(probe->GetNode(), "Other.speed"));
    speed.Set(2.0f);
    speed.Set(2.0f);
    EXPECT_EQ(probe->speed, 2);
    // Writing the value that is already there does not count as a change.
    EXPECT_EQ(probe->changes, 1);
    probe->Destroy();
    scene.FreeDestroyed();
    speed.Set(3.0f);
    // With the component freed, Set does nothing and Get returns zero instead of failing.
    EXPECT_EQ(speed.Get<float>(), 0);
}

TEST(Scene, APointOnTheScreenFindsTheNearestCollider) {
    Scene scene;
    Camera& camera = scene.GetCamera();
    camera.SetOrthographicSize(4.8f);
    camera.GetNode().SetPosition(Vec2(5, 0));
    const auto at = [&](Vec3 position) {
        const Node node = scene.Create("Target");
        node.SetPosition(position);
        return node.Add<Collider>();
    };
    const auto far = at({6, 1, 0});
    const auto near = at({6.4f, 1, -1});
    ExpectNear(camera.WorldToScreen({6, 1}), {740, 1160});
    // Both colliders cover this point, and the one at z = -1 is nearer. The point at 5.6 is 0.4
    // from the far one and 0.8 from the near one, so it hits the far one alone; 5.4 misses both.
    EXPECT_TRUE(OverlapPoint(scene, camera.ScreenToWorld({740, 1160})) == near);
    EXPECT_TRUE(OverlapPoint(scene, {5.6f, 1}) == far);
    EXPECT_FALSE(OverlapPoint(scene, {5.4f, 1}));
}

}  // namespace
}  // namespace Engine
