/*
 * Turns calls for simple shapes into the vertices and triangle lists of `data`. Shapes work out
 * their corners in the current local frame and hand them to `AddVertex`, which applies the
 * transform and brush, and then to `AddTriangle`, which files the indices under the current slot.
 * Most round and extruded solids are first reduced to rings of points, which `Loft` or `Lathe`
 * passes to `Skin`; `Grid` and `Sweep` end there too. All of them share `state`, which `Push`
 * saves and `Pop` restores, so the two calls must be paired. A change of state affects only what
 * is added after it.
 */
#include "engine/render/MeshBuilder.h"

#include <glm/matrix.hpp>
#include <numeric>
#include <utility>

namespace tarnhill {
namespace {

using Points = std::vector<Vec3>;

constexpr float kMaxHaloRadius = 8;  ///< The surface shader has the same number.

/// Towards the side from which the corners run clockwise; its length is twice the polygon's area.
Vec3 AreaNormal(const Points& corners) {
    // Sums the cross products of a fan from the first corner. In a concave polygon some of them
    // point backwards and cancel the excess, so the sum still fits. Fewer than three corners give
    // zero.
    Vec3 sum;
    for (std::size_t i = 2; i < corners.size(); ++i) sum += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

/// Unlike `Normalized`, this copes with the tiny cross products of millimetre-sized faces.
Vec3 UnitOr(Vec3 vector, Vec3 fallback) {
    const float length = Length(vector);
    return length > 1e-12f ? vector / length : fallback;
}

// Needs at least one point, since the sum is divided by the count.
Vec3 Centroid(const Points& points) {
    return std::accumulate(points.begin(), points.end(), Vec3{}) / static_cast<float>(points.size());
}

/// A frame whose z axis is `forward` and whose y axis is as upright as it can be.
Quat Facing(Vec3 forward) {
    const Vec3 unit = UnitOr(forward, kForward);
    // Within about 2.6 degrees of the vertical, `kUp` is almost parallel to the z axis and can't
    // fix the roll, so `kForward` takes its place.
    return LookRotation(unit, std::abs(unit.y) > 0.999f ? kForward : kUp);
}

// The half step puts the middle of an edge, not a corner, at the top: 4 sides give angles of 45,
// 135, 225 and 315 degrees, a square that stands level. The points run from +y towards +x, so the
// ring's front is towards the frame's -z.
Points Circle(Vec3 center, float radius, Quat frame, int sides) {
    Points ring;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * kPi * (i + 0.5f) / sides;
        ring.push_back(center + frame * Vec3{std::sin(angle), std::cos(angle), 0} * radius);
    }
    return ring;
}

/// The level direction to the right of a path at one of its points, longer in bends so that a strip keeps its width.
Vec3 MitredRight(const Points& path, std::size_t i) {
    const Vec3 in = i > 0 ? Normalized(Flat(path[i] - path[i - 1])) : Vec3{};
    const Vec3 out = i + 1 < path.size() ? Normalized(Flat(path[i + 1] - path[i])) : Vec3{};
    const Vec3 along = Normalized(in + out);
    // In a right-angled bend both dot products are 0.71, so the result is 1.41 long. At an end of
    // the path one of them is 0 and the other 1, which is why the larger counts. The floor of 0.5
    // keeps the length to 2 at most in hairpins.
    return Cross(kUp, along) / std::max({Dot(along, in), Dot(along, out), 0.5f});
}

/// Whether the corner `b` of a polygon can be cut off without leaving the polygon.
bool IsEar(const Points& corners, const std::vector<std::size_t>& left, Vec3 a, Vec3 b, Vec3 c, Vec3 normal) {
    const auto turn = [&](Vec3 from, Vec3 to, Vec3 point) { return Dot(Cross(to - from, point - from), normal); };
    // A corner that is straight or bends inwards is no ear.
    if (turn(a, b, c) <= 0) return false;
    return std::ranges::none_of(left, [&](std::size_t index) {
        const Vec3 p = corners[index];
        // Corners are compared by position, so another corner at the same place as a, b or c
        // doesn't block the cut. One that lies on an edge of the triangle does.
        return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
    });
}

}  // namespace

// Gloss and glow default to 0, so a call with only a colour also clears what an earlier call set.
MeshBuilder& MeshBuilder::Paint(Color color, float gloss, float glow) {
    state.color = color;
    state.gloss = gloss;
    state.glow = glow;
    return *this;
}

MeshBuilder& MeshBuilder::Slot(int slot) {
    state.slot = slot;
    return *this;
}

MeshBuilder& MeshBuilder::Uv(const Rect& region) {
    state.uv = region;
    return *this;
}

MeshBuilder& MeshBuilder::Push(Vec3 position, Quat rotation, Vec3 scale) {
    return Push(Compose(position, rotation, scale));
}

MeshBuilder& MeshBuilder::Push(const Mat4& frame) {
    // The whole state is saved, so `Pop` also undoes any `Paint`, `Slot` or `Uv` made in between.
    saved.push_back(state);
    // The new frame goes on the right, so points pass through it first and then through the frames
    // around it.
    state.frame = state.frame * frame;
    const glm::mat3 linear(state.frame);
    // The inverse transpose keeps normals at right angles to their faces under uneven scale: with
    // a scale of (2, 1, 1), the normal (1, 1, 0) becomes (0.5, 1, 0) before it is made a unit
    // vector.
    state.normalFrame = Mat4(glm::transpose(glm::inverse(linear)));
    // Judged from the combined frame, so a mirror within a mirror cancels out.
    state.mirrored = glm::determinant(linear) < 0;
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    // With nothing saved, `size() - 1` wraps round to a huge index and `at` throws.
    state = saved.at(saved.size() - 1);
    saved.pop_back();
    return *this;
}

// The transform and brush are baked in here, so callers pass local positions, and normals of any
// length. A normal too short to have a direction becomes `kUp`.
std::uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    data.vertices.push_back({Vec3(state.frame * Vec4(position, 1)),
                             UnitOr(Vec3(state.normalFrame * Vec4(normal, 0)), kUp), uv, state.color, state.glow,
                             state.gloss});
    return static_cast<std::uint32_t>(data.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 pa = data.vertices[a].position, pb = data.vertices[b].position, pc = data.vertices[c].position;
    // Shapes rely on this to drop triangles that have collapsed, as at the poles of a sphere or
    // the tip of a cone. The test is for exact equality, so points meant to meet must be computed
    // to the same value. Their vertices stay in the mesh.
    if (pa == pb || pb == pc || pc == pa) return;
    // Mirroring reverses the way the corners run; swapping two of them turns the front outwards
    // again.
    if (state.mirrored) std::swap(b, c);
    if (std::ssize(data.slots) <= state.slot) data.slots.resize(state.slot + 1);
    for (std::uint32_t corner : {a, b, c}) data.slots[state.slot].push_back(corner);
}

// Only the geometry is handed over: brush, transform and saved states carry on. Vertex indices and
// marks from before no longer apply.
MeshData MeshBuilder::Take() { return std::exchange(data, {}); }

std::size_t MeshBuilder::Mark() const {
    return std::ssize(data.slots) > state.slot ? data.slots[state.slot].size() : 0;
}

// Call this right after the second solid, with the same slot still set, because everything from
// `second` to the end of the list counts as that solid. Marks taken after `first` are out of date
// afterwards.
MeshBuilder& MeshBuilder::LeaveOutOverlap(std::size_t first, std::size_t second) {
    if (std::ssize(data.slots) <= state.slot) return *this;
    std::vector<std::uint32_t>& corners = data.slots[state.slot];
    const std::size_t end = corners.size();
    const auto at = [&](std::size_t corner) { return data.vertices[corners[corner]].position; };
    // Behind every face of the solid between two marks, by more than a few millimetres.
    const auto isWithin = [&](Vec3 point, std::size_t from, std::size_t to) {
        constexpr float kMargin = 0.005f;
        // A range without triangles has no face to rule a point out, so everything would count as
        // within it. Both solids must therefore have triangles.
        for (std::size_t i = from; i + 2 < to; i += 3) {
            const Vec3 front = Cross(at(i + 1) - at(i), at(i + 2) - at(i));
            const float length = Length(front);
            // `front` is not a unit vector, so the margin is scaled by its length instead. Slivers
            // with next to no area have no dependable direction and are passed over.
            if (length > 1e-9f && Dot(front, point - at(i)) > -kMargin * length) return false;
        }
        return true;
    };
    // All triangles are judged before any is moved, because `isWithin` reads the same list that
    // the loop below overwrites.
    std::vector<bool> hidden;
    for (std::size_t i = first; i + 2 < end; i += 3) {
        // A triangle of the first solid is tested against the second, and the other way round.
        const std::size_t from = i < second ? second : first, to = i < second ? end : second;
        hidden.push_back(isWithin(at(i), from, to) && isWithin(at(i + 1), from, to) && isWithin(at(i + 2), from, to));
    }
    // Closes the gaps in place. `kept` never overtakes `i`, so no corner is overwritten before it
    // is read. The vertices themselves stay.
    std::size_t kept = first;
    for (std::size_t i = first; i + 2 < end; i += 3) {
        if (hidden[(i - first) / 3]) continue;
        for (std::size_t corner = i; corner < i + 3; ++corner) corners[kept++] = corners[corner];
    }
    corners.resize(kept);
    return *this;
}

// `other` must not be this builder's own data, since adding vertices can move the array that is
// being read. The brush and slot are overwritten for each part, and the final `Pop` brings the
// caller's back.
MeshBuilder& MeshBuilder::Append(const MeshData& other, const Mat4& frame, Color tint) {
    Push(frame);
    const auto first = static_cast<std::uint32_t>(data.vertices.size());
    for (const Vertex& vertex : other.vertices) {
        Paint(vertex.color * tint, vertex.gloss, vertex.glow).AddVertex(vertex.position, vertex.normal, vertex.uv);
    }
    for (std::size_t slot = 0; slot < other.slots.size(); ++slot) {
        Slot(static_cast<int>(slot));
        const auto& corners = other.slots[slot];
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            AddTriangle(first + corners[i], first + corners[i + 1], first + corners[i + 2]);
        }
    }
    return Pop();
}

