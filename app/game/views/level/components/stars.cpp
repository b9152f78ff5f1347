/*
 * Shows a result popup's star row, or its skull row for a hard level, and either turns the earned
 * ones on at once or reveals them with animator triggers and sounds.
 */
#include "app/game/views/level/components/stars.h"

#include "app/common/contracts/i_application_services.h"
#include "app/foundation/rx_service.h"

namespace Vantor {
namespace {

constexpr const char* kTriggers[] = {"firstStar", "secondStar", "thirdStar"};
constexpr const char* kStarClips[] = {"star_1", "star_2", "star_3"};

}  // namespace

void ScorePointsViewContainer::Members(MemberVisitor& member) {
    member("ScoreRoot", scoreRoot, ".");
    member("Animator", animator, ".");
    member("Stars", stars, "Earned*");
}

void StarsPopupComponentReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("Stars", stars);
    member("Skulls", skulls);
}

void StarsPopupComponent::OnShow() {
    Component().stars.scoreRoot.SetActive(!isHard_);
    Component().skulls.scoreRoot.SetActive(isHard_);
    const std::vector<Node>& stars = Container().stars;
    // With the animation to come, even the earned stars start switched off.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i].SetActive(skipStarsAnim_ && i < starCount_);
    if (!skipStarsAnim_)
        ApplicationServices().Rx().Delay(UntilHidden(), [this] { Reveal(); }, StarsHelper::kStarTriggerDelay);
}

// The animator takes the triggers one after the other.
void StarsPopupComponent::Reveal() {
    // Bounded by the trigger names too, so a count above three stays inside the arrays.
    for (int i = 0; i < starCount_ && i < std::ssize(kTriggers); ++i) {
        Container().animator->SetTrigger(kTriggers[i]);
        // The delay table starts with a zero entry, hence i + 1: the second star sounds 0.25 + 0.7
        // = 0.95 seconds after the popup appears.
        ApplicationServices().Rx().Delay(
            UntilHidden(), [this, i] { PlaySound(kStarClips[i]); }, StarsHelper::kStarsDelayTime[i + 1]);
    }
}

}  // namespace Vantor
