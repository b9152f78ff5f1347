#pragma once

#include "app/liveops/model/live_op_models.h"
#include "app/map/contracts/i_visitable.h"

namespace Vantor {

class ICarViews;
class RewardRushScreen;

/// Takes a new player through a first reward rush from the map: its intro, the rules behind the information button,
/// the prize in the chest, and a hand on the first board. The map's entrance goes on once the chest has been opened,
/// or at once when the rush's screen does not open; the hand stays a little longer.
class RewardRushTutorial final : public IVisitable {
public:
    static constexpr float kButtonsAfterSeconds = 1.5F;
    static constexpr float kHandSeconds = 3.0F;

    explicit RewardRushTutorial(ICarViews& views) : views_(views) {}

    Task<> Accept(LifetimeRef visit, MapEntranceState& state) override;

private:
    /// What the steps after the first share.
    struct Parameter {
        RewardRushScreen* screen;
        std::shared_ptr<const RewardRushModel> model;
    };

    Task<> Run(LifetimeRef life, Completion<> finished);
    /// Null when the intro did not lead to the rush's screen.
    Task<RewardRushScreen*> StartRewardRush(LifetimeRef life);
    Task<> HowToPlay(LifetimeRef life, Parameter parameter);
    Task<> Chest(LifetimeRef life, Parameter parameter);
    void ShowLevel(const Parameter& parameter);
    bool HasTutorialOccurrence(const Parameter& parameter) const;
    void HideHand();

    ICarViews& views_;
    bool isHandVisible_ = false;
    Lifetime hand_;
    Lifetime life_;
};

}  // namespace Vantor
