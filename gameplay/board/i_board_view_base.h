#pragma once

#include <string_view>
#include <vector>

#include "gameplay/level/primitives.h"
#include "shared/core/event.h"
#include "shared/point.h"

namespace Jastrel::Gameplay {

class FieldModel;

/// The board on screen, as the rules see it.
class IBoardViewBase {
public:
    virtual ~IBoardViewBase() = default;

    virtual void CreateField(FieldModel& model) = 0;

    /// `color` is one of `GamePlayCarColorTypes`; the delay is in seconds.
    virtual void ShowScoreFx(int score, std::string_view color, Point point) = 0;
    virtual void ShowScoreFxDelayed(int score, std::string_view color, Point point, float delay) = 0;

    /// The matches of a step have been scored. Raises `OnScoreRefresh`.
    virtual void RefreshScore() = 0;
    virtual Event<>& OnScoreRefresh() = 0;

    /// For a booster that clears `tileNumber` cells in turn: the milliseconds to wait before each.
    virtual std::vector<float> GetTileDestroyTimings(int tileNumber) = 0;
};

}  // namespace Jastrel::Gameplay
