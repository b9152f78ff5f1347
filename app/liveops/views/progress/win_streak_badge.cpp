/*
 * Shows the win-streak emblem in its three kinds and plays its animations. A showing goes through
 * `OnShow` to `RestartBadge`, which either draws a fixed tier mark or lets `RestartPlayerBadge`
 * choose between the tier change, the plain look and the start tooltip. The countdown's tick
 * compares the shown occurrence and streak with the event's and restarts the badge when they
 * differ. Tweens hang on `effects_` and the tick on `timer_`; both are renewed by a restart that
 * shows the badge and dropped on hiding. `PrepareTierChange` must run right before
 * `AnimateTierChange`, which moves on from the look it sets.
 */
#include <algorithm>

#include "app/assets/audio_service.h"
#include "app/foundation/rx_service.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/live_ops_view_services.h"
#include "app/liveops/views/live_ops_view_controller.h"
#include "app/liveops/views/progress/progress_views.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/view_elements.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"

namespace Vantor {

namespace {

// The tier change, in seconds from the won popup's showing.
constexpr float kBadgeAppears = 1.0F;
constexpr float kBadgeScaleIn = 0.25F;
// The badge has finished growing at 1.0 + 0.25 = 1.25 s, so the old number can be read for a
// moment before the plate goes.
constexpr float kPlateLeaves = 1.45F;
constexpr float kBodyBounces = 2.0F;
constexpr float kMascotChanges = 2.35F;
// Ahead of `kMascotChanges` by exactly `kPartChanges`: 2.25 + 0.1 = 2.35, so the stars are gone
// when the hearts begin to grow. Change the three together.
constexpr float kStarsGoAway = 2.25F;
// Up to this streak the plate flips and the body, the rays and the mascot's parts can change;
// above it the number alone is animated.
constexpr int kPlateFlipsUpTo = 5;

// How the tier's plate flips: it swells, flies out while it fades, comes back with the new number and wobbles.
constexpr float kPlateSwell = 1.3F;
constexpr float kPlateSwells = 0.17F;
constexpr float kPlateFlies = 0.33F;
// Half of `kPlateFlies`, so the returning plate is fully visible midway through its flight.
constexpr float kPlateFadesIn = 0.165F;
constexpr float kPlateWobble = 1.1F;
constexpr float kPlateSettles = 0.51F;  // in three steps
// Past the last flip, the number alone fades out and in.
constexpr float kNumberFades = 0.3F;

// The mascot's body swells and holds; the glow and the stars behind it grow and keep turning.
constexpr float kBodySwell = 1.4F;
constexpr float kBodySwells = 0.2F;
// The body is swollen from 2.2 s to 3.3 s, so the mascot's parts, which change at 2.35 s, do so
// during the hold.
constexpr float kBodyHolds = 1.1F;
constexpr float kGlowScale = 1.4F;
constexpr float kStarsScale = 2.0F;
constexpr float kStarsBurstScale = 2.5F;
constexpr float kRaysGrow = 0.5F;
constexpr float kRaysHold = 0.2F;
constexpr float kRaysDegreesPerSecond = -50;
// A face, star or heart of the mascot comes or goes in this long.
constexpr float kPartChanges = 0.1F;
constexpr float kCrownArrives = 0.4F;

// The start tooltip grows after the badge and then breathes; its text fades in.
constexpr float kTooltipAppears = 1.1F;
constexpr float kTooltipSwell = 1.2F;
constexpr float kTooltipGrows = 0.5F;
constexpr float kTooltipBreathes = 1.25F;
constexpr float kTooltipTextAppears = 1.15F;
constexpr float kTooltipTextFades = 0.4F;

// The badge's pulse when a streak starts.
constexpr float kPulseScale = 1.2F;
constexpr float kPulse = 0.6F;
constexpr int kPulses = 4;

/// The canvas group's, or else what the node draws.
void SetAlpha(Node node, float alpha) {
    // A group fades the node together with its children, a drawable just itself, so the group is
    // tried first. A node with neither is left unchanged.
    if (const auto group = node.Get<CanvasGroup>()) return group->SetAlpha(alpha);
    if (const auto drawn = node.Get<Drawable>()) drawn->SetAlpha(alpha);
}

/// A part without a picture is left as it is.
void FadeInFromTransparent(LifetimeRef life, Node part, float delay) {
    if (!part.Get<Drawable>()) return;
    // Made transparent before it is activated, or the part would be seen at full strength during
    // the delay.
    SetAlpha(part, 0);
    part.SetActive(true);
    Tween(life, part).Wait(delay).Fade(1, kPartChanges);
}

void Grow(LifetimeRef life, Node part, float delay) {
    // Scaled to nothing before it is activated, so the part stays unseen until the delay has
    // passed.
    part.SetLocalScale(0);
    part.SetActive(true);
    Tween(life, part).Wait(delay).Scale(1, kPartChanges);
}

}  // namespace

void WinStreakBadgeReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("BadgeButton", badgeButton);
    member("TierContainer", tierContainer);
    member("TierText", tierText);
    member("TimerContainer", timerContainer);
    member("TimerText", timerText);
    member("UnderDogContainer", underDogContainer);
    member("DogElements", dogElements, "Parts");
    member("TiersTransforms", tiersTransforms, "Tiers");
    member("TierAnchorIn", tierAnchorIn);
    member("TierAnchorOut", tierAnchorOut);
    // Looked up under the plate's own name, so fading `tierCanvas` fades the plate that
    // `tierContainer` moves.
    member("TierCanvas", tierCanvas, "TierContainer");
    member("DogContainer", dogContainer, "Dog");
    member("EmotionDefault", emotionDefault);
    member("Emotion2", emotion2);
    member("Emotion345", emotion345);
    member("Tongue", tongue);
    member("LeftStar", leftStar);
    member("RightStar", rightStar);
    member("LeftHeart", leftHeart);
    member("RightHeart", rightHeart);
    member("Crown", crown);
    member("Glow", glow);
    member("Stars", stars);
    member("TooltipContainer", tooltipContainer, "Tooltip");
    member("TooltipText", tooltipText, "Tooltip/Text");
}

