#pragma once

#include "app/common/contracts/primitives.h"

namespace Vantor {

/// Best scores, and the stars that they are worth. A position without a board has no stars.
class ILevelScoreService {
public:
    virtual ~ILevelScoreService() = default;

    /// Both keep the better score, and ignore a locked level.
    virtual void SetScore(int score, int position) = 0;
    virtual void SetStars(int stars, int position) = 0;

    /// 0 for a locked level, and -1 for one that was never played.
    virtual int GetPlayerScore(int position) const = 0;
    virtual int GetPlayerStarCount(int position) const = 0;
    virtual int GetStarCount(int position, int score) const = 0;
    virtual int ConvertStarsAmountToMinScore(int stars, int position) const = 0;
};

}  // namespace Vantor
