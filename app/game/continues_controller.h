#pragma once

#include "app/common/contracts/service_slots.h"
#include "app/game/contracts/continues.h"

namespace Vantor {

class AudioService;
class IPlayService;
class RxService;

class ContinuesController final : public IContinuesController {
public:
    /// Seconds that the HUD takes to count added moves up: for each of them, and once at the end.
    static constexpr float kAddMoveAnimationDuration = 0.215F;
    static constexpr float kAddMoveAnimationFinishDuration = 0.75F;

    struct Peers {
        RxService& rx;
        Late<IPlayService> play;
        Late<AudioService> audio;
    };

    explicit ContinuesController(Peers peers) : peers_(peers) {}

    Event<const ShowPopupParameters&>& OnShowPopup() override { return onShowPopup_; }
    bool CanContinue(const IGame& game) const override;
    void ShowPopup(IGame& game, std::function<void()> onClose) override;

private:
    void OnContinue(IGame& game, const ContinueGameFlowConfig& config);
    void OnMoveBonusCompleted(IGame& game);

    Peers peers_;
    Event<const ShowPopupParameters&> onShowPopup_;
};

}  // namespace Vantor
