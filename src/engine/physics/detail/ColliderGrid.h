#pragma once

#include <vector>

#include "engine/physics/detail/ColliderProxy.h"

namespace tarnhill {

/// Finds colliders by place. The cells tile the ground plane and repeat, so the world needs no limits.
class ColliderGrid {
public:
    enum class Kinds { Solids, Triggers, Both };

    /// Adds a collider, or follows a change of its bounds.
    void Place(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);

    /// Visits each collider whose bounds reach into `area`, once. The visitor must not search or change the grid.
    template <class Visitor>
    void Search(const Bounds& area, Kinds kinds, Visitor&& visit) {
        ++stamp;
        const auto searchList = [&](const List& list) {
            for (ColliderProxy* proxy : list) {
                if (proxy->bounds.Overlaps(area) && std::exchange(proxy->visitStamp, stamp) != stamp) visit(*proxy);
            }
        };
        const auto searchCell = [&](const Cell& cell) {
            if (kinds != Kinds::Triggers) searchList(cell.solids);
            if (kinds != Kinds::Solids) searchList(cell.triggers);
        };
        searchCell(oversized);
        ForEachCell(RangeOf(area), searchCell);
    }

private:
    using List = std::vector<ColliderProxy*>;
    struct Cell {
        List solids, triggers;

        List& ListFor(const ColliderProxy& proxy) { return proxy.isTrigger ? triggers : solids; }
    };
    static constexpr int kCellsAcross = 128;  ///< A power of two.

    /// Never wider than the grid, so no cell comes twice.
    static CellRange RangeOf(const Bounds& area);
    template <class Action>
    void ForEachCell(const CellRange& range, Action&& action) {
        constexpr int kWrap = kCellsAcross - 1;
        for (int z = range.minZ; z <= range.maxZ; ++z) {
            for (int x = range.minX; x <= range.maxX; ++x) action(cells[(z & kWrap) * kCellsAcross + (x & kWrap)]);
        }
    }
    template <class Action>
    void ForEachListOf(const ColliderProxy& proxy, Action&& action);

    std::vector<Cell> cells{kCellsAcross * kCellsAcross};
    Cell oversized;  ///< What would fill too many cells; part of every search.
    unsigned stamp = 0;
};

}  // namespace tarnhill
