/*
 * Runs the level popups in a game whose ad, promotion or event services are replaced before it is
 * built. Each test passes `PopupGame` a function that registers doubles and keeps a raw pointer to
 * the one it steers, while the game owns the object. The doubles record the callbacks that popups
 * hand them, and the test calls these itself to stand for a finished video, a closed interstitial
 * or a purchase. The doubles for the device and the events pass calls on to the built services
 * until their `on` is set, so that start-up and the start of the level run as usual.
 */
#include <gmock/gmock.h>

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/contracts/i_application.h"
#include "app/play/contracts/i_losing_popups.h"
#include "app/shop/contracts/i_shop_widgets.h"
#include "app/ui/bases/views.h"
#include "tests/app/support/absent/empty_analytics.h"
#include "tests/app/support/absent/empty_events.h"
#include "tests/app/support/absent/empty_live_ops.h"
#include "tests/app/support/absent/empty_shop.h"
#include "tests/journeys/level_popups/popup_game.h"
#include "tests/journeys/support/fake_ads_button.h"

// What ads, promotions and events add to the level popups, played against stand-ins for those features.
namespace Vantor {
namespace {

using testing::ElementsAre;

constexpr int kLevel = 12;

// An ad is ready at every placement and gives 3, the number that the tests find again as the "+3"
// badge and as three extra moves.
struct Ads final : EmptyAdsService {
    bool IsActive(Placement) const override { return true; }
    bool IsReady(Placement) const override { return true; }
    int GetReward(Placement) const override { return 3; }
};

// Plays no ad: it keeps what the popups ask for, so that a test decides when a video or an
// interstitial ends and can look at the game before that.
struct AdsWidgets final : IAdsWidgets {
    explicit AdsWidgets(ICarViews& views) : views(views) {}

    /// For a game's `prepare`.
    static void AddTo(PlayingGame& game, AdsWidgets** latest) {
        // The tests have no need to steer the ad service, so no pointer to it is kept; the
        // widgets' pointer goes to the caller.
        MakeDouble<IAdsService, Ads>(game.ServiceDoubles(), nullptr);
        MakeDouble<IAdsWidgets, AdsWidgets>(game.ViewDoubles(), latest);
    }

    std::shared_ptr<IAdsButton> MakeAdsButton(AdsButtonOptions made) override {
        // A later button replaces both the options and the button, so a test reaches the one that
        // was made last.
        options = std::move(made);
        return button = std::make_shared<FakeAdsButton>(views);
    }
    void ShowInterstitial(LifetimeRef, Placement placement, Callback onComplete) override {
        // The placements pile up over the whole test, so that a check can also show that an
        // earlier step asked for none. The callback is held until the test calls it, and the popup
        // flow waits as long.
        interstitials.push_back(placement);
        endInterstitial = std::move(onComplete);
    }

