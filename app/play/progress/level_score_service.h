#pragma once

#include "app/common/contracts/i_application_services.h"
#include "app/play/contracts/i_level_score_service.h"

namespace Vantor {

class LevelScoreService final : public ILevelScoreService {
public:
    explicit LevelScoreService(IApplicationServices& services) : services_(services) {}

    void SetScore(int score, int position) override;
    void SetStars(int stars, int position) override;

    int GetPlayerScore(int position) const override;
    int GetPlayerStarCount(int position) const override { return GetStarCount(position, GetPlayerScore(position)); }
    int GetStarCount(int position, int score) const override;
    int ConvertStarsAmountToMinScore(int stars, int position) const override;

private:
    /// Null for a locked level.
    int* FindScore(int position) const;

    IApplicationServices& services_;
};

}  // namespace Vantor
