/*
 * Plays the steps in order and starts each item when the one before calls back. A move ends the
 * current step at any point, and the last step also ends when its items run out. The subscriptions
 * and item callbacks are bound to step_, so resetting it in EndStep cuts off what is left of that
 * step.
 */
#include "app/tutorial/tutorial_runner.h"

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/screen_analytics.h"
#include "app/ui/popups_manager.h"

namespace Vantor {

// `steps` must hold at least one step, since StartItem reads steps_[0] straight away.
void TutorialRunner::Run(Tutorial& tutorial, std::vector<TutorialStepModel> steps, Callback onFinished) {
    tutorial_ = &tutorial;
    steps_ = std::move(steps);
    onFinished_ = std::move(onFinished);
    currentStep_ = 0;
    tutorial.Start();
    StartStep();
}

void TutorialRunner::StartStep() {
    currentItem_ = 0;
    tutorial_->Stage().OnMove().Subscribe(step_.emplace(tutorial_->Stage().Life()), [this] { EndStep(); });
    StartItem();
}

void TutorialRunner::StartItem() {
    const TutorialStepModel& items = steps_[currentStep_];
    if (currentItem_ == items.size()) {
        if (currentStep_ + 1 == steps_.size()) EndStep();
        return;
    }
    // Counted up before execute, as an item that finishes at once re-enters StartItem from inside
    // it.
    const TutorialItem& item = items[currentItem_++];
    if (item.isStepSkipper) {
        tutorial_->Stage().Views().Popups().Manager().OnPopupHide().Subscribe(*step_, [this](IPopup&) { EndStep(); });
    }
    item.execute(step_->Guard([this] { StartItem(); }));
}

void TutorialRunner::EndStep() {
    step_.reset();
    ITutorialAnalytics& analytics = tutorial_->Stage().Peers().analytics->Helper().Tutorial();
    analytics.TutorialStepCompleted(tutorial_->Record().tutorialTypeName, static_cast<int>(currentStep_));
    if (++currentStep_ < steps_.size()) return StartStep();

    analytics.TutorialFinished(static_cast<int>(steps_.size()));
    tutorial_->OnFinished();
    onFinished_();
}

}  // namespace Vantor
