#include "tests/journeys/support/finish.h"

#include <gtest/gtest.h>

#include "app/play/contracts/i_life_service.h"
#include "app/play/contracts/i_losing_popups.h"
#include "app/ui/contracts/i_car_popups.h"
#include "tests/journeys/liveops/events_tour.h"

namespace Vantor {
namespace {

constexpr const char* kLanguages[] = {"en", "de", "fr", "es", "it", "pt", "pl", "ru", "ja", "ko"};
constexpr int kHeights[] = {800, 1000};  // 9:16 and 9:20, 450 wide

class EveryScreen : public testing::TestWithParam<const char*> {};

// The map with every event, each event's screens, bubbles, intros, end and prizes, the progress event's and the win
// streak's popups, the shop's and the settings' pages, the popup of no lives, a level's start popup and the offer when
// its moves run out, on a short and a tall screen: a text that leaves its box or the window, ends a line inside a word,
// is drawn below the least size, or shows a key or a letter that the faces lack fails. CARPOOL_LOOKS_FOLDER gets one
// contact sheet of all the language's pictures.
TEST_P(EveryScreen, ReadsFinishedOnShortAndTallScreens) {
    const std::string language = GetParam();
    ContactSheet sheet;
    for (const int height : kHeights) {
        SCOPED_TRACE(fmt::format("{} at 450 x {}", language, height));
        EventsTour tour(
            height,
            [&sheet](PlayingGame& game, Node root, std::string_view name) {
                sheet.Add(game.Platform().Images(), game.GetRuntime().Screenshot());
                ExpectFinished(game, root, name);
            },
            language);
        tour.Walk();
        PlayingGame& game = tour.Game();
        const Node canvas = game.Services().Views().Layers().GetCanvas();
        for (const std::string_view page : {"Shop", "Settings"}) {
            game.Tap(fmt::format("BottomBar/{}Button", page));
            tour.Look(canvas, page);
        }
        game.Tap("BottomBar/MapButton");
        game.Run(1);

        game.Services().LifeService().SetLifesAndDispatch(0);
        game.Services().Views().Popups().Losing().ShowNoLifes();
        game.WaitFor("NoLifesPopup");
        tour.Look("NoLifesPopup", "no_lives");
        game.Press(Key::Escape);
        game.WaitUntilGone("NoLifesPopup");
        game.Services().LifeService().SetLifesAndDispatch(5);
        game.TapLevelOnTheMap(120);
        game.WaitFor("PreLevelPopup");
        tour.Look("PreLevelPopup", "level_start");

        // Out of moves in the level.
        game.TapPlay();
        game.WaitForIntro();
        const PopupPtr offer = game.Services().Views().Popups().Losing().ShowBuyContinuesPopup(game.Game(), {}, {});
        ASSERT_NE(offer, nullptr);
        tour.Look(offer->Go(), "out_of_moves");
        game.Services().Views().Popups().Manager().Hide(offer.get());
        if (height == kHeights[std::size(kHeights) - 1])
            sheet.Write(game.Platform().Images(), fmt::format("every_screen_{}.png", language));
    }
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, EveryScreen, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace Vantor
