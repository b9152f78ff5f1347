/*
 * Plays the timed show of bought rewards and then closes the popup. OnPopupShown starts several
 * tweens side by side, one for each reward, one for the moves callback, two for the rays and one
 * main sequence; they do not wait for each other but keep step through the shared duration
 * constants. The coin balance is taken to hold the reward already, so the bar starts lower and
 * counts up to it. The moves callback is shared by the timer and by hiding, and runs once.
 */
#include <algorithm>
#include <cmath>

#include "app/assets/sprite_service.h"
#include "app/common/model/content/reward_format_utils.h"
#include "app/common/model/enum_caster.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/play/contracts/play_view_services.h"
#include "app/play/views/losing/hud_access.h"
#include "app/play/views/losing/losing_popups.h"
#include "app/play/views/losing/losing_templates.h"
#include "app/ui/bases/popup.h"
#include "app/ui/contracts/i_car_view.h"
#include "engine/animation/tween.h"

namespace Vantor {

namespace {

// Seconds.
constexpr float kPreShowUpDelay = 0.2F;
constexpr float kRaysScaleDelay = 0.35F;
constexpr float kRaysScaleDuration = 0.8F;
constexpr float kShowUpDuration = 0.8F;
constexpr float kRewardsStayDuration = 0.2F;
constexpr float kRewardFlyDuration = 1.2F;
constexpr float kCounterUpdateDuration = 0.5F;
constexpr float kCoinBarFadeDuration = 0.5F;
constexpr float kMovesCounterUpdateDelay = 2;
// 0.2 + 0.8 + 0.2 = 1.2 seconds, the same waits that Present puts before a flight. Changing the
// steps there without this sum would let the rays and the background fade at another moment than
// the rewards leave.
constexpr float kFlyStart = kPreShowUpDelay + kShowUpDuration + kRewardsStayDuration;

constexpr float kFadeInPlaceShare = 0.3F;
constexpr float kRewardsMinimumScale = 0.5F;
constexpr float kRaysScale = 2.5F;
constexpr float kRaysDegreesPerSecond = -50;
constexpr float kRewardScale = 1.5F;
constexpr float kMovesRewardScale = 2.5F;

/// One reward. The row lays out its node, so that `item` is free to fly; `control` is drawn at a scale of its own.
struct RewardDisplayerControl : References {
    Node item;
    Node control;
    Ref<Image> rewardImage;
    Ref<Label> mainQuantityText;
    Ref<Label> movesQuantityText;

    void Show(const Reward& reward, float scale, const SpriteService& sprites, const ITranslationService& texts) const {
        const RewardType type = reward.Type();
        const bool isMoves = type == RewardType::WS_MOVES;
        const bool isGarage = type == RewardType::WS_SILVER_GARAGEBOOST || type == RewardType::WS_GOLDEN_GARAGEBOOST;
        rewardImage->SetSprite(sprites.GetRewardIcon(type));
        // Moves write their count, such as "+5", into a label of their own, and garage boosts show
        // no count, so for both the main label is emptied.
        mainQuantityText->SetText(isMoves || isGarage ? ""
                                                      : RewardFormatUtils::ToRewardText(reward, RewardWordsOf(texts)));
        movesQuantityText->SetText(isMoves ? "+" + std::to_string(reward.quantity) : "");
        control.SetLocalScale(scale);
        // Present's tween grows the item from nothing to 1. The reward's own scale is kept on
        // `control`, so that growing and shrinking the item does not overwrite it.
        item.SetLocalScale(0);
        GetNode().SetActive(true);
    }

    void Members(MemberVisitor& member) override {
        member("Item", item);
        member("Control", control);
        member("Icon", rewardImage);
        member("Quantity", mainQuantityText);
        member("Moves", movesQuantityText);
    }
};

struct RewardDisplayerReferences : PopupReferences {
    std::vector<Ref<RewardDisplayerControl>> rewardPlaces;
    Ref<RewardDisplayerControl> movesRewardPlace;
    Node rays;
    Node coinBar;
    Ref<Label> coinBarText;

    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("RewardPlaces", rewardPlaces);
        member("MovesRewardPlace", movesRewardPlace);
        member("Rays", rays);
        member("Coins", coinBar);
        member("Count", coinBarText);
    }
};

/// Shows what has been bought over the board, flies each thing to where it now counts, and closes by itself. With
/// moves, they fly first, to the moves counter, which they join a while later.
class RewardPopup final : public Popup<RewardDisplayerReferences> {
public:
    static constexpr PrefabType kPrefab{"Losing/RewardDisplayer"};

