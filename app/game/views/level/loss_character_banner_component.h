#pragma once

#include <memory>
#include <vector>

#include "app/common/views/reward_slots.h"
#include "app/game/contracts/i_game.h"
#include "app/game/views/level/components/popup_element.h"
#include "engine/ui/slider.h"

namespace Vantor {

/// What is at stake in the events that run beside the map's levels.
enum class LiveOpEventType { None, ProgressEvent, WinStreak, ProgressEventAndWinStreak };

constexpr LiveOpEventType LiveOpEventTypeOf(bool winStreak, bool progressEvent) {
    if (winStreak) return progressEvent ? LiveOpEventType::ProgressEventAndWinStreak : LiveOpEventType::WinStreak;
    return progressEvent ? LiveOpEventType::ProgressEvent : LiveOpEventType::None;
}

struct LossCloudProgressBarReferences {
    Node root;
    Ref<Label> progressToLostText;
    Ref<Slider> slider;
    Ref<Slider> implicitSlider;  ///< where a win would have taken it
    Ref<Image> icon;

    void Members(MemberVisitor& member);
};

/// The parts of Level/LossCharacterBanner: three characters and the three rows of their cloud, all inactive at first.
struct LossCharacterBannerComponentReferences : ViewReferences {
    Node guide;
    Node policeBoy;
    Node policeGirl;

    Node regularCloud;
    Ref<Label> regularText;
    Ref<Image> regularImage;
    Node regularCounter;

    LossCloudProgressBarReferences progressEventCloud;

    Node winStreakCloud;
    std::vector<Ref<GenericPromotionSlotReference>> winStreakRewards;
    Ref<GenericPromotionSlotReference> winStreakAdditionalMovesIcon;

    void Members(MemberVisitor& member) override;
};

/// A character who says what leaving the level costs.
class LossCharacterBannerComponent final : public PopupElement<LossCharacterBannerComponentReferences> {
public:
    LossCharacterBannerComponent(ICarViews& views, LiveOpEventType type, IGame& game)
        : PopupElement(views), type_(type), game_(game.shared_from_this()) {}

private:
    void OnEarlyShow() override;
    void Clear() const;
    void ShowRegular(Node character, std::string_view lockit, UiType picture, bool withCounter) const;
    void ShowLiveOpLosses() const;
    void ShowProgress() const;
    void ShowTierRewards() const;

    LiveOpEventType type_;
    std::shared_ptr<IGame> game_;
};

}  // namespace Vantor