    ICarViews& views;
    AdsButtonOptions options;
    std::shared_ptr<FakeAdsButton> button;
    std::vector<Placement> interstitials;
    Callback endInterstitial;
};

TEST(LevelPopupAds, AVideoBeforeTheLevelAddsItsMoves) {
    AdsWidgets* widgets = nullptr;
    PopupGame game(kLevel, [&](PlayingGame& game) { AdsWidgets::AddTo(game, &widgets); });
    AdsWidgets& ads = *widgets;
    game.Popups().ShowLevelStart(game.TextLevel(PopupGame::kOneMove, kLevel), GameType::RegularGame);
    // With a video on offer the popup shows a play button of its own kind, and the ordinary one
    // must stay hidden.
    game.WaitFor("PreLevelPopup/ButtonPlayNoFreeMoves");
    EXPECT_FALSE(game.IsShown("PreLevelPopup/ButtonPlay"));
    EXPECT_EQ(game.Text("ButtonFreeMoves/Badge"), "+3");

    // The finished video also starts the level: the test taps no play button, but waits until the
    // board takes taps and then reads the moves from that level's settings.
    ads.button->completed.Invoke();
    game.WaitUntil([&] { return game.TakesTaps(); });
    EXPECT_EQ(game.Game().Settings().extraMoves, 3);
}

TEST(LevelPopupAds, AVideoDoublesTheCoinsShownAndAnInterstitialHoldsTheWayOut) {
    AdsWidgets* widgets = nullptr;
    PopupGame game(kLevel, [&](PlayingGame& game) { AdsWidgets::AddTo(game, &widgets); });
    AdsWidgets& ads = *widgets;
    game.Win(kLevel, true);
    EXPECT_EQ(game.Text("LevelWonPopup/RewardText"), "75");
    ads.button->completed.Invoke();
    // Gives the reward text time to get from 75 to its double, 150. The offer must then be gone,
    // so that the coins cannot be doubled twice.
    game.Run(1);
    EXPECT_EQ(game.Text("LevelWonPopup/RewardText"), "150");
    EXPECT_FALSE(game.IsShown("DoubleReward"));

    game.Tap("LevelWonPopup/NextButton");
    game.WaitUntilGone("LevelWonPopup");
    ASSERT_THAT(ads.interstitials, ElementsAre(Placement::PlayGame));
    // The popup is gone but the interstitial has not ended, so the way to the map must still be
    // held.
    EXPECT_FALSE(game.OnMap());
    ads.endInterstitial();
    // No frame runs in between: ending the interstitial leads to the map at once.
    EXPECT_TRUE(game.OnMap());
}

TEST(LevelPopupAds, TheWonPopupComesBackFinishedAfterTheConnectPopup) {
    AdsWidgets* widgets = nullptr;
    PopupGame game(kLevel, [&](PlayingGame& game) { AdsWidgets::AddTo(game, &widgets); });
    AdsWidgets& ads = *widgets;
    game.Win(kLevel);
    // Calls what the won popup gave its ad button for the case of no connection, which opens the
    // connect popup in its place.
    ads.options.noInternet();
    game.Tap("ConnectScreen/OkButton");
    game.WaitFor("LevelWonPopup");
    // The stars and the next button are checked as soon as the popup is back, without a wait for
    // its entrance to play through again.
    EXPECT_TRUE(game.IsShown("LevelWonPopup/Earned3"));
    EXPECT_TRUE(game.IsShown("ButtonNextComponent"));
}

TEST(LevelPopupAds, OnlyALossPutsAnInterstitialBeforeTheLosePopup) {
    AdsWidgets* widgets = nullptr;
    PopupGame game(kLevel, [&](PlayingGame& game) { AdsWidgets::AddTo(game, &widgets); });
    AdsWidgets& ads = *widgets;
    game.SetLosingFlow(false);
    // Quitting must lead straight to the lose popup. No interstitial is ended here, so one that
    // held the popup back would make the next tap fail.
    game.End(game.TextLevel(PopupGame::kOneMove, kLevel), GameExitType::Quit);
    game.Tap("LevelLosePopup/Close");
    game.WaitForMap();

    game.Lose();
    // The list has grown since the game began, so a single entry shows both that the loss asked
    // for an interstitial and that the quit before it did not.
    ASSERT_THAT(ads.interstitials, ElementsAre(Placement::LostGame));
    EXPECT_FALSE(game.IsShown("LevelLosePopup"));
    ads.endInterstitial();
    game.Tap("LevelLosePopup/Close");
    game.WaitForMap();
}

// The device as it is until `on`, then one that is always online.
struct Connected final : IApplication {
    explicit Connected(IApplication& device) : device(device) {}

    // Once on, the device answers with default values and no longer passes on what it is.
    RuntimePlatform Platform() const override { return on ? RuntimePlatform{} : device.Platform(); }
    std::string Version() const override { return on ? std::string() : device.Version(); }
    std::string DeviceModel() const override { return on ? std::string() : device.DeviceModel(); }
    std::string GPU() const override { return on ? std::string() : device.GPU(); }
    std::string OS() const override { return on ? std::string() : device.OS(); }
    bool InternetReachable() const override { return on || device.InternetReachable(); }
    // Once on, a manual switch-off counts for nothing, in line with `InternetReachable`, which is
    // then true whatever the device says.
    bool IsInternetReachabilityTurnedOffManually() const override {
        return !on && device.IsInternetReachabilityTurnedOffManually();
    }
    void SetInternetReachabilityTurnedOffManually(bool off) override {
        // A change made while on is dropped, so the wrapped device keeps the setting it had.
        if (!on) device.SetInternetReachabilityTurnedOffManually(off);
    }