WinStreakBadge::WinStreakBadge(ICarViews& views, Kind kind, WinStreakBadgeOptions options, int number)
    : View(views), kind_(kind), options_(std::move(options)), displayedNumber_(number) {
    if (kind == Kind::Map) {
        // Replaces whatever options were passed in, so a map badge has no click callback and no
        // tier animation. `Show` sets `active` again from the event.
        options_ = {.active = true};
        views.Elements().SetWinStreakIcon(this);
    }
}

IWinStreakEvent& WinStreakBadge::Event() const {
    return Services<LiveOpsViewServices>().LiveOps().WinStreakEvent();
}

int WinStreakBadge::CurrentModelId() const {
    const auto entity = Event().Entity();
    // -1 stands for no occurrence, the same value `modelId_` starts with.
    return entity.model ? entity.model->Id() : -1;
}

int WinStreakBadge::CurrentNumberToDisplay() const {
    // A tier mark keeps the number it was built with; the other kinds read the streak afresh,
    // which is how the tick notices a change.
    return kind_ == Kind::TierMark ? displayedNumber_ : Event().ProgressManager().GetCurrentStreak();
}

// A badge on a host's place takes its own template inside it; the map's stands alone.
void WinStreakBadge::HandleGetGameObject() {
    // Read before `GetPrefab`, while `Go()` is still the host's place. `RestartPlayerBadge` later
    // shows or hides this place together with the badge.
    place_ = Go();
    GetPrefab(kPrefab, {}, place_);
}

void WinStreakBadge::Show() {
    // The icon is added just on the way from hidden to shown, and `OnHidden` takes it off again.
    // `active` has to be set before `View::Show`, since the restart decides by it whether the
    // badge is visible.
    if (kind_ == Kind::Map && !IsShown()) {
        Views().Elements().TryAddIcon(*this);
        options_.active = Event().Service().IsEventActive();
    }
    View::Show();
}

