/*
 * Lays out the rect children of a node as a row, a column or a grid, one axis at a time. An
 * Arrange call first totals what the items need, then walks the same items again and gives each an
 * offset and a length, which Place turns into a rect shape. ForEachItem decides who takes part, so
 * measuring and placing agree on the items. Offsets run from the left and from the top inside the
 * padding; Place alone converts them to rects whose y grows upwards.
 */
#include "engine/ui/layout_groups.h"

#include <cmath>

namespace Engine {
namespace {

// What a child of a row or column asks for on one axis.
struct Wish {
    float length = 0;
    float flexible = 0;
    // Marks a length that may shrink when room is short. A length set on a LayoutElement leaves it
    // false, even under stretched anchors.
    bool stretched = false;
};

const LayoutElement* ElementOf(Node node) {
    const auto* element = node.Peek<LayoutElement>();
    return element && element->Enabled() ? element : nullptr;
}

// The first source that applies wins: a preferred length on the element, where 0 counts as set and
// a negative one as unset; then the child's own size, if it neither stretches nor flexes; then
// what its content prefers.
Wish WishOf(Node child, Axis axis) {
    const int i = Index(axis);
    const LayoutElement* element = ElementOf(child);
    const float flexible = element ? element->Flexible() : 0;
    if (element && element->Preferred()[i] >= 0) return {element->Preferred()[i], flexible, false};
    const bool stretched = child.Shape().anchorMin[i] != child.Shape().anchorMax[i];
    // Such a child neither grows nor shrinks, so arranging gives back the size read here and
    // repeated passes do not drift.
    if (!stretched && flexible == 0) return {child.Size()[i], 0, false};
    const std::optional<float> preferred = PreferredSizeOf(child, axis);
    // With no preference and no flexibility the weight becomes 1: {0, 1, true} grows from nothing.
    // A stretched child that prefers 80 gives {80, 0, true} and can only shrink.
    return {preferred.value_or(0), preferred || flexible > 0 ? flexible : 1, true};
}

}  // namespace

template <class Visit>
void LayoutGroup::ForEachItem(Visit visit) const {
    const Node node = GetNode();
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Node child = node.Child(i);
        const LayoutElement* element = ElementOf(child);
        if (child.ActiveSelf() && child.IsRect() && !(element && element->Ignored())) visit(child);
    }
}

