/*
 * Takes in compensation messages for the user, offers those with rewards in a popup and grants
 * each one before acknowledging it to the server. Messages gather in messagesFromService_; each
 * entrance sorts them into ones to offer and ones to settle silently. Both kinds are settled by
 * RemoveRewardsFromServer, whose acknowledgements wait in messages_ until answered. The ids saved
 * in the game state carry what has been granted across a restart.
 */
#include "app/liveops/leagues/mass_compensation_service.h"

#include <algorithm>

#include "app/analytics/contracts/live_ops_analytics.h"
#include "app/foundation/entrance_register_action_service.h"
#include "app/framework/core/z_initialization_pipeline.h"
#include "app/framework/z_analytics.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/map/contracts/i_map_screen.h"
#include "app/play/contracts/i_level_service.h"
#include "app/play/contracts/i_reward_service.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/model/game_state.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_views.h"
#include "shared/list.h"

namespace Vantor {

namespace {

constexpr char kMessageType[] = "Reward";
constexpr char kSubchannel[] = "$Rewards";

// One positive amount is enough. A message that only raises the level or turns off forced ads has
// no rewards by this test and is settled without a popup.
bool HasRewards(const CompensationMessage& message) {
    return std::any_of(std::begin(kCompensationRewards), std::end(kCompensationRewards),
                       [&](const auto& reward) { return message.*reward.first > 0; });
}

}  // namespace

MassCompensationService::MassCompensationService(Peers peers) : peers_(std::move(peers)) {
    // The messages arrive some time after the start, often after the start-up list has run: every entrance that
    // reaches the registered popups offers those that have come.
    peers_.entrance.Register(life_, [this] { return TryShowPopup(); }, EntranceOrder::MassCompensationPopup,
                             {EntranceListType::Startup, EntranceListType::Map});
    ZInitializationPipeline& pipeline = peers_.framework.InitializationPipeline();
    // When the pipeline has already finished, its event may not come again, so the channel is
    // opened at once.
    if (pipeline.IsFullyInitialized()) {
        OpenChannel();
    } else {
        pipeline.OnInitializationFinished().Once(life_, [this] { OpenChannel(); });
    }
}

// A channel outlives an in-app restart, so an earlier run's is taken over: its receiver is replaced by this one's.
void MassCompensationService::OpenChannel() {
    mesService_ = peers_.framework.Messaging().AddChannel(peers_.framework.AnalyticsVDA().UserId());
    if (!mesService_) return;
    mesService_->RegisterReceiver<CompensationMessage>(
        life_, kMessageType,
        [this](const CompensationMessage& message, const std::string& id) {
            // A message stays on the server until it is acknowledged and may be delivered again;
            // the first copy of an id is kept.
            const auto same = [&](const Message& known) { return known.first == id; };
            if (std::none_of(messagesFromService_.begin(), messagesFromService_.end(), same)) {
                messagesFromService_.emplace_back(id, message);
            }
        },
        kSubchannel);
    // Pulled only after the receiver is registered, and on the same subchannel, so that the
    // messages find it.
    mesService_->PullMessages(life_, {}, kSubchannel);
}

// Returns true only when a popup was opened. With nothing to offer, the silent messages are
// settled at once; otherwise they wait until the popup closes.
bool MassCompensationService::TryShowPopup() {
    if (shown_) return false;
    FilterMessages();
    if (messagesWithtRewards_.empty()) {
        ConsumeNonRewardMessages();
        return false;
    }
    shown_ = true;
    peers_.views->Popups().LiveOps().ShowMassCompensationPopup(messagesWithtRewards_,
                                                               life_.Guard([this] { OnPopupHide(); }));
    return true;
}

void MassCompensationService::OnPopupHide() {
    shown_ = false;
    ConsumeNonRewardMessages();
}

// Only the messages with the highest level move the player; the others keep their rewards. One granted already, whose
// acknowledgement did not get through, is only acknowledged again.
void MassCompensationService::FilterMessages() {
    const std::vector<std::string>& granted = peers_.state.GameState().grantedCompensations;
    int target = 0;
    for (const auto& [id, message] : messagesFromService_) target = std::max(target, message.playerLevel);
    messagesWithtRewards_.clear();
    messagesWithoutRewards_.clear();
    // Works on copies, so messagesFromService_ keeps the levels as sent. With levels 40, 55 and 0
    // the target is 55: the first becomes 0, which means no move, and the others stay as they are.
    for (auto [id, message] : messagesFromService_) {
        if (message.playerLevel != 0 && message.playerLevel < target) message.playerLevel = 0;
        const bool offered = HasRewards(message) && !List::Contains(granted, id);
        (offered ? messagesWithtRewards_ : messagesWithoutRewards_).emplace_back(id, message);
    }
}

void MassCompensationService::ConsumeNonRewardMessages() {
    // Taken out of the field first, so the loop is not disturbed if the lists are rebuilt while it
    // runs.
    const std::vector<Message> silent = std::move(messagesWithoutRewards_);
    messagesWithoutRewards_.clear();
    for (const auto& [id, message] : silent) RemoveRewardsFromServer(id, message);
}

// Granted and saved before the server is told, since a kill after the server has let the message go would lose it;
// the saved id keeps the message that comes again from being granted twice.
void MassCompensationService::RemoveRewardsFromServer(const std::string& rewardId, const CompensationMessage& message) {
    const auto same = [&](const Message& known) { return known.first == rewardId; };
    const bool received = std::any_of(messagesFromService_.begin(), messagesFromService_.end(), same);
    // An id that is no longer held has been acknowledged already, so it is neither granted nor
    // sent again.
    if (!mesService_ || !received) return;
    IGameStateService& states = peers_.state;
    if (!List::Contains(states.GameState().grantedCompensations, rewardId)) {
        AddReward(message);
        states.GameState().grantedCompensations.push_back(rewardId);
        states.Save();
    }
    // An acknowledgement for this id is still waiting for its answer, so no second one is sent.
    if (std::any_of(messages_.begin(), messages_.end(), same)) return;
    messages_.emplace_back(rewardId, message);
    mesService_->AcknowledgeMessage(life_, rewardId,
                                    [this](const ServerResponse& response) { OnRewardRemovedFromServer(response); });
}

void MassCompensationService::OnRewardRemovedFromServer(const ServerResponse& response) {
    if (messages_.empty()) return;
    // Answers are matched by order, not by id: the front of messages_ belongs to the
    // acknowledgement sent first.
    const Message acknowledged = messages_.front();
    messages_.pop_front();
    // Once the server has let the message go, its saved id has done its work and is removed, so
    // the list does not grow. On a failure both stay, and a later entrance acknowledges again
    // without granting.
    if (response.IsSuccess()) {
        std::erase_if(messagesFromService_, [&](const Message& known) { return known.first == acknowledged.first; });
        IGameStateService& states = peers_.state;
        std::erase(states.GameState().grantedCompensations, acknowledged.first);
        states.Save();
    } else if (auto* analytics = peers_.analytics.Find()) {
        if (response.status == GameServerResponseStatus::NotInitialized) {
            analytics->SendNotInitializedEvent();
        } else {
            analytics->SendFailedEvent();
        }
    }
    // Waits for the last answer, so that several messages cause one reload of the map.
    if (messages_.empty() && refreshMap_) RefreshMap();
}

void MassCompensationService::AddReward(const CompensationMessage& message) {
    int granted = 0;
    for (const auto& [amount, type] : kCompensationRewards) {
        // The cap counts kinds of reward, not their amounts: with a cap of 3 and four positive
        // amounts, the first three in table order are granted.
        if (message.*amount < 1 || granted >= MaxAmountOfRewards()) continue;
        peers_.rewards.AddItem(type, message.*amount);
        if (auto* analytics = peers_.analytics.Find()) analytics->SendAddRewardEvent(type, message.*amount);
        ++granted;
    }
    IGameStateService& states = peers_.state;
    // Never down: a player past the map's last level keeps that level.
    const int target = std::min(message.playerLevel, peers_.episodes->MaxLevel());
    // With a last level of 100, a message for 120 takes a player at level 90 to 100 and leaves one
    // already at 100 alone.
    if (message.playerLevel != 0 && target > states.Level()) {
        peers_.levels.UnlockLevelsAndSetStars(target, 3);
        refreshMap_ = true;
    }
    // Only ever switched on here; a message without the flag leaves the setting as it is.
    if (message.disableForceAds) states.SetForceDisableAds(true);
}

void MassCompensationService::RefreshMap() {
    // Cleared even when no map is visible; in that case nothing is reloaded.
    refreshMap_ = false;
    IMapScreen* map = peers_.views->Find<IMapScreen>();
    if (!map || !map->IsVisible()) return;
    map->ReloadMap(life_.Guard([this] { peers_.views->Screens().ShowMenu(SubScreenType::Map); }));
}

}  // namespace Vantor
