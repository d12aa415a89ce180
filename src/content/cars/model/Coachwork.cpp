/*
 * Turns a car description and its body shape into one shell of facets, which carry a finish, a
 * zone and a mark for the door. Half a body, at x >= 0, passes through a fixed chain of steps that
 * cut, remove, repaint or add facets. They share that one shell and mostly pick facets by zone, so
 * the tags set by one step decide what a later one finds. The half is then mirrored, and parts and
 * decals follow, as they may lie across the middle. The free functions at the end find lamps in a
 * finished shell, set the brush for a finish and draw the shade on the road.
 */
#include "content/cars/model/Coachwork.h"

#include <glm/common.hpp>

namespace tarnhill {
namespace {

using Decal = CarDescription::Decal;
using Part = CarDescription::Part;

enum Axis { kX, kY, kZ };

// Stands for "no limit" in regions, which holds as long as a car stays well within 100 m of its
// origin.
constexpr float kFar = 100;
constexpr float kDecalLift = 0.004f;
// Overlays that cover one another need different lifts, or they would flicker as their surfaces
// coincide.
constexpr float kDecalSpacing = 0.002f;
constexpr float kSeamHalfWidth = 0.005f;
constexpr float kLedge = 0.03f;  ///< The deck reaches this far in under the glass.
constexpr Finish kShadow{Finish::Matt, Color::Hex(0x0E0F12)};
constexpr Finish kHeadlining{Finish::Matt, Color::Hex(0xB4B6BC)};
constexpr Finish kDoorCard{Finish::Matt, Color::Hex(0x4A4F5B)};

// The zones are captured by value, so the filter can outlive this call. With no zones the fold
// over || is false and nothing matches.
template <class... Zones>
Shell::Filter In(Zones... zones) {
    return [=](const Facet& facet) { return ((facet.zone == zones) || ...); };
}

/// Points of a wheel arch as (z, y), from behind the wheel over to its front.
std::vector<Vec2> ArchLine(const CarDescription::Wheels& wheels, float axle, float extra, int steps) {
    // The arc is centred on the wheel, at the height of its radius, and straight legs run down
    // from it to the ground. With a wheel radius of 0.3, a gap of 0.05, no extra and the axle at
    // 1.3, the line starts at (0.95, 0), rises to (0.95, 0.3), peaks at (1.3, 0.65) and ends at
    // (1.65, 0). It has steps + 3 points, so two lines with equal steps can be paired by index, as
    // CutArch does.
    const float radius = wheels.radius + wheels.archGap + extra;
    std::vector<Vec2> line{{axle - radius, 0}};
    for (int i = 0; i <= steps; ++i) {
        const float angle = kPi * i / steps;
        line.push_back({axle - radius * std::cos(angle), wheels.radius + radius * std::sin(angle)});
    }
    line.push_back({axle + radius, 0});
    return line;
}

/// A mudguard: a flattened pipe along a path in a plane of constant x, tapering towards both ends.
void AddWing(MeshBuilder& builder, const Part& part, int sides) {
    Shell::Rows rings;
    const std::vector<Vec3>& path = part.points;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The direction at a point runs from its predecessor to its successor; at the ends the
        // point itself replaces the missing neighbour. Two equal points in a row at an end would
        // leave no direction to normalize.
        const Vec3 along = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]);
        const float taper = i == 0 || i + 1 == path.size() ? 0.6f : 1;
        std::vector<Vec3>& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            // The half step turns the ring so that with four sides its faces, not its edges, point
            // up and sideways.
            const float angle = 2 * kPi * (side + 0.5f) / sides;
            const Vec3 across = kRight * (part.size.x * std::cos(angle));
            // size.x and size.y are full widths, hence the division by 2. Since the path keeps to
            // one x, `along` is at right angles to kRight and the cross product has unit length.
            ring.push_back(path[i] + (across + Cross(along, kRight) * (part.size.y * std::sin(angle))) * (taper / 2));
        }
    }
    builder.Loft(rings);
}

