#include "engine/platform/native/texel_coverage.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

using Vertex = Drawing::Vertex;

template <class Inside>
void AddRuns(const uint8_t* pixels, int width, std::vector<std::pair<uint16_t, uint16_t>>& runs, Inside inside) {
    for (int x = 0; x < width;) {
        while (x < width && !inside(pixels[4 * x + 3])) ++x;
        const int first = x;
        while (x < width && inside(pixels[4 * x + 3])) ++x;
        if (x > first) runs.emplace_back(static_cast<uint16_t>(first), static_cast<uint16_t>(x));
    }
}

// A value across the quad, from its corners in order around it, at fractions (s, t) along its first and last edge.
template <class Value>
Value Across(const Value& c0, const Value& c1, const Value& c2, const Value& c3, float s, float t) {
    return glm::mix(glm::mix(c0, c1, s), glm::mix(c3, c2, s), t);
}

// Where a screen coordinate lies between the two ends of an edge, and the coordinate itself, kept to place the piece.
struct Stop {
    float fraction;
    float at;
};

}  // namespace

void TexelCoverage::AddRows(const uint8_t* pixels, int width, int rows) {
    if (width > UINT16_MAX) return;
    width_ = width;
    for (int row = 0; row < rows; ++row, pixels += size_t{4} * width) {
        AddRuns(pixels, width, opaque_.emplace_back(), [](uint8_t alpha) { return alpha == 255; });
        AddRuns(pixels, width, visible_.emplace_back(), [](uint8_t alpha) { return alpha != 0; });
    }
}

// A sample takes the two texels around it, and clamping keeps it inside the texture.
std::pair<PixelSize, PixelSize> TexelCoverage::Reached(Vec2 uvLow, Vec2 uvHigh) const {
    const Vec2 size(Size());
    const PixelSize last = Size() - 1;
    return {glm::clamp(PixelSize(glm::floor(uvLow * size - 0.5f)), PixelSize(0), last),
            glm::clamp(PixelSize(glm::floor(uvHigh * size - 0.5f)) + 1, PixelSize(0), last)};
}

bool TexelCoverage::AllOpaque(PixelSize first, PixelSize last) const {
    if (!Known()) return false;
    for (int y = first.y; y <= last.y; ++y) {
        const Runs& runs = opaque_[static_cast<size_t>(y)];
        const auto after =
            std::upper_bound(runs.begin(), runs.end(), first.x, [](int x, const auto& run) { return x < run.first; });
        if (after == runs.begin() || std::prev(after)->second <= last.x) return false;
    }
    return true;
}

bool TexelCoverage::AnyVisible(PixelSize first, PixelSize last) const {
    if (!Known()) return true;
    for (int y = first.y; y <= last.y; ++y) {
        const Runs& runs = visible_[static_cast<size_t>(y)];
        const auto reaching =
            std::upper_bound(runs.begin(), runs.end(), first.x, [](int x, const auto& run) { return x < run.second; });
        if (reaching != runs.end() && reaching->first <= last.x) return true;
    }
    return false;
}

std::optional<std::pair<int, int>> TexelCoverage::VisibleIn(int y, int first, int last) const {
    if (!Known()) return std::pair(first, last);
    const Runs& runs = visible_[static_cast<size_t>(y)];
    const auto reaching =
        std::upper_bound(runs.begin(), runs.end(), first, [](int x, const auto& run) { return x < run.second; });
    if (reaching == runs.end() || reaching->first > last) return std::nullopt;
    const auto past =
        std::upper_bound(reaching, runs.end(), last, [](int x, const auto& run) { return x < run.first; });
    return std::pair(std::max(first, int{reaching->first}), std::min(last, std::prev(past)->second - 1));
}

namespace {

// Well under the renderer's rounding of corners, and far over what it rounds them to.
constexpr float kMargin = 1.0f / 64;

// The bits of pixels `left` to `right` in the row's word that holds pixels from `word` * 64 on.
uint64_t Bits(int left, int right, int word) {
    const int from = std::max(left - word * 64, 0);
    const int to = std::min(right - word * 64, 63);
    return (~uint64_t{0} >> (63 - to)) & (~uint64_t{0} << from);
}

// The words of a row that pixels `left` to `right` lie in, and their bits in the first and the last: those between
// hold nothing else.
struct Words {
    Words(int left, int right)
        : first(left / 64), last(right / 64), firstBits(Bits(left, right, first)), lastBits(Bits(left, right, last)) {}

