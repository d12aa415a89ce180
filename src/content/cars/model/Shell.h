#pragma once

#include <functional>
#include <vector>

#include "content/cars/model/CarDescription.h"
#include "engine/render/MeshBuilder.h"

namespace tarnhill {

/// Where on a car a facet is.
enum class Zone { Underside, Flank, Deck, End, Screen, Pillar, SideWindow, Back, Roof, Arch, Part, Lining, Mirror };

/// A flat, convex piece of a car's surface, with its corners running clockwise.
struct Facet {
    struct Corner {
        Vec3 position;
        Vec3 normal;
    };

    std::vector<Corner> corners;
    Finish finish;
    Zone zone = Zone::Part;
    bool onDoor = false;
    bool isDecal = false;

    Vec3 Center() const;
    /// Of the facet itself, whatever its corners say.
    Vec3 Normal() const;
    /// The same facet seen from behind.
    Facet Flipped() const;
    /// Mirrored in the plane x = 0.
    Facet Mirrored() const;
    /// Moved along the normals of its corners.
    Facet Lifted(float distance) const;
    /// With the builder's current brush.
    void AddTo(MeshBuilder& builder) const;
};

/// A convex volume: the points on the positive side of each (normal, offset) plane.
struct Region {
    std::vector<Vec4> planes;

    /// A convex outline swept along the one axis that is neither `uAxis` nor `vAxis` (0 is x, 1 is y, 2 is z).
    static Region Prism(const std::vector<Vec2>& outline, int uAxis, int vAxis);
    Region& Between(int axis, float low, float high);
    /// The part of a facet that lies inside, which may have no corners. The other parts go to `outside`.
    Facet Clip(const Facet& facet, std::vector<Facet>* outside = nullptr) const;
};

/// A surface that is modelled by cutting it up, as sheet metal is.
class Shell {
public:
    using Filter = std::function<bool(const Facet&)>;
    using Rows = std::vector<std::vector<Vec3>>;

    std::vector<Facet> facets;

    /// Skins rows of points, facing away from `inside`. `dress` may change the facet of each (row, column).
    void AddGrid(const Rows& rows, Vec3 inside, const std::function<void(Facet&, int, int)>& dress);
    void AddMesh(const MeshData& mesh, Finish finish, Zone zone);
    /// Averages normals where facets meet at less than `creaseAngle`, across the plane x = 0 too.
    void Smooth(float creaseAngle);
    /// Adds the mirror image of everything.
    void Mirror();
    /// Splits the chosen facets along the region's boundary and hands the inner pieces to `change`, which drops one
    /// by clearing its corners.
    void Cut(const Region& region, const Filter& chosen, const std::function<void(Facet&)>& change);
    void Remove(const Region& region, const Filter& chosen);
    /// Covers what the region holds of the chosen facets with a layer `lift` above them.
    void Overlay(const Region& region, const Filter& chosen, Finish finish, float lift);

private:
    void Add(Facet facet);
};

}  // namespace tarnhill
