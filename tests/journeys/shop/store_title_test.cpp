#include <gmock/gmock.h>

#include "app/common/contracts/i_car_services.h"
#include "app/shop/contracts/i_purchase_service.h"
#include "app/shop/contracts/i_store_service.h"
#include "tests/journeys/support/playing_game.h"

namespace Vantor {
namespace {

// The store names the first coin pack, "coins_1000", by its own title, in the language of the device.
TEST(StoreTitle, TheSheetNamesTheProductInThePlayersLanguage) {
    const struct {
        const char* language;
        const char* title;
    } cases[] = {{"en", "1,000 Coins"}, {"pl", "1000 monet"}};
    for (const auto& c : cases) {
        const SavedPlayer device(3, {});
        PlayingGame game(device,
                         [&](PlayingGame& starting) { starting.Platform().Device().facts.language = c.language; });
        ICarServices& services = game.Services();
        services.Purchase().Buy(services.Life(), *services.StoreService().GetAvailableCoinPacks().front(), {}, {});
        game.WaitFor("StoreSheet/MainWindow/YesButton");
        EXPECT_THAT(game.Text("StoreSheet/MainWindow/Content/Description"),
                    testing::AllOf(testing::StartsWith(c.title), testing::HasSubstr("4.99"),
                                   testing::Not(testing::HasSubstr("coins_"))))
            << c.language;
    }
}

}  // namespace
}  // namespace Vantor
