#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/content/model/settings.h"
#include "gameplay/board/i_gameplay_content_settings.h"

namespace Vantor {

/// Holds the content document and answers the look-ups into it. A look-up gives the first row that matches, or null,
/// and throws before the first document. What it gives stays valid, though stale, after the next one.
/// A row expands its own rewards: see `RewardPack`.
class ISettingsService : public IGameplayContentSettings {
public:
    /// Where start-up keeps fresh documents until it merges them.
    struct Caches {
        std::shared_ptr<Settings> spreadsheetSettings;
        std::shared_ptr<Settings> kestrelRageSettings;
    };

    virtual Event<>& OnSettingsSet() = 0;
    virtual bool ContentSet() const = 0;
    virtual Settings& Content() const = 0;
    /// Installs a document. Its texts move on to the translation service.
    virtual void Replace(std::shared_ptr<Settings> value) = 0;
    virtual Caches& Cache() = 0;

    /// Both have the default values when the document has no such row.
    virtual const Parameters& GetParameters() const = 0;
    virtual const Gatekeeper& GetGatekeeper() const = 0;

    // Whole tables; an absent one is empty.
    const Rows<SpinReward>& GetRewards() const { return RowsOf(Content().dailySpin); }
    const Rows<Boost>& GetBoosts() const { return RowsOf(Content().boosts); }
    const Rows<Episode>& GetEpisodes() const { return RowsOf(Content().episodes); }
    const Rows<FTUEModel>& GetFTUEModels() const { return RowsOf(Content().ftue); }

    // Levels.
    virtual bool IsTargetIdOfType(int targetId, const std::vector<TargetType>& types) const = 0;
    virtual std::shared_ptr<TutorialPopupData> GetPopupTutorial(int boardId) const = 0;
    virtual std::shared_ptr<BoostPack> GetBoostPack(int id) const = 0;
    virtual std::shared_ptr<BoostPack> GetBoostPack(BoostType type) const = 0;
    /// `index` counts the continues already bought; the last pack repeats.
    virtual int GetContinuesPackIndex(int index) const = 0;
    virtual std::shared_ptr<ContinuesPack> GetContinuesPack(int index) const = 0;
    virtual std::shared_ptr<ExtendedContinuesPack> GetExtendedContinuesPack(int index) const = 0;

    // Rewards.
    virtual std::vector<Reward> GetChurnReturnRewards() const = 0;
    virtual std::vector<Reward> GetFBLoginRewards() const = 0;
    /// The quantity of the pack's first reward of that type, or 0.
    virtual int GetRewardCount(const RewardPack& pack, RewardType type) const = 0;
    /// With null for a prize that the document lacks.
    virtual Rows<ContestRewards> GetContestRewards(const TimedContestEvent& contest) const = 0;

    // The shop and ads. Only an offer of the default type has a calendar.
    virtual Rows<PricelistProduct> GetPricelistProducts() const = 0;  ///< those that suit the player
    virtual std::shared_ptr<PromoOffer> GetPromoOffer(int id) const = 0;
    virtual std::shared_ptr<PromoCalendar> GetPromoCalendar(const PromoOffer& offer) const = 0;
    virtual Rows<PromoCalendar> GetPromoCalendars(const PromoOffer& offer) const = 0;
    virtual Rows<Ads> GetAds(Placement type) const = 0;  ///< the active ones
    /// Null also for a player whose ads are switched off.
    virtual std::shared_ptr<AdsInterstitial> GetInterstitialAd(const std::function<bool(Placement)>& match) const = 0;

    // Schedules.
    virtual std::shared_ptr<CommunicationModel> GetCommunicationModel(int popupId) const = 0;
    virtual std::shared_ptr<SplashScreenModel> GetSplashScreen(int id) const = 0;
    virtual Rows<EventCalendar> GetEventCalendars(const std::function<bool(const EventCalendar&)>& match) const = 0;
};

}  // namespace Vantor
