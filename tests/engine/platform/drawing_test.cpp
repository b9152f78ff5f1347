/*
 * Adds quads to a 100 by 100 drawing and checks where a new batch starts: by texture slots, by
 * clips and by the number of quads that a batch may hold.
 */
#include "engine/platform/drawing.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct DrawingTest : testing::Test {
    DrawingTest() { drawing.Begin({100, 100}, {}); }
    void Add(const Rect& area, int texture = 1) {
        // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): any number is a texture, not just None
        drawing.Add(Quad::Of(area, {}, static_cast<TextureId>(texture), {{0, 0}, {1, 1}}, {}));
    }

    Drawing drawing;
    const Rect small{{20, 20}, {30, 30}};
};

TEST_F(DrawingTest, TexturesShareACallUntilTheSlotsRunOut) {
    // One more id than there are slots still fits a single batch, so one of them takes no slot; 99
    // is then one too many.
    for (int i = 0; i < 100; ++i) Add(small, i % (Drawing::kTextureSlots + 1));
    EXPECT_EQ(drawing.Batches().size(), 1u);
    Add(small, 99);
    ASSERT_EQ(drawing.Batches().size(), 2u);
    EXPECT_EQ(drawing.Batches()[1].firstQuad, 100u);
}

TEST_F(DrawingTest, OnlyAClipThatCutsStartsACall) {
    Add(small);
    // This clip holds small whole and misses the quad from 60 to 70, which is dropped: two quads
    // in one batch. The quad from 40 to 70 is cut at 50 and starts a batch, and lifting the clip
    // starts the third.
    drawing.SetClip(Rect{{10, 10}, {50, 50}});
    Add(small);
    Add({{60, 60}, {70, 70}});
    ASSERT_EQ(drawing.Batches().size(), 1u);
    EXPECT_EQ(drawing.Batches()[0].quadCount, 2u);

    Add({{40, 40}, {70, 70}});
    drawing.SetClip(std::nullopt);
    Add({{40, 40}, {70, 70}});
    EXPECT_EQ(drawing.Batches().size(), 3u);
}

TEST_F(DrawingTest, ACallNeverOutgrowsItsIndices) {
    for (uint32_t i = 0; i <= Drawing::kMaxBatchQuads; ++i) Add(small);
    EXPECT_EQ(drawing.Batches().size(), 2u);
}

}  // namespace
}  // namespace Engine