// Flat shapes -----------------------------------------------------------------------------------------------------

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = Cross(b - a, c - a);
    const std::uint32_t first = AddVertex(a, normal);
    AddVertex(b, normal);
    AddVertex(c, normal);
    AddTriangle(first, first + 1, first + 2);
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // The cross product of the diagonals still gives a direction when two neighbouring corners
    // coincide, as where a surface narrows to a point.
    const Vec3 normal = Cross(c - a, d - b);
    const Rect& uv = state.uv;
    const std::uint32_t first = AddVertex(a, normal, uv.min);
    AddVertex(b, normal, {uv.min.x, uv.max.y});
    AddVertex(c, normal, uv.max);
    AddVertex(d, normal, {uv.max.x, uv.min.y});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(const Points& corners, Vec3 facing) {
    if (corners.size() < 3) return *this;
    Vec3 normal = AreaNormal(corners);
    std::vector<std::size_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    // `left` lists the remaining corners so that they run clockwise as seen from `facing`.
    // Reversing the indices rather than the points lets the vertices be added in the given order.
    if (Dot(normal, facing) < 0) {
        std::ranges::reverse(left);
        normal = -normal;
    }
    const std::size_t first = data.vertices.size();
    for (Vec3 corner : corners) AddVertex(corner, normal);
    // A whole round without an ear leaves only corners in a straight line, or a polygon that crosses itself.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        const std::size_t count = left.size();
        const std::size_t a = left[at % count], b = left[(at + 1) % count], c = left[(at + 2) % count];
        if (IsEar(corners, left, corners[a], corners[b], corners[c], normal)) {
            // A square is cut into 0, 1, 2 and then 2, 3, 0: the search moves on after each cut
            // instead of fanning out from one corner.
            AddTriangle(first + a, first + b, first + c);
            std::erase(left, b);
            misses = 0;
        } else {
            ++misses;
        }
        at = (at + 1) % left.size();
    }
    return *this;
}