// Shapes are built around the local origin, so the caller has to push the part's place and turn
// first. Below high detail bevels are dropped and round shapes get fewer sides.
void AddShape(MeshBuilder& builder, const Part& part, Detail detail) {
    const bool fine = detail == Detail::High;
    switch (part.shape) {
        case Part::Box:
            part.radius > 0 && fine ? builder.BevelledBox({}, part.size, part.radius, Shading::Smooth)
                                    : builder.Box({}, part.size);
            break;
        case Part::Ball:
            builder.Sphere({}, part.size * 0.5f, fine ? 10 : 5);
            break;
        case Part::Pipe:
            builder.Tube(part.points, part.radius, !fine ? 4 : part.radius > 0.06f ? 14 : 6);
            break;
        case Part::Slab:
            // Extrusion runs one way from the outline, so the shift by half the thickness centres
            // the slab on x = 0.
            builder.Push({-part.size.x / 2, 0, 0}).Extrude(part.points, kRight * part.size.x).Pop();
            break;
        case Part::Wing:
            AddWing(builder, part, fine ? 10 : 4);
            break;
    }
}

// Keeps references to the description and the shape, so both must outlive it. It serves for one
// build: Build can be called on an rvalue only, because it moves the shell out.
class Coachbuilder {
public:
    Coachbuilder(const CarDescription& description, const BodyShape& body, Detail level)
        : car(description), shape(body), detail(level), shell(body.Hull()) {}

    // The order matters. The arches are cut before the cabin is lined, so their opening doesn't
    // have to deal with the lining; the door is cut after that, so that it takes its share of the
    // lining along; and AddLining copies facets that already carry the door mark.
    Shell Build() && {
        const Shell greenhouse = shape.Greenhouse();
        shell.facets.insert(shell.facets.end(), greenhouse.facets.begin(), greenhouse.facets.end());
        DivideSideWindows();
        if (car.bed) OpenBed();
        const int arches = std::min<int>(car.wheels.arches, car.wheels.axles.size());
        for (int i = 0; i < arches; ++i)
            detail == Detail::High ? CutArch(car.wheels.axles[i]) : PaintArch(car.wheels.axles[i]);
        if (detail == Detail::High) {
            OpenCabin();
            CutDoor();
            AddLining();
            DrawSeams();
            AddMirror();
        }
        // Up to here the steps handle one side. Parts come after this because they state
        // themselves whether they are mirrored, and decals come after the parts because some of
        // them are projected onto parts too.
        shell.Mirror();
        for (const Part& part : car.parts) AddPart(part);
        for (const Decal& decal : car.decals) AddDecal(decal);
        return std::move(shell);
    }

private:
    /// Where a decal lies, so that a later one can go on top of it.
    struct Placed {
        Decal::View view;
        Rect area;
        int layer;
    };

    // The height of the deck at its outer edge, which serves as the window line at this z.
    float Belt(float z) const { return shape.Deck(shape.DeckHalfWidth(z), z); }

    /// The side glass between two leaning edges, each given as its z at the bottom and at the top.
    Region WindowBand(Vec2 rear, Vec2 front) const {
        // The edges are given at these two heights, and they lean in a straight line between and
        // beyond them. `high` must lie above `low`, or the signs of the planes would turn round.
        const float low = Belt(front.x), high = car.cabin.height - 0.1f;
        const auto edge = [&](Vec2 z, float side) {
            // The plane is zero at (y = low, z = z.x) and at (y = high, z = z.y). Its factor for z
            // is high - low, so with side 1 it grows towards the front and with side -1 towards
            // the rear; between the two edges both planes are positive.
            return Vec4{0, z.x - z.y, high - low, z.y * low - z.x * high} * side;
        };
        return {{edge(rear, 1), edge(front, -1)}};
    }

