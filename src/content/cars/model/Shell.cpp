/*
 * Models a car's skin as a list of flat polygons that is grown, split by planes, smoothed and
 * mirrored. `Cut`, `Remove` and `Overlay` work through `Region::Clip`, which divides a facet into
 * an inner piece and offcuts. A facet is dropped by emptying its corners, since `Add` ignores one
 * with fewer than three. New corners get interpolated normals, so cutting after `Smooth` keeps the
 * rounded shading. Facets have to stay convex, because splitting and triangulating rely on it.
 */
#include "content/cars/model/Shell.h"

#include <map>
#include <tuple>
#include <utility>

namespace tarnhill {
namespace {

// Works as a distance because the planes made by `Region` have unit normals; a plane added by hand
// needs one too.
constexpr float kOnPlane = 1e-4f;
constexpr float kMaxWarp = 0.001f;          ///< A quad that is less flat than this becomes two triangles.
constexpr std::size_t kMaxFacets = 40'000;  ///< Several times what any real car has.

// The cross products of the fan add up to a normal twice as long as the area, which lets large
// cells outweigh small ones in `AddGrid`.
Vec3 AreaNormal(const std::vector<Facet::Corner>& corners) {
    Vec3 sum;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        sum += Cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
    }
    return sum;
}

float Side(const Vec4& plane, Vec3 point) {
    return plane.x * point.x + plane.y * point.y + plane.z * point.z + plane.w;
}

/// Keeps the corners on the positive side of `plane` and gives those on the other.
std::vector<Facet::Corner> Split(std::vector<Facet::Corner>& corners, const Vec4& plane) {
    std::vector<Facet::Corner> kept, rest;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Facet::Corner &a = corners[i], &b = corners[(i + 1) % corners.size()];
        const float sideA = Side(plane, a.position), sideB = Side(plane, b.position);
        // A corner within the tolerance goes to both pieces, so no second corner is made right
        // beside it.
        if (sideA >= -kOnPlane) kept.push_back(a);
        if (sideA <= kOnPlane) rest.push_back(a);
        if (std::min(sideA, sideB) >= -kOnPlane || std::max(sideA, sideB) <= kOnPlane) continue;
        // Only an edge with its ends clearly on opposite sides gets here, so the divisor isn't
        // zero. Sides of 0.3 and -0.1 give t = 0.75. Both pieces receive the very same corner and
        // meet without a gap.
        const float t = sideA / (sideA - sideB);
        kept.push_back({Lerp(a.position, b.position, t), Lerp(a.normal, b.normal, t)});
        rest.push_back(kept.back());
    }
    corners = std::move(kept);
    return rest;
}

// Also true of a facet that lies in the plane itself, which therefore counts as outside.
bool AllBehind(const std::vector<Facet::Corner>& corners, const Vec4& plane) {
    return std::ranges::all_of(corners, [&](const auto& corner) { return Side(plane, corner.position) <= kOnPlane; });
}

/// Without repeated corners, so a quad with a collapsed edge gives a triangle.
Facet FacetThrough(std::initializer_list<Vec3> points) {
    Facet facet;
    // Starting with the last point compares the first with it too. Of the points a, a, c, d the
    // second is dropped.
    Vec3 previous = *std::prev(points.end());
    for (Vec3 point : points) {
        if (Distance(point, std::exchange(previous, point)) > kOnPlane) facet.corners.push_back({point, {}});
    }
    return facet;
}

}  // namespace

Vec3 Facet::Center() const {
    Vec3 sum;
    for (const Corner& corner : corners) sum += corner.position;
    return sum / static_cast<float>(corners.size());
}

Vec3 Facet::Normal() const {
    const Vec3 normal = AreaNormal(corners);
    // A facet without area gives a zero vector instead of a division by zero.
    return normal / std::max(Length(normal), 1e-12f);
}

Facet Facet::Flipped() const {
    Facet flipped = *this;
    std::ranges::reverse(flipped.corners);
    for (Corner& corner : flipped.corners) corner.normal = -corner.normal;
    return flipped;
}

Facet Facet::Mirrored() const {
    Facet mirrored = *this;
    // A reflection turns clockwise corners anticlockwise, and reversing their order turns them
    // back.
    std::ranges::reverse(mirrored.corners);
    for (Corner& corner : mirrored.corners) {
        corner.position.x = -corner.position.x;
        corner.normal.x = -corner.normal.x;
    }
    return mirrored;
}