void WinStreakBadge::OnShow() {
    // One handler for the whole showing, however often the badge is refreshed.
    if (kind_ != Kind::TierMark) AddOnClickEvent(Component().badgeButton, [this] { OnBadgeButtonClicked(); });
    RestartBadge();
    if (kind_ != Kind::Map) return;
    const Node column = Views().CarView().RightIconContainer();
    Go().SetParent(column);
    // A badge that the restart left inactive takes up no room, so the column needs no new layout.
    if (Go().ActiveSelf()) Views().CarView().RebuildRightContainerLayout();
}

void WinStreakBadge::EnableButtons() {
    // `RestartBadge` disables a tier mark's buttons; ignoring this call keeps a host from turning
    // them on again.
    if (kind_ != Kind::TierMark) View::EnableButtons();
}

void WinStreakBadge::OnHidden() {
    timer_.reset();
    effects_.reset();
    if (kind_ == Kind::Map) Views().Elements().TryRemoveIcon(*this);
}

// Run at each showing, and again when the occurrence or the streak changes under a shown badge.
void WinStreakBadge::RestartBadge() {
    // Noted first, as the tick compares against it. Left stale, it would make every tick restart
    // the badge.
    modelId_ = CurrentModelId();
    const auto& parts = Component();
    parts.tooltipContainer.SetActive(false);
    if (kind_ == Kind::TierMark) {
        parts.timerContainer.SetActive(false);
        parts.underDogContainer.SetActive(false);
        // Its row shows it before the row itself is active.
        UpdateTierContainer();
        UpdateDogElements();
        Go().SetAsFirstSibling();
        DisableButtons();
        return;
    }
    RestartPlayerBadge();
}

void WinStreakBadge::RestartPlayerBadge() {
    // Ends the tweens of the previous look before the parts are reset, so an old endless loop
    // doesn't go on moving them.
    effects_.emplace(UntilHidden());
    const auto& parts = Component();
    IWinStreakEventProgressManager& progress = Event().ProgressManager();
    displayedNumber_ = progress.GetCurrentStreak();
    // Besides being active, the badge waits until the player has seen the how-to-play popup. The
    // host's place follows the same flag, so a hidden badge leaves no empty spot.
    const bool visible = options_.active && progress.Progress().hasSeenHowToPlayPopup;
    if (place_) place_.SetActive(visible);
    Go().SetActive(visible);
    if (!visible) return;
    parts.underDogContainer.SetActive(true);
    ShowTimerAndStartCountdown();
    // Cleared as it is read: the tier change plays once, and a later restart of the same badge
    // goes straight to the plain look.
    if (std::exchange(options_.animateTier, false)) {
        PrepareTierChange(displayedNumber_);
        AnimateTierChange(displayedNumber_);
        return;
    }
    ResetDogElements();
    UpdateTierContainer();
    UpdateDogElements();
    // Offered at a streak of 0 and where the host allows it. The flag is set at once in the
    // event's progress, so the next restart doesn't offer it again.
    if (options_.allowStartTooltip && !progress.Progress().hasSeenStartIndicationTooltip && displayedNumber_ <= 0) {
        ShowStartTooltip();
        progress.Progress().hasSeenStartIndicationTooltip = true;
    }
}

void WinStreakBadge::UpdateTierContainer() const {
    const auto& parts = Component();
    // At a streak of 0 there is no plate. The text is still written, so it is right whenever the
    // plate is shown.
    parts.tierContainer.SetActive(displayedNumber_ > 0);
    parts.tierText->SetText(std::to_string(displayedNumber_));
}

void WinStreakBadge::UpdateDogElements() const {
    const auto& parts = Component();
    // Everything is switched off first, then the parts named by one entry are switched on. Without
    // entries the mascot keeps none of its optional parts.
    for (const Node part : parts.dogElements) part.SetActive(false);
    if (parts.tiersTransforms.empty()) return;
    const int level =
        Services<LiveOpsViewServices>().LiveOps().WinStreakEvent().Service().ConvertTierToDogElementsIndex(
            displayedNumber_);
    const int last = static_cast<int>(parts.tiersTransforms.size()) - 1;
    // Levels outside the list use its nearest end: with six entries, a level of 8 takes the last
    // one, index 5, and -1 the first.
    const Node entry = parts.tiersTransforms[static_cast<std::size_t>(std::clamp(level, 0, last))];
    for (const Node shown : entry.Children()) {
        for (const Node part : parts.dogElements) {
            // The parts are matched by name, so renaming one in just one of the two lists makes it
            // vanish without an error.
            if (part.Name() == shown.Name()) part.SetActive(true);
        }
    }
}

