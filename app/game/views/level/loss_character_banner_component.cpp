/*
 * Chooses which figure and which clouds tell the player what a loss costs. OnEarlyShow first hides
 * everything through Clear and then switches on the parts that fit. Game types with a text of
 * their own come first, then the live event in type_, and the plain message with the cracked heart
 * is left for the rest. The Show methods only turn parts on, so they rely on Clear having run.
 */
#include "app/game/views/level/loss_character_banner_component.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/common/model/content/reward_format_utils.h"
#include "app/game/contracts/game_view_services.h"
#include "app/liveops/contracts/i_live_ops_service.h"

namespace Vantor {

void LossCloudProgressBarReferences::Members(MemberVisitor& member) {
    member("Root", root, ".");
    member("ProgressToLostText", progressToLostText);
    member("Slider", slider);
    member("ImplicitSlider", implicitSlider);
    member("Icon", icon);
}

void LossCharacterBannerComponentReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("Guide", guide);
    member("PoliceBoy", policeBoy);
    member("PoliceGirl", policeGirl);
    member("RegularCloud", regularCloud);
    member("RegularText", regularText);
    member("RegularImage", regularImage);
    member("RegularCounter", regularCounter);
    member("ProgressEventCloud", progressEventCloud);
    member("WinStreakCloud", winStreakCloud);
    // The pattern collects several slots; ShowTierRewards fills them by index and copes with any
    // number.
    member("WinStreakRewards", winStreakRewards, "Booster*");
    member("AdditionalMovesIcon", winStreakAdditionalMovesIcon);
}

void LossCharacterBannerComponent::OnEarlyShow() {
    Clear();
    const Node girl = Component().policeGirl;
    // The game type outranks the event: a Reward Rush level shows its own text even when type_
    // names a win streak.
    switch (game_->Type()) {
        case GameType::RewardRushExtended: return ShowRegular(girl, "Lose_RR_desc", UiType::MapLevelIcon, false);
        case GameType::RewardRush: return ShowRegular(girl, "Lose_ERR_desc", UiType::MapLevelIcon, false);
        case GameType::TropicalAdventure:
            return ShowRegular(girl, "Lose_Tropical_Adventure_desc", UiType::IconFuel, true);
        default: break;
    }
    if (type_ != LiveOpEventType::None) return ShowLiveOpLosses();
    ShowRegular(Component().policeBoy, "QuitLevelPopup_Description", UiType::HeartCracked, true);
}

void LossCharacterBannerComponent::Clear() const {
    const auto& parts = Component();
    // Any part that a Show method switches on has to be listed here or in the loop below, or it
    // would still be visible the next time the banner is shown.
    for (const Node part :
         {parts.guide, parts.policeBoy, parts.policeGirl, parts.regularCloud, parts.progressEventCloud.root,
          parts.winStreakCloud, parts.winStreakAdditionalMovesIcon->GetNode()}) {
        part.SetActive(false);
    }
    for (const auto& slot : parts.winStreakRewards) slot->GetNode().SetActive(false);
}

void LossCharacterBannerComponent::ShowRegular(Node character, std::string_view lockit, UiType picture,
                                               bool withCounter) const {
    const auto& parts = Component();
    character.SetActive(true);
    parts.regularCloud.SetActive(true);
    SetLockit(parts.regularText, lockit);
    parts.regularImage->SetSprite(Sprites().Get(picture));
    parts.regularCounter.SetActive(withCounter);
}

void LossCharacterBannerComponent::ShowLiveOpLosses() const {
    // ProgressEvent gives the police boy with the progress cloud, and WinStreak the guide with the
    // rewards. Any other value that arrives here gives the guide with both clouds, as None has
    // been sorted out by OnEarlyShow.
    const bool streak = type_ != LiveOpEventType::ProgressEvent;
    (streak ? Component().guide : Component().policeBoy).SetActive(true);
    if (type_ != LiveOpEventType::WinStreak) ShowProgress();
    if (streak) ShowTierRewards();
}

void LossCharacterBannerComponent::ShowProgress() const {
    IProgressEvent& event = Services<GameViewServices>().LiveOps().ProgressEvent();
    const IProgressEventTask* const task = event.TaskManager().Task();
    // Without a task the progress cloud stays hidden, as Clear left it.
    if (task == nullptr) return;
    const int levelProgress = task->GetLevelProgress(*game_);
    const int current = event.ProgressManager().Progress().current;
    // At least 1, so that a requirement of 0 cannot lead to a division by zero below.
    const auto requirement = static_cast<float>(std::max(1, task->Requirement()));

    const LossCloudProgressBarReferences& bar = Component().progressEventCloud;
    bar.root.SetActive(true);
    // The two sliders show the progress with and without this level. With 12 collected, 3 from
    // this level and a requirement of 20, they stand at 0.75 and 0.6, and the text reads "+3".
    bar.implicitSlider->SetValue(static_cast<float>(current + levelProgress) / requirement);
    bar.slider->SetValue(static_cast<float>(current) / requirement);
    bar.icon->SetSprite(Sprites().Get(task->Icon()));
    bar.progressToLostText->SetText(fmt::format("+{}", levelProgress));
}

void LossCharacterBannerComponent::ShowTierRewards() const {
    const auto& parts = Component();
    parts.winStreakCloud.SetActive(true);
    const std::vector<Reward> rewards =
        Services<GameViewServices>().LiveOps().WinStreakEvent().Service().GetCurrentTierRewards();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const RewardType type = rewards[i].Type();
        // Extra moves have an icon of their own and take no slot.
        if (type == RewardType::WS_MOVES) {
            parts.winStreakAdditionalMovesIcon->GetNode().SetActive(true);
            // Written as a bonus: a quantity of 3 reads "+3".
            parts.winStreakAdditionalMovesIcon->count->SetText(fmt::format("+{}", rewards[i].quantity));
        } else if (i < parts.winStreakRewards.size()) {
            // A reward goes to the slot with its own index. If the moves come second of three, the
            // others fill slots 0 and 2, and slot 1 stays hidden. Rewards beyond the last slot are
            // not shown.
            const bool isGarage =
                type == RewardType::WS_SILVER_GARAGEBOOST || type == RewardType::WS_GOLDEN_GARAGEBOOST;
            const auto& slot = parts.winStreakRewards[i];
            slot->GetNode().SetActive(true);
            slot->icon->SetSprite(Sprites().GetRewardIcon(type));
            // Garage boosts show only their icon. The empty text is still set, since the label may
            // hold the count of an earlier show.
            slot->count->SetText(isGarage ? ""
                                          : RewardFormatUtils::ToRewardText(
                                                rewards[i], RewardWordsOf(ApplicationServices().TranslationService())));
        }
    }
}

}  // namespace Vantor
