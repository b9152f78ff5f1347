/*
 * Checks how levels are split into map segments and where their buttons stand, using a factory
 * whose segments all have the same evenly spaced buttons.
 */
#include <gtest/gtest.h>

#include "app/map/views/episodes/map_info_provider.h"

namespace Vantor {
namespace {

class EvenSegments final : public IMapFactoryService {
public:
    explicit EvenSegments(int buttons) {
        for (int i = 0; i < buttons; ++i) buttons_.emplace_back(1, static_cast<float>(i) / 10);
    }
    Node Create(int, Node) override { return {}; }
    const std::vector<Vec2>& Buttons(int) override { return buttons_; }

private:
    std::vector<Vec2> buttons_;
};

TEST(MapLayout, EndsWithASpareSegmentInTheLastEpisodesScenery) {
    const struct {
        // Segments are rounded up, plus the spare: 15 levels at 4 each take 4 + 1 = 5. With 45
        // levels at 5 each, the last 15 fill segments 6 to 8, and the spare repeats 6.
        int perSegment, levels, segments, spareScenery;
    } cases[] = {{15, 150, 11, 9}, {5, 45, 10, 6}, {4, 15, 5, 0}, {5, 990, 199, 195}};
    for (const auto& c : cases) {
        EvenSegments segments(c.perSegment);
        const MapInfoProvider layout(segments, c.levels, 9);
        EXPECT_EQ(layout.MapCount(), c.segments);
        EXPECT_EQ(layout.SceneryOf(c.segments - 1), c.spareScenery);
    }
}

TEST(MapLayout, LevelsCountFromOneAndPositionsFromZero) {
    EvenSegments segments(15);
    const MapInfoProvider layout(segments, 30, 9);
    EXPECT_EQ(layout.GetMapIndex(15), 0);
    EXPECT_EQ(layout.FindMapPositionIndices(15), (MapIndices{1, 0}));
    EXPECT_FLOAT_EQ(layout.GetButtonPosition(17).y, 0.1F + 10.235F + 5.1175F - 9);
    // Thirty levels fill two segments, and the spare makes 45 buttons, so 46 is past the end.
    for (const int outside : {0, 46}) {
        EXPECT_EQ(layout.GetMapIndex(outside), -1);
        EXPECT_THROW(layout.GetButtonPosition(outside), std::out_of_range);
    }
}

}  // namespace
}  // namespace Vantor
