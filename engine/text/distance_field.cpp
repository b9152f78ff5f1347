#include "engine/text/distance_field.h"

#include <array>
#include <cmath>

namespace Engine {
namespace {

// A short piece of the shape's edge.
struct Segment {
    Segment(Vec2 from, Vec2 to) : from(from), along(to - from), lengthSquared(glm::dot(along, along) + 1e-9f) {}

    float SquaredDistanceTo(Vec2 point) const {
        const float t = std::clamp(glm::dot(point - from, along) / lengthSquared, 0.0f, 1.0f);
        const Vec2 gap = point - from - along * t;
        return glm::dot(gap, gap);
    }

    Vec2 from;
    Vec2 along;
    float lengthSquared;
};

// Traces the line of half coverage, and passes the nearest piece of it on from cell to cell. Positions are in the
// coverage bitmap's pixels; a cell of the field stands between four of them. The cells have a rim of empty ones, so
// that the sweeps need not ask where the field ends: it is the hot loop of every new glyph.
class FieldBuilder {
public:
    FieldBuilder(const Bitmap& coverage, int reach)
        : coverage_(coverage),
          reach_(reach),
          size_((PixelSize(coverage.width, coverage.height) + 1) / 2 + 2 * reach),
          stride_(size_.x + 2),
          cells_(static_cast<size_t>(stride_) * (size_.y + 2)) {}

    Bitmap Build() {
        for (int y = -1; y < coverage_.height; ++y) {
            for (int x = -1; x < coverage_.width; ++x) TraceSquare({x, y});
        }
        Sweep(-1);
        Sweep(1);
        Sweep(-1);

        Bitmap field{size_.x, size_.y, 1, std::vector<uint8_t>(static_cast<size_t>(size_.x) * size_.y)};
        for (int y = 0; y < size_.y; ++y) {
            for (int x = 0; x < size_.x; ++x) field.pixels[static_cast<size_t>(y) * size_.x + x] = ValueOf({x, y});
        }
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
    ptrdiff_t IndexOf(PixelSize cell) const { return ptrdiff_t{cell.y + 1} * stride_ + cell.x + 1; }
    Cell& CellAt(PixelSize cell) { return cells_[IndexOf(cell)]; }
    PixelSize FirstPixelOf(PixelSize cell) const { return (cell - reach_) * 2; }
    Vec2 MiddleOf(PixelSize cell) const { return Vec2(FirstPixelOf(cell)) + 0.5f; }

    // Positive inside the shape.
    float InkAt(PixelSize pixel) const {
        if (!Within(pixel, {coverage_.width, coverage_.height})) return -127.5f;
        return static_cast<float>(coverage_.pixels[static_cast<size_t>(pixel.y) * coverage_.width + pixel.x]) - 127.5f;
    }

    void TraceSquare(PixelSize corner) {
        std::array<float, 4> ink{};
        for (size_t i = 0; i < 4; ++i) ink[i] = InkAt(corner + kSquare[i]);
        // Ink is never 0, so most squares lie wholly inside or outside.
        const bool inside = ink[0] > 0;
        if ((ink[1] > 0) == inside && (ink[2] > 0) == inside && (ink[3] > 0) == inside) return;
        std::optional<Vec2> entry;
        for (size_t side = 0; side < 4; ++side) {
            const size_t next = (side + 1) % 4;
            if (ink[side] * ink[next] > 0) continue;
            const Vec2 a(corner + kSquare[side]);
            const Vec2 b(corner + kSquare[next]);
            const Vec2 crossing = glm::mix(a, b, ink[side] / (ink[side] - ink[next]));
            if (entry) AddSegment({*entry, crossing}, (corner + 2 * reach_) / 2);
            entry = entry ? std::nullopt : std::optional(crossing);
        }
    }

    void AddSegment(const Segment& segment, PixelSize cell) {
        segments_.push_back(segment);
        const int added = static_cast<int>(segments_.size()) - 1;
        for (int y = -1; y <= 2; ++y) {
            for (int x = -1; x <= 2; ++x) {
                const PixelSize near = cell + PixelSize(x, y);
                if (Within(near, size_)) Offer(CellAt(near), MiddleOf(near), added);
            }
        }
    }

    void Offer(Cell& cell, Vec2 middle, int segment) {
        if (segment < 0 || cell.segment == segment) return;
        const float squaredDistance = segments_[segment].SquaredDistanceTo(middle);
        if (squaredDistance < cell.squaredDistance) cell = {segment, squaredDistance};
    }

    // Each cell takes from the four that the sweep has already passed: forwards (-1) from the first row, backwards (1)
    // from the last.
    void Sweep(int behind) {
        const ptrdiff_t side = behind;
        const ptrdiff_t row = ptrdiff_t{behind} * stride_;
        const int first = behind < 0 ? 0 : size_.y - 1;
        for (int y = first; y >= 0 && y < size_.y; y -= behind) {
            const int firstX = behind < 0 ? 0 : size_.x - 1;
            for (int x = firstX; x >= 0 && x < size_.x; x -= behind) {
                const ptrdiff_t at = IndexOf({x, y});
                Cell& cell = cells_[at];
                const Vec2 middle = MiddleOf({x, y});
                Offer(cell, middle, cells_[at + side].segment);
                Offer(cell, middle, cells_[at + row - 1].segment);
                Offer(cell, middle, cells_[at + row].segment);
                Offer(cell, middle, cells_[at + row + 1].segment);
            }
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
    int stride_;
    std::vector<Cell> cells_;
    std::vector<Segment> segments_;
};

}  // namespace

Bitmap HalfSizeDistanceField(const Bitmap& coverage, int reach) {
    return FieldBuilder(coverage, reach).Build();
}

}  // namespace Engine
