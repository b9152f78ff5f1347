/*
 * Gives the game one entry point to its analytics: methods that send single events, and accessors
 * to feature objects for ads, purchases, tutorials and the like. Most feature objects are members,
 * built with the helper's peers and, but for one, its event builder; three others are looked up
 * through the peers at each call. The builder holds one event at a time, so an event must be
 * completed before another begins. The order of the members matters, because some initialisers
 * read members above them.
 */
#pragma once

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/features/ads_analytics.h"
#include "app/analytics/features/car_game_analytics.h"
#include "app/analytics/features/launch_analytics.h"
#include "app/analytics/features/menu_analytics.h"
#include "app/analytics/features/purchase_analytics.h"
#include "app/analytics/features/purchase_source_helper.h"
#include "app/analytics/features/tap_analytics.h"
#include "app/analytics/features/time_measure_analytics.h"
#include "app/analytics/features/tutorial_analytics.h"

namespace Vantor {

/// The objects of ads, live ops and the remote configuration come with their features, and are kept in the container.
class AnalyticsHelper final : public IAnalyticsHelper, private AnalyticsLittleHelper {
public:
    // The builder is kept by reference and vda as a plain pointer, so both must outlive the
    // helper. AnalyticsService declares both before its helper, so they are destroyed after it;
    // EditorAnalyticsService passes a null vda.
    AnalyticsHelper(const AnalyticsPeers& peers, IAgregateEventBuilder& eventBuilder, const VdaWrapper* vda);

    // The helper's own events use this same builder. A caller that fills it by hand has to call
    // Init first and Send last, and an event sent in between replaces what was written so far.
    IAgregateEventBuilder& EventBuilder() override { return SharedBuilder(); }

    IAdsAnalytics& Ads() override { return ads_; }
    IAssetUpdateAnalytics& AssetUpdate() override { return assetUpdate_; }
    ICommunicationPopupAnalytics& CommunicationPopupHelper() override { return communicationPopup_; }
    IFirstLevelLoadingAnalytics& FirstLevelLoadingAnalytics() override { return firstLevelLoading_; }
    IGameAnalytics& Game() override { return game_; }
    IGameHudAnalytics& GameHud() override { return gameHud_; }
    IGDPRAnalytics& Gdpr() override { return gdpr_; }
    // Not a member: the object is resolved through the peers at each call, so it has to exist by
    // then. TempEvents and WinStreak work the same way.
    IKestrelRageAnalytics& KestrelRage() override { return *Peers().kestrelRage; }
    ILevelEndPopupAnalytics& LevelEndPopup() override { return levelEndPopup_; }
    IPurchaseSourceHelper& PurchaseSource() override { return purchaseSource_; }
    IPurchaseAnalytics<ExchangePack>& ExchangePackPurchase() override { return exchangePackPurchase_; }
    IPurchaseAnalytics<PromoOffer>& PromoOfferPurchase() override { return promoOfferPurchase_; }
    IOfferWatchAnalytics& OfferWatch() override { return offerWatch_; }
    ISpinAnalytics& Spin() override { return spin_; }
    ISubScreensAnalytics& SubScreens() override { return subScreens_; }
    ITempEventsAnalytics& TempEvents() override { return *Peers().tempEvents; }
    ITimeMeasureAnalytics& TimeMeasure() override { return timeMeasure_; }
    ITutorialAnalytics& Tutorial() override { return tutorial_; }
    IWinStreakAnalytics& WinStreak() override { return *Peers().winStreak; }

    // Differs from AnalyticsUtilities::GetDimItemId, which answers 0 where this answers -1.
    int GetItemId(RewardType type) const override;

    void StartLevelWindowEvent(std::string_view name, const LevelStartEventData& data) override;
    void RetryWindowEvent(std::string_view name, const LevelStartEventData& data) override;
    void NextLevelSummaryScreenWon() override;
    void CloseSummaryScreenWon() override;
    void CloseSummaryScreenLose() override;
    void OptionsGameplayEvent(std::string_view name) override;

