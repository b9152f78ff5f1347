#pragma once

#include <memory>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/liveops/model/live_op_models.h"

namespace Vantor {

/// The private reward rush that teaches the event to a new player.
class IRewardRushTutorialService {
public:
    virtual ~IRewardRushTutorialService() = default;

    /// Ask this before waiting for `OnInitialized`.
    virtual bool IsInitialized() const = 0;
    /// The tutorial is due or running, so the regular events must wait.
    virtual bool ShouldBlockRewardRushes() = 0;

    /// Does nothing when it has been started before.
    virtual void ActivateTutorialEvent() = 0;
    /// The tutorial's reward rush; empty until it has been started.
    virtual std::vector<std::shared_ptr<RewardRushModel>> PrepareTutorial() = 0;

    virtual Event<>& OnInitialized() = 0;
    virtual Event<>& OnEventStarted() = 0;
    virtual Event<>& OnEventEnded() = 0;
};

}  // namespace Vantor