    IApplication& device;
    bool on = false;
};

// One object is both the service and the maker of its widgets, so the offers and the callback for
// buying them are found in one place.
struct Promos final : EmptyPromoService, IPromoWidgets {
    struct Manager final : EmptyPromoManager {
        // The type is written with its namespace because the method of the same name hides it
        // inside this struct.
        std::shared_ptr<Vantor::PromoEntity> PromoEntity() const override { return entity; }
        std::shared_ptr<Vantor::PromoEntity> entity = std::make_shared<Vantor::PromoEntity>();
    };

    // A single blank offer is enough for the popups to have something to show.
    explicit Promos(ICarViews& views) : views(views) { levelLost.entity->offers = {std::make_shared<PromoOffer>()}; }

    IPromoManager& LevelLostPromoManager() override { return levelLost; }
    std::shared_ptr<IViewElement> MakePromoLevelLoseButton(Offer, Callback onBought) override {
        // Each new button replaces the callback, so `buy` belongs to the offer that was made last:
        // first the rescue pack, later the button of the lose popup.
        buy = std::move(onBought);
        // An empty view stands in for the button, so the test checks the place that the popup
        // gives it and not its look.
        return std::make_shared<View<>>(views);
    }
    std::shared_ptr<IViewElement> MakeRescuePackButton(Offer offer, Callback onBought, IGame&, std::string) override {
        return MakePromoLevelLoseButton(std::move(offer), std::move(onBought));
    }
    std::shared_ptr<IViewElement> MakePromoBanner(const PromoEntity&, std::function<void(const PromoOffer&)>) override {
        // No banner is offered, so callers get null.
        return nullptr;
    }

    ICarViews& views;
    Manager levelLost;
    Callback buy;
};

TEST(LevelPopupOffers, TheLevelLostOfferIsARescuePackFirstAndThenTakesThePolicemansPlace) {
    Promos* made = nullptr;
    Connected* connected = nullptr;
    PopupGame game(kLevel, [&](PlayingGame& game) {
        // The game owns the double through the returned pointer. `made` keeps its address for the
        // test and for the widgets' factory below.
        game.ServiceDoubles().Add<IPromoService>([&made](ICarServices& services, IPromoService&) {
            auto promos = std::make_unique<Promos>(services.Views());
            made = promos.get();
            return promos;
        });
        // Gives out the object that the service's factory made, without ownership. The service
        // must have been built by then, or this would return null.
        game.ViewDoubles().Add<IPromoWidgets>([&made](ICarViews&, IPromoWidgets&) -> IPromoWidgets* { return made; });
        MakeDouble<IApplication, Connected>(game.ServiceDoubles(), &connected);
    });
    Promos& promos = *made;
    game.StartLevel(game.TextLevel(PopupGame::kOneMove, kLevel));
    // Switched on after the level has started and before its one move is spent, so the popups of
    // the loss find a connection while the start-up used the device as it is.
    connected->on = true;
    game.Move({0, 1});
    game.WaitFor("OutOfMovesPopup/RescuePack");
    game.Run(1);
    game.Screenshot("rescue_pack");

    game.SetLosingFlow(false);
    game.Tap("OutOfMovesPopup/Close");
    game.Tap("LoseConfirmationPopupEvents/Exit");  // the level would have counted for the progress event
    game.WaitFor("LevelLosePopup/PromoComponent");
    game.Run(1);
    game.Screenshot("lost_promo");
    // The offer takes the place of the policeman, and the retry button changes to the kind that
    // goes with an offer.
    EXPECT_FALSE(game.IsShown("PolicemanComponent"));
    EXPECT_TRUE(game.IsShown("ButtonRetryPromo"));

    // Buying from the lose popup asks for a confirmation and then leads to the start popup for
    // another try.
    promos.buy();
    game.Tap("ConfirmScreen/OkButton");
    game.WaitFor("PreLevelPopup");
}

// Replaces the live events with quiet ones, of which a test can wake the win streak and the
// progress event. Turned on after the level has started, it leaves the start to the built events.
struct Events final : EmptyLiveOpsService {
    struct Streak final : EmptyWinStreakEvent {
        bool IsOnWinStreakLevel() const override { return running; }
        // The tier follows `running`, so a streak that is not running also has nothing to lose.
        // `paused` is set apart from it.
        int GetCurrentTier() const override { return running ? 3 : 0; }
        bool IsWinStreakPausedByWon(const Board&, GameType) const override { return paused; }
        // The list holds police twice, with 2 and 1. The banner test expects "×2" and not "×3" in
        // the first place, so the two are not added up; a count of 1 shows no number, and the 4
        // moves show as "+4".
        std::vector<Reward> GetCurrentTierRewards() const override {
            return {Reward::Of(RewardType::POLICE, 2), Reward::Of(RewardType::WS_GOLDEN_GARAGEBOOST, 1),
                    Reward::Of(RewardType::CLEAN, 1), Reward::Of(RewardType::POLICE, 1),
                    Reward::Of(RewardType::WS_MOVES, 4)};
        }
        bool running = false;
        bool paused = false;
    };
    struct Task final : IProgressEventTask {
        EventTaskType Type() const override { return {}; }
        std::string Name() const override { return {}; }
        std::string Icon() const override { return "UI/Key"; }
        std::string Prefab() const override { return {}; }
        int Requirement() const override { return 10; }
        bool CanMakeProgress(int, GameType) const override { return true; }
        // These 3 steps of the 10 required are what the loss banner shows as "+3".
        int GetLevelProgress(IGame&) const override { return 3; }
        void Finish() override {}
    };
    struct Progress final : EmptyProgressEvent {
        bool CanMakeProgress(IGame&) const override { return running; }
        // Without a running event there is no task, so callers get null.
        IProgressEventTask* Task() override { return running ? &task : nullptr; }
        // The struct is named through `Events` because the method `Task` hides it in here.
        Events::Task task;
        bool running = false;
    };