    int first;
    int last;
    uint64_t firstBits;
    uint64_t lastBits;
};

}  // namespace

void PixelCover::Reset(PixelSize size) {
    size_ = glm::max(size, PixelSize(0));
    words_ = (size_.x + 63) / 64;
    bits_.assign(static_cast<size_t>(words_) * static_cast<size_t>(size_.y), 0);
    marked_ = {};
}

// Pixel n's centre is at n + 0.5.
std::pair<int, int> PixelCover::Inside(float low, float high, int size) {
    return {std::max(static_cast<int>(std::floor(low + kMargin - 0.5f)) + 1, 0),
            std::min(static_cast<int>(std::ceil(high - kMargin - 0.5f)) - 1, size - 1)};
}

std::pair<int, int> PixelCover::Touched(float low, float high, int size) {
    return {std::max(static_cast<int>(std::ceil(low - kMargin - 0.5f)), 0),
            std::min(static_cast<int>(std::floor(high + kMargin - 0.5f)), size - 1)};
}

void PixelCover::Add(const Rect& area) {
    const auto [left, right] = Inside(area.min.x, area.max.x, size_.x);
    const auto [bottom, top] = Inside(area.min.y, area.max.y, size_.y);
    if (left > right || bottom > top) return;
    const Rect marked{Vec2(left, bottom), Vec2(right + 1, top + 1)};
    marked_ = marked_.Empty() ? marked : Rect{glm::min(marked_.min, marked.min), glm::max(marked_.max, marked.max)};
    const Words words(left, right);
    for (int y = bottom; y <= top; ++y) {
        uint64_t* row = bits_.data() + static_cast<ptrdiff_t>(y) * words_;
        row[words.first] |= words.firstBits;
        std::fill(row + words.first + 1, row + std::max(words.first + 1, words.last), ~uint64_t{0});
        row[words.last] |= words.lastBits;
    }
}

bool PixelCover::Meets(const Rect& area) const {
    if (marked_.Intersection(area).Empty()) return false;
    const auto [left, right] = Touched(area.min.x, area.max.x, size_.x);
    const auto [bottom, top] = Touched(area.min.y, area.max.y, size_.y);
    if (left > right) return false;
    const Words words(left, right);
    for (int y = bottom; y <= top; ++y) {
        const uint64_t* row = bits_.data() + static_cast<ptrdiff_t>(y) * words_;
        if ((row[words.first] & words.firstBits) != 0 || (row[words.last] & words.lastBits) != 0 ||
            std::any_of(row + words.first + 1, row + std::max(words.first + 1, words.last),
                        [](uint64_t word) { return word != 0; })) {
            return true;
        }
    }
    return false;
}

void PixelCover::Around(const Rect& area, std::vector<uint64_t>& marks) const {
    marks.clear();
    const auto [left, right] = Touched(area.min.x - 1, area.max.x + 1, size_.x);
    const auto [bottom, top] = Touched(area.min.y - 1, area.max.y + 1, size_.y);
    if (left > right) return;
    for (int y = bottom; y <= top; ++y) {
        const uint64_t* row = bits_.data() + static_cast<ptrdiff_t>(y) * words_;
        marks.insert(marks.end(), row + left / 64, row + right / 64 + 1);
    }
}

bool PixelCover::Hides(const Rect& area) const {
    const auto [left, right] = Touched(area.min.x, area.max.x, size_.x);
    const auto [bottom, top] = Touched(area.min.y, area.max.y, size_.y);
    if (left > right) return true;
    const Words words(left, right);
    for (int y = bottom; y <= top; ++y) {
        const uint64_t* row = bits_.data() + static_cast<ptrdiff_t>(y) * words_;
        if ((row[words.first] & words.firstBits) != words.firstBits ||
            (row[words.last] & words.lastBits) != words.lastBits ||
            !std::all_of(row + words.first + 1, row + std::max(words.first + 1, words.last),
                         [](uint64_t word) { return word == ~uint64_t{0}; })) {
            return false;
        }
    }
    return true;
}

