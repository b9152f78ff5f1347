#pragma once

#include "gameplay/board/i_match_controller.h"
#include "shared/lifetime.h"

namespace Jastrel::Gameplay {

class IBoardViewBase;
class ISleepBehaviour;
class ITarpaulinBehaviour;

/// Turns runs of cars into score, rewards and hits. After a match that wakes a sleeper or lifts a tarpaulin it holds
/// the lock, waits and searches again, until the board has settled.
class MatchController final : public IMatchController {
public:
    MatchController(BoardControllerBase& board, IBoardViewBase& view);

    Event<const FieldList&>& OnCarsMatched() override { return onCarsMatched_; }
    Event<>& OnCarMatchFinished() override { return onCarMatchFinished_; }
    BlockStateRemover& Remover() override { return remover_; }

    MatchList FindMatches() override;
    bool Run(const MatchList& matches) override;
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
    BlockStateRemover remover_;
    ISleepBehaviour* sleepBehaviour_ = nullptr;
    ITarpaulinBehaviour* tarpaulinBehaviour_ = nullptr;
    float delayTime_ = 0;
    Event<const FieldList&> onCarsMatched_;
    Event<> onCarMatchFinished_;
};

}  // namespace Jastrel::Gameplay
