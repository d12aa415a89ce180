/*
 * Turns a car's description into two small meshes, a body and one wheel, and puts them into the
 * world in two ways. `Get` reads and builds a model the first time its name is asked for and keeps
 * it for the rest of the process. From then on `AddTo` gives an object renderers that use those
 * meshes, while `AppendParked` copies their vertices into a larger mesh.
 */
#include "content/cars/SimpleCar.h"

#include <map>

#include "content/cars/model/Coachwork.h"
#include "content/cars/model/WheelMesh.h"

namespace tarnhill {
namespace {

// `AddTo` lists its materials in this order and `AppendParked` picks triangles by it, so a change
// here has to reach both.
enum Slot { kPaintSlot, kRestSlot, kShadeSlot };

constexpr float kPaintGloss = 0.4f;

SimpleCar Build(const CarDescription& car) {
    const BodyShape shape(car, Detail::Low);
    const Shell coachwork = BuildCoachwork(car, shape, Detail::Low);
    MeshBuilder builder;
    for (const Facet& facet : coachwork.facets) {
        if (facet.finish.kind == Finish::Paint) {
            // White vertices leave the colour to the material in `AddTo`, so one mesh serves cars
            // of different colours.
            builder.Slot(kPaintSlot).Paint(kWhite, kPaintGloss);
        } else {
            PaintFinish(builder.Slot(kRestSlot),
                        facet.finish.kind == Finish::Accent ? Finish{Finish::Glossy, car.accent} : facet.finish, true);
        }
        facet.AddTo(builder);
    }
    AddGroundShade(builder.Slot(kShadeSlot), car.size);
    MeshBuilder wheel;
    AddPlainWheel(wheel, car.wheels, car.wheels.width.x);
    std::vector<Pose> wheels;
    for (float axle : car.wheels.axles) {
        for (float side : {1.f, -1.f}) {
            // `track` counts from the middle of the car: 0.75 puts the hubs 1.5 m apart. The half
            // turn about y makes the wheel at negative x face outwards.
            wheels.push_back({{side * car.wheels.track, car.wheels.radius, axle}, Euler(0, side > 0 ? 0 : 180, 0)});
        }
    }
    // Used where `FindLamp` finds no lamp: half the size along each axis, with z negated for the
    // tail.
    const Vec3 corner = car.size * 0.5f;
    // The beacon sits midway along a short roof, but no more than 0.8 m behind the front edge of a
    // long one: for a roof from -5 to 4 the middle is -0.5, so 3.2 wins.
    return {.mesh = builder.Build(),
            .wheel = wheel.Build(),
            .wheels = std::move(wheels),
            .wheelRadius = car.wheels.radius,
            .size = car.size,
            .paint = car.paint,
            .liveried = car.liveried,
            .headLamp = FindLamp(coachwork, Finish::HeadLamp, true).value_or(corner),
            .tailLamp = FindLamp(coachwork, Finish::TailLamp, false).value_or(corner * Vec3{1, 1, -1}),
            .beacon = {0, car.cabin.height + 0.08f,
                       std::max((car.cabin.roof.x + car.cabin.roof.y) / 2, car.cabin.roof.y - 0.8f)}};
}

}  // namespace

const SimpleCar& SimpleCar::Get(std::string_view name) {
    // Assets don't change while the process runs. Never destroyed: the context may be gone by the time that statics
    // are.
    static auto& built = *new std::map<std::string, SimpleCar, std::less<>>;
    if (const auto found = built.find(name); found != built.end()) return found->second;
    const AssetField document = Assets::ReadJson("traffic/cars/" + std::string(name) + ".json");
    // A failed read throws before anything is inserted, so the next call tries again. References
    // handed out earlier stay valid, as a map doesn't move its elements when it grows.
    return built.emplace(name, Build(CarDescription::Read(document))).first->second;
}

const std::vector<std::string>& SimpleCar::EverydayNames() {
    static const std::vector<std::string> names{"Hatchback", "Saloon", "Estate", "Coupe", "Suv", "Pickup", "Van"};
    return names;
}

const std::vector<Color>& SimpleCar::EverydayPaints() {
    static const std::vector<Color> paints{Color::Hex(0xE9EBEE), Color::Hex(0xAEB6BF), Color::Hex(0x3A3F48),
                                           Color::Hex(0xC9372F), Color::Hex(0x2F6FD6), Color::Hex(0x2E9463),
                                           Color::Hex(0xF0B62A), Color::Hex(0x7FB8E0), Color::Hex(0xE57B2B),
                                           Color::Hex(0x7A2E45), Color::Hex(0x24407A), Color::Hex(0xD8C8A4)};
    return paints;
}

MeshRenderer& SimpleCar::AddTo(SceneObject& object, Color color) const {
    auto& body =
        object.Add<MeshRenderer>(mesh, std::vector{Material::Lit(color), Material::Lit(), GroundShadeMaterial()});
    for (const Pose& pose : wheels) {
        SceneObject& child = object.AddChild("Wheel Model", pose.position, pose.rotation);
        child.layer = object.layer;
        child.Add<MeshRenderer>(wheel, std::vector{body.materials[kRestSlot]});
    }
    return body;
}

void SimpleCar::AppendParked(MeshBuilder& scenery, const Mat4& frame, Color color) const {
    const MeshData& data = mesh->Data();
    // Every vertex is copied so that the old indices still fit. The shade's triangles are left
    // out.
    MeshData parked{data.vertices, {data.slots[kRestSlot]}};
    for (Vertex& vertex : parked.vertices) vertex.glow = 0;
    for (std::uint32_t index : data.slots[kPaintSlot]) {
        // The paint has no material of its own here, so its colour goes into the vertices.
        parked.vertices[index].color = color;
        parked.slots[0].push_back(index);
    }
    scenery.Append(parked, frame);
    for (const Pose& pose : wheels) scenery.Append(wheel->Data(), frame * Compose(pose.position, pose.rotation));
}

}  // namespace tarnhill
