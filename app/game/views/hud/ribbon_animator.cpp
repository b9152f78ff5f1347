/*
 * Drives the ribbon's frame: which car picture it holds, which entrance plays, and which text
 * stands under the move counter. `ShowCar` fills the frame and fires a trigger, and the animator's
 * "CarShown" event then moves the state from `SHOWING` to `SHOWN`, which is what `IsEnabled`
 * reports. The parade of `PlayRush` goes through the same frame, one car a turn. Delays, badge
 * callbacks and the parade each have a lifetime of their own, so one can be dropped without the
 * others, and `Cancel` drops all three.
 */
#include "app/game/views/hud/ribbon_animator.h"

#include <algorithm>

#include "app/assets/audio_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/foundation/rx_service.h"
#include "app/startup/contracts/i_translation_service.h"

namespace Vantor {
namespace {

constexpr float kSpeedUpPercent = 0.02F;
constexpr float kMaxSpeedUp = 1.5F;
constexpr char kInventoryBoostTextDescription[] = "BOOST";

/// How a kind of car enters the frame.
struct Entrance {
    std::string_view inventoryTrigger;
    std::string_view garageTrigger;
    std::string_view clip;
};

// Inventory and garage entrances differ only in their trigger; the clip is the same for both and
// is used when `ReplaceCar` skips the triggers. An ordinary car has one trigger for either source.
Entrance EntranceOf(BoostType type) {
    switch (type) {
        case BoostType::JOKER:
        case BoostType::TOWTRUCK: return {"showJoker", "showJokerGarage", "JokerInFrameShowIn"};
        case BoostType::CLOWN: return {"showClown", "showClownGarage", "ClownInFrameShowIn"};
        case BoostType::POLICE: return {"showPolice", "showPoliceGarage", "PoliceInFrameShowIn"};
        default: return {"show", "show", "CarInFrameShowIn"};
    }
}

}  // namespace

void RibbonPanelReferences::Members(MemberVisitor& member) {
    member("Animator", animator, ".");
    member("BonusBadge", bonusAnimator);
    member("HighlightArrowAnimator", arrowAnimator);
    member("MovesLeft", movesLeft);
    member("CarAnchor", carAnchor);
    member("MovesDescriptionText", movesDescriptionText);
    member("Bonus", bonus);
    member("BonusText", bonusText);
    member("CarColorFrame", carColorFrame);
    member("CarInFrameDriveIn", carInFrameDriveIn);
    member("CarInFrameBonus", carInFrameBonus);
}

RibbonAnimator::RibbonAnimator(IApplicationServices& services, Ref<RibbonPanelReferences> component)
    : services_(services), component_(std::move(component)) {
    component_->animator->On(lifetime_, "CarShown", [this] {
        // An event that arrives while the animator is blending between states does not count as
        // the end of an entrance.
        if (!component_->animator->IsInTransition()) state_ = RibbonState::SHOWN;
    });
}

void RibbonAnimator::Init() {
    Rebind();
    // Set after `Rebind`, which leaves the state at `HIDDEN`. The parade's turn count is reset
    // only here, so a plain `Rebind` keeps it.
    state_ = RibbonState::NONE;
    count_ = 0;
}

void RibbonAnimator::Rebind() {
    Cancel();
    HideCar();
    component_->bonusAnimator->Rebind();
    component_->movesLeft.SetActive(true);
    ShowMovesDescription();
}

void RibbonAnimator::Cancel() {
    delayedCar_.Renew();
    bonusClip_.Renew();
    rush_.Renew();
    onRushTurn_ = {};
    // A parade may have left the animator running faster than normal.
    component_->animator->SetSpeed(1);
}

void RibbonAnimator::ShowCar(const Car& car) {
    // A car shown now replaces one that is still waiting for its delay.
    delayedCar_.Renew();
    const bool isFromInventory = car.source == BoostSource::Inventory;
    // A booster from the inventory takes the counter's place, so the counter is hidden and the
    // text below no longer speaks of moves.
    component_->movesLeft.SetActive(!isFromInventory);
    if (isFromInventory) {
        SetMovesDescription(kInventoryBoostTextDescription);
    } else {
        ShowMovesDescription();
    }

    PutInFrame(car.asset, car.type);
    const Entrance entrance = EntranceOf(car.type);
    SetAnimatorTrigger(isFromInventory ? entrance.inventoryTrigger : entrance.garageTrigger);
    // A level that is played without the ribbon has no entrance to wait for.
    state_ = IsOnScreen() ? RibbonState::SHOWING : RibbonState::SHOWN;
}

void RibbonAnimator::ShowCarWithDelay(const Car& car, float seconds) {
    // Only garage cars wait; a car from any other source is shown at once.
    if (car.source != BoostSource::Garage) return ShowCar(car);
    delayedCar_.Renew();
    // The car is captured by value, since the caller's reference may be gone when the delay ends.
    services_.Rx().Delay(delayedCar_, [this, car] { ShowCar(car); }, seconds);
}

// Changes the picture and plays the entrance directly. The state and the text under the counter
// stay as they were.
void RibbonAnimator::ReplaceCar(const Car& car) {
    PutInFrame(car.asset, car.type);
    component_->animator->Advance(0);  // or a waiting "hide" would take the car away again
    component_->animator->Play(EntranceOf(car.type).clip);
}

void RibbonAnimator::PlayDefaultAnimation(std::string_view asset) {
    PutInFrame(asset, BoostType::NONE);
    ShowMovesDescription();
    SetAnimatorTrigger("show");
}

void RibbonAnimator::SpawnCar() {
    SetAnimatorTrigger("spawn");
    state_ = RibbonState::HIDDEN;
}

void RibbonAnimator::HideCar() {
    SetAnimatorTrigger("hide");
    state_ = RibbonState::HIDDEN;
}

void RibbonAnimator::PutInFrame(std::string_view asset, BoostType type) {
    const SpriteService& sprites = services_.SpriteFactoryService();
    const bool isBooster = type != BoostType::NONE;
    // Just one of the two images is active: the booster's for any type but `NONE`, otherwise the
    // ordinary car's. The colour frame follows the asset in both cases.
    component_->carInFrameDriveIn->GetNode().SetActive(!isBooster);
    component_->carInFrameBonus->GetNode().SetActive(isBooster);
    if (isBooster) {
        component_->carInFrameBonus->SetSprite(sprites.GetBonusCarRibbonSprite(type));
    } else {
        component_->carInFrameDriveIn->SetSprite(sprites.GetCarInFrameSprite(asset));
    }
    component_->carColorFrame->SetSprite(sprites.GetCarFrameSprite(asset));
}

void RibbonAnimator::SetMovesDescription(std::string_view text) {
    describesMoves_ = false;
    component_->movesDescriptionText->SetText(text);
}

void RibbonAnimator::SetMovesShown(int moves) {
    // Stored even while another text is shown, so that `ShowMovesDescription` later starts from
    // the current number.
    movesShown_ = moves;
    if (describesMoves_) ShowMovesDescription();
}

void RibbonAnimator::ShowMovesDescription() {
    component_->movesDescriptionText->SetText(
        services_.TranslationService().TranslateCount("GameTopPanel_MovesLeft", movesShown_));
    describesMoves_ = true;
}

void RibbonAnimator::ExtraMoves(std::function<void()> onFinished) {
    services_.AudioService().Play("moves_yes");
    PlayBonus("extraMoves", "RvStarted", std::move(onFinished));
}

void RibbonAnimator::ExtraMovesEnd(std::function<void()> onFinished) {
    PlayBonus("extraMovesEnd", "RvEnded", std::move(onFinished));
}

void RibbonAnimator::PlayBonus(AnimatorKey trigger, std::string event, std::function<void()> onFinished) {
    // Starting a bonus clip drops the callback of the one before, which is then never called.
    bonusClip_.Renew();
    // Off screen no clip event is waited for, so the callback runs at once, before this method
    // returns.
    if (!IsOnScreen()) return onFinished();
    component_->bonusAnimator->SetTrigger(trigger);
    component_->bonusAnimator->On(bonusClip_, std::move(event), std::move(onFinished));
}

void RibbonAnimator::PlayRush(std::vector<std::string> carAssets, std::function<void()> onRushTurn) {
    // Must come before the assignments, because it clears the turn callback.
    Cancel();
    rushStack_ = std::move(carAssets);
    onRushTurn_ = std::move(onRushTurn);
    // The winning car may have been a booster, which had taken the counter's place.
    component_->movesLeft.SetActive(true);
    ShowMovesDescription();

    if (IsOnScreen()) {
        component_->animator->On(rush_, "RushTurnEnded", [this] { PlayRushTurn(); });
    } else {
        // Off screen, a timer with the clip's length stands in for the "RushTurnEnded" event. The
        // length is read once, so the speed-up does not shorten these turns.
        const float seconds = component_->animator->FindClip("CarInFrameRushHours")->length;
        services_.Rx().Interval(rush_, [this](std::int64_t) { PlayRushTurn(); }, seconds);
    }
    // The first turn starts here, and the event or timer brings the later ones. Three cars take
    // four calls: the fourth finds the list empty and ends the parade.
    PlayRushTurn();
}

void RibbonAnimator::PlayRushTurn() {
    if (rushStack_.empty()) {
        Cancel();
        state_ = RibbonState::SHOWN;
        return;
    }
    // The speed is 1 on the first turn, 1.2 on the eleventh, and stays at 1.5 from the
    // twenty-sixth on.
    component_->animator->SetSpeed(std::min(1 + kSpeedUpPercent * static_cast<float>(count_++), kMaxSpeedUp));
    // Cars leave from the back, so the last one in the list drives first.
    PutInFrame(rushStack_.back(), BoostType::NONE);
    rushStack_.pop_back();
    SetAnimatorTrigger("rushHour");
    const auto onRushTurn = onRushTurn_;  // it may end the game, and the parade with it
    onRushTurn();
}

}  // namespace Vantor
