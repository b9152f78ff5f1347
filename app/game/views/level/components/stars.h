#pragma once

#include <vector>

#include "app/game/views/level/components/popup_element.h"
#include "engine/animation/animator.h"

namespace Vantor {

namespace StarsHelper {
/// Seconds from the popup's appearing to the start of the reveal, and from then to the landing of star 1, 2 and 3.
inline constexpr float kStarTriggerDelay = 0.25F;
inline constexpr float kStarsDelayTime[] = {0, 0.3F, 0.7F, 1.2F};
}  // namespace StarsHelper

struct ScorePointsViewContainer {
    Node scoreRoot;
    Ref<Animator> animator;
    std::vector<Node> stars;

    void Members(MemberVisitor& member);
};

struct StarsPopupComponentReferences : ViewReferences {
    ScorePointsViewContainer stars;
    ScorePointsViewContainer skulls;

    void Members(MemberVisitor& member) override;
};

/// The stars earned, or a hard level's skulls.
class StarsPopupComponent final : public PopupElement<StarsPopupComponentReferences> {
public:
    StarsPopupComponent(ICarViews& views, int starCount, bool isHard, bool skipStarsAnim)
        : PopupElement(views), starCount_(starCount), isHard_(isHard), skipStarsAnim_(skipStarsAnim) {}

private:
    void OnShow() override;
    void Reveal();
    const ScorePointsViewContainer& Container() const { return isHard_ ? Component().skulls : Component().stars; }

    int starCount_;
    bool isHard_;
    bool skipStarsAnim_;
};

}  // namespace Vantor
