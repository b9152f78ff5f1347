/*
 * Checks easing functions by number and name, then curves read from JSON, including malformed ones
 * that must throw JsonError.
 */
#include "engine/animation/curve.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

Curve Parse(std::string_view text) {
    return Curve::Read(JsonDocument::Parse(text).Root());
}

TEST(Ease, NumbersAndNamesGiveTheStandardFunctions) {
    const struct {
        int number;
        const char* name;
        float atQuarter;
    } cases[] = {
        {1, "linear", 0.25f},         {2, "inSine", 0.07612f},      {6, "outQuad", 0.4375f},
        {7, "inOutQuad", 0.125f},     {13, "inOutQuart", 0.03125f}, {16, "inOutQuint", 0.015625f},
        {24, "outElastic", 0.91161f}, {26, "inBack", -0.06414f},    {27, "outBack", 0.81741f},
        {28, "inOutBack", -0.09968f}, {30, "outBounce", 0.47266f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EaseNamed(c.name), static_cast<Ease>(c.number));
        EXPECT_NEAR(Evaluate(static_cast<Ease>(c.number), 0.25f), c.atQuarter, 1e-4f) << c.name;
    }
}

TEST(Curve, FlowsThroughItsKeysWithoutOvershootAndHoldsBeyondThem) {
    const Curve curve = Parse(R"([[0, 0], [0.1, 0.9], [0.8, 1], [1, 0.5, "linear"]])");
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 0.9f);
    // The ease named on a key shapes the stretch leading to it: halfway from 1 to 0.5 is 0.75.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.9f), 0.75f);
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(2), 0.5f);
    // Stops at 0.78, short of the key at 0.8 where the curve turns down.
    for (int step = 0; step < 78; ++step) {
        const float t = static_cast<float>(step) * 0.01f;
        EXPECT_LT(curve.Evaluate(t), curve.Evaluate(t + 0.01f)) << t;
    }
    // Two keys alone give a straight line.
    EXPECT_FLOAT_EQ(Parse("[[0, 0], [1, 360]]").Evaluate(0.25f), 90);

    for (const char* bad : {"[]", "[[1, 0], [0, 1]]", R"("outWobble")", "[[0]]"})
        EXPECT_THROW(Parse(bad), JsonError) << bad;
}

}  // namespace
}  // namespace Engine
