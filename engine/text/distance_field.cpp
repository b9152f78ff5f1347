#include "engine/text/distance_field.h"

#include <array>
#include <cmath>

namespace Engine {
namespace {

// A short piece of the shape's edge.
struct Segment {
    Vec2 from;
    Vec2 to;

    float SquaredDistanceTo(Vec2 point) const {
        const Vec2 along = to - from;
        const float t = std::clamp(glm::dot(point - from, along) / (glm::dot(along, along) + 1e-9f), 0.0f, 1.0f);
        const Vec2 gap = point - from - along * t;
        return glm::dot(gap, gap);
    }
};

// Traces the line of half coverage, and passes the nearest piece of it on from cell to cell. Positions are in the
// coverage bitmap's pixels; a cell of the field stands between four of them.
class FieldBuilder {
public:
    FieldBuilder(const Bitmap& coverage, int reach)
        : coverage_(coverage),
          reach_(reach),
          size_((PixelSize(coverage.width, coverage.height) + 1) / 2 + 2 * reach),
          cells_(static_cast<size_t>(size_.x) * size_.y) {}

    Bitmap Build() {
        for (int y = -1; y < coverage_.height; ++y) {
            for (int x = -1; x < coverage_.width; ++x) TraceSquare({x, y});
        }
        const int count = size_.x * size_.y;
        for (int i = 0; i < count; ++i) TakeFromNeighbours({i % size_.x, i / size_.x}, -1);
        for (int i = count - 1; i >= 0; --i) TakeFromNeighbours({i % size_.x, i / size_.x}, 1);
        for (int i = 0; i < count; ++i) TakeFromNeighbours({i % size_.x, i / size_.x}, -1);

        Bitmap field{size_.x, size_.y, 1, {}};
        for (int i = 0; i < count; ++i) field.pixels.push_back(ValueOf({i % size_.x, i / size_.x}));
        return field;
    }

private:
    struct Cell {
        int segment = -1;
        float squaredDistance = 1e9f;
    };

    static constexpr std::array<PixelSize, 4> kSquare{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

    static bool Within(PixelSize at, PixelSize size) {
        return at.x >= 0 && at.y >= 0 && at.x < size.x && at.y < size.y;
    }
    Cell& CellAt(PixelSize cell) { return cells_[static_cast<size_t>(cell.y) * size_.x + cell.x]; }
    PixelSize FirstPixelOf(PixelSize cell) const { return (cell - reach_) * 2; }

    // Positive inside the shape.
    float InkAt(PixelSize pixel) const {
        if (!Within(pixel, {coverage_.width, coverage_.height})) return -127.5f;
        return static_cast<float>(coverage_.pixels[static_cast<size_t>(pixel.y) * coverage_.width + pixel.x]) - 127.5f;
    }

    void TraceSquare(PixelSize corner) {
        std::optional<Vec2> entry;
        for (size_t side = 0; side < 4; ++side) {
            const PixelSize a = corner + kSquare[side];
            const PixelSize b = corner + kSquare[(side + 1) % 4];
            if (InkAt(a) * InkAt(b) > 0) continue;
            const Vec2 crossing = glm::mix(Vec2(a), Vec2(b), InkAt(a) / (InkAt(a) - InkAt(b)));
            if (entry) AddSegment({*entry, crossing}, (corner + 2 * reach_) / 2);
            entry = entry ? std::nullopt : std::optional(crossing);
        }
    }

    void AddSegment(const Segment& segment, PixelSize cell) {
        segments_.push_back(segment);
        for (int y = -1; y <= 2; ++y) {
            for (int x = -1; x <= 2; ++x) Offer(cell + PixelSize(x, y), static_cast<int>(segments_.size()) - 1);
        }
    }

    void Offer(PixelSize cell, int segment) {
        if (segment < 0 || !Within(cell, size_) || CellAt(cell).segment == segment) return;
        const float squaredDistance = segments_[segment].SquaredDistanceTo(Vec2(FirstPixelOf(cell)) + 0.5f);
        if (squaredDistance < CellAt(cell).squaredDistance) CellAt(cell) = {segment, squaredDistance};
    }

    // From the four that the sweep has already passed.
    void TakeFromNeighbours(PixelSize cell, int behind) {
        for (const PixelSize step : {PixelSize(behind, 0), {-1, behind}, {0, behind}, {1, behind}}) {
            if (Within(cell + step, size_)) Offer(cell, CellAt(cell + step).segment);
        }
    }

    uint8_t ValueOf(PixelSize cell) {
        float ink = 0;
        for (const PixelSize corner : kSquare) ink += InkAt(FirstPixelOf(cell) + corner);
        const float depth = std::copysign(std::sqrt(CellAt(cell).squaredDistance) / 2, ink);
        return static_cast<uint8_t>(
            std::lround(255 * std::clamp(0.5f + depth / static_cast<float>(2 * reach_), 0.0f, 1.0f)));
    }

    const Bitmap& coverage_;
    int reach_;
    PixelSize size_;
    std::vector<Cell> cells_;
    std::vector<Segment> segments_;
};

}  // namespace

Bitmap HalfSizeDistanceField(const Bitmap& coverage, int reach) {
    return FieldBuilder(coverage, reach).Build();
}

}  // namespace Engine