    void DivideSideWindows() {
        const CarDescription::Cabin& cabin = car.cabin;
        const auto isPane = [](const Facet& facet) {
            return facet.zone == Zone::SideWindow && facet.finish.kind == Finish::Glass;
        };
        // Glass behind windowEnd becomes frame. Unless the frame is glass itself, isPane then
        // passes over it, so pillars don't run into the frame.
        shell.Cut(WindowBand(Vec2{-kFar}, cabin.windowEnd), isPane,
                  [&](Facet& piece) { piece.finish = cabin.frameFinish; });
        for (Vec3 pillar : cabin.pillars) {
            // A pillar with bottom z -0.2, top z -0.3 and width 0.08 covers -0.24 to -0.16 at the
            // bottom and -0.34 to -0.26 at the top.
            const Region band = WindowBand(Vec2(pillar) - pillar.z / 2, Vec2(pillar) + pillar.z / 2);
            if (detail == Detail::Low) {
                shell.Overlay(band, isPane, cabin.pillarFinish, kDecalLift * 2);
            } else {
                shell.Cut(band, isPane, [&](Facet& piece) { piece.finish = cabin.pillarFinish; });
            }
        }
    }

    /// Lines an opening in the deck, given by its (x, z) outline, down to a floor.
    void AddWell(const std::vector<Vec2>& plan, float floor, Finish finish, Zone zone) {
        // The rows are the rim on the deck, the foot of the wall straight below it and the centre
        // line at floor height. The plan therefore has to start and end at x = 0: its first and
        // last stretch give the front and rear walls, the one between gives the side wall and the
        // floor. Taking the lower of floor and deck keeps the floor from rising above the rim.
        Shell::Rows rows(3);
        for (Vec2 point : plan) {
            const float deck = shape.Deck(point.x, point.y);
            rows[0].push_back({point.x, deck, point.y});
            rows[1].push_back({point.x, std::min(floor, deck), point.y});
            rows[2].push_back({0, std::min(floor, deck), point.y});
        }
        Shell well;
        const float middle = (plan.front().y + plan.back().y) / 2;
        well.AddGrid(rows, {0, Belt(middle), middle}, [&](Facet& facet, int, int) {
            facet.finish = finish;
            facet.zone = zone;
        });
        // Flipped, since a well is seen from within.
        for (const Facet& facet : well.facets) shell.facets.push_back(facet.Flipped());
    }

    void OpenBed() {
        const Vec2 span = car.bed->span;
        // Leaves a rim of 6 cm beside the load space: a deck half-width of 0.80 in the middle of
        // the span gives x = 0.74.
        const float x = shape.DeckHalfWidth((span.x + span.y) / 2) - 0.06f;
        shell.Remove(Region().Between(kX, -1, x).Between(kZ, span.x, span.y), In(Zone::Deck));
        // Tagged Arch, which CutArch doesn't remove, so the wheel openings leave the walls and
        // floor of the bed whole.
        AddWell({{0, span.y}, {x, span.y}, {x, span.x}, {0, span.x}}, car.bed->floor, kDoorCard, Zone::Arch);
    }

    /// The x of the cabin's inner walls.
    float CabinWallX() const {
        const Vec2 span = shape.CabinSpan();
        // The narrower end decides, so that one straight wall fits at both. Half-widths of 0.72
        // and 0.68 give 0.68 - 0.06 = 0.62.
        return std::min(shape.DeckHalfWidth(span.x + kLedge), shape.DeckHalfWidth(span.y - kLedge)) - kLedge * 2;
    }

