// Solid things that a level stands in the city.

#include "content/levels/features/Props.h"

#include "content/city/Signs.h"
#include "content/levels/Features.h"
#include "content/levels/RoutePlanner.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "game/Layers.h"

namespace tarnhill::Features {
namespace {

// Shared by the mesh and the collider, so that the solid part ends where the visible cone does.
constexpr float kConeHeight = 0.75f;

MeshPtr ConeMesh() {
    constexpr Color kOrange = Color::Hex(0xFF6A1A);
    MeshBuilder cone;
    cone.Paint(kOrange.Shaded(0.8f)).Block({}, {0.48f, 0.06f, 0.48f});
    // Each of the three rings starts at the radius and height at which the one below it ends, such
    // as 0.13 at 0.34, so the bands meet without a step. The last one closes the top at radius 0.
    cone.Paint(kOrange, 0, 0.2f).Lathe({{0.19f, 0.06f}, {0.13f, 0.34f}}, 8);
    cone.Paint(kWhite, 0, 0.6f).Lathe({{0.13f, 0.34f}, {0.092f, 0.52f}}, 8);
    cone.Paint(kOrange, 0, 0.2f).Lathe({{0.092f, 0.52f}, {0.045f, kConeHeight}, {0, kConeHeight}}, 8);
    return cone.Build();
}

/// A row of cones through "points", or with "gap" a row on each side of the route between "from" and "to".
void Cones(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "points", "place", "radius", "from", "to", "gap", "spacing"});
    const float spacing = feature.Float("spacing", 2.5f);
    std::vector<Vec3> feet;
    if (feature.Has("gap")) {
        const float to = course.Locate(feature["to"]).along;
        // Each step sets a pair of cones. From 10 to 20 with a spacing of 2.5 there are five
        // pairs, and a gap of 6 puts them 3 m left and right of the route. The spacing must be
        // above zero, or the loop would not end.
        for (float along = course.Locate(feature["from"]).along; along <= to; along += spacing) {
            for (float side : {-0.5f, 0.5f})
                feet.push_back(course.guide.PoseAt(along, side * feature["gap"].Float()).position);
        }
    } else {
        const City::Place* place = feature.Has("place") ? &ReadPlaceName(feature["place"]) : nullptr;
        for (const AssetField& point : feature["points"].Items()) {
            // A point written as an array is read as coordinates, with `place` if one is named.
            // Anything else is a location on the course.
            feet.push_back(point.Raw().IsArray() ? ReadPoint(point, place) : course.Locate(point).pose.position);
        }
        // A single point makes no path and keeps its one cone. Several are the corners of a path,
        // which is rounded and then sampled afresh at the spacing.
        if (feet.size() > 1) feet = RoundedPath(feet, feature.Float("radius", 0)).Sample(spacing);
    }
    AddCones(course, feet);
}

/// A post with one or more signs, facing those who travel as the location does.
void Signs(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "where", "signs"});
    std::vector<std::string> signs;
    for (const AssetField& sign : feature["signs"].Items()) signs.push_back(sign.String());
    const RoutePoint point = course.Locate(feature["where"]);
    // A location need not lie on a way. Without one there is no roadside to stand at, so the post
    // takes the pose of the location itself.
    City::AddSign(course.Owner(), signs, point.way ? point.way->RoadsidePose(point.distance) : point.pose);
}

}  // namespace

void AddCones(Course& course, const std::vector<Vec3>& feet) {
    // One mesh and one material serve the whole row.
    const MeshPtr mesh = ConeMesh();
    const MaterialPtr material = Material::Lit();
    for (Vec3 foot : feet) {
        SceneObject& cone = course.Add("Cone", {foot, {}});
        cone.layer = Layers::kProps;
        cone.Add<MeshRenderer>(mesh, material).isStatic = true;
        // Narrower than the foot of the cone, which is 0.48 wide. The centre is at half the
        // height, so the box stands on the ground.
        cone.Add<BoxCollider>(Vec3{0.26f, kConeHeight, 0.26f}, Vec3{0, kConeHeight / 2, 0});
    }
}

void RegisterProps() { Register({{"cones", Cones}, {"sign", Signs}}); }

}  // namespace tarnhill::Features