MeshBuilder& MeshBuilder::Panel(Vec3 center, Vec2 size, Vec3 facing) {
    // The frame looks away from the viewer, so its right is also the viewer's right and the
    // corners run clockwise as seen from `facing`.
    const Quat frame = Facing(-facing);
    const Vec3 right = frame * kRight * (size.x / 2), up = frame * kUp * (size.y / 2);
    return Quad(center - right - up, center - right + up, center + right + up, center + right - up);
}

MeshBuilder& MeshBuilder::Disc(Vec3 center, float radius, Vec3 facing, int sides) {
    const Quat frame = Facing(-facing);
    const auto first = static_cast<std::uint32_t>(data.vertices.size());
    for (Vec3 point : Circle({}, 1, {}, sides)) {
        // The unit circle serves twice: as the rim, and as the largest ellipse that fits the
        // texture region.
        AddVertex(center + frame * point * radius, facing, state.uv.Center() + Vec2(point) * state.uv.Size() * 0.5f);
    }
    for (int i = 2; i < sides; ++i) AddTriangle(first, first + i - 1, first + i);
    return *this;
}

MeshBuilder& MeshBuilder::Ribbon(const Points& path, float leftOffset, float rightOffset) {
    // With the offsets in order, the strip faces up whichever way they were given.
    if (leftOffset > rightOffset) std::swap(leftOffset, rightOffset);
    float travelled = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 right = MitredRight(path, i);
        const Vec3 previous = path[i > 0 ? i - 1 : 0];
        const Vec3 normal = Cross(path[std::min(i + 1, path.size() - 1)] - previous, right);
        travelled += Distance(previous, path[i]);
        const std::uint32_t left = AddVertex(path[i] + right * leftOffset, normal, {0, travelled});
        AddVertex(path[i] + right * rightOffset, normal, {1, travelled});
        if (i == 0) continue;
        // The last pair of vertices is `left - 2` and `left - 1`. For the second point of a path
        // in an empty builder, `left` is 2, giving the triangles 0, 2, 3 and 0, 3, 1.
        AddTriangle(left - 2, left, left + 1);
        AddTriangle(left - 2, left + 1, left - 1);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Halo(Vec3 center, float radius) {
    // Each corner keeps the radius in `gloss` and points away from the centre. However the mesh is turned or merged,
    // the shader can then go back along the normal to the centre, and out again facing the camera.
    Push(center).Paint(state.color, std::round(Clamp01(radius / kMaxHaloRadius) * 255) / 255);
    const auto first = static_cast<std::uint32_t>(data.vertices.size());
    for (Vec2 uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        const Vec3 outwards = Normalized(Vec3(uv - 0.5f, 0));
        AddVertex(outwards * (state.gloss * kMaxHaloRadius), outwards, uv);
    }
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
    return Pop();
}

// Solids ----------------------------------------------------------------------------------------------------------

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size) {
    const Vec3 base = center - kUp * (size.y / 2);
    const float x = size.x / 2, z = size.z / 2;
    Block(base, size);
    // Shrinking the region to its centre gives all four corners the same texture point. The
    // caller's region is put back on return.
    const Rect uv = std::exchange(state.uv, {state.uv.Center(), state.uv.Center()});
    Quad(base + Vec3{-x, 0, -z}, base + Vec3{x, 0, -z}, base + Vec3{x, 0, z}, base + Vec3{-x, 0, z});
    return Uv(uv);
}