// A pooled badge, or one that an animation left halfway, starts from the template's own look.
void WinStreakBadge::ResetDogElements() const {
    const auto& parts = Component();
    // `AnimateTierChange` switches the animator off, and this is where it comes back on.
    // `PrepareTierChange` resets first, so the later switch-off still holds during the tweens.
    if (parts.animator) parts.animator->SetEnabled(true);
    Go().SetLocalScale(1);
    parts.glow.SetLocalScale(1);
    parts.glow.SetRotation(0);
    parts.stars.SetLocalScale(1);
    parts.stars.SetRotation(0);
    parts.dogContainer.SetLocalScale(1);
    parts.tierContainer.SetLocalScale(1);
    SetAlpha(parts.tierCanvas, 1);
    for (const Node part : parts.dogElements) {
        part.SetLocalScale(1);
        SetAlpha(part, 1);
    }
}

void WinStreakBadge::ShowTimerAndStartCountdown() {
    Component().timerContainer.SetActive(true);
    // Renewed at each restart, so one interval runs at a time. The restart may itself come from a
    // tick of the interval replaced here.
    timer_.emplace(UntilHidden());
    ApplicationServices().Rx().IntervalMilliseconds(
        *timer_, [this](std::int64_t) { UpdateTimerOnInterval(); }, kTimeLeftTickMilliseconds);
    // Writes the time left at once instead of after the first tick. The caller must already have
    // set `modelId_` and `displayedNumber_`: this call compares both, and old values would make it
    // restart the badge again, without end.
    UpdateTimerOnInterval();
}

void WinStreakBadge::UpdateTimerOnInterval() {
    if (!Go()) return;
    if (CurrentModelId() != modelId_ || CurrentNumberToDisplay() != displayedNumber_) {
        // A change noticed while the badge is shown appears without the tier animation.
        options_.animateTier = false;
        RestartBadge();
        // The restart may have ended with the object or the countdown gone, so both are checked
        // before the label is touched.
        if (!Go() || !timer_) return;
    }
    Component().timerText->SetText(Event().TimeLeftHumanized());
}

void WinStreakBadge::OnBadgeButtonClicked() {
    if (kind_ == Kind::Map) {
        Views().Popups().LiveOps().ShowWinStreakEventPopup({}, WinStreakPopupClickAction::OpenPreLevelWindow);
        return;
    }
    CallIfSet(options_.onClick);
}

// What the badge showed at the streak before `streak`, from which the animation starts.
void WinStreakBadge::PrepareTierChange(int streak) const {
    const auto& parts = Component();
    // Comes first because it sets scales and alphas to 1; the lines below then lower the ones that
    // must start at 0.
    ResetDogElements();
    for (const Node part : parts.dogElements) part.SetActive(false);
    Go().SetLocalScale(0);
    parts.stars.SetLocalScale(0);
    parts.tierContainer.SetActive(true);
    // For a streak of 3 the plate starts with "2". For a streak of 1 it would read "0", so the
    // line below makes it transparent and the first number to be seen is "1".
    parts.tierText->SetText(std::to_string(std::max(streak - 1, 0)));
    SetAlpha(parts.tierCanvas, streak > 1 ? 1.0F : 0.0F);
    // These tests give the look of the streak before: at 2 the default face, at 3 the second, at 4
    // `emotion345` with the tongue, at 5 the stars as well. Above 5 the hearts and the crown are
    // already there. Each case in `AnimateTierChange` builds on its row here, so the two have to
    // change together.
    parts.emotionDefault.SetActive(streak < 3);
    parts.emotion2.SetActive(streak == 3);
    parts.emotion345.SetActive(streak > 3);
    parts.tongue.SetActive(streak > 3);
    parts.leftStar.SetActive(streak == 5);
    parts.rightStar.SetActive(streak == 5);
    parts.leftHeart.SetActive(streak > 5);
    parts.rightHeart.SetActive(streak > 5);
    parts.crown.SetActive(streak > 5);
}

