/*
 * Packs boxes onto pages with a skyline that records how far down each column is filled. Pack
 * sorts the boxes from tall to short and asks SmallestPage for one page at a time until none are
 * waiting. SmallestPage runs FillPage at several widths and keeps the cheapest result. Boxes are
 * handled by index throughout, so that placements can be returned in the caller's order.
 */
#include "tools/bake/art/packer.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace Bake {
namespace {

constexpr int kGrid = 4;
constexpr int kWidthsTried = 16;

int Cells(int pixels) {
    // Rounds up, so 5 pixels take 2 cells.
    return (pixels + kGrid - 1) / kGrid;
}

struct PageLayout {
    Extent size;
    std::vector<std::pair<std::size_t, Placement>> placed;
    std::vector<std::size_t> leftOver;

    /// Fewer boxes left over comes first, then less area.
    auto Cost() const { return std::pair(leftOver.size(), size.width * size.height); }
};

/// Each box goes as near the top as the skyline of the boxes before it allows.
PageLayout FillPage(const std::vector<Extent>& boxes, const std::vector<std::size_t>& order, Extent limit) {
    PageLayout layout;
    const int columns = limit.width / kGrid;
    // Counted in grid columns across but in pixels down.
    std::vector<int> skyline(static_cast<std::size_t>(columns), 0);
    for (const std::size_t index : order) {
        const int span = Cells(boxes[index].width);
        const int height = Cells(boxes[index].height) * kGrid;
        int bestColumn = 0;
        int bestTop = limit.height;
        for (int column = 0; column + span <= columns; ++column) {
            const int top = *std::max_element(skyline.begin() + column, skyline.begin() + column + span);
            // The strict comparison keeps the leftmost of equally high spots. A box wider than the
            // page never gets here, so bestTop stays at the limit and the box is left over.
            if (top < bestTop) {
                bestTop = top;
                bestColumn = column;
            }
        }
        if (bestTop + height > limit.height) {
            layout.leftOver.push_back(index);
            // Goes on rather than stopping, since a smaller box later in the order may still fit.
            continue;
        }
        // The whole span rises to one level, so a gap beneath the box is not used again.
        std::fill_n(skyline.begin() + bestColumn, span, bestTop + height);
        layout.placed.emplace_back(index, Placement{.x = bestColumn * kGrid, .y = bestTop});
        layout.size.width = std::max(layout.size.width, (bestColumn + span) * kGrid);
        layout.size.height = std::max(layout.size.height, bestTop + height);
    }
    return layout;
}

PageLayout SmallestPage(const std::vector<Extent>& boxes, const std::vector<std::size_t>& order, int maxSide) {
    // The full width comes first and stands unless a narrower page takes every box in less area.
    // With a maxSide of 2048 the others run from 128 to 1920 in steps of 128.
    PageLayout best = FillPage(boxes, order, {maxSide, maxSide});
    for (int step = 1; step < kWidthsTried; ++step) {
        PageLayout other = FillPage(boxes, order, {maxSide * step / kWidthsTried, maxSide});
        if (other.leftOver.empty() && other.Cost() < best.Cost()) best = std::move(other);
    }
    return best;
}

}  // namespace

Packing Pack(const std::vector<Extent>& boxes, int maxSide) {
    std::vector<std::size_t> waiting(boxes.size());
    std::iota(waiting.begin(), waiting.end(), 0);
    // Tallest first, then widest. The index settles ties, so the same boxes are laid out the same
    // way on each run.
    const auto rank = [&](std::size_t i) { return std::tuple(Cells(boxes[i].height), boxes[i].width, i); };
    std::sort(waiting.begin(), waiting.end(), [&](std::size_t a, std::size_t b) { return rank(a) > rank(b); });

    Packing packing;
    packing.placements.resize(boxes.size());
    while (!waiting.empty()) {
        PageLayout page = SmallestPage(boxes, waiting, maxSide);
        // Without this check a box that fits no page would keep the loop running forever.
        if (page.placed.empty()) throw std::invalid_argument("A box is larger than a page");
        for (auto& [index, placement] : page.placed) {
            // The page is pushed after this loop, so the current count is its index.
            placement.page = static_cast<int>(packing.pages.size());
            packing.placements[index] = placement;
        }
        packing.pages.push_back(page.size);
        waiting = std::move(page.leftOver);
    }
    return packing;
}

}  // namespace Bake