    void OpenCabin() {
        const float rear = shape.CabinSpan().x + kLedge, front = shape.CabinSpan().y - kLedge, x = CabinWallX();
        // Starts at x = -1 rather than 0 so that no sliver is left along the centre line.
        shell.Remove(Region().Between(kX, -1, x).Between(kZ, rear, front), In(Zone::Deck));
        // What is left of the deck under the glass is dashboard, window ledge and parcel shelf.
        const std::vector<Vec2> plan = shape.CabinPlan();
        for (std::size_t i = 1; i < plan.size(); ++i) {
            // A region is bounded by planes and thus convex, which a curved plan need not be, so
            // the plan is taken in strips, one for each pair of neighbouring points.
            const Region strip = Region::Prism({{-1, plan[i - 1].y}, plan[i - 1], plan[i], {-1, plan[i].y}}, kX, kZ);
            shell.Cut(strip, In(Zone::Deck), [](Facet& piece) { piece = {piece.corners, kTrim, Zone::Lining}; });
        }
        AddWell({{0, front}, {x, front}, {x, rear}, {0, rear}}, shape.Sill((front + rear) / 2) + 0.12f, kDoorCard,
                Zone::Lining);
        // The rear wheels reach into the cabin's corners.
        for (float axle : car.wheels.axles) {
            const Region wheel = Region::Prism(ArchLine(car.wheels, axle, 0, 4), kZ, kY).Between(kX, WellX(), kFar);
            if (car.wheels.arches > 0) shell.Remove(wheel, In(Zone::Lining));
        }
    }

    /// The x of the inner wall of the wheel wells.
    float WellX() const { return std::max(car.wheels.track - car.wheels.width.x / 2 - 0.1f, 0.1f); }

    void CutArch(float axle) {
        constexpr int kSteps = 10;
        constexpr float kLipWidth = 0.05f;
        const CarDescription::Wheels& wheels = car.wheels;
        // An axle beyond the ends of the body has no flank to cut.
        if (axle < shape.Rear() || axle > shape.Front()) return;
        const std::vector<Vec2> opening = ArchLine(wheels, axle, 0, kSteps);
        const std::vector<Vec2> lip = ArchLine(wheels, axle, kLipWidth + wheels.flare * 0.6f, kSteps);
        shell.Remove(Region::Prism(opening, kZ, kY).Between(kX, WellX(), kFar), In(Zone::Flank, Zone::Underside));

        Shell::Rows flare(3), well(3);
        for (std::size_t i = 0; i < opening.size(); ++i) {
            const auto onFlank = [&](Vec2 point, float out) {
                // Arch points start at the ground and may rise past the window line, but the flank
                // spans only sill to belt. With the sill at 0.2, a point at y = 0 is moved up to
                // 0.2.
                const float y = Clamp(point.y, shape.Sill(point.x), Belt(point.x) - 0.01f);
                return Vec3{shape.Flank(y, point.x) + out, y, point.x};
            };
            const Vec3 edge = onFlank(opening[i], wheels.flare + 0.004f);
            // The outer edge sinks 2 mm into the flank so that no gap shows. From there the flare
            // rises to its full width at 55% of the way out from the opening and keeps it up to
            // the edge, which the well shares.
            flare[0].push_back(onFlank(lip[i], -0.002f));
            flare[1].push_back(onFlank(Lerp(opening[i], lip[i], 0.55f), wheels.flare + 0.004f));
            flare[2].push_back(edge);
            well[0].push_back(edge);
            well[1].push_back({WellX(), edge.y, edge.z});
            well[2].push_back({WellX(), shape.Sill(edge.z), edge.z});
        }
        Shell arch;
        arch.AddGrid(flare, {0, wheels.radius, axle}, [&](Facet& facet, int, int) {
            facet = {facet.corners, wheels.archFinish, Zone::Arch};
        });
        // Smoothing comes before the well is added, so the well and the edge where it meets the
        // flare stay sharp.
        if (!car.hull.faceted) arch.Smooth(40);
        arch.AddGrid(well, {-kFar, kFar, axle}, [](Facet& facet, int, int) {
            facet = {facet.corners, kShadow, Zone::Underside};
        });
        shell.facets.insert(shell.facets.end(), arch.facets.begin(), arch.facets.end());
    }

    void PaintArch(float axle) {
        shell.Overlay(Region::Prism(ArchLine(car.wheels, axle, 0, 4), kZ, kY), In(Zone::Flank), kShadow,
                      kDecalLift * 4);
    }

