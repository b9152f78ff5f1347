#pragma once

#include "app/play/contracts/i_level_service.h"
#include "gameplay/level/board.h"

namespace Vantor {

class ICarServices;

class LevelService final : public ILevelService {
public:
    explicit LevelService(ICarServices& services);

    Event<int>& OnLevelChanged() override { return onLevelChanged_; }
    Event<int>& OnLevelConquered() override { return onLevelConquered_; }
    Event<>& OnShowNewLevelsPopup() override { return onShowNewLevelsPopup_; }

    void LevelWon(const IGame& game) override;

    bool IsConquer(int position) const override { return position >= PlayerLevel(); }
    bool IsConquered(int position) const override { return position < PlayerLevel(); }
    bool IsUnlocked(int position) const override { return position <= PlayerLevel(); }
    bool IsHard(int position) const override;

    void UnlockLevelsAndSetStars(int targetLevel, int stars) override;
    void SetLevelAndDispatch(int value, bool reverse) override;

private:
    int PlayerLevel() const;
    void Conquer(const Board& board);
    bool ShowNewLevelsIfCan();

    ICarServices& services_;
    Event<int> onLevelChanged_;
    Event<int> onLevelConquered_;
    Event<> onShowNewLevelsPopup_;
    Lifetime lifetime_;
};

}  // namespace Vantor
