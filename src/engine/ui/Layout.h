#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

struct Padding {
    float left = 0, bottom = 0, right = 0, top = 0;
};

/// Tells the parent's layout group how to treat this element.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    /// Its share of the length that the group's other children leave over; 0 keeps its own size.
    float flexible = 0;
};

/// Places the active children of its element, in child order. A child's size is its `sizeDelta`. The group sets
/// each child's anchors to the top left corner, its pivot to its centre, and its `anchoredPosition`.
class LayoutGroup : public Component {
public:
    Padding padding;
    /// Where the block of children sits when there is room to spare: (0, 0) bottom left, (1, 1) top right.
    Vec2 childAlignment{0.5f, 0.5f};

    /// The size that just holds the children, given the size that the element has now.
    virtual Vec2 PreferredSize(Vec2 size) const = 0;
    virtual void Arrange(Vec2 size) const = 0;
};

/// A row, left to right, or a column, top to bottom.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    /// Gives every child the group's height in a row, or its width in a column.
    bool stretchAcross = false;
    /// Shares the group's length equally among the children.
    bool expandAlong = false;

    Vec2 PreferredSize(Vec2 size) const override;
    void Arrange(Vec2 size) const override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : axis(mainAxis) {}

private:
    int axis;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// Cells of one size. A fixed row count fills column by column; the other constraints fill row by row.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    Vec2 PreferredSize(Vec2 size) const override;
    void Arrange(Vec2 size) const override;

private:
    glm::ivec2 ColumnsAndRows(int cells, float width) const;
};

/// Sizes its element to what its layout group or its text needs. The anchors must be equal on a fitted axis.
class ContentSizeFitter : public Component {
public:
    bool horizontal = false;
    bool vertical = false;
};

}  // namespace tarnhill
