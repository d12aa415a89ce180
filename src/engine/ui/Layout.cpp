/*
 * Computes the places of a group's children in rows, columns and grids. `PreferredSize` measures
 * the block of children and `Arrange` places it in a given size; both start from `ItemsOf`, so
 * they agree on which children count. Positions are worked out from the top left with y down, and
 * `Put` alone converts them to the y-up coordinates of `RectTransform`.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/RectTransform.h"

namespace tarnhill {
namespace {

// Holds a copy of the child's share, which `Arrange` may change without touching the
// `LayoutElement`.
struct Item {
    RectTransform* rect;
    float flexible;
};

std::vector<Item> ItemsOf(const LayoutGroup& group) {
    std::vector<Item> items;
    for (const SceneObject* child : group.Owner().Children()) {
        if (!child->ActiveSelf() || child->IsBeingDestroyed()) continue;
        auto* rect = child->Get<RectTransform>();
        const auto* hints = child->Get<LayoutElement>();
        if (rect && !(hints && hints->ignoreLayout)) items.push_back({rect, hints ? hints->flexible : 0});
    }
    return items;
}

Vec2 Total(const Padding& padding) { return {padding.left + padding.right, padding.bottom + padding.top}; }

/// Layout runs in a space whose origin is the group's top left corner and whose y is down.
Vec2 CornerOfBlock(const LayoutGroup& group, Vec2 groupSize, Vec2 blockSize) {
    // Negative when the block is too big, so a centred block sticks out equally on both sides. A
    // width of 200 with padding 10 and 10 and a block of 100 leaves 80, and centring starts it at
    // 50.
    const Vec2 spare = groupSize - Total(group.padding) - blockSize;
    return Vec2{group.padding.left, group.padding.top} +
           spare * Vec2{group.childAlignment.x, 1 - group.childAlignment.y};
}

void Put(RectTransform& rect, Vec2 corner, Vec2 size) {
    // A corner of (10, 20) and a size of (100, 40) give a centre at (60, -40) from the top left
    // anchor.
    rect.Place({0, 1}, (corner + size * 0.5f) * Vec2{1, -1}, size);
    rect.pivot = {0.5f, 0.5f};
}

// No children means no gaps, not a negative one.
float Gaps(int count, float spacing) { return static_cast<float>(std::max(count - 1, 0)) * spacing; }

}  // namespace

Vec2 LinearLayoutGroup::PreferredSize(Vec2) const {
    const std::vector<Item> items = ItemsOf(*this);
    Vec2 block;
    block[axis] = Gaps(static_cast<int>(items.size()), spacing);
    for (const Item& item : items) {
        block[axis] += item.rect->sizeDelta[axis];
        block[1 - axis] = std::max(block[1 - axis], item.rect->sizeDelta[1 - axis]);
    }
    return block + Total(padding);
}

void LinearLayoutGroup::Arrange(Vec2 size) const {
    std::vector<Item> items = ItemsOf(*this);
    const Vec2 room = size - Total(padding);
    float fixedLength = Gaps(static_cast<int>(items.size()), spacing);
    float shares = 0;
    for (Item& item : items) {
        if (expandAlong && item.flexible <= 0) item.flexible = 1;
        shares += item.flexible;
        if (item.flexible <= 0) fixedLength += item.rect->sizeDelta[axis];
    }
    // With room 300, two gaps of 10, a fixed child of 100 and shares of 1 and 3, 180 is left over
    // and split into 45 and 135. When the fixed part is too long, flexible children get length 0.
    const float leftOver = shares > 0 ? std::max(room[axis] - fixedLength, 0.f) : 0;

    float along = CornerOfBlock(*this, size, Vec2{fixedLength + leftOver})[axis];
    for (const Item& item : items) {
        Vec2 itemSize = item.rect->sizeDelta;
        if (item.flexible > 0) itemSize[axis] = leftOver * item.flexible / shares;
        if (stretchAcross) itemSize[1 - axis] = room[1 - axis];
        // Aligns each child by its own size across the group; along it, the running position
        // replaces the result.
        Vec2 corner = CornerOfBlock(*this, size, itemSize);
        corner[axis] = along;
        Put(*item.rect, corner, itemSize);
        along += itemSize[axis] + spacing;
    }
}

glm::ivec2 GridLayoutGroup::ColumnsAndRows(int cells, float width) const {
    int limit = constraintCount;
    if (constraint == Constraint::Flexible) {
        // One more gap is added to the width because `n` cells have `n - 1` gaps: 320 holds three
        // cells of 100 with spacing 10, as 330 / 110. The 0.01 keeps rounding from losing a column
        // that fits exactly.
        limit =
            static_cast<int>((width - Total(padding).x + spacing.x + 0.01f) / std::max(cellSize.x + spacing.x, 1.f));
    }
    // At least 1, since the line count below divides by it, rounding up: 7 cells at 3 a line need
    // 3 lines.
    limit = std::max(limit, 1);
    const int used = std::min(limit, cells);
    const int lines = (cells + limit - 1) / limit;
    return constraint == Constraint::FixedRowCount ? glm::ivec2{lines, used} : glm::ivec2{used, lines};
}

Vec2 GridLayoutGroup::PreferredSize(Vec2 size) const {
    const glm::ivec2 count = ColumnsAndRows(static_cast<int>(ItemsOf(*this).size()), size.x);
    return Vec2(count) * cellSize + Vec2{Gaps(count.x, spacing.x), Gaps(count.y, spacing.y)} + Total(padding);
}

void GridLayoutGroup::Arrange(Vec2 size) const {
    const std::vector<Item> items = ItemsOf(*this);
    const int cells = static_cast<int>(items.size());
    const glm::ivec2 count = ColumnsAndRows(cells, size.x);
    const Vec2 origin = CornerOfBlock(*this, size, Vec2(count) * (cellSize + spacing) - spacing);
    for (int i = 0; i < cells; ++i) {
        // With three columns, cell 3 starts the second row; with three rows, it starts the second
        // column.
        const Vec2 cell =
            constraint == Constraint::FixedRowCount ? Vec2(i / count.y, i % count.y) : Vec2(i % count.x, i / count.x);
        Put(*items[i].rect, origin + cell * (cellSize + spacing), cellSize);
    }
}

}  // namespace tarnhill
