#pragma once

#include <vector>

#include "gameplay/board/life_cycle.h"
#include "gameplay/field/field_model.h"
#include "gameplay/rules/block_state_remover.h"
#include "shared/core/lifetime.h"

namespace Jastrel::Gameplay {

class BehaviourController;
class BoardControllerBase;
class IBoardViewBase;
class IGameplaySoundEvents;
class IScoreController;
class ISleepBehaviour;
class TarpaulinBehaviour;

struct MatchedCar {
    int runLength = 0;  // of the first run that the car was found in
    FieldModel* car = nullptr;
};

/// Every matched car once, in the order of the runs.
using MatchList = std::vector<MatchedCar>;

/// Turns runs of cars into score, rewards and hits. After a match that wakes a sleeper or lifts a tarpaulin it holds
/// the lock, waits and searches again, until the board has settled.
class MatchController final : public IGameplayUpdatable, public Initializable, public Destroyable {
public:
    /// The behaviours are read at `Init`.
    MatchController(BoardControllerBase& board, IBoardViewBase& view, IScoreController& score,
                    BehaviourController& behaviours, IGameplaySoundEvents& sounds);

    /// Once per run, before its cars are hit.
    Event<const FieldList&>& OnCarsMatched() { return onCarsMatched_; }
    /// After every search, also one that found nothing.
    Event<>& OnCarMatchFinished() { return onCarMatchFinished_; }
    BlockStateRemover& Remover() { return remover_; }
    /// Some run of cars stands on the board. Unlike `FindMatches`, it changes nothing.
    bool HasMatches() const;
    /// Not a mere query: it scores, rewards and announces each run. A list that is not empty must go to `Run`.
    MatchList FindMatches();
    /// Hits the cars, or takes a layer off those that are blocked or tarred. True when there was something to do.
    bool Run(const MatchList& matches);
    bool Update(float deltaTime) override;
    void Init() override;
    void Destroy() override;

private:
    void Reward(int runLength);
    bool Process(const MatchList& matches);
    bool NextUpdate();
    void ContinueMove();
    bool WasSleeperWoken() const;
    bool WasTarpaulinDestroyed() const;

    BoardControllerBase& board_;
    IBoardViewBase& view_;
    IScoreController& score_;
    BehaviourController& behaviours_;
    IGameplaySoundEvents& sounds_;
    BlockStateRemover remover_;
    ISleepBehaviour* sleepBehaviour_ = nullptr;
    TarpaulinBehaviour* tarpaulinBehaviour_ = nullptr;
    float delayTime_ = 0;
    Event<const FieldList&> onCarsMatched_;
    Event<> onCarMatchFinished_;
};

}  // namespace Jastrel::Gameplay