Facet Facet::Lifted(float distance) const {
    Facet lifted = *this;
    for (Corner& corner : lifted.corners) corner.position += corner.normal * distance;
    return lifted;
}

void Facet::AddTo(MeshBuilder& builder) const {
    const auto first = static_cast<std::uint32_t>(builder.Data().vertices.size());
    for (const Corner& corner : corners) builder.AddVertex(corner.position, corner.normal);
    // A fan from the first corner: four corners give 0 1 2 and 0 2 3.
    for (std::uint32_t i = 2; i < corners.size(); ++i) builder.AddTriangle(first, first + i - 1, first + i);
}

Region Region::Prism(const std::vector<Vec2>& outline, int uAxis, int vAxis) {
    Vec2 middle;
    for (Vec2 point : outline) middle += point / static_cast<float>(outline.size());
    Region region;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 edge = Normalized(outline[(i + 1) % outline.size()] - outline[i]);
        if (edge == Vec2{}) continue;
        Vec2 inwards{-edge.y, edge.x};
        // Turns the normal towards the middle, so the outline may run either way round. For the
        // edge from (0, 0) to (2, 0) and a middle of (1, 1) it is (0, 1), and the plane holds v >=
        // 0.
        inwards *= Sign(glm::dot(inwards, middle - outline[i]));
        Vec4& plane = region.planes.emplace_back(0, 0, 0, -glm::dot(inwards, outline[i]));
        plane[uAxis] = inwards.x;
        plane[vAxis] = inwards.y;
    }
    return region;
}

Region& Region::Between(int axis, float low, float high) {
    // For axis 1 from 0.2 to 0.5, a point at y = 0.3 scores 0.1 on the first plane and 0.2 on the
    // second, so it is inside.
    planes.emplace_back(0, 0, 0, -low)[axis] = 1;
    planes.emplace_back(0, 0, 0, high)[axis] = -1;
    return *this;
}

Facet Region::Clip(const Facet& facet, std::vector<Facet>* outside) const {
    const auto miss = [&] {
        if (outside) outside->push_back(facet);
        return Facet{};
    };
    // Tested on the whole facet first, so that one beyond a later plane isn't cut up by the
    // earlier ones.
    if (std::ranges::any_of(planes, [&](const Vec4& plane) { return AllBehind(facet.corners, plane); })) return miss();
    Facet inside = facet;
    std::vector<Facet> offcuts;
    for (const Vec4& plane : planes) {
        // Earlier cuts can leave a piece that this plane rejects. The facet then goes out whole
        // and its offcuts are forgotten, so it isn't split for nothing.
        if (AllBehind(inside.corners, plane)) return miss();
        if (AllBehind(inside.corners, -plane)) continue;
        // The copy hands finish, zone and flags on to the offcut; only the corners are replaced.
        offcuts.emplace_back(facet).corners = Split(inside.corners, plane);
    }
    if (outside) outside->insert(outside->end(), offcuts.begin(), offcuts.end());
    return inside;
}

void Shell::Add(Facet facet) {
    if (facets.size() >= kMaxFacets) throw AssetError("A car model has too much detail");
    if (facet.corners.size() >= 3) facets.push_back(std::move(facet));
}

// A row needs at least as many points as the one before it, because its columns are looked up by
// the length of that one.
void Shell::AddGrid(const Rows& rows, Vec3 inside, const std::function<void(Facet&, int, int)>& dress) {
    std::vector<Facet> cells;
    float outwards = 0;
    for (int row = 0; row + 1 < std::ssize(rows); ++row) {
        for (int column = 0; column + 1 < std::ssize(rows[row]); ++column) {
            const Vec3 a = rows[row][column], b = rows[row + 1][column];
            const Vec3 c = rows[row + 1][column + 1], d = rows[row][column + 1];
            const Facet quad = FacetThrough({a, b, c, d});
            const bool isFlat = std::abs(Dot(quad.Normal(), b - a)) < kMaxWarp;
            for (Facet cell :
                 isFlat ? std::vector{quad} : std::vector{FacetThrough({a, b, c}), FacetThrough({a, c, d})}) {
                if (Length(AreaNormal(cell.corners)) < 1e-7f) continue;
                // Both halves of a quad get its normal, so that the diagonal doesn't show.
                for (Facet::Corner& corner : cell.corners) corner.normal = quad.Normal();
                // Adds up, weighted by area, whether the cells face away from `inside`. One
                // verdict for the whole grid keeps neighbours consistent and lets the rows run in
                // either direction.
                outwards += Dot(AreaNormal(cell.corners), cell.Center() - inside);
                // Called before the grid is turned, so the normals that `dress` sees may still
                // point inwards.
                dress(cell, row, column);
                cells.push_back(std::move(cell));
            }
        }
    }
    for (Facet& cell : cells) Add(outwards < 0 ? cell.Flipped() : std::move(cell));
}

