/*
 * Builds emitters from JSON settings through a template of one component, then counts their
 * particles after a fixed run or compares drawn positions before and after the node moves.
 */
#include "engine/particles/particle_emitter.h"

#include <gtest/gtest.h>

#include "engine/runtime/test_driver.h"

namespace Engine {
namespace {

struct ParticleEmitterTest : testing::Test {
    Ref<ParticleEmitter> Make(std::string_view settings) {
        TemplateLibrary& templates = driver.GetRuntime().Templates();
        // Doubled braces are literal ones to fmt, so the settings land inside the component's own
        // JSON object.
        templates.Add("Sparks", fmt::format(R"({{"ParticleEmitter": {{{}}}}})", settings));
        return templates.Instantiate("Sparks").Require<ParticleEmitter>();
    }

    TestDriver driver;
};

TEST_F(ParticleEmitterTest, EmitsWhatItsSettingsSay) {
    // Counts are rounded down: 3 * 2.5 = 7.5 gives 7, a prewarmed second makes it 10.5 and a
    // delayed one 4.5. Bursts come at 0, 1 and 2 s, hence 15; with a lifetime of 1, just the last
    // five are left. Without looping, emission ends after one second, at 3.5.
    const std::pair<const char*, int> afterTwoAndAHalfSeconds[] = {
        {R"("lifetime": 9, "rate": 3)", 7},
        {R"("lifetime": 9, "rate": 3, "prewarm": 1)", 10},
        {R"("lifetime": 9, "rate": 3, "startDelay": 1)", 4},
        {R"("lifetime": 9, "rate": 3.5, "loop": false)", 3},
        {R"("lifetime": 9, "burst": 5)", 15},
        {R"("lifetime": 9, "burst": 5, "maxParticles": 8)", 8},
        {R"("lifetime": 9, "burst": 5, "playOnEnable": false)", 0},
        {R"("lifetime": 1, "burst": 5)", 5},
    };
    for (const auto& [settings, count] : afterTwoAndAHalfSeconds) {
        const auto emitter = Make(settings);
        driver.Run(2.5f);
        EXPECT_EQ(emitter->ParticleCount(), count) << settings;
        emitter->GetNode().SetActive(false);
        EXPECT_EQ(emitter->ParticleCount(), 0);
    }
}

TEST_F(ParticleEmitterTest, ParticlesFollowTheNodeUnlessTheyAreInWorldSpace) {
    for (const bool worldSpace : {false, true}) {
        const Node node = Make(fmt::format(R"("burst": 1, "worldSpace": {})", worldSpace))->GetNode();
        const auto drawnAt = [&] { return driver.GetRuntime().BuildDrawing().Vertices()[0].position; };
        driver.Step();
        const Vec2 before = drawnAt();
        // No step runs between the two drawings, so the move alone can change the position.
        node.SetPosition(Vec2(1, 0));
        EXPECT_EQ(drawnAt() == before, worldSpace);
        node.Destroy();
    }
}

}  // namespace
}  // namespace Engine