    float DoorBottom() const { return shape.Sill((car.door.x + car.door.y) / 2) + 0.11f; }

    void CutDoor() {
        const float wall = CabinWallX();
        // The leaf reaches 1 cm further in than the lining's wall, which stands exactly at `wall`
        // and would otherwise lie on the boundary. It starts 0.011 above DoorBottom while the seam
        // there ends at 0.005, so that seam lies wholly below the cut.
        const Region leaf = Region()
                                .Between(kZ, car.door.x, car.door.y)
                                .Between(kY, DoorBottom() + 0.011f, kFar)
                                .Between(kX, wall - 0.01f, kFar);
        shell.Cut(leaf, In(Zone::Flank, Zone::Deck, Zone::Lining), [](Facet& piece) { piece.onDoor = true; });
        // Cut without a limit in x, so the glass goes with the door however far it leans inwards.
        shell.Cut(Region().Between(kZ, car.door.x, car.door.y), In(Zone::SideWindow),
                  [](Facet& piece) { piece.onDoor = true; });

        // Both the leaf and the body need closing where they were cut apart.
        const float z = car.door.x, low = DoorBottom(), high = Belt(z) - 0.02f;
        // The outline goes down the inner wall and back up along the flank, 15 mm inside the skin
        // so as not to poke through it.
        std::vector<Vec3> edge{{wall, high, z}, {wall, low, z}};
        for (float y : {low, (low + high) / 2, high - car.hull.shoulder, high})
            edge.push_back({shape.Flank(y, z) - 0.015f, y, z});
        // Two copies face opposite ways: the leaf's looks to the rear, the body's to the front. As
        // Underside they take no decals.
        for (bool onLeaf : {true, false}) {
            Shell jamb;
            jamb.AddMesh(MeshBuilder().Polygon(edge, onLeaf ? -kForward : kForward).Take(), {}, Zone::Underside);
            for (Facet& facet : jamb.facets) shell.facets.emplace_back(std::move(facet)).onDoor = onLeaf;
        }
    }

    void AddLining() {
        // The count is fixed beforehand because the loop appends to the same list and would
        // otherwise line its own lining.
        for (std::size_t i = 0, count = shell.facets.size(); i < count; ++i) {
            Facet inner = shell.facets[i].Flipped();
            const bool isGlass = inner.finish.kind == Finish::Glass;
            if (inner.zone < Zone::Screen || inner.zone > Zone::Roof) continue;
            // Glass needs an inside only where that can be seen from outside.
            if (isGlass && !inner.onDoor && !car.cabin.open) continue;
            if (!isGlass) {
                // Low facets match the door cards instead of the headlining. With the belt at 0.9,
                // a facet centred at 0.95 counts as ledge and one at 1.3 doesn't; an open car uses
                // the door card colour throughout.
                const bool isLedge = inner.zone != Zone::Pillar && inner.Center().y < Belt(inner.Center().z) + 0.09f;
                inner.finish = isLedge || car.cabin.open ? kDoorCard : kHeadlining;
                inner.zone = Zone::Lining;
            }
            shell.facets.push_back(inner);
        }
    }