void Shell::AddMesh(const MeshData& mesh, Finish finish, Zone zone) {
    for (const auto& indices : mesh.slots) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            Facet facet{{}, finish, zone};
            for (std::size_t corner = i; corner < i + 3; ++corner) {
                facet.corners.push_back(
                    {mesh.vertices[indices[corner]].position, mesh.vertices[indices[corner]].normal});
            }
            Add(std::move(facet));
        }
    }
}

void Shell::Smooth(float creaseAngle) {
    const auto keyOf = [](Vec3 p) {
        // Rounds to steps of 1/2000, so that corners which differ by a rounding error can still
        // meet under one key.
        return std::tuple(RoundToInt(p.x * 2000), RoundToInt(p.y * 2000), RoundToInt(p.z * 2000));
    };
    std::map<std::tuple<int, int, int>, std::vector<Vec3>> meeting;
    for (const Facet& facet : facets) {
        for (const auto& [position, normal] : facet.corners) {
            auto& normals = meeting[keyOf(position)];
            // Equal normals count once at a point, so a flat panel cut into many facets weighs no
            // more than a whole one.
            if (std::ranges::find(normals, normal) != normals.end()) continue;
            normals.push_back(normal);
            // Stands in for the other half of the car, so that no crease shows down the middle
            // after `Mirror`.
            if (std::abs(position.x) < kOnPlane) normals.push_back({-normal.x, normal.y, normal.z});
        }
    }
    // At 30 degrees the limit is 0.866: normals 20 degrees apart (0.94) blend, those 45 degrees
    // apart (0.71) don't. This takes normals of unit length.
    const float limit = std::cos(creaseAngle * kDegToRad);
    // A second pass, because `meeting` must hold the old normals of the whole shell before the
    // first one changes.
    for (Facet& facet : facets) {
        for (Facet::Corner& corner : facet.corners) {
            Vec3 sum;
            for (Vec3 other : meeting[keyOf(corner.position)])
                sum += Dot(other, corner.normal) >= limit ? other : Vec3{};
            corner.normal = Normalized(sum);
        }
    }
}

void Shell::Mirror() {
    // The count is taken beforehand, or the copies would be mirrored in turn.
    for (std::size_t i = 0, count = facets.size(); i < count; ++i) Add(facets[i].Mirrored());
}

void Shell::Cut(const Region& region, const Filter& chosen, const std::function<void(Facet&)>& change) {
    // Empties `facets` and refills it, so `Clip` can append the outer pieces there while the loop
    // walks the old list.
    for (Facet& facet : std::exchange(facets, {})) {
        if (chosen(facet)) {
            facet = region.Clip(facet, &facets);
            if (!facet.corners.empty()) change(facet);
        }
        // If the region missed the facet, `Clip` has already put it back whole and this one is
        // empty, so `Add` drops it.
        Add(std::move(facet));
    }
}

void Shell::Remove(const Region& region, const Filter& chosen) {
    Cut(region, chosen, [](Facet& piece) { piece.corners.clear(); });
}

void Shell::Overlay(const Region& region, const Filter& chosen, Finish finish, float lift) {
    for (std::size_t i = 0, count = facets.size(); i < count; ++i) {
        if (facets[i].isDecal) continue;
        Facet patch = region.Clip(facets[i]);
        // `chosen` judges the facet underneath, not the patch. That facet stays in place below its
        // layer.
        if (patch.corners.empty() || !chosen(facets[i])) continue;
        patch.finish = finish;
        patch.isDecal = true;
        Add(patch.Lifted(lift));
    }
}

}  // namespace tarnhill
