/*
 * Sends the events about launches, updates, notification permissions and failed sprite downloads,
 * and sums rewards for other events. Each sender puts the event name and tags in an EventHead and
 * hands it to the inherited Send, which opens the shared builder, sets the tags, runs the lambda
 * for extra parameters and sends. Because the builder is shared, one event is finished before the
 * next one starts.
 */
#include "app/analytics/analytics_helper.h"

#include "app/analytics/analytics_utilities.h"
#include "app/social/contracts/i_one_signal_service.h"
#include "app/state/contracts/i_settings_service.h"

namespace Vantor {

using namespace AnalyticsUtilities;

namespace {

constexpr std::string_view kSpinNotification = "daily_spin_notification";

}  // namespace

AnalyticsHelper::AnalyticsHelper(const AnalyticsPeers& peers, IAgregateEventBuilder& eventBuilder,
                                 const VdaWrapper* vda)
    : AnalyticsLittleHelper(peers, eventBuilder), vda_(vda) {}

// -1 marks a reward without an item number: COIN gives 1, LIFE gives -1.
int AnalyticsHelper::GetItemId(RewardType type) const {
    const int id = GetDimItemId(type);
    return id != 0 ? id : -1;
}

void AnalyticsHelper::AddRewardsToEventBuilderParameters(Builder& event, const std::vector<Reward>& rewards) {
    // Adds up every reward of the type, so COIN rewards of 50 and 30 give 80, where
    // AnalyticsUtilities::AddRewardChanges counts just the first. A type that does not occur gives
    // 0, which is still written.
    const auto sum = [&](RewardType type) {
        int total = 0;
        for (const Reward& reward : rewards) total += reward.Type() == type ? reward.quantity : 0;
        return total;
    };
    event.Parameter("coins_change", sum(RewardType::COIN))
        .Parameter("lives_change", sum(RewardType::LIFE))
        .Parameter("boostpolice_change", sum(RewardType::POLICE))
        .Parameter("boostclean_change", sum(RewardType::CLEAN))
        .Parameter("boostrewind_change", sum(RewardType::REWIND));
}

// A first launch sends two events, installation and then launch. Without a game state the first is
// skipped and the second still goes out.
void AnalyticsHelper::Launch() {
    // Before the analytics have a session the count is -1, and the launch still counts as a possible installation.
    if (GameState* const state = FindGameState(Peers())) {
        const int sessions = state->playerAnalytics.SessionCount(vda_ != nullptr ? vda_->SessionId() : "");
        if (sessions <= 1) Send(EventHead{"installation", "launch"}.WithFacebook());
    }
    const auto* push = Peers().push.Find();
    const bool byNotification = push != nullptr && push->OpenedByNotification();
    // The word "null" is written out because an empty tag would be left out of the event. Without
    // the push service the launch counts as not opened by a notification.
    Send(EventHead{"launch", "launch", byNotification ? "notification" : "null"}.WithFacebook());
}

void AnalyticsHelper::ForceUpdatePopupDisplay(bool isMandatory) {
    Send(EventHead{"displayed", "launch", "force_update", "popup"}.WithFacebook(),
         [&](Builder& event) { event.Parameter("popup_name", isMandatory ? "mandatory_update" : "voluntary_update"); });
}

void AnalyticsHelper::ForceUpdateButtonClicked(std::string_view buttonName) {
    Send(EventHead{"force_update_clicked", "launch", "force_update", "popup"}.WithFacebook(),
         [&](Builder& event) { event.Parameter("button_name", buttonName); });
}

void AnalyticsHelper::UpdateRewardPopupDisplay() {
    UpdateRewardPopup("displayed");
}

void AnalyticsHelper::UpdateRewardPopupClose() {
    UpdateRewardPopup("closed");
}

// The argument is the event's own name; the tags and the button name are the same for display and
// close.
void AnalyticsHelper::UpdateRewardPopup(std::string_view name) const {
    Send(EventHead{name, "map", "force_update", "popup"}.WithFacebook(),
         [](Builder& event) { event.Parameter("button_name", "force_update_reward"); });
}

void AnalyticsHelper::UpdateRewardGiven() {
    Send(EventHead{"reward_granted", "map", "force_update"}.WithFacebook(), [&](Builder& event) {
        // Read inside the lambda, so that a failure to reach the settings costs this event alone.
        event.Parameter("coins_change", Peers().settings->GetParameters().updateRewardQuantity);
    });
}

void AnalyticsHelper::GameStartInSession() {
    Send(EventHead{"launch_opened", "launch"}.WithFacebook());
}

void AnalyticsHelper::FocusChange(std::string_view focusState, std::string_view place) {
    Send(EventHead{focusState, "focus", place}.WithFacebook());
}

void AnalyticsHelper::IngamePermissionDisplayed() {
    // A head made without WithFacebook keeps addFbParam false, so Init leaves out the Facebook
    // parameters.
    Send({"permission_displayed", "map", "info_popup", kSpinNotification});
}

void AnalyticsHelper::IngamePermissionGranted() {
    Send({"permission_granted", "map", "info_popup", kSpinNotification});
}

void AnalyticsHelper::IngamePermissionPostponed() {
    Send({"permission_postponed", "map", "info_popup", kSpinNotification});
}

void AnalyticsHelper::SystemPermissionDisplayed() {
    Send({"permission_displayed", "system", "permissions", kSpinNotification});
}

void AnalyticsHelper::SystemPermissionGranted() {
    Send({"permission_granted", "system", "permissions", kSpinNotification});
}

void AnalyticsHelper::SystemPermissionPostponed() {
    Send({"permission_postponed", "system", "permissions", kSpinNotification});
}

// The sprite name goes into st3, so an empty one leaves that tag out.
void AnalyticsHelper::SendEventOnGetSpriteFail(std::string_view spriteName) {
    Send({"other", "technical", "sprite_download", spriteName});
}

}  // namespace Vantor