void WinStreakBadge::AnimateTierChange(int streak) {
    const auto& parts = Component();
    // `effects_` must hold a lifetime here; `RestartPlayerBadge` fills it before it calls this.
    const LifetimeRef life = *effects_;
    if (parts.animator) parts.animator->SetEnabled(false);
    Tween(life, Go()).Wait(kBadgeAppears).Scale(1, kBadgeScaleIn).Call([this] {
        ApplicationServices().AudioService().Play("scooter_streak_won");
    });

    const Node plate = parts.tierContainer;
    const Ref<Label> number = parts.tierText;
    if (streak <= kPlateFlipsUpTo) {
        const Vec2 home = plate.AnchoredPosition();
        const Vec3 scale = plate.LocalScale();
        const Vec2 in = parts.tierAnchorIn.AnchoredPosition();
        Tween(life, plate)
            .Wait(kPlateLeaves)
            .Scale(scale * kPlateSwell, kPlateSwells)
            .MoveAnchored(parts.tierAnchorOut.AnchoredPosition(), kPlateFlies, Ease::InBack)
            .On(parts.tierCanvas)
            .Fade(0, kPlateFlies)
            .Call([plate, number, streak, in] {
                // Swapped after the fade to 0, so the number isn't seen changing. The plate then
                // jumps to the in anchor and flies home from there, not from where it left.
                number->SetText(std::to_string(streak));
                plate.SetAnchoredPosition(in);
            })
            .On(plate)
            .MoveAnchored(home, kPlateFlies, Ease::OutBack)
            .With()
            .On(parts.tierCanvas)
            .Fade(1, kPlateFadesIn)
            .On(plate)
            .Scale(scale, kPlateSettles / 3)
            .Scale(scale * kPlateWobble, kPlateSettles / 3)
            .Scale(scale, kPlateSettles / 3);
    } else {
        // The text changes between the two fades, while it is invisible.
        Tween(life, number->GetNode())
            .Wait(kPlateLeaves)
            .Fade(0, kNumberFades)
            .Call([number, streak] { number->SetText(std::to_string(streak)); })
            .Fade(1, kNumberFades);
        // Leaves out the bounce, the rays and the switch below: beyond the last flip the mascot
        // already wears its final parts.
        return;
    }

    const Vec3 body = parts.dogContainer.LocalScale();
    Tween(life, parts.dogContainer)
        .Wait(kBodyBounces)
        .Scale(body * kBodySwell, kBodySwells)
        .Wait(kBodyHolds)
        .Scale(body, kBodySwells);
    Tween(life, parts.glow).Wait(kBodyBounces).Scale(Vec3(kGlowScale, kGlowScale, 0), kRaysGrow);
    // A tween of its own, because looping one chain forever would repeat the growth too. Each
    // one-second loop adds another -50 degrees to the last, so the turning goes on until `life`
    // ends.
    Tween(life, parts.glow)
        .Rotate(kRaysDegreesPerSecond, 1, Ease::Linear)
        .Relative()
        .Loops(Tween::kForever, Loop::Incremental);
    Tween(life, parts.stars).Wait(kBodyBounces).Scale(Vec3(kStarsScale, kStarsScale, 0), kRaysGrow);
    Tween(life, parts.stars)
        .Rotate(kRaysDegreesPerSecond, 1, Ease::Linear)
        .Relative()
        .Loops(Tween::kForever, Loop::Incremental);

    // A streak of 1 falls to the default, as the mascot keeps the face that `PrepareTierChange`
    // gave it.
    switch (streak) {
        case 2:
            FadeInFromTransparent(life, parts.emotion2, kMascotChanges);
            // The old face stays beneath until 2.45 s, when the new one is opaque, so the mascot
            // is at no moment without a face.
            Tween(life, parts.emotionDefault).Wait(kMascotChanges + kPartChanges).Call([part = parts.emotionDefault] {
                part.SetActive(false);
            });
            break;
        case 3:
            Tween(life, parts.emotion2).Wait(kMascotChanges).Fade(0, kPartChanges).Call([part = parts.emotion2] {
                part.SetActive(false);
                // Restored once the face is inactive, so that it isn't transparent the next time
                // it is switched on.
                SetAlpha(part, 1);
            });
            FadeInFromTransparent(life, parts.emotion345, kMascotChanges);
            FadeInFromTransparent(life, parts.tongue, kMascotChanges);
            break;
        case 4:
            Grow(life, parts.leftStar, kMascotChanges);
            Grow(life, parts.rightStar, kMascotChanges);
            break;
        case 5: {
            for (const Node star : {parts.leftStar, parts.rightStar}) {
                Tween(life, star).Wait(kStarsGoAway).Scale(0, kPartChanges).Call([star] {
                    star.SetActive(false);
                    // Back to full size while inactive, ready for the next time the star is shown.
                    star.SetLocalScale(1);
                });
            }
            Grow(life, parts.leftHeart, kMascotChanges);
            Grow(life, parts.rightHeart, kMascotChanges);
            const Node crown = parts.crown;
            const Vec2 home = crown.AnchoredPosition();
            // The crown waits transparent at the plate's in anchor and is activated when the stars
            // go. It then moves to `home`, read just before, while it fades in.
            crown.SetAnchoredPosition(parts.tierAnchorIn.AnchoredPosition());
            SetAlpha(crown, 0);
            Tween(life, crown)
                .Wait(kStarsGoAway)
                .Call([crown] { crown.SetActive(true); })
                .MoveAnchored(home, kCrownArrives)
                .With()
                .Fade(1, kCrownArrives);
            break;
        }
        default: break;
    }
}

