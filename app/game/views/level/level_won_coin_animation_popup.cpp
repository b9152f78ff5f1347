/*
 * Plays the coin reward as one timed sequence. OnPopupShown puts the points and coins in place and
 * starts Play, which waits, pops the coins up, sends them off one after another and closes the
 * popup when the last has landed. The counter follows through ShowCount, which works from the coin
 * balance and the number of coins landed.
 */
#include "app/game/views/level/level_won_coin_animation_popup.h"

#include <algorithm>

#include "app/game/contracts/game_view_services.h"
#include "app/play/contracts/i_coins_service.h"
#include "shared/text.h"

namespace Vantor {
namespace {

constexpr float kRayRest = 0.25F;

}  // namespace

void LevelWonCoinAnimationPopupReferences::Members(MemberVisitor& member) {
    PopupReferences::Members(member);
    member("CoinStartPoint", coinStartPoint);
    member("CoinMiddlePoint", coinMiddlePoint);
    member("CoinEndPoint", coinEndPoint);
    member("Coins", coins, "FlyingCoin*");
    member("Ray", ray);
    member("CoinsParticle", coinsParticle);
    member("GlowParticle", glowParticle);
    member("CounterIcon", counterIcon, "Counter/Icon");
    member("Count", count);
    member("StartCoinScale", startCoinScale);
    member("MaxCoinScale", maxCoinScale);
    member("EndCoinScale", endCoinScale);
    member("MinRayScale", minRayScale);
    member("MaxRayScale", maxRayScale);
    member("DelayToPlayParticles", delayToPlayParticles);
    member("CoinsShowScaleTime", coinsShowScaleTime);
    member("RayScaleUpTime", rayScaleUpTime);
    member("RayScaleDownTime", rayScaleDownTime);
    member("DelayBetweenCoinMove", delayBetweenCoinMove);
    member("CoinMoveTime", coinMoveTime);
}

void LevelWonCoinAnimationPopup::OnPopupShown() {
    const auto& parts = Component();
    // The points are moved first, because the loop below copies the start point's local position
    // to the coins.
    parts.coinStartPoint.SetPosition(startPosition_);
    parts.coinEndPoint.SetPosition(endPosition_);
    for (const Node coin : parts.coins) {
        coin.SetLocalScale(parts.startCoinScale);
        coin.SetLocalPosition(parts.coinStartPoint.LocalPosition());
    }
    parts.ray.SetLocalScale(0);
    ShowCount(0);
    // The task is not awaited; the sequence runs on by itself and ends with Close.
    Play();
}

Task<> LevelWonCoinAnimationPopup::Play() {
    co_await Tween(Life(), Go()).Wait(Component().delayToPlayParticles);
    co_await PopUp();
    std::vector<Task<>> flights;
    flights.reserve(Component().coins.size());
    // The flights all start now and wait out their own delays. With five coins and the default
    // times the last lands after 4 * 0.1 + 1 = 1.4 seconds.
    for (int i = 0; i < std::ssize(Component().coins); ++i) flights.push_back(Fly(i));
    Tween(Life(), Component().ray).Scale(0, Component().coinMoveTime, Ease::InQuad);
    co_await WhenAll(flights);
    Close();
}

Task<> LevelWonCoinAnimationPopup::PopUp() {
    const auto& parts = Component();
    parts.coinsParticle->Play();
    parts.glowParticle->Play();
    PlaySound("reward");
    const Tween together = Tween(Life(), parts.ray)
                               .Scale(parts.maxRayScale, parts.rayScaleUpTime)
                               .Wait(kRayRest)
                               .Scale(parts.minRayScale, parts.rayScaleDownTime);
    for (const Node coin : parts.coins) {
        // At(0) puts each coin at the beginning of the sequence, beside the ray and not after it.
        // With the defaults the ray takes 0.3 + 0.25 + 0.3 = 0.85 seconds and the coins 0.75, so
        // the ray sets the length.
        together.At(0).On(coin).Scale(parts.maxCoinScale, parts.coinsShowScaleTime, Ease::InOutBack);
    }
    return together.Finished();
}

Task<> LevelWonCoinAnimationPopup::Fly(int index) {
    const auto& parts = Component();
    const Node coin = parts.coins[index];
    co_await Tween(Life(), coin)
        .Wait(parts.delayBetweenCoinMove * static_cast<float>(index))
        .MoveAlong({parts.coinMiddlePoint.LocalPosition(), parts.coinEndPoint.LocalPosition()}, parts.coinMoveTime,
                   Ease::InSine)
        .With()
        .Scale(parts.endCoinScale, parts.coinMoveTime, Ease::InQuad);
    coin.SetActive(false);
    ShowCount(index + 1);
    PlaySound("coin");
    parts.counterIcon.SetLocalScale(1.25F);
    // Shrinks back within the gap between two landings, so one pulse is over when the next coin
    // arrives.
    Tween(Life(), parts.counterIcon).Scale(1, parts.delayBetweenCoinMove);
}

void LevelWonCoinAnimationPopup::ShowCount(int landed) const {
    const int all = static_cast<int>(Component().coins.size());
    // The balance is taken to include the reward already, so the share still in the air is
    // subtracted. With a balance of 130, a reward of 30 and one of four coins landed, 30 * 3 / 4
    // gives 22 and the label shows 108; after the fourth it shows 130. The prefab needs at least
    // one coin, as the count is the divisor.
    const int underWay = coins_ * (all - landed) / all;
    Component().count->SetNumber(std::max(0, Services<GameViewServices>().Coins().Coins() - underWay));
}

}  // namespace Vantor
