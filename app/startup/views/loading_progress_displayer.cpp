/*
 * Turns a count of finished steps into a slider animation and percentage texts. The total has to
 * be set through OnStartLoading before the first UpdateProgress. Each step retargets the slider,
 * and the slider's own change event refreshes the texts until the last step cuts that link.
 */
#include "app/startup/views/loading_progress_displayer.h"

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/ui/label.h"

namespace Vantor {
namespace {

constexpr float kBaseSeconds = 10;

}  // namespace

void LoadingBarReferences::Members(MemberVisitor& member) {
    member("Slider", slider);
    member("ProgressTexts", progressTexts, "ProgressText*");
}

LoadingProgressDisplayer::LoadingProgressDisplayer(LifetimeRef lifetime, Ref<LoadingBarReferences> references)
    : references_(references), textsFollowBar_(lifetime), loadingProgress_(lifetime) {
    references_->slider->SetValue(0);
    references_->slider->OnChanged().Subscribe(textsFollowBar_, [this](float share) { UpdateProgressTexts(share); });
}

void LoadingProgressDisplayer::UpdateProgress() {
    // The first of 4 steps gives done 0.25, target about 0.763 and, from an empty bar, 0.75 * 10 *
    // 0.763, about 5.7 seconds. The last step gives zero seconds.
    const float done =
        ++progress_ < maxProgress_ ? static_cast<float>(progress_) / static_cast<float>(maxProgress_) : 1;
    const float target = Evaluate(Ease::OutQuint, done);
    const float seconds = (1 - done) * kBaseSeconds * (target - references_->slider->Value());
    loadingProgress_.Renew();
    Tween(loadingProgress_, references_->slider->GetNode()).To("value", target, seconds, Ease::InOutSine);

    // Ending the subscription first keeps later slider changes from overwriting the final 100%.
    if (progress_ != maxProgress_) return;
    textsFollowBar_.End();
    UpdateProgressTexts(1);
}

void LoadingProgressDisplayer::UpdateProgressTexts(float share) const {
    for (const Ref<Label>& text : references_->progressTexts) text->SetText(fmt::format("{:.0f}%", share * 100));
}

}  // namespace Vantor
