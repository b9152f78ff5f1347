/*
 * Gathers the app's reporting behind one interface. A feature with many events has its own object,
 * reached through an accessor, and the remaining events are direct calls grouped by where in the
 * app they occur. The direct calls return nothing, so a caller cannot learn from them whether an
 * event went out. Events without an operation can be put together with `EventBuilder`.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/analytics/contracts/game_analytics.h"
#include "app/analytics/contracts/i_agregate_event_builder.h"
#include "app/analytics/contracts/live_ops_analytics.h"
#include "app/analytics/contracts/purchase_analytics.h"
#include "app/analytics/contracts/screen_analytics.h"
#include "app/analytics/contracts/shop_analytics.h"
#include "app/analytics/contracts/startup_analytics.h"
#include "app/common/contracts/primitives.h"
#include "app/common/model/content/continues_pack.h"
#include "app/common/model/content/gatekeeper.h"
#include "app/game/contracts/level_start.h"
#include "app/shop/model/product_pack.h"
#include "app/social/contracts/i_social_service.h"

namespace Vantor {

// Keeps a booster that a tutorial handed out apart from one the player used.
// `HandleBoostUsedEvent` takes it next to the booster's source.
enum class BoostUseEventType { Use, TutorialGranted };

/// What the app calls to report something: an object for each feature, and an operation for each remaining event.
/// A `name` is the name of the event, such as "open" or "close". An empty `videoAvailable` is left out of it.
class IAnalyticsHelper {
public:
    virtual ~IAnalyticsHelper() = default;

    // The builder holds one event at a time, and its `Init` drops an unsent one. Finish a chain
    // with `Send` before starting the next, and do not call anything in between that may build an
    // event of its own.
    virtual IAgregateEventBuilder& EventBuilder() = 0;

    // The accessors return references, so the caller owns nothing and has no null to test for.
    virtual IAdsAnalytics& Ads() = 0;
    virtual IAssetUpdateAnalytics& AssetUpdate() = 0;
    virtual ICommunicationPopupAnalytics& CommunicationPopupHelper() = 0;
    virtual IFirstLevelLoadingAnalytics& FirstLevelLoadingAnalytics() = 0;
    virtual IGameAnalytics& Game() = 0;
    virtual IGameHudAnalytics& GameHud() = 0;
    virtual IGDPRAnalytics& Gdpr() = 0;
    virtual IKestrelRageAnalytics& KestrelRage() = 0;
    virtual ILevelEndPopupAnalytics& LevelEndPopup() = 0;
    virtual IPurchaseSourceHelper& PurchaseSource() = 0;
    // This and the next accessor share one interface template and differ in the product type, so a
    // pack cannot be reported through the offers' object by mistake.
    virtual IPurchaseAnalytics<ExchangePack>& ExchangePackPurchase() = 0;
    virtual IPurchaseAnalytics<PromoOffer>& PromoOfferPurchase() = 0;
    virtual IOfferWatchAnalytics& OfferWatch() = 0;
    virtual ISpinAnalytics& Spin() = 0;
    virtual ISubScreensAnalytics& SubScreens() = 0;
    virtual ITempEventsAnalytics& TempEvents() = 0;
    virtual ITimeMeasureAnalytics& TimeMeasure() = 0;
    virtual ITutorialAnalytics& Tutorial() = 0;
    virtual IWinStreakAnalytics& WinStreak() = 0;

    /// -1 for a reward that is no item.
    virtual int GetItemId(RewardType type) const = 0;

    // --- Before and after a level

    virtual void StartLevelWindowEvent(std::string_view name, const LevelStartEventData& data) = 0;
    // Takes the same data as `StartLevelWindowEvent`; which of the two is called tells a retry
    // from a first attempt.
    virtual void RetryWindowEvent(std::string_view name, const LevelStartEventData& data) = 0;
    virtual void NextLevelSummaryScreenWon() = 0;
    virtual void CloseSummaryScreenWon() = 0;
    virtual void CloseSummaryScreenLose() = 0;
    // `OptionsMapEvent` is the counterpart for the map. The place is not an argument, so it
    // follows from the choice of call.
    virtual void OptionsGameplayEvent(std::string_view name) = 0;

    // --- Out of moves. `noMovesType` is the view's name; `progressToLose` is the progress event's stake, or 0.

    virtual void NoMovesWindowEvent(std::string_view name, std::string_view noMovesType, int packCost,
                                    int progressToLose) = 0;
    // Takes neither the view's name nor the stake, unlike `NoMovesWindowEvent`.
    virtual void CloseNoMovesWindow() = 0;
    virtual void OfferSelectedNoMovesWindow(std::string_view offer) = 0;
    virtual void PackBought(const ContinuesPack& pack) = 0;
    // Carries more than `PackBought`: the pack's index, the view in which it was bought and the
    // stake at that moment.
    virtual void ContinuesPackBought(const ContinuesPack& pack, int packIndex, std::string_view noMovesType,
                                     int progressToLose) = 0;
    // The attempt and the success are separate calls, so an attempt that is not followed by a
    // success can be told apart. Pass both the same view, stake and offer, or the two cannot be
    // matched.
    virtual void RescuePackPurchaseAttempt(std::string_view noMovesType, int progressToLose,
                                           const PromoOffer& offer) = 0;
    // Takes the rewards as well, which the attempt does not.
    virtual void RescuePackPurchaseSuccess(std::string_view noMovesType, int progressToLose,
                                           const std::vector<Reward>& rewards, const PromoOffer& offer) = 0;

    // --- Boosters

    virtual void BoostPopupEvent(std::string_view name, BoostType boostType) = 0;
    // `cost` and `quantity` are both plain integers, so the compiler does not notice if they are
    // swapped.
    virtual void BoostPopupBuyEvent(BoostType boostType, int cost, int quantity) = 0;
    virtual void BoostUnlockEvent(BoostType boostType) = 0;
    virtual void HandleBoostUsedEvent(BoostUseEventType eventType, BoostSource source, BoostType boostType,
                                      int quantity, std::string_view boardRules) = 0;

    // --- Lives and other items

    virtual void Refill(int lifesRefilled) = 0;
    virtual void LivesGainedFromFriend(int lives) = 0;
    virtual void LifesFromRquest(int count) = 0;
    // One operation serves both answers, and `name` tells which one the player gave.
    virtual void SendOrDeclineLivesToFriends(std::string_view name, int lives) = 0;
    virtual void StartRequestSession(int requests) = 0;
    virtual void AddLifePopupOpen() = 0;
    virtual void AddLifePopupClose() = 0;
    virtual void AddLifePopupFBFail() = 0;
    virtual void AddLifeFbLogin() = 0;
    // `videoAvailable` has three states: `true` and `false` are answers to report, and
    // `std::nullopt` says that there is no answer. Do not pass `false` to mean unknown.
    virtual void PurchaseLifeInNoMoreLifeWindow(int amount, int refillCost, std::optional<bool> videoAvailable) = 0;
    virtual void NoMoreLifesWindowFBFail(std::optional<bool> videoAvailable) = 0;
    /// Only unlimited lives make an event. Call these after granting them.
    virtual void AddItem(RewardType type, std::string_view place, std::string_view source) = 0;
    // The list form of `AddItem`, with one place and one source for the whole list. Rewards from
    // different sources need separate calls.
    virtual void AddItems(const std::vector<Reward>& rewards, std::string_view place, std::string_view source) = 0;

    // --- The map and the menu

    virtual void MapButtonClicked(int level) = 0;
    virtual void MapChestClicked() = 0;
    virtual void MapRewardsClicked(const std::vector<Reward>& rewards) = 0;
    virtual void OptionsMapEvent(std::string_view name) = 0;
    virtual void NewLevelsInfoPopup(std::string_view name) = 0;
    virtual void NewLevelsUpdateClouds(std::string_view name) = 0;
    virtual void ReviewEvent(std::string_view name, RatePopupType type) = 0;
    virtual void ChurnReturnPopup(std::string_view name) = 0;
    // Separate from `ChurnReturnPopup`, so showing the popup and granting its prize are reported
    // independently.
    virtual void ChurnReturnPrizeGranted(const std::vector<Reward>& rewards) = 0;

    // --- Unlocks and tutorials

    virtual void DisplayPopupToUnlockClicked(std::string_view popup, bool onMap) = 0;
    virtual void FeatureUnlocked(std::string_view feature) = 0;
    virtual void FirstTutorialStepDisplay(int step) = 0;
    // Takes the whole game, whereas `ShowBoostTutorial` is given just the target and the booster.
    virtual void ShowTargetTutorial(const IGame& game) = 0;
    virtual void ShowAmbulanceTutorial() = 0;
    virtual void ShowBoostTutorial(TargetType target, BoostType boostType) = 0;

    // --- The shop

    virtual void ShowShop(std::string_view nameOfWindow) = 0;
    /// Without an area, the event's is the current sub-screen.
    virtual void ShopWindowEvent(std::string_view name) = 0;
    // `st1` is the event's area, as in `IAgregateEventBuilder::ST1`. Use this form when the
    // current sub-screen is not the area to report.
    virtual void ShopWindowEvent(std::string_view name, std::string_view st1) = 0;
    virtual void ShopSaleBonusEvent(const ExchangePack& pack) = 0;
    virtual void SpecialOffer(std::string_view name, std::string_view source, const PromoOffer& product) = 0;
    virtual void MultiplyCoinsEvent(std::string_view name) = 0;

    // --- Accounts and friends

    virtual void FBLoginButtonClicked(std::string_view popup, std::optional<bool> videoAvailable) = 0;
    // Give all three arguments. With two string literals, the call compiles as the shorter
    // overload: the second literal is a pointer, converts to `bool`, and arrives as
    // `videoAvailable` = `true`, while the first is taken as the popup.
    virtual void FBLoginButtonClicked(std::string_view where, std::string_view popup,
                                      std::optional<bool> videoAvailable) = 0;
    virtual void FBLoginPopup(std::string_view name, OpenActionType openType) = 0;
    virtual void FBLoginReward(const std::vector<Reward>& rewards) = 0;
    // `livesAsked` is a number of lives and not of friends.
    virtual void FBRequestFriendsForLives(int livesAsked, std::string_view popup,
                                          std::optional<bool> videoAvailable) = 0;
    virtual void FBFriendInvitationFromOptions(std::string_view popup, std::optional<bool> videoAvailable) = 0;
    virtual void FailFacebookLoginInMessageWindowFromMap() = 0;
    // Call it for a failed sign-in as well, with `false`; the outcome is the argument and not the
    // fact of the call.
    virtual void SendIfSIWAWasSuccessful(bool wasSuccessful) = 0;
    // `st1` and `st3` are the builder's area and detail. There is no parameter for the screen,
    // which is `ST2` there. The event's name comes last here, while in most operations it comes
    // first.
    virtual void SendAccountDeletionEvent(std::string_view st1, std::string_view st3, std::string_view name) = 0;

    // --- The app

    /// In the first session, also reports the installation.
    virtual void Launch() = 0;
    virtual void GameStartInSession() = 0;
    virtual void FocusChange(std::string_view focusState, std::string_view place) = 0;
    // `isMandatory` tells an update that the player must take from one that can be put off.
    virtual void ForceUpdatePopupDisplay(bool isMandatory) = 0;
    virtual void ForceUpdateButtonClicked(std::string_view buttonName) = 0;
    virtual void UpdateRewardPopupDisplay() = 0;
    virtual void UpdateRewardPopupClose() = 0;
    // Separate from displaying and closing the popup, so the reward is reported by its own call.
    virtual void UpdateRewardGiven() = 0;
    // The in-game question and the system's own dialog have three operations each: displayed,
    // granted and postponed. Consent to the first is not consent to the second, so report the two
    // steps separately.
    virtual void IngamePermissionDisplayed() = 0;
    virtual void IngamePermissionGranted() = 0;
    virtual void IngamePermissionPostponed() = 0;
    virtual void SystemPermissionDisplayed() = 0;
    virtual void SystemPermissionGranted() = 0;
    virtual void SystemPermissionPostponed() = 0;
    // Takes the name of the sprite that could not be obtained, so that the event identifies it.
    virtual void SendEventOnGetSpriteFail(std::string_view spriteName) = 0;
};

}  // namespace Vantor