    RewardPopup(ICarViews& views, RewardDisplayerConfig config)
        : Popup(views, kPrefab, PopupType::REWARD_DISPLAYER), config_(std::move(config)) {}

    RewardPopup(ICarViews& views, const RewardWithMovesDisplayerConfig& config)
        : RewardPopup(views, RewardDisplayerConfig(config)) {
        additionalMoves_ = config.additionalMoves;
        onMovesCounterUpdate_ = config.onMovesCounterUpdate;
    }

    /// The sequence is what delivers a purchase, so nothing cuts it short.
    void Back() override {}

private:
    void OnPopupShown() override {
        const RewardDisplayerReferences& parts = Component();
        if (additionalMoves_) {
            Present(*parts.movesRewardPlace, Reward::Of(RewardType::WS_MOVES, *additionalMoves_), kMovesRewardScale,
                    RewardType::WS_MOVES);
            Tween(Life(), Go()).Wait(kMovesCounterUpdateDelay).Call([this] { AddMoves(); });
        }
        const std::vector<Reward>& rewards = config_.rewards;
        // Rewards beyond the number of places are not shown, but CoinReward and
        // UpdateBoosterButtons still go through the whole list.
        for (std::size_t i = 0; i < std::min(rewards.size(), parts.rewardPlaces.size()); ++i) {
            // Just the destination changes: Show still gets the reward itself, so the icon and the
            // quantity remain the booster's while it flies to the moves counter.
            const bool toCounter = i == 0 && config_.isFirstBoosterToCounter;
            Present(*parts.rewardPlaces[i], rewards[i], kRewardScale,
                    toCounter ? RewardType::WS_MOVES : rewards[i].Type());
        }
        // With a balance of 150 and a reward of 100, the bar starts at 50, and CountCoins later
        // brings it to 150.
        const int coins = Services<PlayViewServices>().Coins().Coins();
        SetCoinBar(coins >= CoinReward() ? coins - CoinReward() : coins);

        parts.rays.SetLocalScale(0);
        // Each loop adds another -50 degrees to where the last one ended, and the linear ease
        // keeps the speed even across the joints, so the rays turn without a jump.
        Tween(Life(), parts.rays)
            .Rotate(kRaysDegreesPerSecond, 1, Ease::Linear)
            .Loops(Tween::kForever, Loop::Incremental);
        Tween(Life(), parts.rays).Wait(kRaysScaleDelay).Scale(kRaysScale, kRaysScaleDuration);
        RunAnimationSequence();
        PlaySound("chest_open");
    }

    void Present(const RewardDisplayerControl& control, const Reward& reward, float scale, RewardType fliesAs) {
        control.Show(reward, scale, ApplicationServices().SpriteFactoryService(),
                     ApplicationServices().TranslationService());
        // The destination is looked up when the flight begins, not now, so the item heads for
        // where its target is at that moment. The node is copied into the callback, because the
        // `control` reference is only a parameter here.
        Tween(Life(), control.item)
            .Wait(kPreShowUpDelay)
            .Scale(1, kShowUpDuration, Ease::OutBack)
            .Wait(kRewardsStayDuration)
            .Call([this, item = control.item, fliesAs] { Fly(item, GetDestination(fliesAs)); });
    }

    // Hidden from outside, it would otherwise leave a board without moves and without an offer.
    void OnPopupHidden() override { AddMoves(); }

    // The exchange empties the member before the callback runs. Whichever of the timer and
    // OnPopupHidden comes second finds nothing to call, so the moves are not added twice, even if
    // the callback itself hides the popup.
    void AddMoves() { CallIfSet(std::exchange(onMovesCounterUpdate_, {})); }