    explicit Events(ILiveOpsService& built) : built(built) {}

    // The built events until `on`.
    IRewardRush& RewardRush() override { return on ? EmptyLiveOpsService::RewardRush() : built.RewardRush(); }
    // The quiet version is called by the base's name: a plain call would come back to this
    // override and never end.
    IRewardRushExtended& RewardRushExtended() override {
        return on ? EmptyLiveOpsService::RewardRushExtended() : built.RewardRushExtended();
    }
    ITropicalAdventure& TropicalAdventure() override {
        return on ? EmptyLiveOpsService::TropicalAdventure() : built.TropicalAdventure();
    }
    IStarRace& StarRace() override { return on ? EmptyLiveOpsService::StarRace() : built.StarRace(); }
    IStarRaceResultPresenter& StarRaceResultPresenter() override {
        return on ? EmptyLiveOpsService::StarRaceResultPresenter() : built.StarRaceResultPresenter();
    }
    // While on, callers get a reference to the member itself, so what a test changes in `streak`
    // or `progress` counts from the next call.
    IWinStreakEvent& WinStreakEvent() override { return on ? streak : built.WinStreakEvent(); }
    IProgressEvent& ProgressEvent() override { return on ? progress : built.ProgressEvent(); }

    /// For a game's `prepare`.
    static void AddTo(PlayingGame& game, Events** latest) {
        MakeDouble<ILiveOpsService, Events>(game.ServiceDoubles(), latest);
    }

