/*
 * Carries a player from a popup about lost moves to whatever follows: paying coins, a free
 * continue, a video's moves, the shop or giving up. A popup asks for a pack and checks CanBuy,
 * then Buy grants the rewards, takes the coins and runs the continue callback. Detours to the shop
 * or the connection popup capture a copy of the whole offer and end in ShowAgain, which asks for
 * the popup anew with the same game and callbacks.
 */
#include "app/play/views/losing/continue_offer.h"

#include <fmt/format.h>

#include "app/assets/audio_service.h"
#include "app/common/model/enum_caster.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/play/contracts/i_reward_service.h"
#include "app/play/contracts/play_view_services.h"
#include "app/play/views/losing/choice.h"
#include "app/social/contracts/i_car_facebook_service.h"
#include "app/ui/contracts/i_common_popups.h"
#include "gameplay/phases/spawn.h"
#include "gameplay/rules/i_played_level.h"
#include "shared/log.h"

namespace Vantor {

namespace {

constexpr char kBoughtSound[] = "moves_yes";

}  // namespace

// The game must already be owned by a shared_ptr, since shared_from_this is what keeps it alive
// for copies of the offer that outlast the popup.
ContinueOffer::ContinueOffer(ICarViews& views, IGame& game, ContinueCallback onContinue, Callback onClose, Again again)
    : views_(views),
      game_(game.shared_from_this()),
      onContinue_(std::move(onContinue)),
      onClose_(std::move(onClose)),
      again_(again) {}

std::shared_ptr<const ContinuesPack> ContinueOffer::PlainPack(int index) const {
    const ISettingsService& settings = views_.ApplicationServices().SettingsService();
    if (auto pack = settings.GetContinuesPack(index)) return pack;
    Log::Error(fmt::format("The content has no ContinuesPack for continue {}", index));
    // If GetContinuesPackIndex gives 3, positions 2, 1 and 0 are tried in turn and the first one
    // present wins. A result of 0 skips the loop and leaves null.
    for (int position = settings.GetContinuesPackIndex(index) - 1; position >= 0; --position) {
        if (auto pack = settings.GetContinuesPack(position)) return pack;
    }
    return nullptr;
}

std::shared_ptr<const ExtendedContinuesPack> ContinueOffer::ExtendedPack(int index) const {
    const auto pack = PlainPack(index);
    return pack ? std::make_shared<ExtendedContinuesPack>(*pack) : nullptr;
}

bool ContinueOffer::CanBuy(const ContinuesPack* pack) const {
    return pack != nullptr && views_.Services<PlayViewServices>().Coins().HasCoins(pack->Cost());
}

// The pack's type at run time decides, so an ExtendedContinuesPack passed as a plain reference
// still yields its rewards.
std::vector<Reward> ContinueOffer::RewardsOf(const ContinuesPack& pack) const {
    const auto* const extended = dynamic_cast<const ExtendedContinuesPack*>(&pack);
    return extended != nullptr ? views_.Services<PlayViewServices>().RewardService().GetRewards(*extended)
                               : std::vector<Reward>();
}

bool ContinueOffer::StartsWithBonusCar(const ContinuesPack& pack) const {
    const std::vector<Reward> rewards = RewardsOf(pack);
    // The empty check has to stand before front(), which is undefined on an empty vector.
    return views_.ApplicationServices().SettingsService().GetGatekeeper().addMovesBoostGameplay && !rewards.empty() &&
           EnumCaster::GetBoostType(rewards.front().Type()) != BoostType::NONE;
}

// With PlayFirst the pack is still read after the continue callback has run, so the reference must
// stay valid for the whole call.
void ContinueOffer::Buy(const ContinuesPack& pack, const Callback& report, SaleOrder order) const {
    const IApplicationServices& services = views_.ApplicationServices();
    const PlayViewServices play = views_.Services<PlayViewServices>();
    const bool bonusCar = StartsWithBonusCar(pack);
    const auto playOnNow = [&] {
        onContinue_({game_, MoveSource::Paid, ParametersOf(views_).continuesMoves, bonusCar});
    };
    // The rewards go first in both orders, so that a bonus car is already with the color
    // controller when play resumes.
    Grant(pack);
    if (order == SaleOrder::PlayFirst) playOnNow();
    report();
    ICarFacebookService::AppEventParameters parameters;
    parameters["source"] = pack.name;
    play.FacebookService().LogAppEvent("fb_mobile_spent_credits", static_cast<float>(pack.Cost()), parameters);
    play.Coins().Consume(pack.Cost());
    if (order == SaleOrder::PlayAfterPaying) playOnNow();
    services.AudioService().Play(kBoughtSound);
}

void ContinueOffer::Grant(const ContinuesPack& pack) const {
    std::vector<Reward> rewards = RewardsOf(pack);
    if (StartsWithBonusCar(pack)) {
        const BoostType type = EnumCaster::GetBoostType(rewards.front().Type());
        game_->Controller().ColorController().AddBonusCar(type, BoostSource::ContinuesPack);
        AnalyticsOf(views_).Game().GameplayBonus(GameplayBonusType::add_moves, EnumName(type));
        // The bonus car has been delivered, so it must not be added as an item too: a boost
        // followed by two other rewards gives one car and two items.
        rewards.erase(rewards.begin());
    }
    if (rewards.empty()) return;
    views_.Services<PlayViewServices>().RewardService().AddItems(rewards);
    AnalyticsOf(views_).AddItems(rewards, "gameplay", "add_moves");
}

void ContinueOffer::ContinueForFree() const {
    // The source is Paid although no coins are checked or taken here.
    Continue(MoveSource::Paid, ParametersOf(views_).continuesMoves);
    views_.ApplicationServices().AudioService().Play(kBoughtSound);
}

void ContinueOffer::Continue(MoveSource source, int moves) const {
    onContinue_({game_, source, moves});
}

void ContinueOffer::ShowAgain() const {
    // Once the game's life has ended there is nothing to offer, so no popup opens and neither
    // callback runs.
    if (!game_->Life().Alive()) return;
    if (again_ == Again::Confirmation) {
        views_.Popups().LiveOps().ShowLossConfirmation(*game_, onContinue_, onClose_);
    } else {
        views_.Popups().Losing().ShowBuyContinuesPopup(*game_, onContinue_, onClose_);
    }
}

void ContinueOffer::AskToConnect() const {
    views_.Popups().Common().ShowConnect([*this] { ShowAgain(); });
}

void ContinueOffer::ShowPayments(Callback onCoinsBought, CoinShop shop) const {
    AnalyticsOf(views_).PurchaseSource().SetMoves(game_->History().PaidContinuesUsed());
    // The bought path is guarded by the game's life, while the way back needs no guard because
    // ShowAgain checks it.
    OfferMoreCoins(views_, game_->Life().Guard(std::move(onCoinsBought)), [*this] { ShowAgain(); }, shop);
}

}  // namespace Vantor
