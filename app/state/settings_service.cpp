/*
 * Installs content settings and answers look-ups in the newest document. Replace appends a
 * document with its rule tables copied into plain vectors, hands the texts to the translations and
 * then tells the listeners. The table look-ups go through Current, which throws until a first
 * document is installed. Some answers also depend on the player, and for these the game state and
 * payer services are asked at the time of the call.
 */
#include "app/state/settings_service.h"

#include "app/shop/contracts/i_payer_stats_service.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "shared/list.h"

namespace Vantor {

namespace {

template <class Row, class Predicate>
Rows<Row> FindRows(const Table<Row>& table, Predicate match) {
    return List::FindAll(RowsOf(table), [&](const auto& row) { return match(*row); });
}

template <class Row>
std::shared_ptr<Row> FirstOf(const Rows<Row>& rows) {
    return rows.empty() ? nullptr : rows.front();
}

template <class Row>
const Row& FirstOrDefault(const Table<Row>& table) {
    // Static, so that the returned reference outlives the call when the table has no rows.
    static const Row kDefault;
    return RowsOf(table).empty() ? kDefault : *table->front();
}

template <class Row>
std::vector<Row> ForTheRules(const Table<KestrelRow<Row>>& table) {
    // Copies by value: a later change to a row of the document does not reach the vector that the
    // rules read.
    std::vector<Row> rows;
    for (const auto& row : RowsOf(table)) rows.push_back(*row);
    return rows;
}

}  // namespace

void SettingsService::Replace(std::shared_ptr<Settings> value) {
    // Checked before anything is touched, so a null leaves the installed document in place.
    if (!value) throw std::invalid_argument("There are no settings to install");
    // Appending to a deque does not move its other elements, so references into earlier documents
    // stay valid. The braces fill Document by position: points, targets, blockers.
    documents_.push_back({value, ForTheRules(value->points), ForTheRules(value->targets), ForTheRules(value->blocker)});
    if (auto* translations = peers_.translations.Find()) {
        translations->AddRemoteTranslations(RowsOf(value->localizations));
    }
    // Must follow the hand-over above, which reads these rows. The document keeps no texts from
    // here on, even when there was no translation service to take them.
    value->localizations.reset();
    // Comes last, so that a listener that reads the settings already gets the new document and its
    // translations.
    onSettingsSet_.Invoke();
}

const SettingsService::Document& SettingsService::Current() const {
    if (documents_.empty()) throw std::logic_error("The content settings have not been installed");
    return documents_.back();
}

const Parameters& SettingsService::GetParameters() const {
    return FirstOrDefault(Content().parameters);
}

const Gatekeeper& SettingsService::GetGatekeeper() const {
    return FirstOrDefault(Content().gatekeeper);
}

const Target* SettingsService::FindTarget(int id) const {
    // The pointer leads into the current document's own vector. It survives a later Replace, but
    // then shows the older values.
    return List::Find(GetTargets(), [id](const Target& target) { return target.id == id; });
}

bool SettingsService::IsTargetIdOfType(int targetId, const std::vector<TargetType>& types) const {
    const Target* target = FindTarget(targetId);
    // An unknown id is of no type, whatever the list holds.
    return target != nullptr && List::Contains(types, target->type);
}

std::shared_ptr<TutorialPopupData> SettingsService::GetPopupTutorial(int boardId) const {
    return FindRow(Content().tutorialPopup, [&](const auto& popup) { return popup.board == boardId; });
}

std::shared_ptr<BoostPack> SettingsService::GetBoostPack(int id) const {
    return FindById(Content().boostPack, id);
}

std::shared_ptr<BoostPack> SettingsService::GetBoostPack(BoostType type) const {
    return FindRow(Content().boostPack, [&](const auto& pack) { return pack.type == type; });
}

int SettingsService::GetContinuesPackIndex(int index) const {
    // Indexes past the end stay on the last pack: with 4 packs, index 2 gives 2 and index 6 gives
    // 3. An empty table gives -1. Only the upper end is limited.
    return std::min(index, static_cast<int>(RowsOf(Content().continuesPack).size()) - 1);
}

std::shared_ptr<ContinuesPack> SettingsService::GetContinuesPack(int index) const {
    const int position = GetContinuesPackIndex(index);
    // The limited index is compared with the position column rather than used as a row number, so
    // the order of the rows does not matter, but the positions have to count up from 0.
    return FindRow(Content().continuesPack, [&](const auto& pack) { return pack.position == position; });
}

std::shared_ptr<ExtendedContinuesPack> SettingsService::GetExtendedContinuesPack(int index) const {
    const auto pack = GetContinuesPack(index);
    // A new object on each call, built from the table's row.
    return pack ? std::make_shared<ExtendedContinuesPack>(*pack) : nullptr;
}

std::vector<Reward> SettingsService::GetChurnReturnRewards() const {
    return MakeRewards(GetParameters().churnRewardTypes, GetParameters().churnRewardQuantities);
}

std::vector<Reward> SettingsService::GetFBLoginRewards() const {
    return {Reward::Of(RewardType::COIN, GetParameters().fbLoginCoins)};
}

int SettingsService::GetRewardCount(const RewardPack& pack, RewardType type) const {
    for (const Reward& reward : pack.PackRewards()) {
        // The first reward of the type decides. In a pack with 50 and then 20 of it, the answer is
        // 50, not 70.
        if (reward.Type() == type) return reward.quantity;
    }
    return 0;
}

Rows<ContestRewards> SettingsService::GetContestRewards(const TimedContestEvent& contest) const {
    return contest.Children(Content().contestRewards);
}

Rows<PricelistProduct> SettingsService::GetPricelistProducts() const {
    const int level = peers_.state->Level();
    return FindRows(Content().shopPacks, [&](const PricelistProduct& product) {
        // Both level bounds are inclusive: a product for levels 5 to 10 is listed at 5 and at 10,
        // but not at 11.
        return peers_.payer->PlayerMatchPayerType(product.target) && product.minLevel <= level &&
               level <= product.maxLevel;
    });
}

std::shared_ptr<PromoOffer> SettingsService::GetPromoOffer(int id) const {
    return FindById(Content().promoOffer, id);
}

std::shared_ptr<PromoCalendar> SettingsService::GetPromoCalendar(const PromoOffer& offer) const {
    return FirstOf(GetPromoCalendars(offer));
}

Rows<PromoCalendar> SettingsService::GetPromoCalendars(const PromoOffer& offer) const {
    // Other types of offer get an empty list even if a calendar row carries their id.
    if (offer.type != PromoType::Default) return {};
    return FindRows(Content().promoCalendar, [&](const auto& calendar) { return calendar.promoOfferId == offer.id; });
}

Rows<Ads> SettingsService::GetAds(Placement type) const {
    return FindRows(Content().ads, [&](const auto& ads) { return ads.active && ads.type == type; });
}

std::shared_ptr<AdsInterstitial> SettingsService::GetInterstitialAd(const std::function<bool(Placement)>& match) const {
    const IGameStateService& state = *peers_.state;
    // The state is asked for only once it exists. Until then nothing is known to disable the ads,
    // and the table alone decides.
    if (state.HasGameState() && state.GameState().forceDisableAds) return nullptr;
    return FindRow(Content().adsInterstitial, [&](const auto& ads) { return ads.active && match(ads.type); });
}

std::shared_ptr<CommunicationModel> SettingsService::GetCommunicationModel(int popupId) const {
    return FindById(Content().communicationPopups, popupId);
}

std::shared_ptr<SplashScreenModel> SettingsService::GetSplashScreen(int id) const {
    return FindById(Content().splashScreen, id);
}

Rows<EventCalendar> SettingsService::GetEventCalendars(const std::function<bool(const EventCalendar&)>& match) const {
    return FindRows(Content().eventCalendar, match);
}

}  // namespace Vantor
