#pragma once

#include <vector>

#include "app/common/model/content/reward.h"
#include "app/ui/contracts/i_popup.h"
#include "gameplay/level/enums.h"

namespace Vantor {

class IGame;
struct BoostPack;
struct ContinueGameFlowConfig;

using ContinueCallback = std::function<void(const ContinueGameFlowConfig&)>;

struct RewardDisplayerConfig {
    std::vector<Reward> rewards{};
    Callback onClose{};
    bool isFirstBoosterToCounter = false;
};

struct RewardWithMovesDisplayerConfig : RewardDisplayerConfig {
    int additionalMoves = 0;
    Callback onMovesCounterUpdate{};
};

/// Continues, quitting and restarting, and refills of lives, fuel and boosters.
class ILosingPopups {
public:
    virtual ~ILosingPopups() = default;

    /// The offer that suits the game type and the player.
    virtual PopupPtr ShowBuyContinuesPopup(IGame& game, ContinueCallback onContinue, Callback onClose) = 0;
    /// Both show nothing outside a level.
    virtual PopupPtr ShowQuitLevel() = 0;
    virtual PopupPtr ShowResetLevel() = 0;
    virtual PopupPtr ShowRewardWithMovesDisplayer(RewardWithMovesDisplayerConfig config) = 0;
    /// `ShowNoLifes` for a player without lives, else `ShowAskLifes`.
    virtual PopupPtr ShowLifes() = 0;
    virtual PopupPtr ShowAskLifes() = 0;
    /// `onSuccess` when the player has got a life.
    virtual PopupPtr ShowNoLifes(Callback onSuccess = {}, Callback onFail = {}) = 0;
    virtual PopupPtr ShowLifesConfirm(Callback onClose = {}) = 0;
    virtual PopupPtr ShowNoFuel(Callback run = {}, Callback onFail = {}) = 0;
    virtual PopupPtr ShowFuelConfirm(Callback onSuccess = {}) = 0;
    virtual PopupPtr ShowBuyBoost(BoostType type) = 0;
    virtual PopupPtr ShowBoostConfirm(const BoostPack& pack) = 0;
    virtual PopupPtr ClaimFreeBoostPopup() = 0;
    virtual PopupPtr ShowNewBoostBehaviourPopup() = 0;
};

}  // namespace Vantor
