#pragma once

#include "app/game/contracts/continues.h"

namespace Vantor {

class ICarServices;

class ContinuesController final : public IContinuesController {
public:
    /// Seconds that the HUD takes to count added moves up: for each of them, and once at the end.
    static constexpr float kAddMoveAnimationDuration = 0.215F;
    static constexpr float kAddMoveAnimationFinishDuration = 0.75F;

    explicit ContinuesController(ICarServices& services) : services_(services) {}

    Event<const ShowPopupParameters&>& OnShowPopup() override { return onShowPopup_; }
    bool CanContinue(const IGame& game) const override;
    void ShowPopup(IGame& game, std::function<void()> onClose) override;

private:
    void OnContinue(IGame& game, const ContinueGameFlowConfig& config);
    void OnMoveBonusCompleted(IGame& game);

    ICarServices& services_;
    Event<const ShowPopupParameters&> onShowPopup_;
};

}  // namespace Vantor