void LayoutGroup::Members(MemberVisitor& member) {
    member("spacing", spacing_);
    member("padding", padding_);
    // The names stand in the order of Alignment, on whose numbers AlignedOffset also relies.
    member("align", alignment_,
           {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"});
}

float LayoutGroup::Room(Axis axis) const {
    return (GetNode().Size() - padding_.Total())[Index(axis)];
}

float LayoutGroup::AlignedOffset(Axis axis, float length) const {
    // The enum runs in rows of three, so the remainder is the column and the quotient the row.
    // Right is 5: 5 % 3 = 2 halves of the free room on X, 5 / 3 = 1 half on Y.
    const int halves = axis == Axis::X ? static_cast<int>(alignment_) % 3 : static_cast<int>(alignment_) / 3;
    return (Room(axis) - length) * static_cast<float>(halves) / 2;
}

void LayoutGroup::Place(Node child, Axis axis, float offset, float length) const {
    const int i = Index(axis);
    const Rect outer = GetNode().LocalRect();
    const Rect inner = padding_.Shrink(outer);
    // Needs the lower edge: with the inner top at 200, offset 10 and length 50 give 140.
    const float min = axis == Axis::X ? inner.min.x + offset : inner.max.y - offset - length;
    // The anchors stay, because they tell which children are stretched.
    RectShape shape = child.Shape();
    // Size and position are stored relative to the anchors. In a parent from 0 to 300 with anchors
    // 0 and 1 and pivot 0.5, length 100 at 20 gives a sizeDelta of -200 and an anchoredPosition of
    // 20 - 0 - 100 = -80.
    const Rect anchors{outer.min + outer.Size() * shape.anchorMin, outer.min + outer.Size() * shape.anchorMax};
    shape.sizeDelta[i] = length - anchors.Size()[i];
    shape.anchoredPosition[i] = min - anchors.min[i] + shape.sizeDelta[i] * shape.pivot[i];
    child.SetShape(shape);
}

LineLayout::Totals LineLayout::Measure() const {
    Totals totals;
    ForEachItem([&](Node child) {
        const Wish wish = WishOf(child, direction_);
        // Spacing is added before every item but the first: three items of 50 with spacing 10 make
        // 170.
        totals.length += wish.length + (totals.count++ > 0 ? Spacing()[Index(direction_)] : 0);
        totals.shrinkable += wish.stretched ? wish.length : 0;
        totals.flexible += wish.flexible;
    });
    return totals;
}

std::optional<float> LineLayout::PreferredSize(Axis axis) const {
    float length = 0;
    if (axis == direction_) {
        length = Measure().length;
    } else {
        ForEachItem([&](Node child) { length = std::max(length, WishOf(child, axis).length); });
    }
    return length + Padding().Total()[Index(axis)];
}

void LineLayout::Arrange(Axis axis) {
    if (axis == direction_) return ArrangeAlong();
    ForEachItem([&](Node child) {
        const int i = Index(axis);
        const Wish wish = WishOf(child, axis);
        // The anchors are asked again because a flexible child counts as stretched in its wish
        // even when its anchors are not; across the line it keeps its size.
        const bool fills = child.Shape().anchorMin[i] != child.Shape().anchorMax[i];
        const float length = !wish.stretched ? wish.length : fills ? Room(axis) : child.Size()[i];
        Place(child, axis, AlignedOffset(axis, length), length);
    });
}

void LineLayout::ArrangeAlong() {
    const Totals totals = Measure();
    const float spare = Room(direction_) - totals.length;
    const float grown = spare > 0 && totals.flexible > 0 ? spare : 0;
    // Capped at what the stretched items have, so none goes below zero. If 40 are missing,
    // stretched items of 100 and 60 lose 25 and 15.
    const float shrunk = std::clamp(-spare, 0.0f, totals.shrinkable);
    const float gaps = spread_ ? std::max(spare - grown, 0.0f) : 0;
    // The lower bound of 1 avoids dividing by zero when there are no items.
    const float gap = gaps / static_cast<float>(std::max(totals.count, 1));

    // Half a gap goes before the first item and half stays after the last. With 60 to spread over
    // three items the gap is 20: 10 at each end, 20 more between neighbours.
    float offset = AlignedOffset(direction_, totals.length + grown - shrunk + gaps) + gap / 2;
    ForEachItem([&](Node child) {
        const Wish wish = WishOf(child, direction_);
        float length = wish.length;
        if (grown > 0) length += grown * wish.flexible / totals.flexible;
        if (shrunk > 0 && wish.stretched) length -= shrunk * wish.length / totals.shrinkable;
        Place(child, direction_, offset, length);
        offset += length + Spacing()[Index(direction_)] + gap;
    });
}

void LineLayout::Members(MemberVisitor& member) {
    LayoutGroup::Members(member);
    member("spread", spread_);
}

int GridLayout::Count() const {
    int count = 0;
    ForEachItem([&](Node) { ++count; });
    return count;
}

// Never below 1, because callers divide by it. A count of 0 or less means as many columns as fit.
int GridLayout::Columns() const {
    constexpr int kMostColumns = 1'000'000;  // so that sums with it cannot overflow
    if (columns_ > 0) return std::min(columns_, kMostColumns);
    constexpr float kRounding = 0.01f;
    // One spacing is added because n cells need only n - 1 gaps: room 320, cells of 100 and
    // spacing 10 give 330 / 110 = 3. The small extra keeps an exact fit from losing a column to
    // rounding.
    const float fitting = (Room(Axis::X) + Spacing().x + kRounding) / std::max(cell_.x + Spacing().x, 1.0f);
    return fitting >= 1 ? static_cast<int>(std::min<float>(fitting, kMostColumns)) : 1;
}

float GridLayout::LengthOf(int cells, Axis axis) const {
    return cells > 0 ? ((cell_ + Spacing()) * static_cast<float>(cells) - Spacing())[Index(axis)] : 0;
}

std::optional<float> GridLayout::PreferredSize(Axis axis) const {
    // Rows round up: 7 items in 3 columns make (7 + 2) / 3 = 3. Columns may depend on the current
    // width, so the height can change with it.
    const int cells = axis == Axis::X ? std::min(Count(), Columns()) : (Count() + Columns() - 1) / Columns();
    return LengthOf(cells, axis) + Padding().Total()[Index(axis)];
}

void GridLayout::Arrange(Axis axis) {
    const int count = Count();
    const int columns = Columns();
    const int rows = (count + columns - 1) / columns;
    int index = 0;
    ForEachItem([&](Node child) {
        const int row = index / columns;
        // With 7 items in 3 columns, row 2 holds min(3, 7 - 6) = 1 cell, and X is aligned for that
        // one.
        const int inLine = axis == Axis::X ? std::min(columns, count - row * columns) : rows;
        const int place = axis == Axis::X ? index % columns : row;
        const float step = (cell_ + Spacing())[Index(axis)];
        Place(child, axis, AlignedOffset(axis, LengthOf(inLine, axis)) + step * static_cast<float>(place),
              cell_[Index(axis)]);
        ++index;
    });
}

void GridLayout::Members(MemberVisitor& member) {
    member("cell", cell_);
    member("columns", columns_);
    LayoutGroup::Members(member);
}

}  // namespace Engine