    void DrawSeams() {
        const auto draw = [&](Vec2 z, Vec2 y, Finish finish, float lift) {
            shell.Overlay(Region().Between(kZ, z.x, z.y).Between(kY, y.x, y.y), In(Zone::Flank), finish, lift);
        };
        const Finish seam{Finish::Matt, Color::Hex(0x26272B)};
        // Comes to 0.013, which is above side decals up to layer 4 (0.0126) and below those of
        // layer 5 (0.0146).
        const float seamLift = kDecalLift + 4.5f * kDecalSpacing;
        const Vec2 line{-kSeamHalfWidth, kSeamHalfWidth};
        std::vector<float> rearEdges = car.seams;
        // Also makes sure that the list isn't empty, which std::ranges::min below requires.
        rearEdges.push_back(car.door.x);
        draw(car.door.y + line, {DoorBottom(), kFar}, seam, seamLift);
        draw({std::ranges::min(rearEdges), car.door.y}, DoorBottom() + line, seam, seamLift);
        for (float edge : rearEdges) {
            // The handle sits below the rounded shoulder. With the belt at 0.9 and a shoulder of
            // 0.05 the minimum of 0.1 applies and handleY is 0.76: the recess spans 0.735 to 0.772
            // and the chrome grip, lifted 6 mm more, 0.752 to 0.778.
            const float handleY = Belt(edge) - std::max(car.hull.shoulder, 0.1f) - 0.04f;
            draw(edge + line, {DoorBottom(), kFar}, seam, seamLift);
            draw({edge + 0.07f, edge + 0.24f}, {handleY - 0.025f, handleY + 0.012f}, seam, seamLift);
            draw({edge + 0.07f, edge + 0.24f}, {handleY - 0.008f, handleY + 0.018f}, {Finish::Chrome},
                 seamLift + 0.006f);
        }
    }

    void AddMirror() {
        if (car.mirrorSize <= 0) return;
        const float z = std::min(car.door.y - 0.08f, shape.CabinSpan().y - 0.17f);
        // Above 1, mirrorSize adds height alone: 1.5 gives 0.19 by 0.1725 by 0.09. Below 1 it
        // shrinks all three, and the height twice: 0.8 gives 0.152 by 0.0736 by 0.072.
        const Vec3 size = Vec3{0.19f, 0.115f * car.mirrorSize, 0.09f} * std::min(car.mirrorSize, 1.f);
        const Vec3 foot{shape.DeckHalfWidth(z), Belt(z), z};
        const Vec3 head{shape.Flank(foot.y - 0.2f, z) + size.x * 0.42f, foot.y + 0.04f + size.y / 2, z};
        // Facets from this index on are the mirror's, and the loop at the end marks them so that
        // they move with the door.
        const std::size_t first = shell.facets.size();
        MeshBuilder builder;
        shell.AddMesh(builder.BevelledBox(head, size, 0.03f, Shading::Smooth).Take(),
                      car.mirrorSize > 1 ? kTrim : Finish{}, Zone::Mirror);
        shell.AddMesh(builder.Beam(foot, head - kUp * (size.y * 0.3f), {0.05f, 0.03f}).Take(), kTrim, Zone::Mirror);
        // The glass lies 3 mm behind the housing's rear face, with a border of 2 cm all round.
        builder.Panel(head - kForward * (size.z / 2 + 0.003f), Vec2(size) - 0.04f, -kForward);
        shell.AddMesh(builder.Take(), {Finish::Glossy, Color::Hex(0x9DB8CF)}, Zone::Mirror);
        for (std::size_t i = first; i < shell.facets.size(); ++i) shell.facets[i].onDoor = true;
    }

    void AddPart(const Part& part) {
        MeshBuilder builder;
        const auto addRow = [&] {
            for (int i = 0; i < part.count; ++i) {
                // The step is added before the turn, so it follows the car's axes however the part
                // is turned. From x = 0.3, a step of 0.1 and a count of 3 give 0.3, 0.4 and 0.5.
                builder.Push(part.at + part.step * static_cast<float>(i), Euler(part.turn));
                AddShape(builder, part, detail);
                builder.Pop();
            }
        };
        // The cast gives both branches the type void, as the conditional operator needs.
        part.mirrored ? void(builder.BothSides(addRow)) : addRow();
        shell.AddMesh(builder.Take(), part.finish, Zone::Part);
    }

