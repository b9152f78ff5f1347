#include <gmock/gmock.h>

#include "app/common/contracts/i_car_services.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/shop/contracts/i_spin_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_menu_screen.h"
#include "app/ui/contracts/i_sub_screens.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/journeys/support/popup_cover.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

constexpr const char* kWheel = "DailySpin2";

void FreeSpinDue(GameState& state) {
    state.stats.dailyFreeSpinClaimTimestamp = 0;
}

struct DailySpin : testing::Test {
    void Tap(std::string_view button) { game.Tap(std::string(kWheel) + "/MainWindow/" + std::string(button)); }
    int Coins() { return game.Services().Coins().Coins(); }

    PlayingGame game{20, FreeSpinDue};
};

TEST_F(DailySpin, TheWheelSpinsFreeThenForAVideoThenForCoinsAndWithoutCoinsOpensTheShop) {
    // Due on the first visit of the day, the wheel opens by itself, and its first spin lands on the joker.
    game.WaitFor(std::string(kWheel) + "/MainWindow/FreeButton");
    game.Run(0.5F);
    const int jokers = game.State().boosts.GetBoostCount(BoostType::JOKER);
    const int coins = Coins();
    Tap("FreeButton");
    game.ClaimWheelPrize();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(game.State().boosts.GetBoostCount(BoostType::JOKER), jokers + 1);

    // The free spin is used: the wheel comes back offering a video, which the player watches to its end.
    game.WaitFor(std::string(kWheel) + "/MainWindow/VideoButton");
    Tap("VideoButton");
    game.WatchAdToItsEnd();
    game.ClaimWheelPrize();

    // The video's cap is reached, so the next spin costs coins.
    game.WaitFor(std::string(kWheel) + "/MainWindow/PayButton");
    const int beforePaying = Coins();
    Tap("PayButton");
    game.Run(0.5F);
    // The prize is granted as the spin draws it, while the wheel still turns.
    const SpinReward* prize = game.Services().SpinService().Reward();
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(Coins(), beforePaying - 50 + (prize->Type() == RewardType::COIN ? prize->quantity : 0));
    game.ClaimWheelPrize();

    // Without the coins, the wheel closes and the shop opens.
    game.WaitFor(std::string(kWheel) + "/MainWindow/PayButton");
    game.Services().Coins().SetCoinsAndSynchronize(20);
    Tap("PayButton");
    game.WaitUntilGone(kWheel);
    game.WaitFor("Shop");
    EXPECT_EQ(Coins(), 20);
}

TEST(DailySpinIcon, CountsDownToTheNextFreeSpinAndOpensTheVideoWheel) {
    PlayingGame game(20);  // today's free spin has been taken
    const char* icon = "RightIconContainer/IconDailySpin_2.0(Clone)";
    game.WaitFor(std::string(icon) + "/Button");
    game.Run(1);
    EXPECT_TRUE(game.IsShown(std::string(icon) + "/TimeGo"));
    EXPECT_FALSE(game.IsShown(std::string(icon) + "/FreeSpinText"));
    EXPECT_FALSE(game.IsShown(kWheel)) << "nothing is due, so it does not open by itself";
    game.Tap(std::string(icon) + "/Button");
    game.WaitFor(std::string(kWheel) + "/MainWindow/VideoButton");
    EXPECT_EQ(game.Services().SpinService().NumberOfSpinButtonClicks(), 1);
}

TEST(DailySpinLook, TheWheelAndItsPrize) {
    for (const PixelSize screen : {PixelSize{450, 800}, PixelSize{450, 1000}}) {
        PlayingGame game(20, FreeSpinDue, screen);
        game.WaitFor("DailySpin2/MainWindow/FreeButton");
        game.Run(1);
        const std::string size = std::to_string(screen.y);
        game.Look(kWheel, Testing::BuildFolder() / ("screenshots/spin_" + size + "_wheel.png"));
        ExpectPopupCoversScreen(game, "wheel");
        game.Tap("DailySpin2/MainWindow/FreeButton");
        game.Run(1.5F);
        game.SaveScreenshot(Testing::BuildFolder() / ("screenshots/spin_" + size + "_turning.png"));
        game.WaitFor("YourReward/MainWindow/OkButton", 600);
        game.Run(1);
        game.Look("YourReward", Testing::BuildFolder() / ("screenshots/spin_" + size + "_prize.png"));
        ExpectPopupCoversScreen(game, "spin prize");
    }
}

}  // namespace
}  // namespace Vantor