MeshBuilder& MeshBuilder::Block(Vec3 base, Vec3 size, Vec2 topScale) {
    const Vec2 corners[] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
    Vec3 low[4], high[4];
    for (int i = 0; i < 4; ++i) {
        low[i] = base + Vec3{corners[i].x, 0, corners[i].y} * size;
        high[i] = base + Vec3{corners[i].x * topScale.x, 1, corners[i].y * topScale.y} * size;
    }
    const Rect uv = std::exchange(state.uv, {state.uv.Center(), state.uv.Center()});
    // With a `topScale` of 0 the upper corners meet, so each side keeps one triangle and the top
    // none, which leaves a pyramid.
    for (int i = 0; i < 4; ++i) Quad(low[(i + 1) % 4], high[(i + 1) % 4], high[i], low[i]);
    Quad(high[0], high[1], high[2], high[3]);
    return Uv(uv);
}

MeshBuilder& MeshBuilder::BevelledBox(Vec3 center, Vec3 size, float bevel, Shading shading) {
    const Vec3 half = size * 0.5f;
    // The bevel is limited to half the shortest side, so that opposite bevels can meet but never
    // cross.
    const Vec3 core = half - std::min({bevel, half.x, half.y, half.z});
    // Each corner of the box becomes three points, one on each face that meets there.
    struct Point {
        Vec3 corner;
        int face;
    };
    const auto addFacet = [&](std::initializer_list<Point> points) {
        Points positions, normals;
        for (const Point& point : points) {
            Vec3 normal;
            normal[point.face] = point.corner[point.face];
            // For a cube of size 2 and a bevel of 0.25, the corner (1, 1, 1) on face 0 lies at (1,
            // 0.75, 0.75) from the centre. With a bevel of 0 the edge and corner facets collapse,
            // and `AddTriangle` drops them.
            positions.push_back(center + point.corner * core + normal * (half - core));
            normals.push_back(normal);
        }
        const Vec3 outwards = Centroid(normals);
        const auto first = static_cast<std::uint32_t>(data.vertices.size());
        for (std::size_t i = 0; i < positions.size(); ++i)
            AddVertex(positions[i], shading == Shading::Flat ? outwards : normals[i]);
        // The facets are listed without regard to winding; `flip` swaps the last two corners of
        // each triangle when the list turns out to face inwards.
        const std::uint32_t flip = Dot(AreaNormal(positions), outwards) < 0;
        for (std::uint32_t i = 2; i < positions.size(); ++i) AddTriangle(first, first + i - 1 + flip, first + i - flip);
    };
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3, c = (a + 2) % 3;
        const auto corner = [&](float onA, float onB, float onC) {
            Vec3 signs;
            signs[a] = onA, signs[b] = onB, signs[c] = onC;
            return signs;
        };
        for (float s : {-1.f, 1.f}) {
            addFacet({{corner(s, -1, -1), a}, {corner(s, -1, 1), a}, {corner(s, 1, 1), a}, {corner(s, 1, -1), a}});
            for (float t : {-1.f, 1.f}) {
                addFacet({{corner(s, t, -1), a}, {corner(s, t, 1), a}, {corner(s, t, 1), b}, {corner(s, t, -1), b}});
                // Each edge belongs to one pair of axes and comes up once, but each corner would
                // come up for all three axes, so corners are added only in the first round.
                if (a > 0) continue;
                for (float u : {-1.f, 1.f}) addFacet({{{s, t, u}, 0}, {{s, t, u}, 1}, {{s, t, u}, 2}});
            }
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section) {
    return Push((from + to) * 0.5f, Facing(to - from)).Box({}, Vec3(section, Distance(from, to))).Pop();
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides, Shading shading, Caps caps) {
    return Cone(from, to, radius, radius, sides, shading, caps);
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Shading shading,
                               Caps caps) {
    const Quat frame = Facing(to - from);
    return Loft({Circle(from, fromRadius, frame, sides), Circle(to, toRadius, frame, sides)}, shading, caps);
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, Vec3 radii, int sides, Shading shading) {
    // About half as many bands as sides, since a band spans half a circle: 10 sides give 5 bands.
    const int bands = std::max(2, (sides + 1) / 2);
    std::vector<Vec2> profile;
    for (int i = 0; i <= bands; ++i) {
        // In floating point the sine of `kPi` isn't quite 0. An exact 0 makes the points at the
        // top pole coincide, so that the collapsed triangles there are dropped.
        profile.push_back({i == bands ? 0 : std::sin(kPi * i / bands), -std::cos(kPi * i / bands)});
    }
    return Push(center, {}, radii).Lathe(profile, sides, shading).Pop();
}

MeshBuilder& MeshBuilder::Torus(Vec3 center, float radius, float tubeRadius, int sides, int tubeSides) {
    std::vector<Vec2> profile;
    // The last point repeats the first, because `Skin` joins the points within a ring but not the
    // last ring to the first. The seam lies on the inner side of the ring, and the outer side runs
    // upwards, as `Lathe` needs.
    for (int i = 0; i <= tubeSides; ++i) {
        const float angle = 2 * kPi * i / tubeSides;
        profile.push_back({radius - tubeRadius * std::cos(angle), -tubeRadius * std::sin(angle)});
    }
    return Push(center).Lathe(profile, sides).Pop();
}

MeshBuilder& MeshBuilder::Prism(const std::vector<Vec2>& plan, float bottom, float top) {
    Points low, high;
    for (Vec2 corner : plan) {
        low.push_back({corner.x, bottom, corner.y});
        high.push_back({corner.x, top, corner.y});
    }
    // `Loft` accepts a plan that runs either way round, and `Polygon` faces up by default, so the
    // order of the corners doesn't matter.
    return Loft({low, high}, Shading::Flat, Caps::Neither).Polygon(high);
}

MeshBuilder& MeshBuilder::Extrude(const Points& polygon, Vec3 direction) {
    Points moved = polygon;
    for (Vec3& corner : moved) corner += direction;
    return Loft({polygon, moved}, Shading::Flat);
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides, Shading shading) {
    const Points round = Circle({}, 1, {}, sides);
    std::vector<Points> rings;
    for (Vec2 point : profile) {
        Points& ring = rings.emplace_back();
        // Negating x makes the ring run so that an upward profile faces outwards. The ends are not
        // capped: a profile that starts or stops away from the axis leaves a hole.
        for (Vec3 unit : round) ring.push_back({-unit.x * point.x, point.y, unit.y * point.x});
    }
    Skin(rings, true, shading);
    return *this;
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Points>& rings, Shading shading, Caps caps) {
    if (rings.size() < 2 || rings[0].size() < 3) return *this;
    float handedness = 0;
    for (std::size_t i = 1; i < rings.size(); ++i) {
        // Positive when the rings' fronts point along the way from first to last. Summing over all
        // steps lets the shape bend, and counting both rings of a step lets either one be a single
        // point.
        handedness += Dot(AreaNormal(rings[i - 1]) + AreaNormal(rings[i]), Centroid(rings[i]) - Centroid(rings[i - 1]));
    }
    // `Skin` faces outwards only when the fronts point backwards; taking the rings in reverse
    // turns it over.
    Skin(handedness > 0 ? std::vector(rings.rbegin(), rings.rend()) : rings, true, shading);
    for (auto [ring, direction] : {std::pair{&rings.front(), -1.f}, std::pair{&rings.back(), 1.f}}) {
        const Caps kept = direction < 0 ? Caps::From : Caps::To;
        if (caps != Caps::Both && caps != kept) continue;
        const Vec3 normal = AreaNormal(*ring);
        // A ring that has shrunk to a point, like the tip of a cone, needs no cap. For the others,
        // the first cap faces back and the last one onwards, whichever way the rings run.
        if (normal != Vec3{}) Polygon(*ring, normal * direction * Sign(handedness));
    }
    return *this;
}

MeshBuilder& MeshBuilder::Tube(const Points& path, float radius, int sides) {
    std::vector<Points> rings;
    Quat frame;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 in = Normalized(path[i] - path[i > 0 ? i - 1 : 0]);
        // Adding the directions before and after the point tilts the ring halfway into the bend.
        const Vec3 along = in + Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]);
        // Each ring starts from the last one's up direction, so that the pipe doesn't twist.
        frame = i == 0 ? Facing(along) : LookRotation(along, frame * kUp);
        rings.push_back(Circle(path[i], radius, frame, sides));
    }
    return Loft(rings);
}

