/*
 * Drives simulated pointer events through the input services and checks which buttons report a
 * click and which drags count as swipes. Buttons are real scene nodes that append their states to
 * one string, and each touch returns that string and clears it for the next.
 */
#include <gmock/gmock.h>

#include "app/foundation/geasture_service.h"
#include "app/foundation/input_button.h"
#include "app/foundation/input_service.h"
#include "engine/scene/collider.h"
#include "tests/app/support/test_services.h"

namespace Vantor {
namespace {

using Type = InputEvent::Type;

struct InputTest : testing::Test, TestProcess {
    // Returns its place on the screen.
    Vec2 AddButton(std::string name, float x) {
        const Node node = driver.GetScene().Create(name);
        node.SetPosition(Vec2(x, 0));
        node.Add<Collider>();
        node.Add<InputButton>()->OnInput().Subscribe(node.Life(), [this, name](InputButton::State state) {
            // The state's numeric value is the index, so the texts must stay in the enum's order.
            told += name + std::array{"", ":out ", ":hit ", ":click "}[static_cast<int>(state)];
        });
        return driver.GetScene().GetCamera().WorldToScreen({x, 0});
    }

    std::string Touch(const std::vector<Vec2>& path) {
        driver.Pointer(Type::PointerDown, path.front());
        // The first point gets a move as well as the press, so a path of one point is down, move
        // and up in place.
        for (const Vec2 point : path) driver.Pointer(Type::PointerMove, point);
        driver.Pointer(Type::PointerUp, path.back());
        return std::exchange(told, "");
    }

    TestServices services{process};
    std::string told;
};

TEST_F(InputTest, ClicksOnlyWhatWasPressedWithoutCrossingEmptySpace) {
    const Vec2 a = AddButton("a", 0);
    const Vec2 b = AddButton("b", 2);
    const Vec2 nothing{5, 5};
    EXPECT_EQ(Touch({a}), "");
    services.InputService().Activate();
    EXPECT_EQ(Touch({a}), "a:hit a:out a:click ");
    // Passing over another button keeps the press alive, but crossing empty space, as in the next
    // case, loses it even if the finger returns.
    EXPECT_EQ(Touch({a, b, a}), "a:hit a:out a:click ");
    EXPECT_EQ(Touch({a, nothing, a}), "a:hit a:out ");
    EXPECT_EQ(Touch({a, b}), "a:hit a:out ");
    EXPECT_EQ(Touch({nothing, b}), "");
}

TEST_F(InputTest, ASwipeIsQuickLongAndNearAnAxis) {
    const struct {
        Vec2 travel;
        int frames;
        SwipeType swipe;
    } cases[] = {
        {{100, 10}, 15, SwipeType::RIGHT}, {{0, -80}, 5, SwipeType::DOWN}, {{100, 10}, 31, SwipeType::NONE},
        {{-50, 0}, 5, SwipeType::NONE},    {{60, 60}, 5, SwipeType::NONE},
    };
    SwipeType seen{};
    services.GeastureService().SetActive(true);
    services.GeastureService().OnSwipe().Subscribe(services.Life(), [&](SwipeType swipe) { seen = swipe; });
    for (const auto& c : cases) {
        // A drag that is no swipe may raise no event, so the last case's value must not remain.
        seen = SwipeType::NONE;
        driver.DragAt({200, 200}, Vec2(200, 200) + c.travel, c.frames);
        EXPECT_EQ(seen, c.swipe) << c.travel.x << "," << c.travel.y;
    }
}

}  // namespace
}  // namespace Vantor
