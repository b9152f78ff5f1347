/*
 * Keeps every installed settings document for the life of the service and answers from the last
 * one. The services it needs are made later, so the constructor takes slots for them, and they are
 * looked up when a getter or Replace needs them. Replace has to run before content is read, and
 * ContentSet tells whether it has.
 */
#pragma once

#include <deque>

#include "app/common/contracts/service_slots.h"
#include "app/state/contracts/i_settings_service.h"

namespace Vantor {

class IGameStateService;
class IPayerStatsService;
class ITranslationService;

class SettingsService final : public ISettingsService {
public:
    /// All made after the settings. A test's container may have no translations.
    struct Peers {
        explicit Peers(const ServiceSlots& slots) : state(slots), payer(slots), translations(slots) {}

        // Used without a presence check, like the payer service, so both must exist before the
        // price list is asked for.
        Late<IGameStateService> state;
        Late<IPayerStatsService> payer;
        // Looked up with a null check in Replace, which then skips the hand-over of the texts.
        Late<ITranslationService> translations;
    };

    explicit SettingsService(Peers peers) : peers_(peers) {}

    Event<>& OnSettingsSet() override { return onSettingsSet_; }
    // Documents are never removed, so once true this stays true.
    bool ContentSet() const override { return !documents_.empty(); }
    // Hands out the shared document for writing too, even from a const service. A change to its
    // points, targets or blockers is not seen by GetScores, GetTargets and GetBlockers, which
    // return the copies made in Replace.
    Settings& Content() const override { return *Current().content; }
    void Replace(std::shared_ptr<Settings> value) override;
    Caches& Cache() override { return cache_; }

    const Parameters& GetParameters() const override;
    const Gatekeeper& GetGatekeeper() const override;

    const std::vector<Score>& GetScores() const override { return Current().scores; }
    const std::vector<Target>& GetTargets() const override { return Current().targets; }
    const std::vector<Blocker>& GetBlockers() const override { return Current().blockers; }
    const Target* FindTarget(int id) const override;
    bool IsTargetIdOfType(int targetId, const std::vector<TargetType>& types) const override;
    std::shared_ptr<TutorialPopupData> GetPopupTutorial(int boardId) const override;
    std::shared_ptr<BoostPack> GetBoostPack(int id) const override;
    std::shared_ptr<BoostPack> GetBoostPack(BoostType type) const override;
    int GetContinuesPackIndex(int index) const override;
    // Null when no row has the limited position, as with an empty table.
    std::shared_ptr<ContinuesPack> GetContinuesPack(int index) const override;
    std::shared_ptr<ExtendedContinuesPack> GetExtendedContinuesPack(int index) const override;

    std::vector<Reward> GetChurnReturnRewards() const override;
    std::vector<Reward> GetFBLoginRewards() const override;
    int GetRewardCount(const RewardPack& pack, RewardType type) const override;
    Rows<ContestRewards> GetContestRewards(const TimedContestEvent& contest) const override;

    Rows<PricelistProduct> GetPricelistProducts() const override;
    std::shared_ptr<PromoOffer> GetPromoOffer(int id) const override;
    // The first match when an offer has several calendars, null when it has none.
    std::shared_ptr<PromoCalendar> GetPromoCalendar(const PromoOffer& offer) const override;
    Rows<PromoCalendar> GetPromoCalendars(const PromoOffer& offer) const override;
    Rows<Ads> GetAds(Placement type) const override;
    std::shared_ptr<AdsInterstitial> GetInterstitialAd(const std::function<bool(Placement)>& match) const override;

    std::shared_ptr<CommunicationModel> GetCommunicationModel(int popupId) const override;
    std::shared_ptr<SplashScreenModel> GetSplashScreen(int id) const override;
    Rows<EventCalendar> GetEventCalendars(const std::function<bool(const EventCalendar&)>& match) const override;

private:
    /// A document, with its rule tables in the form that the rules read.
    struct Document {
        // Shared with the caller of Replace, who may still hold the same object.
        std::shared_ptr<Settings> content;
        // These three are filled once, in Replace, in this order. Reordering the fields means
        // changing the initialiser there.
        std::vector<Score> scores;
        std::vector<Target> targets;
        std::vector<Blocker> blockers;
    };

    // Throws std::logic_error while there is no document, and so do Content and the getters built
    // on it.
    const Document& Current() const;

    Peers peers_;
    /// The last one is installed. A run sees few, and a game in progress may still refer to an earlier one.
    std::deque<Document> documents_;
    Caches cache_;
    Event<> onSettingsSet_;
};

}  // namespace Vantor