// Its steps are lambdas over one quad's frame (its corners, its axes, the edge fractions); apart, each would take the
// whole frame as arguments.
// NOLINTNEXTLINE(readability-function-size)
bool CutByCoverage(std::span<const Vertex> corners, const TexelCoverage& texels, bool mayBeOpaque, const Rect& clip,
                   int pictureHeight, float cell, const PixelCover* over, std::vector<Vertex>& pieces,
                   std::vector<Cover>& covers) {
    const auto at = [&](int corner) { return corners[static_cast<size_t>(corner)].position; };
    // Upright, the first edge runs along x; turned by a quarter, along y.
    const bool upright = at(0).y == at(1).y && at(2).y == at(3).y && at(0).x == at(3).x && at(1).x == at(2).x;
    const bool turned = at(0).x == at(1).x && at(2).x == at(3).x && at(0).y == at(3).y && at(1).y == at(2).y;
    if (!texels.Known() || !(upright || turned) || at(0) == at(1) || at(0) == at(3)) return false;
    const Rect bounds = Rect{glm::min(at(0), at(2)), glm::max(at(0), at(2))}.Intersection(clip);
    if (bounds.Empty()) return false;

    // Screen x and y to fractions along the edges.
    const int sAxis = upright ? 0 : 1;
    const auto fraction = [&](int axis, float coordinate) {
        const int to = axis == sAxis ? 1 : 3;
        return std::clamp((coordinate - at(0)[axis]) / (at(to)[axis] - at(0)[axis]), 0.0f, 1.0f);
    };
    // The grid's lines are counted in whole cells, so that none drifts from where the cell size puts it.
    std::vector<float> columns{bounds.min.x};
    for (auto line = static_cast<int>(std::floor(bounds.min.x / cell)) + 1;
         static_cast<float>(line) * cell < bounds.max.x; ++line) {
        columns.push_back(static_cast<float>(line) * cell);
    }
    columns.push_back(bounds.max.x);
    std::vector<float> rows{bounds.max.y};
    const float top = static_cast<float>(pictureHeight);
    for (auto line = static_cast<int>(std::floor((top - bounds.max.y) / cell)) + 1;
         top - static_cast<float>(line) * cell > bounds.min.y; ++line) {
        rows.push_back(top - static_cast<float>(line) * cell);
    }
    rows.push_back(bounds.min.y);

    const auto uvAt = [&](float s, float t) {
        return Across(corners[0].uv, corners[1].uv, corners[2].uv, corners[3].uv, s, t);
    };
    const auto colorAt = [&](float s, float t) {
        const auto part = [&](size_t corner) {
            const auto& color = corners[corner].color;
            return Vec4(color[0], color[1], color[2], color[3]);
        };
        const Vec4 color = glm::round(Across(part(0), part(1), part(2), part(3), s, t));
        return std::array<uint8_t, 4>{static_cast<uint8_t>(color.r), static_cast<uint8_t>(color.g),
                                      static_cast<uint8_t>(color.b), static_cast<uint8_t>(color.a)};
    };
    const bool oneColor = std::all_of(corners.begin(), corners.end(),
                                      [&](const Vertex& corner) { return corner.color == corners[0].color; });
    const auto classify = [&](float x0, float x1, float y0, float y1) {
        const float s[2] = {fraction(sAxis, upright ? x0 : y0), fraction(sAxis, upright ? x1 : y1)};
        const float t[2] = {fraction(1 - sAxis, upright ? y0 : x0), fraction(1 - sAxis, upright ? y1 : x1)};
        Vec2 low = uvAt(s[0], t[0]);
        Vec2 high = low;
        for (const float si : s) {
            for (const float ti : t) {
                low = glm::min(low, uvAt(si, ti));
                high = glm::max(high, uvAt(si, ti));
            }
        }
        const auto [first, last] = texels.Reached(low, high);
        if (!texels.AnyVisible(first, last) || (over && over->Hides({{x0, y0}, {x1, y1}}))) return Cover::Hidden;
        return mayBeOpaque && texels.AllOpaque(first, last) ? Cover::Opaque : Cover::Blends;
    };
    const auto emit = [&](float x0, float x1, float y0, float y1, Cover cover) {
        // The piece's corners go round in the quad's own order, from the end of each edge nearer its first corner.
        Stop s[2] = {{fraction(sAxis, upright ? x0 : y0), upright ? x0 : y0},
                     {fraction(sAxis, upright ? x1 : y1), upright ? x1 : y1}};
        Stop t[2] = {{fraction(1 - sAxis, upright ? y0 : x0), upright ? y0 : x0},
                     {fraction(1 - sAxis, upright ? y1 : x1), upright ? y1 : x1}};
        if (s[0].fraction > s[1].fraction) std::swap(s[0], s[1]);
        if (t[0].fraction > t[1].fraction) std::swap(t[0], t[1]);
        for (const auto& [si, ti] : {std::pair(0, 0), std::pair(1, 0), std::pair(1, 1), std::pair(0, 1)}) {
            Vertex piece = corners[0];
            piece.position = upright ? Vec2(s[si].at, t[ti].at) : Vec2(t[ti].at, s[si].at);
            piece.uv = uvAt(s[si].fraction, t[ti].fraction);
            if (!oneColor) piece.color = colorAt(s[si].fraction, t[ti].fraction);
            pieces.push_back(piece);
        }
        covers.push_back(cover);
    };
    // A piece is drawn in to the whole pixels that show: what a blended one leaves out would blend in nothing, and
    // what is painted over after it hides the rest. Each edge moves in while the strip that it passes over shows
    // nothing.
    // Of an opaque piece, only what is painted over it is hidden.
    const auto trim = [&](float& x0, float& x1, float& y0, float& y1, bool opaque) {
        const auto clear = [&](float a0, float a1, float b0, float b1) {
            return opaque ? over->Hides({{a0, b0}, {a1, b1}}) : classify(a0, a1, b0, b1) == Cover::Hidden;
        };
        // Of the whole pixel lines strictly between `low` and `high`, the first at which `holds` stops holding (it
        // holds up to some line and then no more), or one past the last.
        const auto stop = [](float low, float high, auto holds) {
            int lo = static_cast<int>(std::floor(low)) + 1;
            int hi = static_cast<int>(std::ceil(high));
            while (lo < hi) {
                const int middle = lo + (hi - lo) / 2;
                if (holds(static_cast<float>(middle))) {
                    lo = middle + 1;
                } else {
                    hi = middle;
                }
            }
            return static_cast<float>(lo);
        };
        const auto inwards = [&](float low, float high, float& from, float& to, bool across) {
            const auto strip = [&](float a, float b) { return across ? clear(x0, x1, a, b) : clear(a, b, y0, y1); };
            // A strip is sampled at the centres of its pixels, half a pixel in from a whole line.
            const float start = stop(low, high, [&](float at) { return strip(low, at - 0.5f); }) - 1;
            if (start > std::floor(low)) from = start;
            const float end = stop(from, high, [&](float at) { return !strip(at + 0.5f, high); });
            if (end < std::ceil(high)) to = end;
        };
        inwards(x0, x1, x0, x1, false);
        inwards(y0, y1, y0, y1, true);
    };
    for (size_t row = 0; row + 1 < rows.size(); ++row) {
        const float y0 = rows[row + 1];
        const float y1 = rows[row];
        // Cells in a row that come out alike are painted as one piece, but one that is partly painted over is drawn
        // in on its own.
        const auto kindOf = [&](size_t column) {
            const Cover cover = classify(columns[column], columns[column + 1], y0, y1);
            const bool alone =
                cover != Cover::Hidden && over && over->Meets({{columns[column], y0}, {columns[column + 1], y1}});
            return std::pair(cover, alone);
        };
        size_t first = 0;
        auto run = kindOf(0);
        for (size_t column = 1; column < columns.size(); ++column) {
            const bool last = column + 1 == columns.size();
            const auto next = last ? std::pair(Cover::Hidden, false) : kindOf(column);
            if (!last && next == run && !run.second) continue;
            if (run.first != Cover::Hidden) {
                float left = columns[first], right = columns[column], bottom = y0, top = y1;
                if (run.first == Cover::Blends || run.second)
                    trim(left, right, bottom, top, run.first == Cover::Opaque);
                emit(left, right, bottom, top, run.first);
            }
            first = column;
            run = next;
        }
    }
    return true;
}

}  // namespace Engine