    /// One above the highest decal that lies under this one.
    int LayerFor(Decal::View view, const std::vector<Vec2>& outline) {
        Rect area{Vec2{kFar}, Vec2{-kFar}};
        for (Vec2 point : outline) area = {glm::min(area.min, point), glm::max(area.max, point)};
        int layer = 0;
        for (const Placed& other : placed) {
            if (other.view == view && other.area.Overlaps(area)) layer = std::max(layer, other.layer + 1);
        }
        placed.push_back({view, area, layer});
        return layer;
    }

    void Project(const Decal& decal, const std::vector<Vec2>& outline, float side, float lift) {
        struct Projection {
            int u, v, along;
            Vec3 towardsViewer;
            Vec2 depth;
        };
        const float halfLength = car.size.z / 2;
        // Indexed by Decal::View, so the rows must keep the order of that enum. The default depths
        // hold a decal to its own end or side: with a length of 4 m, a rear decal reaches from the
        // tail to z = -1.45.
        const Projection projections[] = {{kX, kY, kZ, kForward, {shape.Front() - 0.65f, kFar}},
                                          {kX, kY, kZ, -kForward, {-kFar, 0.55f - halfLength}},
                                          {kZ, kY, kX, kRight * side, {0.25f, kFar}},
                                          {kX, kZ, kY, kUp, {0, kFar}}};
        const Projection& p = projections[decal.view];
        const Vec2 depth = decal.depth.value_or(p.depth);
        Region region = Region::Prism(outline, p.u, p.v).Between(p.along, depth.x, depth.y);
        // With side -1 this mirrors the region: x >= 0.25 turns into x <= -0.25.
        for (Vec4& plane : region.planes) plane.x *= side;
        const bool wantsParts = decal.depth.has_value();
        const auto takesIt = [&](const Facet& facet) {
            const bool isSkin =
                facet.zone > Zone::Underside && facet.zone <= Zone::Roof && facet.finish.kind != Finish::Glass;
            // A decal with a depth of its own also lands on parts. Facets turned more than about
            // 85 degrees from the viewer are left out, as the outline would smear along them.
            return (isSkin || (wantsParts && facet.zone == Zone::Part)) && Dot(facet.Normal(), p.towardsViewer) > 0.08f;
        };
        shell.Overlay(region, takesIt, decal.finish, lift);
    }

    void AddDecal(const Decal& decal) {
        for (int i = 0; i < decal.count; ++i) {
            std::vector<Vec2> outline = decal.outline;
            for (Vec2& point : outline) point += decal.step * static_cast<float>(i);
            // Views wrap into each other at the corners, so each has its own share of a layer.
            const float lift =
                kDecalLift + (LayerFor(decal.view, outline) + 0.3f * (Decal::Top - decal.view)) * kDecalSpacing;
            // A point at x < 0 means that the outline already covers both sides or was meant for
            // the left. Otherwise it is mirrored, so half an outline ending at x = 0 becomes a
            // whole one. In the side view point.x is a z, so the test doesn't apply.
            const bool spansTheMiddle =
                decal.view != Decal::Side && std::ranges::any_of(outline, [](Vec2 point) { return point.x < 0; });
            Project(decal, outline, 1, lift);
            if (!spansTheMiddle) Project(decal, outline, -1, lift);
        }
    }

    const CarDescription& car;
    const BodyShape& shape;
    Detail detail;
    Shell shell;
    std::vector<Placed> placed;
};

}  // namespace

Shell BuildCoachwork(const CarDescription& car, const BodyShape& shape, Detail detail) {
    return Coachbuilder(car, shape, detail).Build();
}

// Several lamps on the right are merged into one box: lamps at x 0.4 to 0.5 and 0.7 to 0.8 give x
// = 0.6. The z is the box's outermost one, not its middle, and without a matching facet the result
// is empty.
std::optional<Vec3> FindLamp(const Shell& coachwork, Finish::Kind kind, bool atFront) {
    Bounds lamp;
    for (const Facet& facet : coachwork.facets) {
        if (facet.finish.kind != kind || facet.Center().x < 0 || (facet.Center().z > 0) != atFront) continue;
        for (const Facet::Corner& corner : facet.corners) lamp.Include(corner.position);
    }
    if (lamp.IsEmpty()) return std::nullopt;
    return Vec3{lamp.Center().x, lamp.Center().y, atFront ? lamp.max.z : lamp.min.z};
}

