/*
 * Checks the offers that can be answered with a video, with a fake ads button in place of a real
 * one. The double is registered before the first frame, and the tests fire its events by hand to
 * decide when a video is skipped or completed. Outcomes are collected in heard, where a
 * continuation is noted as "video" or "paid" by its move source.
 */
#include <gmock/gmock.h>

#include "app/play/views/losing/continue_popup.h"
#include "app/ui/bases/views.h"
#include "tests/journeys/losing/losing_game.h"
#include "tests/journeys/support/fake_ads_button.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The popup that asks for a button owns it, while button is a plain pointer to the latest one
// made. It may be used only as long as that popup keeps its button alive.
struct FakeAdsWidgets final : IAdsWidgets {
    explicit FakeAdsWidgets(ICarViews& owner) : views(owner) {}

    std::shared_ptr<IAdsButton> MakeAdsButton(AdsButtonOptions) override {
        const auto made = std::make_shared<FakeAdsButton>(views);
        button = made.get();
        return made;
    }
    void ShowInterstitial(LifetimeRef, Placement, Callback onComplete) override { onComplete(); }

    ICarViews& views;
    FakeAdsButton* button = nullptr;
};

class Videos : public testing::Test, public LosingGame {
protected:
    using LosingGame::Run;

    Videos()
        : LosingGame(kEverythingUnlocked,
                     [](PlayingGame& game) { MakeDouble<IAdsWidgets, FakeAdsWidgets>(game.ViewDoubles(), nullptr); }) {
        Start(kOneMove);
    }

    Callback Note(const char* what) {
        return [this, what] { heard.emplace_back(what); };
    }

    ContinueOffer Offer() {
        const auto onContinue = [this](const ContinueGameFlowConfig& config) {
            heard.emplace_back(config.moveSource == MoveSource::Ad ? "video" : "paid");
        };
        return {Views(), Game(), onContinue, Note("lose")};
    }

    // Initialised after the LosingGame base, which has registered the double by then. The cast
    // relies on that registration.
    FakeAdsWidgets& ads = static_cast<FakeAdsWidgets&>(Views().Get<IAdsWidgets>());
    std::vector<std::string> heard;
};

TEST_F(Videos, AWatchedVideoPlaysOnAndTheClosingOfferTakesNoOtherAnswer) {
    for (const bool newFlow : {true, false}) {
        const PopupPtr popup = newFlow ? ShowOutOfMovesPopup(Views(), Offer(), Video::Offered)
                                       : ShowTwoOffersPopup(Views(), Offer(), Video::Offered, false);
        Run(0.5F);
        // A skipped video must not count as an answer.
        ads.button->skipped.Invoke();
        EXPECT_THAT(heard, IsEmpty());

        ads.button->completed.Invoke();
        // A change of state after the completed video could enable the buttons again, so it is
        // sent while the offer is closing. Neither Close nor the back key may then add a second
        // answer.
        ads.button->changedState.Invoke();
        EXPECT_FALSE(CanTap(At("Close")));
        Back();
        WaitForNoPopup();
        // The exchange empties the list for the next round while handing its content to the check.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("video"));
    }
}

TEST_F(Videos, TheOlderOffersButtonPlaysTheVideoUntilTheCoinsBoxIsMarked) {
    ShowTwoOffersPopup(Views(), Offer(), Video::Offered, false);
    Tap("AddMovesButton");
    // The tap is passed on to the ads button as a click and answers nothing yet, so the offer is
    // still open for the next step.
    EXPECT_EQ(ads.button->clicks, 1);
    Tap("LeftBox");
    Tap("KeepPlayingButton");
    WaitForNoPopup();
    EXPECT_THAT(heard, ElementsAre("paid"));
    // Marking the box turns the answer into a purchase, which takes 200 of the 1000 coins.
    EXPECT_EQ(Coins(), kCoins - 200);
}

TEST_F(Videos, AVideosLifeIsASuccessAlthoughItArrivesFirst) {
    Lifes().SetLifesAndDispatch(0);
    Popups().ShowNoLifes(Note("success"), Note("fail"));
    Run(0.5F);
    // The life is added before the video reports its completion. The popup must still end in
    // success, once, and not take the early life for a refusal.
    Lifes().AddLifes(1);
    ads.button->completed.Invoke();
    Tap("ConfirmScreen/OkButton");
    WaitForNoPopup();
    EXPECT_THAT(heard, ElementsAre("success"));
}

}  // namespace
}  // namespace Vantor