MeshBuilder& MeshBuilder::Sweep(const Points& path, const std::vector<Vec2>& profile) {
    // One strip for each edge of the profile: smooth along the path, with sharp edges across it.
    for (std::size_t edge = 1; edge < profile.size(); ++edge) {
        // Each strip has vertices of its own, so normals are not averaged across a profile edge. A
        // profile of 4 points makes 3 strips.
        std::vector<Points> rows;
        for (std::size_t i = 0; i < path.size(); ++i) {
            const Vec3 right = MitredRight(path, i);
            const auto place = [&](Vec2 offset) { return path[i] + right * offset.x + kUp * offset.y; };
            rows.push_back({place(profile[edge - 1]), place(profile[edge])});
        }
        Skin(rows, false, Shading::Smooth);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Grid(const std::vector<Points>& rows, Shading shading) {
    Skin(rows, false, shading);
    return *this;
}

// Faces the side from which here, the next row, and then the next column run clockwise. Fewer than
// two rows or columns add nothing.
void MeshBuilder::Skin(const std::vector<Points>& rows, bool closed, Shading shading) {
    if (rows.size() < 2 || rows[0].size() < 2) return;
    const std::size_t width = rows[0].size();
    // Points are numbered row by row with the first row's width. A shorter row makes `at` throw,
    // and extra points in a longer one are ignored.
    const auto at = [&](std::size_t index) { return rows[index / width].at(index % width); };
    const auto forEachCell = [&](auto&& visit) {
        for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
            for (std::size_t column = 0; column < (closed ? width : width - 1); ++column) {
                // In a closed row the last column joins the first: with a width of 4, row 1 and
                // column 3 give 7 for `here` and 4 for `next`.
                const std::size_t here = row * width + column, next = row * width + (column + 1) % width;
                visit(here, here + width, next + width, next);
            }
        }
    };
    if (shading == Shading::Flat) {
        const Rect uv = std::exchange(state.uv, {state.uv.Center(), state.uv.Center()});
        forEachCell([&](auto a, auto b, auto c, auto d) { Quad(at(a), at(b), at(c), at(d)); });
        state.uv = uv;
        return;
    }
    Points normals(rows.size() * width);
    forEachCell([&](auto a, auto b, auto c, auto d) {
        // Each cell adds a unit normal to its four corners, so large and small cells weigh the
        // same, and one without area adds nothing. `AddVertex` brings the sum back to unit length.
        const Vec3 normal = UnitOr(Cross(at(c) - at(a), at(d) - at(b)), {});
        for (std::size_t corner : {a, b, c, d}) normals[corner] += normal;
    });
    // Vertices are added in the order of the point numbers, so `first` plus a number is its index.
    const std::size_t first = data.vertices.size();
    for (std::size_t i = 0; i < normals.size(); ++i) AddVertex(at(i), normals[i]);
    forEachCell([&](auto a, auto b, auto c, auto d) {
        AddTriangle(first + a, first + b, first + c);
        AddTriangle(first + a, first + c, first + d);
    });
}

}  // namespace tarnhill
