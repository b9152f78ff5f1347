/*
 * Reports how players gain, buy and ask for lives, and what they do with their Facebook and Apple
 * logins and their account. Each method fills an event head, the name followed by up to three
 * positional segments, and passes it to Send, often with a lambda that adds the value or
 * parameters. Those lambdas capture the method's arguments by reference, so they are valid only
 * while the method runs. The screen, the running game and the play manager are looked up at the
 * time of the call, so an event describes the moment it is sent.
 */
#include "app/analytics/analytics_helper.h"
#include "app/analytics/analytics_utilities.h"
#include "app/play/contracts/i_reward_service.h"

namespace Vantor {

using namespace AnalyticsUtilities;

void AnalyticsHelper::Refill(int lifesRefilled) {
    Send({"life_gained", "lives", "refill"}, [&](Builder& event) { event.Value(lifesRefilled); });
}

// The count travels as the "lives_change" parameter, not as the event's value as in Refill.
void AnalyticsHelper::LivesGainedFromFriend(int lives) {
    Send({"lives_gained", "lives", "requests", "requests_out"},
         [&](Builder& event) { event.Parameter("lives_change", lives); });
}

void AnalyticsHelper::LifesFromRquest(int count) {
    LivesGainedFromFriend(count);
}

// The caller's name alone tells sending from declining; the segments are the same for both.
void AnalyticsHelper::SendOrDeclineLivesToFriends(std::string_view name, int lives) {
    Send({name, "lives", "requests", "request_in"}, [&](Builder& event) { event.Value(lives); });
}

void AnalyticsHelper::StartRequestSession(int requests) {
    Send({"active_requests", "lives", "requests", "requests_in"}, [&](Builder& event) { event.Value(requests); });
}

void AnalyticsHelper::PurchaseLifeInNoMoreLifeWindow(int amount, int refillCost, std::optional<bool> videoAvailable) {
    Send({"lives_purchase", CurrentSubScreen(), "no_lives"}, [&](Builder& event) {
        // The cost comes in as a positive price and goes out as a change of balance. With an
        // amount of 5 and a cost of 900, coins_change is -900 and lives_change is 5.
        event.Parameter("coins_change", -refillCost).Parameter("lives_change", amount);
        // The raw pointer comes from a temporary owner, which lasts only until this call ends, so
        // it must not be stored.
        AddMovesLeft(event, RunningGame(Peers()).get());
        Ads().AddAdParameters(videoAvailable, "no_lives");
    });
}

void AnalyticsHelper::NoMoreLifesWindowFBFail(std::optional<bool> videoAvailable) {
    Send({"fb_fail", CurrentSubScreen(), "no_lives"}, [&](Builder& event) {
        // An unknown availability leaves the parameter out, whereas a known false is sent as
        // false. The level is likewise left out when there is no play manager.
        if (videoAvailable) event.Parameter("video_available", *videoAvailable);
        if (const IPlayManager* manager = FindPlayManager(Peers())) event.Parameter("level", manager->Position());
    });
}

void AnalyticsHelper::AddItem(RewardType type, std::string_view place, std::string_view source) {
    // Other reward types are dropped without an event, so callers can pass any reward.
    if (type != RewardType::LIVES_NOLIMIT) return;
    // The value is the unlimited time left according to the peers, not the amount in the reward,
    // so granting the reward before or after this call can change it.
    Send(EventHead{"infinite_lives", place, {}, source}.WithFacebook(),
         [&](Builder& event) { event.Value(InfiniteLivesLeft(Peers())); });
}

void AnalyticsHelper::AddItems(const std::vector<Reward>& rewards, std::string_view place, std::string_view source) {
    // Sends one event for each unlimited-lives reward: a list with coins and two such rewards
    // gives two events, and an empty list gives none.
    for (const Reward& reward : rewards) AddItem(reward.Type(), place, source);
}

void AnalyticsHelper::FBLoginButtonClicked(std::string_view popup, std::optional<bool> videoAvailable) {
    FBLoginButtonClicked(CurrentSubScreen(), popup, videoAvailable);
}

void AnalyticsHelper::FBLoginButtonClicked(std::string_view where, std::string_view popup,
                                           std::optional<bool> videoAvailable) {
    SendWithAdParameters({"fb_login", where, popup}, videoAvailable);
}

void AnalyticsHelper::FBFriendInvitationFromOptions(std::string_view popup, std::optional<bool> videoAvailable) {
    SendWithAdParameters({"fb_invite", "bottom_bar", popup}, videoAvailable);
}

void AnalyticsHelper::SendWithAdParameters(const EventHead& head, std::optional<bool> videoAvailable) {
    // The ad parameters are added without naming the event, so the lambda ignores its argument.
    // The call still belongs inside it, while this event is being built.
    Send(head, [&](Builder&) { Ads().AddAdParameters(videoAvailable, head.st2); });
}

void AnalyticsHelper::FBLoginReward(const std::vector<Reward>& rewards) {
    // The presence of a play manager is what counts as being in a level; without one the prize is
    // reported from the map.
    const bool inLevel = FindPlayManager(Peers()) != nullptr;
    Send({"prize_granted", inLevel ? "gameplay" : "map", "fblogin_window"}, [&](Builder& event) {
        // Only the coins make up the value. The other rewards show up through the parameters,
        // which are built from the whole list.
        event.Value(Peers().rewards->GetRewardCount(rewards, RewardType::COIN));
        AddRewardsToEventBuilderParameters(event, rewards);
    });
}

void AnalyticsHelper::FBRequestFriendsForLives(int livesAsked, std::string_view popup,
                                               std::optional<bool> videoAvailable) {
    Send({"fb_request", CurrentSubScreen(), popup}, [&](Builder& event) {
        // Value returns the builder, so the score is added to the same event.
        AddScore(event.Value(livesAsked), RunningGame(Peers()).get());
        Ads().AddAdParameters(videoAvailable, popup);
    });
}

void AnalyticsHelper::SendIfSIWAWasSuccessful(bool wasSuccessful) {
    // Sent for failures too; "apple_id" is false then, so counting these events does not count
    // successful logins.
    Send({"apple_login"}, [&](Builder& event) { event.Parameter("apple_id", wasSuccessful); });
}

void AnalyticsHelper::AddLifePopupOpen() {
    Send({"open", CurrentSubScreen(), "add_lives"});
}

void AnalyticsHelper::AddLifePopupClose() {
    Send({"close", CurrentSubScreen(), "add_lives"});
}

void AnalyticsHelper::AddLifePopupFBFail() {
    Send({"fb_fail", CurrentSubScreen(), "add_lives"});
}

void AnalyticsHelper::AddLifeFbLogin() {
    Send({"fb_login", CurrentSubScreen(), "add_lives"});
}

void AnalyticsHelper::FBLoginPopup(std::string_view name, OpenActionType openType) {
    // Any open type other than Click is reported as "auto", including one added to the enum later.
    Send({name, "map", "fblogin_window", openType == OpenActionType::Click ? "click" : "auto"});
}

void AnalyticsHelper::FailFacebookLoginInMessageWindowFromMap() {
    Send({"fb_fail", CurrentSubScreen(), "messages_window"});
}

// The name comes last here but first in the head, and the fixed "account_deletion" sits between
// st1 and st3. All three are views, so a mix-up would compile.
void AnalyticsHelper::SendAccountDeletionEvent(std::string_view st1, std::string_view st3, std::string_view name) {
    Send({name, st1, "account_deletion", st3});
}

}  // namespace Vantor
