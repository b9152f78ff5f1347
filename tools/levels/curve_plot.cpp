/*
 * Draws the levels' rates as one SVG text. DrawCurve puts down the background first, then a line
 * for each entry of kLines, then the dots for hard levels, because SVG paints later elements over
 * earlier ones. X and Y turn levels and rates into pixels for all of these, which keeps shades,
 * grid and lines aligned.
 */
#include "tools/levels/curve_plot.h"

#include <fmt/format.h>

namespace Levels {
namespace {

// Each entry points at the Rating member that it plots, so one loop can draw them all.
constexpr struct {
    const char* label;
    const char* color;
    int width;
    int Rating::* rate;
} kLines[] = {{"random taps", "#9aa0a6", 1, &Rating::random},
              {"easy seeds", "#43a047", 1, &Rating::easy},
              {"regular seeds (dots: hard levels)", "#1e63d6", 2, &Rating::regular}};

// At 8 pixels a level, the width of 1030 set in DrawCurve has room up to level 123, where this
// gives 1028.
int X(int level) {
    return 44 + 8 * level;
}

// SVG's y grows downwards: rate 0 is at 340 and rate 100 at 40.
int Y(int rate) {
    return 340 - 3 * rate;
}

std::string Text(int x, int y, std::string_view text, const char* color = "#444") {
    return fmt::format("<text x='{}' y='{}' fill='{}'>{}</text>\n", x, y, color, text);
}

// The high rate is the top edge: a band of 40 to 60 gives y 160 and height 220 - 160 = 60.
std::string Shade(int first, int last, Band band, const char* color) {
    return fmt::format("<rect x='{}' y='{}' width='{}' height='{}' fill='{}'/>\n", X(first), Y(band.high),
                       X(last) - X(first), Y(band.low) - Y(band.high), color);
}

std::string Background() {
    std::string svg = "<rect width='100%' height='100%' fill='#fff'/>\n" + Shade(0, 10, kFirstLevelsBand, "#e6effc") +
                      Shade(10, kMapLevels, kNormalBand, "#e6effc") +
                      Shade(kFirstHardLevel - 1, kMapLevels, kHardBand, "#fde9e7");
    for (int rate = 0; rate <= 100; rate += 20) svg += Text(4, Y(rate) + 4, fmt::format("{} %", rate));
    for (int level = 0; level <= kMapLevels; level += kEpisodeLevels) {
        svg += fmt::format("<path d='M{} {}V{}' stroke='#ccc'/>\n", X(level), Y(0), Y(100));
        svg += Text(X(level) - 6, Y(0) + 18, std::to_string(level));
    }
    return svg;
}

}  // namespace

std::string DrawCurve(const std::vector<CurvePoint>& points) {
    std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='1030' height='370' font-family='sans-serif' font-size='12'>\n" +
        Background();
    int labelX = X(0);
    for (const auto& line : kLines) {
        svg += fmt::format("<polyline fill='none' stroke='{}' stroke-width='{}' points='", line.color, line.width);
        for (const CurvePoint& point : points) svg += fmt::format("{},{} ", X(point.level), Y(point.rating.*line.rate));
        // The exchange hands over the old position and moves on by 110, so the labels start at 44,
        // 154 and 264.
        svg += "'/>\n" + Text(std::exchange(labelX, labelX + 110), 22, line.label, line.color);
    }
    for (const CurvePoint& point : points) {
        if (!point.isHard) continue;
        svg += fmt::format("<circle cx='{}' cy='{}' r='4' fill='#d93025'/>\n", X(point.level), Y(point.rating.regular));
    }
    return svg + "</svg>\n";
}

}  // namespace Levels
