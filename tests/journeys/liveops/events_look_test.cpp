#include <gtest/gtest.h>

#include "tests/journeys/liveops/events_tour.h"
#include "tests/journeys/support/looks.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

TEST(EventsLook, EveryEventScreenAndItsBubblesFromTheMapOnShortAndTallScreens) {
    for (const int height : {800, 1000}) {
        SCOPED_TRACE(height);
        // Leaves a picture, and holds that every text of the root that reaches into the window lies wholly in it and
        // is translated. A text wholly outside belongs to a part scrolled away.
        EventsTour tour(height, [height](PlayingGame& game, Node root, std::string_view name) {
            game.SaveScreenshot(Testing::BuildFolder() / "screenshots" / fmt::format("events_{}_{}.png", height, name));
            ExpectTextsOnScreen(root, game.Views().Layers().GetCanvas().WorldRect(), name);
        });
        tour.Walk();
        EXPECT_TRUE(tour.Game().CanTap(tour.Game().At("IconEventWindow_2.0/Button"))) << "the map takes taps again";
    }
}

}  // namespace
}  // namespace Vantor