    void NoMovesWindowEvent(std::string_view name, std::string_view noMovesType, int packCost,
                            int progressToLose) override;
    void CloseNoMovesWindow() override;
    void OfferSelectedNoMovesWindow(std::string_view offer) override;
    void PackBought(const ContinuesPack& pack) override;
    void ContinuesPackBought(const ContinuesPack& pack, int packIndex, std::string_view noMovesType,
                             int progressToLose) override;
    void RescuePackPurchaseAttempt(std::string_view noMovesType, int progressToLose, const PromoOffer& offer) override;
    void RescuePackPurchaseSuccess(std::string_view noMovesType, int progressToLose, const std::vector<Reward>& rewards,
                                   const PromoOffer& offer) override;

    void BoostPopupEvent(std::string_view name, BoostType boostType) override;
    void BoostPopupBuyEvent(BoostType boostType, int cost, int quantity) override;
    void BoostUnlockEvent(BoostType boostType) override;
    void HandleBoostUsedEvent(BoostUseEventType eventType, BoostSource source, BoostType boostType, int quantity,
                              std::string_view boardRules) override;

    void Refill(int lifesRefilled) override;
    void LivesGainedFromFriend(int lives) override;
    void LifesFromRquest(int count) override;
    void SendOrDeclineLivesToFriends(std::string_view name, int lives) override;
    void StartRequestSession(int requests) override;
    void AddLifePopupOpen() override;
    void AddLifePopupClose() override;
    void AddLifePopupFBFail() override;
    void AddLifeFbLogin() override;
    void PurchaseLifeInNoMoreLifeWindow(int amount, int refillCost, std::optional<bool> videoAvailable) override;
    void NoMoreLifesWindowFBFail(std::optional<bool> videoAvailable) override;
    void AddItem(RewardType type, std::string_view place, std::string_view source) override;
    void AddItems(const std::vector<Reward>& rewards, std::string_view place, std::string_view source) override;

    void MapButtonClicked(int level) override;
    void MapChestClicked() override;
    void MapRewardsClicked(const std::vector<Reward>& rewards) override;
    void OptionsMapEvent(std::string_view name) override;
    void NewLevelsInfoPopup(std::string_view name) override;
    void NewLevelsUpdateClouds(std::string_view name) override;
    void ReviewEvent(std::string_view name, RatePopupType type) override;
    void ChurnReturnPopup(std::string_view name) override;
    void ChurnReturnPrizeGranted(const std::vector<Reward>& rewards) override;

    void DisplayPopupToUnlockClicked(std::string_view popup, bool onMap) override;
    void FeatureUnlocked(std::string_view feature) override;
    void FirstTutorialStepDisplay(int step) override;
    void ShowTargetTutorial(const IGame& game) override;
    void ShowAmbulanceTutorial() override;
    void ShowBoostTutorial(TargetType target, BoostType boostType) override;

    void ShowShop(std::string_view nameOfWindow) override;
    void ShopWindowEvent(std::string_view name) override;
    void ShopWindowEvent(std::string_view name, std::string_view st1) override;
    void ShopSaleBonusEvent(const ExchangePack& pack) override;
    void SpecialOffer(std::string_view name, std::string_view source, const PromoOffer& product) override;
    void MultiplyCoinsEvent(std::string_view name) override;

    void FBLoginButtonClicked(std::string_view popup, std::optional<bool> videoAvailable) override;
    void FBLoginButtonClicked(std::string_view where, std::string_view popup,
                              std::optional<bool> videoAvailable) override;
    void FBLoginPopup(std::string_view name, OpenActionType openType) override;
    void FBLoginReward(const std::vector<Reward>& rewards) override;
    void FBRequestFriendsForLives(int livesAsked, std::string_view popup, std::optional<bool> videoAvailable) override;
    void FBFriendInvitationFromOptions(std::string_view popup, std::optional<bool> videoAvailable) override;
    void FailFacebookLoginInMessageWindowFromMap() override;
    void SendIfSIWAWasSuccessful(bool wasSuccessful) override;
    void SendAccountDeletionEvent(std::string_view st1, std::string_view st3, std::string_view name) override;