    ILiveOpsService& built;
    bool on = false;
    Streak streak;
    Progress progress;
};

TEST(LevelPopupEvents, TheLossBannerShowsWhatIsAtStake) {
    Events* made = nullptr;
    PopupGame game(kLevel, [&](PlayingGame& game) { Events::AddTo(game, &made); });
    game.StartLevel(game.TextLevel(PopupGame::kOneMove, kLevel));
    Events& events = *made;
    events.on = true;
    // The number is read as two bits: 1 for the progress event and 2 for the win streak. So 3 has
    // both at stake, 2 the streak, 1 the progress, and 0 neither, which is when the regular cloud
    // shows.
    for (const int stakes : {3, 2, 1, 0}) {
        SCOPED_TRACE(stakes);
        events.progress.running = (stakes & 1) != 0;
        events.streak.running = (stakes & 2) != 0;
        game.Views().Popups().Losing().ShowQuitLevel();
        game.Run(0.5F);
        game.Screenshot(fmt::format("stakes_{}", stakes));

        EXPECT_EQ(game.IsShown("LossBanner/RegularCloud"), stakes == 0);
        // These two stop the test on a mismatch, because the texts read below stand in those
        // clouds.
        ASSERT_EQ(game.IsShown("LossBanner/ProgressEventCloud"), events.progress.running);
        ASSERT_EQ(game.IsShown("LossBanner/WinStreakCloud"), events.streak.running);
        if (events.progress.running) EXPECT_EQ(game.Text("ProgressToLostText"), "+3");
        if (events.streak.running) {
            EXPECT_EQ(game.Text("LossBanner/Booster1"), "×2");
            EXPECT_EQ(game.Text("LossBanner/Booster2"), "");
            EXPECT_EQ(game.Text("LossBanner/AdditionalMovesIcon"), "+4");
        }
        game.Back();
        // The popup must be gone before the next round opens it again, or the checks could read
        // the old banner.
        game.WaitUntilGone("QuitLevelPopup");
    }
}

TEST(LevelPopupEvents, QuittingAStreakAsksForTheLosePopupBeforeReportingTheClose) {
    struct Recorder final : EmptyWinStreakAnalytics {
        explicit Recorder(PopupsManager& manager) : popups(manager) {}
        void PopupClosed(std::string_view name) override {
            // Looks up the top popup at the moment of the report, which is what shows the order of
            // the two steps. With none open it notes "nothing".
            const PopupPtr top = popups.Active();
            closed += std::string(name) + " over " + (top ? top->Go().Name() : "nothing");
        }
        PopupsManager& popups;
        std::string closed;
    };
    Events* events = nullptr;
    Recorder* recorder = nullptr;
    PopupGame game(kLevel, [&](PlayingGame& game) {
        Events::AddTo(game, &events);
        game.ServiceDoubles().Add<IWinStreakAnalytics>([&recorder](ICarServices& services, IWinStreakAnalytics&) {
            // The recorder needs the popup manager of the game that is being built, so it takes it
            // from the services passed to the factory.
            auto made = std::make_unique<Recorder>(services.Views().Popups().Manager());
            recorder = made.get();
            return made;
        });
    });
    game.SetLosingFlow(false);
    game.StartLevel(game.TextLevel(PopupGame::kOneMove, kLevel));
    events->on = true;
    events->streak.running = true;
    game.Views().Popups().Losing().ShowQuitLevel();
    game.WaitFor("QuitLevelPopup/LeaveButton");
    game.Run(0.4F);
    game.Tap("QuitLevelPopup/LeaveButton");
    game.WaitFor("LevelLosePopup");
    // The report must find the lose popup already on top of the closing one. Later reports are
    // appended to the same string, so the check looks at its beginning.
    EXPECT_THAT(recorder->closed, testing::StartsWith("quit_popup over LevelLosePopup"));
}

TEST(LevelPopupEvents, TheRetryPopupKeepsItsWayOutAfterTheStreaksPauseNotice) {
    Events* made = nullptr;
    PopupGame game(kLevel, [&](PlayingGame& game) { Events::AddTo(game, &made); });
    game.StartLevel(game.TextLevel(PopupGame::kOneMove, kLevel));
    Events& events = *made;
    events.on = true;
    events.streak.paused = true;

    // Calls the end of the level directly as a loss, with the losing flow from the settings, so no
    // move has to be played.
    game.Popups().ShowOnLevelEnd(game.Game(), GameExitType::Lose,
                                 game.ApplicationServices().SettingsService().Content().losingFlow.get());
    EXPECT_TRUE(game.NoPopup());
    // Marks the pause notice as seen, on the streak that the game is given while `on` is set. No
    // popup is active before this.
    events.WinStreakEvent().ProgressManager().Progress().hasSeenPauseWonAlreadyPopup = true;

    // The close button must still be there and lead to the map.
    game.Tap("RetryPopup/Close");
    game.WaitForMap();
}

}  // namespace
}  // namespace Vantor
