/*
 * Declares the service that stores best scores and derives stars from them.
 */
#pragma once

#include "app/play/contracts/i_level_score_service.h"

namespace Vantor {

class IBoardService;
class IGameStateService;

class LevelScoreService final : public ILevelScoreService {
public:
    LevelScoreService(IBoardService& boards, IGameStateService& states) : boards_(boards), states_(states) {}

    void SetScore(int score, int position) override;
    // Takes stars outside 0 to 3 as the nearer end of that range, and raises the score to the
    // least that earns them; a higher score stays.
    void SetStars(int stars, int position) override;

    int GetPlayerScore(int position) const override;
    int GetPlayerStarCount(int position) const override { return GetStarCount(position, GetPlayerScore(position)); }
    int GetStarCount(int position, int score) const override;
    int ConvertStarsAmountToMinScore(int stars, int position) const override;

private:
    /// Null for a locked level.
    int* FindScore(int position) const;

    IBoardService& boards_;
    IGameStateService& states_;
};

}  // namespace Vantor