    // Also sends an installation event while the session count is at most 1: counts of -1, 0 and 1
    // do so, 2 does not.
    void Launch() override;
    // Sends launch_opened, an event separate from the one that Launch sends.
    void GameStartInSession() override;
    // focusState becomes the event's name and place its second tag, which is left out when empty.
    void FocusChange(std::string_view focusState, std::string_view place) override;
    // The flag changes the popup_name parameter and nothing else: the event name and the tags stay
    // the same for both kinds of update.
    void ForceUpdatePopupDisplay(bool isMandatory) override;
    // The button name is a parameter and not a tag. An empty one is skipped by the builder, and
    // the event still goes out.
    void ForceUpdateButtonClicked(std::string_view buttonName) override;
    // This event and the closing one differ in name alone, as both go through UpdateRewardPopup.
    void UpdateRewardPopupDisplay() override;
    void UpdateRewardPopupClose() override;
    // Only reports: it grants no coins itself. The amount is the updateRewardQuantity of the
    // settings at the time of the call, so a caller that grants a different sum would make the two
    // disagree.
    void UpdateRewardGiven() override;
    // The three in-game events carry the tags map and info_popup, the three system ones below
    // carry system and permissions. Their event names are the same in both groups, so the tags
    // alone tell them apart.
    void IngamePermissionDisplayed() override;
    void IngamePermissionGranted() override;
    void IngamePermissionPostponed() override;
    void SystemPermissionDisplayed() override;
    void SystemPermissionGranted() override;
    void SystemPermissionPostponed() override;
    // Goes out under the general name "other"; the tags technical and sprite_download say what
    // happened.
    void SendEventOnGetSpriteFail(std::string_view spriteName) override;

private:
    /// The sums of coins, lives and three of the boosters.
    static void AddRewardsToEventBuilderParameters(Builder& event, const std::vector<Reward>& rewards);
    // Returns a string of its own, so the result stays valid when the sub-screen changes.
    std::string CurrentSubScreen() const { return subScreens_.CurrentName(); }
    void SendWithAdParameters(const EventHead& head, std::optional<bool> videoAvailable);
    // Const, like the inherited Send, because the event is written into the builder behind a
    // reference and not into the helper.
    void UpdateRewardPopup(std::string_view name) const;

    // Has to stay above timeMeasure_ and gdpr_: members are initialised in the order of their
    // declaration, and those two read this pointer in their initialisers. It may be null.
    const VdaWrapper* vda_;
    // Peers() and SharedBuilder() can be called in these initialisers because the base class is
    // constructed before the members.
    CarGameAnalytics game_{Peers(), SharedBuilder()};
    AdsAnalytics ads_{Peers(), SharedBuilder()};
    SpinAnalytics spin_{Peers(), SharedBuilder()};
    GameHudAnalytics gameHud_{Peers(), SharedBuilder()};
    // Stands above the two purchase objects that receive it, so it is constructed before them and
    // destroyed after them.
    PurchaseSourceHelper purchaseSource_{Peers(), SharedBuilder()};
    ExchangePackPurchaseAnalytics exchangePackPurchase_{Peers(), SharedBuilder(), purchaseSource_};
    PromoOfferPurchaseAnalytics promoOfferPurchase_{Peers(), SharedBuilder(), purchaseSource_};
    OfferWatchAnalytics offerWatch_{Peers(), SharedBuilder()};
    CommunicationPopupAnalytics communicationPopup_{Peers(), SharedBuilder()};
    SubScreensAnalytics subScreens_{Peers(), SharedBuilder()};
    TimeMeasureAnalytics timeMeasure_{Peers(), SharedBuilder(), vda_};
    AssetUpdateAnalytics assetUpdate_{Peers(), SharedBuilder()};
    // Has no accessor, like arrowClick_, so callers cannot reach either through this class.
    MissClickAnalytics missClick_{Peers(), SharedBuilder()};
    GDPRAnalytics gdpr_{Peers(), SharedBuilder(), vda_};
    ArrowClickAnalytics arrowClick_{Peers(), SharedBuilder()};
    TutorialAnalytics tutorial_{Peers(), SharedBuilder()};
    LevelEndPopupAnalytics levelEndPopup_{Peers(), SharedBuilder()};
    // Gets the peers alone, without the shared builder. The namespace is spelled out because the
    // accessor of the same name hides the class inside this scope.
    Vantor::FirstLevelLoadingAnalytics firstLevelLoading_{Peers()};
};

}  // namespace Vantor