// A beacon glows regardless of `lampsOn`, head and tail lamps follow it, and indicators and
// reverse lamps don't glow at all.
void PaintFinish(MeshBuilder& builder, Finish finish, bool lampsOn) {
    switch (finish.kind) {
        case Finish::Paint:
        case Finish::Accent:
            builder.Paint(kWhite);
            break;
        case Finish::Glass:
            builder.Paint(Color::Hex(0x27394D), 0.9f);
            break;
        case Finish::Chrome:
        case Finish::Logo:
            builder.Paint(Color::Hex(0xD9DEE5), 0.7f);
            break;
        case Finish::HeadLamp:
            builder.Paint(Color::Hex(0xFFFBE8), 0, lampsOn);
            break;
        case Finish::TailLamp:
            builder.Paint(Color::Hex(lampsOn ? 0xE01A1A : 0xA8121A), 0.2f, lampsOn);
            break;
        case Finish::Indicator:
            builder.Paint(Color::Hex(0xE08A1E), 0.3f);
            break;
        case Finish::ReverseLamp:
            builder.Paint(Color::Hex(0xC9CDD3), 0.3f);
            break;
        case Finish::Beacon:
            builder.Paint(finish.color, 0.3f, 1);
            break;
        case Finish::Matt:
            builder.Paint(finish.color);
            break;
        case Finish::Glossy:
            builder.Paint(finish.color, 0.5f);
            break;
    }
}

void AddGroundShade(MeshBuilder& builder, Vec3 carSize) {
    constexpr float kHeight = 0.03f, kInset = 0.38f, kFade = 0.62f;
    // The builder may already hold vertices, so the indices below count from here.
    const auto first = static_cast<std::uint32_t>(builder.Data().vertices.size());
    // Each corner is one dark vertex with a fan of three clear ones around it.
    for (int corner = 0; corner < 4; ++corner) {
        // Headings of 45, 135, 225 and 315 degrees supply the signs for the four corners. A car of
        // 1.8 by 4.4 has its dark points at x = 0.52 and z = 1.82, and the fade ends at 1.14 and
        // 2.44, 0.24 beyond the car.
        const Vec3 diagonal = HeadingDirection(45 + 90.f * corner);
        const Vec3 dark{Sign(diagonal.x) * (carSize.x / 2 - kInset), kHeight,
                        Sign(diagonal.z) * (carSize.z / 2 - kInset)};
        builder.Paint(kBlack.WithAlpha(0.55f)).AddVertex(dark, kUp);
        for (float turn : {0.f, 45.f, 90.f})
            builder.Paint(kClear).AddVertex(dark + HeadingDirection(90.f * corner + turn) * kFade, kUp);
    }
    for (std::uint32_t corner = 0; corner < 4; ++corner) {
        // A corner takes four vertices, the dark one first. Two triangles fill its fan and two
        // join it to the next corner; % 4 leads the last back to the first.
        const std::uint32_t dark = first + corner * 4, next = first + (corner + 1) % 4 * 4;
        builder.AddTriangle(dark, dark + 1, dark + 2);
        builder.AddTriangle(dark, dark + 2, dark + 3);
        builder.AddTriangle(dark, dark + 3, next + 1);
        builder.AddTriangle(dark, next + 1, next);
    }
    // The dark rectangle between the four corners.
    builder.AddTriangle(first, first + 4, first + 8);
    builder.AddTriangle(first, first + 8, first + 12);
}

MaterialPtr GroundShadeMaterial() {
    // Transparent, because the patch fades through the alpha of its vertices.
    MaterialPtr material = Material::Transparent(kWhite);
    material->decalLayer = 6;
    return material;
}

}  // namespace tarnhill
