/*
 * Plays the showcase through the test driver at two sizes and saves pictures on the way. It then
 * checks that the dimmed state keeps the slider from being tapped while the Press button still
 * counts.
 */
#include "tools/showcase/showcase.h"

#include "engine/runtime/test_driver.h"
#include "tests/support/folders.h"

namespace Engine {
namespace {

// The pictures in screenshots/ of the build folder are for people to look at.
TEST(Showcase, PlaysWithTheRealArtAtBothSizes) {
    for (const PixelSize size : {PixelSize(540, 960), PixelSize(1080, 1920)}) {
        TestDriver driver({.size = size});
        const Showcase showcase(driver.GetRuntime());
        const auto save = [&](std::string_view name) {
            driver.SaveScreenshot(Testing::BuildFolder() / fmt::format("screenshots/showcase_{}_{}.png", name, size.x));
        };
        driver.Tap("Input");
        driver.Type("A name too long for its box");
        save("typing");
        driver.Tap("Dropdown");
        save("list");
        driver.Tap("Option1");
        driver.Tap("Press");
        driver.Run(0.4f);
        save("plain");

        driver.Tap("Toggle");
        driver.Run(3);
        save("dimmed");
        EXPECT_FALSE(driver.CanTap(driver.At("Slider")));
        driver.Tap("Press");
        // One press came before the toggle and one after it, so +2 shows that both were counted.
        EXPECT_EQ(driver.Text("Count"), "+2");
    }
}

}  // namespace
}  // namespace Engine
