/*
 * Reports the player to the push client in two forms: tags, which describe the present state, and
 * outcomes, which mark events. The client is started in the OneSignalService constructor, but tags
 * and outcomes wait for the first completed load, when OnFirstLoad sends the start tags,
 * subscribes to changes and starts OutcomeSender. Both forms leave through one OneSignalWrapper,
 * which the service owns and OutcomeSender borrows. Opened notifications come the other way, and
 * OnOpened passes on the deep link that one names.
 */
#include "app/social/push_service.h"

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/foundation/entrance_register_action_service.h"
#include "app/foundation/time_service.h"
#include "app/framework/z_framework.h"
#include "app/game/contracts/i_game.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_progressed_live_op.h"
#include "app/play/contracts/i_boost_service.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/play/contracts/i_fuel_service.h"
#include "app/play/contracts/i_level_service.h"
#include "app/play/contracts/i_life_service.h"
#include "app/play/contracts/i_play_manager.h"
#include "app/play/contracts/i_play_service.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/shop/contracts/i_payer_stats_service.h"
#include "app/shop/contracts/i_purchase_service.h"
#include "app/shop/contracts/i_spin_service.h"
#include "app/startup/contracts/i_ab_test_service.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/model/game_state.h"
#include "shared/enum_names.h"

namespace Vantor {

namespace {

constexpr std::string_view kUniqueSuffix = "_UQ";
constexpr std::int64_t kMillisecondsPerSecond = 1000;

struct LevelOutcomes {
    GameType type;
    std::string_view start;
    std::string_view win;
};

// The grand prix has no entry: its levels send no level outcome.
constexpr LevelOutcomes kLevelOutcomes[] = {
    {GameType::RegularGame, "LevelStart", "LevelWin"},
    {GameType::RewardRush, "EventRR_LevelStart", "EventRR_LevelWin"},
    {GameType::TropicalAdventure, "EventTA_LevelStart", "EventTA_LevelWin"},
    {GameType::RewardRushExtended, "EventERR_LevelStart", "EventERR_LevelWin"},
    {GameType::None, "", ""},
    {GameType::Editor, "", ""},
    {GameType::EndlessLevels, "", ""},
};

// A null result means that the kind of game has no entry; LevelStart and LevelWin turn it into
// nullopt, which OutcomeSender::Send skips.
const LevelOutcomes* OutcomesOf(GameType type) {
    for (const LevelOutcomes& entry : kLevelOutcomes) {
        if (entry.type == type) return &entry;
    }
    return nullptr;
}

// Pairs a booster with the tag it is reported under. The tag names differ from the enumerators
// (JOKER goes out as "RewindBoost"), so they cannot be derived from the type, and a booster
// without an entry here is not reported.
struct BoostTag {
    BoostType type;
    const char* name;
};

constexpr BoostTag kBoostTags[] = {
    {BoostType::CLOWN, "CleanBoost"},
    {BoostType::POLICE, "PoliceBoost"},
    {BoostType::JOKER, "RewindBoost"},
    {BoostType::TOWTRUCK, "SprayerBoost"},
};

}  // namespace

std::optional<std::string_view> Outcomes::LevelStart(GameType type) {
    const LevelOutcomes* entry = OutcomesOf(type);
    return entry != nullptr ? std::optional(entry->start) : std::nullopt;
}

std::optional<std::string_view> Outcomes::LevelWin(GameType type) {
    const LevelOutcomes* entry = OutcomesOf(type);
    return entry != nullptr ? std::optional(entry->win) : std::nullopt;
}

// Only the key is read, not its value. The check for empty data has to come first, since begin()
// of an empty container must not be dereferenced.
std::optional<DeepLink> DeepLinkOf(const PushNotification& notification) {
    if (notification.data.empty()) return std::nullopt;
    return ParseEnum<DeepLink>(notification.data.begin()->first);
}

// Keeps a reference to the framework's client, which therefore has to outlive the wrapper.
OneSignalWrapper::OneSignalWrapper(ZFramework& framework) : client_(framework.PushNotifications()) {}

void OneSignalWrapper::Init(LifetimeRef lifetime, const std::string& id, Handler onWillShow, Handler onOpened) {
    client_.Init(std::move(lifetime), id, std::move(onWillShow), std::move(onOpened));
}

void OneSignalWrapper::SendTag(const std::string& name, const std::string& value) {
    client_.SendTag(name, value);
}

void OneSignalWrapper::SendOutcome(const std::string& name, std::optional<float> value) {
    client_.SendOutcome(name, value);
}

// The suffix keeps the two counts apart: "LevelWin" goes out here as "LevelWin_UQ", beside the
// plain "LevelWin" from SendOutcome.
void OneSignalWrapper::SendUniqueOutcome(const std::string& name) {
    client_.SendUniqueOutcome(name + std::string(kUniqueSuffix));
}

void OneSignalWrapper::PromptForNotifications(LifetimeRef lifetime, std::function<void(bool)> onAnswer) {
    client_.PromptForNotifications(std::move(lifetime), std::move(onAnswer));
}

// The payer status is sent once, from what is known at this moment; a purchase later in the run
// sends its own outcome but not the status again. Call this once per lifetime, as another call
// would add a second set of subscriptions and double the outcomes.
void OutcomeSender::Start(LifetimeRef lifetime) {
    Send(payer_.IsPayer() ? Outcomes::kPayer : Outcomes::kNonPayer, std::nullopt, false);
    purchase_.OnPurchaseCompleted().Subscribe(lifetime, [this](const PurchaseInfo& info) {
        Send(Outcomes::kPurchase, static_cast<float>(info.price.ToDouble()), true);
    });
    coins_.OnCoinsSpent().Subscribe(lifetime,
                                    [this](int cost) { Send(Outcomes::kCoinsSpent, static_cast<float>(cost), true); });
    play_.OnStart().Subscribe(lifetime,
                              [this](IGame& game) { Send(Outcomes::LevelStart(game.Type()), std::nullopt, true); });
    play_.OnGameSettle().Subscribe(lifetime, [this](GameResult result) {
        const IPlayManager* manager = play_.Manager();
        // The kind of game is read from the manager, so a win without one sends nothing.
        if (result != GameResult::Won || manager == nullptr) return;
        const GameType type = manager->GameType();
        // Wins have a unique form for the regular game only, whereas starts have one for each kind
        // that is sent: a RewardRush win sends just "EventRR_LevelWin", a regular win sends
        // "LevelWin" and "LevelWin_UQ".
        Send(Outcomes::LevelWin(type), std::nullopt, type == GameType::RegularGame);
    });
    spin_.OnSpin().Subscribe(lifetime, [this](SpinState state) {
        // Goes past Send on purpose of form: the free spin has only the unique outcome,
        // "SpinFree_UQ", and no plain one.
        if (state == SpinState::Free) wrapper_.SendUniqueOutcome(std::string(Outcomes::kSpinFree));
    });
}

void OutcomeSender::Send(std::optional<std::string_view> name, std::optional<float> value, bool unique) {
    if (!name) return;
    const std::string outcome(*name);
    wrapper_.SendOutcome(outcome, value);
    if (unique) wrapper_.SendUniqueOutcome(outcome);
}

// outcomes_ is built from *wrapper_, so wrapper_ has to stay declared before it in the class,
// because members are initialised in that order. Peers holds references, so the struct passed in
// may be temporary, but the services behind it have to outlive this object.
OneSignalService::OneSignalService(const std::string& appId, const Peers& peers,
                                   std::unique_ptr<OneSignalWrapper> wrapper)
    : peers_(peers),
      wrapper_(std::move(wrapper)),
      outcomes_(peers.payer, peers.purchase, peers.coins, peers.play, peers.spin, *wrapper_) {
    wrapper_->Init(
        lifetime_, appId, [](const PushNotification&) {},
        [this](const PushNotification& notification) { OnOpened(notification); });
    // Once limits this to the first completion; a later one would otherwise subscribe everything
    // again and send each change twice.
    loaded_ = peers_.update.OnComplete().Once(lifetime_, [this] { OnFirstLoad(); });
}

void OneSignalService::OnFirstLoad() {
    SendStartTags();
    Subscribe();
    outcomes_.Start(lifetime_);
}

// Gives the client a full starting picture, since the subscriptions report only later changes.
// "LastPurchase" is absent because it is sent at a purchase.
void OneSignalService::SendStartTags() {
    const GameState& state = peers_.state.GameState();
    Tag("Level", state.playerProgress.Level());
    Tag("Coin", state.stats.coins);
    Tag("Life", state.stats.lifes);
    for (const BoostTag& boost : kBoostTags) SendBoost(boost.type);
    SendFreeSpin();
    wrapper_->SendTag("PlayerId", peers_.analytics.VdaUserId());
    Tag("TestId", peers_.abTest.TestId());
    Tag("Energy", state.stats.fuels);
    ILiveOpsService& liveOps = peers_.liveOps;
    Tag("TA_Level", liveOps.TropicalAdventure().Level());
    Tag("ERR_Level", liveOps.RewardRushExtended().Level());
    Tag("RR_Level", liveOps.RewardRush().Level());
}

void OneSignalService::Subscribe() {
    peers_.levels.OnLevelChanged().Subscribe(lifetime_, [this](int level) { Tag("Level", level); });
    peers_.coins.OnCoinsChanged().Subscribe(lifetime_, [this](int coins) { Tag("Coin", coins); });
    peers_.lives.OnLifesChanged().Subscribe(lifetime_, [this](int lifes) { Tag("Life", lifes); });
    peers_.boosts.OnBoostChanged().Subscribe(lifetime_, [this](BoostType type, int) { SendBoost(type); });
    peers_.spin.OnSpin().Subscribe(lifetime_, [this](SpinState state) {
        // These two kinds of spin send the tag again; the others leave it as it was.
        if (state == SpinState::Free || state == SpinState::Ads) SendFreeSpin();
    });
    peers_.abTest.OnTestIdSet().Subscribe(lifetime_, [this](int id) { Tag("TestId", id); });
    peers_.fuel.OnFuelsChanged().Subscribe(lifetime_, [this](int fuels) { Tag("Energy", fuels); });
    ILiveOpsService& liveOps = peers_.liveOps;
    // The inner callback outlives this call, so it holds its own copy of the tag. The live op is
    // held by reference and has to outlive the subscription. The number in the event is ignored,
    // and the level is read afresh from the live op.
    const auto follow = [this](auto& liveOp, std::string tag) {
        liveOp.ProgressProvider().OnProgressChanged().Subscribe(
            lifetime_, [this, &liveOp, tag](int) { Tag(tag, liveOp.Level()); });
    };
    follow(liveOps.TropicalAdventure(), "TA_Level");
    follow(liveOps.RewardRushExtended(), "ERR_Level");
    follow(liveOps.RewardRush(), "RR_Level");
    peers_.purchase.OnPurchaseCompleted().Subscribe(
        lifetime_, [this](const PurchaseInfo&) { Tag("LastPurchase", peers_.time.Time()); });
}

// Only an unlocked booster has a tag, whose value is the saved count.
void OneSignalService::SendBoost(BoostType type) {
    // A booster that is locked at the start gets its tag at the first change of its count after it
    // is unlocked.
    for (const BoostTag& boost : kBoostTags) {
        if (boost.type != type || !peers_.boosts.IsUnlocked(type)) continue;
        Tag(boost.name, peers_.state.GameState().boosts.GetBoostCount(type));
    }
}

// The moment, in Unix seconds, when the spin's video is there again; -1 without one.
void OneSignalService::SendFreeSpin() {
    const IAdsService& ads = peers_.ads;
    if (!ads.Exists(Placement::Spin)) return Tag("FreeSpin", -1);
    // The sum is in milliseconds and the division drops the fraction: a time of 1,000,000 with
    // 90,500 left gives 1,090,500, sent as 1090. As a fixed moment and not a countdown, the tag
    // needs no refresh while time passes.
    Tag("FreeSpin", (peers_.time.Time() + ads.TimeToRefill(Placement::Spin)) / kMillisecondsPerSecond);
}

void OneSignalService::OnOpened(const PushNotification& notification) {
    // Set for any opened notification, with or without a deep link; one without a link leaves the
    // current deep link untouched.
    openedByNotification_ = true;
    if (const auto link = DeepLinkOf(notification)) peers_.entrance.SetCurrentDeepLink(*link);
}

}  // namespace Vantor
