#pragma once

#include "tools/levels/play/trials.h"

namespace Levels {

struct CurvePoint {
    int level = 0;
    bool isHard = false;
    Rating rating;
};

/// The win rates along the map, as an SVG picture.
std::string DrawCurve(const std::vector<CurvePoint>& points);

}  // namespace Levels
