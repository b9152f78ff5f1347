#pragma once

#include "engine/ui/layout.h"

namespace Engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Places the active rect children of its node, in sibling order.
class LayoutGroup : public Component, public ILayoutSource {
public:
    const Insets& Padding() const { return padding_; }
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing) {
        spacing_ = spacing;
        GetNode().MarkLayoutDirty();
    }

    virtual void Arrange(Axis axis) = 0;

    void Members(MemberVisitor& member) override;
    void OnMembersChanged() override { GetNode().MarkLayoutDirty(); }

protected:
    template <class Visit>
    void ForEachItem(Visit visit) const;
    /// The room inside the padding.
    float Room(Axis axis) const;
    /// Where the alignment puts something of that length. Offsets run from the left, and from the top.
    float AlignedOffset(Axis axis, float length) const;
    void Place(Node child, Axis axis, float offset, float length) const;

private:
    Insets padding_;
    Vec2 spacing_{0};
    Alignment alignment_ = Alignment::Center;
};

/// A row or a column. A child with a size of its own keeps it. A child that is stretched fills the breadth, and along
/// the line takes the length that it prefers or, when it prefers none, a share of what is left.
class LineLayout : public LayoutGroup {
public:
    std::optional<float> PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;
    void Members(MemberVisitor& member) override;

protected:
    explicit LineLayout(Axis direction) : direction_(direction) {}

private:
    struct Totals {
        int count = 0;
        float length = 0;  // with the spacing
        float shrinkable = 0;
        float flexible = 0;
    };

    Totals Measure() const;
    void ArrangeAlong();

    Axis direction_;
    bool spread_ = false;  // shares the room left over between the gaps
};

class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(Axis::X) {}
};

class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(Axis::Y) {}
};

/// Equal cells, row by row. A last row that is not full is aligned by itself.
class GridLayout : public LayoutGroup {
public:
    std::optional<float> PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;
    void Members(MemberVisitor& member) override;

private:
    int Count() const;
    int Columns() const;
    float LengthOf(int cells, Axis axis) const;

    Vec2 cell_{100};
    int columns_ = 0;
};

}  // namespace Engine
