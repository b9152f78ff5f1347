/*
 * Fills the garage bar in step with the orbs that fly to it. A change of progress is queued rather
 * than shown, and an arriving orb takes the oldest entry and starts a tween to it. When that tween
 * completes, it takes the next entry, until the queue is empty. A booster from the garage empties
 * the bar and plays the opening.
 */
#include "app/game/views/hud/garage_bar.h"

#include "app/assets/animation_curve_service.h"
#include "app/assets/audio_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/foundation/rx_service.h"
#include "app/play/contracts/i_unlock_service.h"
#include "engine/ui/image.h"
#include "gameplay/boosters/i_garage_controller.h"

namespace Vantor {
namespace {

constexpr float kDuration = 0.5F;
constexpr float kMaxFill = 0.91F;  // the rest of the bar lies behind the garage
constexpr float kBlockedCarCheckSeconds = 0.5F;
constexpr float kSecondsAfterOrb = 0.3F;

}  // namespace

GarageBar::GarageBar(IApplicationServices& services, IGameViewModel& viewModel, Node go)
    : BaseGui(services.AudioService()),
      services_(services),
      animator_(go.Require<Animator>()),
      fillImage_(go.At("Score/Scrollbar/Mask").Require<Image>()),
      tip_(services, viewModel) {
    SetGo(go);
    AddOnClickEvent("Padlock", [this] { tip_.Clicked(); });
}

void GarageBar::Show() {
    Go().SetActive(true);
    animator_->Rebind();
    // Rebind has just put the animator back to its start, so the trigger has to be set after it.
    if (services_.UnlockService().Garage().State() != UnlockState::Full) animator_->SetTrigger("hide");
    Reset();
}

void GarageBar::Init(IGame& game) {
    game.Garage().OnProgressChanged().Subscribe(untilCleanup_, [this](float progress) { OnProgressChanged(progress); });
    game.Garage().OnBoostAdded().Subscribe(untilCleanup_, [this](BoostType type) {
        // Waits as long as an orb needs to arrive, so the garage does not open before its last
        // points are in.
        services_.Rx().Delay(untilCleanup_, [this, type] { ExtraBoost(type); }, FillDelay());
    });
    orbEffect_.emplace(services_, game, fillImage_->GetNode(), [this] { ShowPointEffect(); });
    Show();
    // Comes after Show, which switches the node on and would otherwise bring the bar up in a level
    // without goals.
    Go().SetActive(HasGoals(game));
}

void GarageBar::CleanupGame() {
    untilCleanup_.Renew();
    fillCache_.clear();
    if (orbEffect_) orbEffect_->Dispose();
    tip_.Hide();
}

void GarageBar::Reset() {
    filling_.Kill();
    fillCache_.clear();
    fillImage_->SetFillAmount(0);
}

float GarageBar::FillDelay() const {
    return services_.AnimationCurveService().GetTime(AnimationType::OrbFlyY) + kSecondsAfterOrb;
}

void GarageBar::OnProgressChanged(float progress) {
    // Scaled to the visible part of the bar: a progress of 0.5 is stored as 0.455.
    fillCache_.push_back(progress * kMaxFill);
    services_.Rx().Delay(untilCleanup_, [this] { orbEffect_->ShowEffectIfCarWasBlocked(); }, kBlockedCarCheckSeconds);
}

void GarageBar::ShowPointEffect() {
    animator_->SetTrigger("point");
    UpdateProgress();
}

// With 0.2 and 0.4 waiting, one call runs to 0.2 in half a second and then on to 0.4. A target
// equal to the present fill is skipped, as there is nothing to animate.
void GarageBar::UpdateProgress() {
    if (fillCache_.empty()) return;
    const float target = fillCache_.front();
    fillCache_.pop_front();
    if (target == fillImage_->FillAmount()) return UpdateProgress();

    filling_.Kill();
    filling_ =
        Tween(untilCleanup_, fillImage_->GetNode()).To("fill", target, kDuration, Ease::Linear).OnComplete([this] {
            UpdateProgress();
        });
}

void GarageBar::ExtraBoost(BoostType type) {
    // Stops the running tween, which would otherwise go on changing the fill that is set to zero
    // here.
    filling_.Kill();
    fillImage_->SetFillAmount(0);
    GetPlaceholder("Boost")->SetSprite(services_.SpriteFactoryService().GetBoostIcon(type));
    animator_->SetTrigger("boost");
    AudioService().Play("garage_open");
}

}  // namespace Vantor
