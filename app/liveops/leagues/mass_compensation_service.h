#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "app/common/contracts/service_slots.h"
#include "app/framework/server/z_game_server_messaging.h"
#include "app/liveops/contracts/i_mass_compensation_service.h"
#include "app/social/model/compensation_message.h"

namespace Vantor {

class ICarViews;
class EntranceRegisterActionService;
class IEpisodeService;
class IGameStateService;
class ILevelService;
class IMassCompensationAnalytics;
class IRewardService;
class ZFramework;

/// Collects the operators' compensation messages from the player's own channel and shows those with rewards at the
/// first map entrance that comes to them. Each is granted and saved once, as the player confirms it, and then
/// acknowledged; its id stays in the saved state until the server has confirmed, so that none is granted twice.
class MassCompensationService final : public IMassCompensationService {
public:
    using Message = std::pair<std::string, CompensationMessage>;

    struct Peers {
        ZFramework& framework;
        EntranceRegisterActionService& entrance;
        IGameStateService& state;
        IRewardService& rewards;
        ILevelService& levels;
        Late<IEpisodeService> episodes;
        Late<ICarViews> views;
        /// A container may go without.
        Late<IMassCompensationAnalytics> analytics;
    };

    explicit MassCompensationService(Peers peers);

    int MaxAmountOfRewards() const override { return 4; }
    void RemoveRewardsFromServer(const std::string& rewardId, const CompensationMessage& message) override;

    /// The entrance action. While its popup is open it shows nothing more.
    bool TryShowPopup() override;
    /// Messages without rewards are acknowledged once the popup has gone.
    void OnPopupHide();

private:
    void OpenChannel();
    void FilterMessages();
    void ConsumeNonRewardMessages();
    void OnRewardRemovedFromServer(const ServerResponse& response);
    void AddReward(const CompensationMessage& message);
    void RefreshMap();

    Peers peers_;
    std::vector<Message> messagesFromService_;
    std::vector<Message> messagesWithtRewards_;
    std::vector<Message> messagesWithoutRewards_;
    std::deque<Message> messages_;  // awaiting their acknowledgement, in the order asked
    ZMessagingService* mesService_ = nullptr;
    bool refreshMap_ = false;
    bool shown_ = false;
    Lifetime life_;
};

}  // namespace Vantor