void WinStreakBadge::ShowStartTooltip() {
    const auto& parts = Component();
    const LifetimeRef life = *effects_;
    parts.tooltipText->SetText(Translate("StartLevelPopup_StartYourStreak"));
    // Badge, tooltip and text all start invisible and come in one after another, at 1.0, 1.1 and
    // 1.15 s.
    Go().SetLocalScale(0);
    parts.tooltipContainer.SetLocalScale(0);
    SetAlpha(parts.tooltipText->GetNode(), 0);
    parts.tooltipContainer.SetActive(true);
    Tween(life, Go()).Wait(kBadgeAppears).Scale(1, kBadgeScaleIn);
    Tween(life, parts.tooltipContainer)
        .Wait(kTooltipAppears)
        .Scale(kTooltipSwell, kTooltipGrows)
        .Call([life, tooltip = parts.tooltipContainer] {
            // Started from the callback so that the loop covers the breathing alone and not the
            // first growth. It takes the copied `life`, so it ends with the showing's other
            // effects.
            Tween(life, tooltip)
                .Scale(1, kTooltipBreathes)
                .Scale(kTooltipSwell, kTooltipBreathes)
                .Loops(Tween::kForever);
        });
    Tween(life, parts.tooltipText->GetNode()).Wait(kTooltipTextAppears).Fade(1, kTooltipTextFades);
    // Glow and stars swell together, hold and shrink back to 1: from 1.0 s it takes 0.5 + 0.2 +
    // 0.5, so the burst is over at 2.2 s.
    Tween(life, parts.glow)
        .Wait(kBadgeAppears)
        .Scale(kGlowScale, kRaysGrow)
        .With()
        .On(parts.stars)
        .Scale(Vec3(kStarsBurstScale, kStarsBurstScale, 0), kRaysGrow)
        .Wait(kRaysHold)
        .On(parts.glow)
        .Scale(Vec3(1, 1, 0), kRaysGrow)
        .With()
        .On(parts.stars)
        .Scale(Vec3(1, 1, 0), kRaysGrow);
}

void WinStreakBadge::ShowStartAnimation() {
    if (IsShown()) {
        // A badge already on screen is brought up to date in place, so that the pulse starts from
        // the current look.
        RestartBadge();
    } else {
        Show();
    }
    // A tier mark never fills `effects_`, so it gets no pulse.
    if (!Go() || !effects_) return;
    // Each pulse is 0.3 s up and 0.3 s down, so the four take 2.4 s and end at normal size.
    Tween(*effects_, Go()).Scale(kPulseScale, kPulse / 2).Scale(1, kPulse / 2).Loops(kPulses);
}

Vec2 WinStreakBadge::GetPosition() const {
    return Vec2(RequireGo().Position());
}

}  // namespace Vantor
