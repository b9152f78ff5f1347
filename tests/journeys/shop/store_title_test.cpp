#include <gmock/gmock.h>

#include "app/common/contracts/i_car_services.h"
#include "app/shop/contracts/i_purchase_service.h"
#include "app/shop/contracts/i_store_service.h"
#include "tests/journeys/support/playing_game.h"

namespace Vantor {
namespace {

// The store names the first coin pack, "coins_1000", by its own title and writes its price, in the language of the
// device.
TEST(StoreTitle, TheSheetNamesAndPricesTheProductInThePlayersLanguage) {
    const struct {
        const char* language;
        const char* title;
        const char* price;  // as the language writes it, with a no-break space
    } cases[] = {{"en", "1,000 Coins", "$4.99"},
                 {"pl", "1000 monet", "4,99\u00a0USD"},
                 {"ru", "1\u00a0000 монет", "4,99\u00a0$"},
                 {"de", "1.000 Münzen", "4,99\u00a0$"},
                 {"pt", "1.000 moedas", "US$\u00a04,99"}};
    for (const auto& c : cases) {
        const SavedPlayer device(3, {});
        PlayingGame game(device,
                         [&](PlayingGame& starting) { starting.Platform().Device().facts.language = c.language; });
        ICarServices& services = game.Services();
        services.Purchase().Buy(services.Life(), *services.StoreService().GetAvailableCoinPacks().front(), {}, {});
        game.WaitFor("StoreSheet/MainWindow/YesButton");
        EXPECT_THAT(game.Text("StoreSheet/MainWindow/Content/Description"),
                    testing::AllOf(testing::StartsWith(c.title), testing::HasSubstr(c.price),
                                   testing::Not(testing::HasSubstr("coins_"))))
            << c.language;
    }
}

}  // namespace
}  // namespace Vantor
