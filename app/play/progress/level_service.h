/*
 * Declares the service that knows the player's place among the levels. The tests of a position
 * compare it with the level in the game state, so no copy is kept here and the answers change as
 * soon as the progress does.
 */
#pragma once

#include "app/common/contracts/service_slots.h"
#include "app/play/contracts/i_level_service.h"
#include "gameplay/level/board.h"

namespace Vantor {

class IBoardService;
class ICoinsService;
class EntranceRegisterActionService;
class IEpisodeService;
class IGameStateService;
class ILevelScoreService;
class ILiveOpsService;
class IMapScreen;
class ISettingsService;
class IUpdateService;
class IVersionService;

class LevelService final : public ILevelService {
public:
    // The constructor calls only on `entrance` and `update`; the `Late` peers are not touched
    // until a win, a jump to another level or the startup check.
    struct Peers {
        EntranceRegisterActionService& entrance;
        IUpdateService& update;
        IGameStateService& state;
        const ISettingsService& settings;
        IBoardService& boards;
        Late<ILevelScoreService> scores;
        Late<IEpisodeService> episodes;
        Late<ICoinsService> coins;
        Late<ILiveOpsService> liveOps;
        Late<IVersionService> version;
        /// Absent from a container without a map.
        Late<IMapScreen> map;
    };

    LevelService(LifetimeRef lifetime, Peers peers);

    Event<int>& OnLevelChanged() override { return onLevelChanged_; }
    Event<int>& OnLevelConquered() override { return onLevelConquered_; }
    Event<>& OnShowNewLevelsPopup() override { return onShowNewLevelsPopup_; }

    void LevelWon(const IGame& game) override;

    // At player level 7, position 7 is both to be conquered and unlocked, 6 is conquered, and 8
    // passes this test although it is still locked.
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

    Peers peers_;
    Event<int> onLevelChanged_;
    Event<int> onLevelConquered_;
    Event<> onShowNewLevelsPopup_;
    // Declared after the events, so it is destroyed before them.
    Lifetime lifetime_;
};

}  // namespace Vantor