    // The steps follow one another: at 1.2 seconds the background and the rays begin to fade, at
    // 2.4 the booster buttons jump, then the coins count for 0.5 and the coin bar fades for 0.5.
    // The popup thus closes after about 3.4 seconds with coins and 2.9 without.
    void RunAnimationSequence() {
        const Tween sequence(Life(), Component().rays);
        sequence.Wait(kFlyStart)
            .Call([this] { Views().CarView().Blend().HideWithFade(kRewardFlyDuration); })
            .Fade(0, kRewardFlyDuration)
            .Call([this] { UpdateBoosterButtons(); });
        if (CoinReward() > 0) sequence.Value(0, 1, kCounterUpdateDuration, [this](float part) { CountCoins(part); });
        sequence.On(Component().coinBar).Fade(0, kCoinBarFadeDuration).OnComplete([this] {
            // The owner's callback runs while the popup is still open; closing comes after it.
            CallIfSet(config_.onClose);
            Close();
        });
    }

    // Shrinking, fading and moving run together. With no destination the item stays in place and
    // its fade takes 1.2 × 0.3 = 0.36 seconds of the flight, before the easing of Warp.
    void Fly(Node item, std::optional<Vec2> destination) {
        const Tween flight(Life(), item);
        flight.Scale(kRewardsMinimumScale, kRewardFlyDuration);
        flight.With().Fade(0, kRewardFlyDuration * (destination ? 1 : kFadeInPlaceShare), Ease::InSine);
        if (destination) flight.With().Move(*destination, kRewardFlyDuration);
        flight.Warp(Ease::InQuart);
    }

    // Types that map to a boost go to their button in the panel and never reach the switch. A type
    // that has no case either gives no destination, which Fly turns into a fade on the spot.
    std::optional<Vec2> GetDestination(RewardType type) const {
        IGameHud& hud = HudOf(Views());
        if (const BoostType boost = EnumCaster::GetBoostType(type); boost != BoostType::NONE) {
            return hud.BoostPanel().GetPosition(boost);
        }
        switch (type) {
            case RewardType::COIN: return Component().coinBar.WorldRect().Center();
            case RewardType::WS_MOVES: return Vec2(hud.RibbonPanel().MovesLeftAnimator().GetMovesTextPosition());
            case RewardType::WS_SILVER_GARAGEBOOST: return Vec2(hud.GarageBar().GetGarageIconPosition());
            default: return std::nullopt;
        }
    }

    void UpdateBoosterButtons() const {
        IBoostPanel& panel = HudOf(Views()).BoostPanel();
        bool wentToCounter = config_.isFirstBoosterToCounter;
        for (const Reward& reward : config_.rewards) {
            const BoostType boost = EnumCaster::GetBoostType(reward.Type());
            // The order of the two tests matters: a reward that is no boost skips the exchange, so
            // the flag is spent on the first boost. With the flag set and two boosts, just the
            // second one's button jumps.
            if (boost == BoostType::NONE || std::exchange(wentToCounter, false)) continue;
            if (IBoostButton* const button = panel.GetButton(boost)) button->PlayJumpAnimation();
        }
        panel.Refresh();
    }

    // Takes the first coin reward in the list. A result of 0 means there is none, and
    // RunAnimationSequence then leaves the counting step out.
    int CoinReward() const {
        const auto coins = std::find_if(config_.rewards.begin(), config_.rewards.end(),
                                        [](const Reward& reward) { return reward.Type() == RewardType::COIN; });
        return coins != config_.rewards.end() ? coins->quantity : 0;
    }

    // `part` runs from 0 to 1. With a balance of 150 and a reward of 100, 0.5 gives 50 + 50 = 100
    // and 1 gives the full 150. The balance is read again on each call, so the count ends on the
    // current value, and the lower bound keeps the start from going below zero.
    void CountCoins(float part) const {
        const int coins = Services<PlayViewServices>().Coins().Coins();
        const int from = std::max(0, coins - CoinReward());
        SetCoinBar(from + static_cast<int>(std::lround(static_cast<float>(coins - from) * part)));
    }

    void SetCoinBar(int coins) const { Component().coinBarText->SetNumber(coins); }

    RewardDisplayerConfig config_;
    // Set by the constructor that takes moves. While it is empty, no moves tile is presented and
    // no timer for the callback is started.
    std::optional<int> additionalMoves_;
    Callback onMovesCounterUpdate_;
};

}  // namespace

PopupPtr LosingPopups::ShowRewardWithMovesDisplayer(RewardWithMovesDisplayerConfig config) {
    // The type of the config selects the constructor that also takes the moves and their callback.
    return views_.Popups().Manager().Create<RewardPopup>(config);
}

TemplateBindings RewardDisplayerTemplates() {
    return {BindingOf<RewardPopup>()};
}

}  // namespace Vantor
