/*
 * Lists each collider in the grid cells its bounds cover, and keeps that cell range in the proxy
 * so that removal goes straight to the same lists.
 */
#include "engine/physics/detail/ColliderGrid.h"

namespace tarnhill {
namespace {

constexpr float kCellSize = 12;
constexpr int kMostCellsPerCollider = 400;

int CellOf(float coordinate) {
    constexpr float kFarthest = 1e7f;
    return std::abs(coordinate) < kFarthest ? int(std::floor(coordinate / kCellSize)) : 0;
}

}  // namespace

CellRange ColliderGrid::RangeOf(const Bounds& area) {
    // Cells repeat after 128, so the last is at most 127 past the first: x from 0 to 3000 gives
    // cells 0 to 250, cut to 0 to 127.
    const int x = CellOf(area.min.x), z = CellOf(area.min.z);
    return {x, z, std::min(CellOf(area.max.x), x + kCellsAcross - 1),
            std::min(CellOf(area.max.z), z + kCellsAcross - 1)};
}

template <class Action>
void ColliderGrid::ForEachListOf(const ColliderProxy& proxy, Action&& action) {
    const CellRange& range = *proxy.cells;
    if ((range.maxX - range.minX + 1) * (range.maxZ - range.minZ + 1) > kMostCellsPerCollider) {
        action(oversized.ListFor(proxy));
    } else {
        ForEachCell(range, [&](Cell& cell) { action(cell.ListFor(proxy)); });
    }
}

void ColliderGrid::Place(ColliderProxy& proxy) {
    const CellRange range = RangeOf(proxy.bounds);
    // A move within the same cells changes no list, since searches read the proxy's current
    // bounds.
    if (proxy.cells == range) return;
    Remove(proxy);
    proxy.cells = range;
    ForEachListOf(proxy, [&](List& list) { list.push_back(&proxy); });
}

void ColliderGrid::Remove(ColliderProxy& proxy) {
    if (!proxy.cells) return;
    // isTrigger must still be what it was at Place, or the wrong list is searched and the pointer
    // stays behind.
    ForEachListOf(proxy, [&](List& list) { std::erase(list, &proxy); });
    proxy.cells.reset();
}

}  // namespace tarnhill
