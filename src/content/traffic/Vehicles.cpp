/*
 * Builds the vehicles that stand or move around a course, on a body shared by all of them but the
 * cyclist. A scripted car is a physical one: it has sprung wheels, waypoints, a zone that marks
 * its start, a detector at its nose, and stop volumes at the signs and lights on its path. Path
 * cars and cyclists are kinematic and are carried along a line by a PathFollower. For each stop
 * volume a watcher follows the car and the light, and switches the volume on or off from frame to
 * frame.
 */
#include "content/traffic/Vehicles.h"

#include "content/city/RoadNetwork.h"
#include "content/figures/Figure.h"
#include "content/figures/FigureClips.h"
#include "content/rules/TrafficLights.h"
#include "content/sounds/Sounds.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Layers.h"
#include "game/vehicle/traffic/AIController.h"
#include "game/vehicle/traffic/TrafficDressing.h"
#include "game/vehicle/traffic/TrafficVolumes.h"

namespace tarnhill {
namespace {

constexpr float kGroundClearance = 0.25f;
constexpr float kDrawDistance = 150;

SceneObject& AddMover(SceneObject& parent, const std::string& name, const char* tag) {
    SceneObject& object = parent.AddChild(name);
    object.layer = Layers::kTraffic;
    object.tag = tag;
    return object;
}

void AddWheels(AiCar& car, const SimpleCar& model, float mass) {
    constexpr float kRadius = 0.35f, kTravel = 0.2f;
    for (int index = 0; index < 4; ++index) {
        // The springs settle half way, which leaves the car's origin on the road.
        const Vec3 hub{(index % 2 ? 0.45f : -0.45f) * model.size.x, kRadius + kTravel / 2,
                       (index < 2 ? 0.3f : -0.3f) * model.size.z};
        auto& wheel = car.Owner().AddChild("Wheel", hub).Add<WheelCollider>();
        wheel.radius = kRadius;
        wheel.suspensionDistance = kTravel;
        // Each wheel bears a quarter of the weight at half the travel: for 1000 kg that is 2452.5
        // N over 0.1 m, so 24525 N/m.
        wheel.spring = mass * 9.81f / 4 / (kTravel / 2);
        wheel.damper = wheel.spring / 10;
        car.wheels[index] = wheel;
    }
}

AIBehaviour& AddBehaviourVolume(SceneObject& car, const char* name, Vec3 size) {
    SceneObject& volume = car.AddChild(name);
    volume.layer = Layers::kRuleTriggers;
    AddTriggerBox(volume, size);
    return volume.Add<AIBehaviour>();
}

PathFollower& AddFollower(SceneObject& object, const Polyline& path) {
    AddKinematicBody(object);
    auto& follower = object.Add<PathFollower>();
    follower.path = path;
    // A path whose ends lie less than half a metre apart counts as closed. It needs at least one
    // point.
    follower.loop = Distance(path.Points().front(), path.Points().back()) < 0.5f;
    return follower;
}

MeshData BicycleModel() {
    constexpr Vec3 kRearHub{0, 0.34f, -0.42f}, kFrontHub{0, 0.34f, 0.68f}, kCrank{0, 0.3f, 0.1f};
    constexpr Vec3 kSeatPost{0, 0.84f, -0.04f}, kHeadTube{0, 0.95f, 0.52f}, kHandlebar{0, 1.1f, 0.56f};
    MeshBuilder mesh;
    mesh.Paint(Color::Hex(0x24262B));
    // The ring's 0.31 and the tyre's 0.03 add up to the hub's height of 0.34, so the wheels touch
    // the ground.
    for (const Vec3& hub : {kRearHub, kFrontHub}) mesh.Push(hub, Euler(0, 0, 90)).Torus({}, 0.31f, 0.03f, 14, 4).Pop();
    mesh.Box(kSeatPost + kUp * 0.03f, {0.15f, 0.05f, 0.26f})
        .Cylinder(kHandlebar - kRight * 0.28f, kHandlebar + kRight * 0.28f, 0.02f, 4);
    mesh.Paint(Color::Hex(0xE8503F), 0.4f);
    const std::pair<Vec3, Vec3> tubes[] = {{kRearHub, kCrank},  {kRearHub, kSeatPost},  {kCrank, kSeatPost},
                                           {kCrank, kHeadTube}, {kSeatPost, kHeadTube}, {kFrontHub, kHandlebar}};
    for (const auto& [from, to] : tubes) mesh.Cylinder(from, to, 0.024f, 4);
    return mesh.Take();
}

/// Keeps a stop volume at a stop line switched on while the car should wait there: at a light, while it doesn't show a
/// steady green; at a stop sign, until the car has stood at the line for a moment, and then for good.
class StopLineWatch : public Component {
public:
    // AddSignStops fills these fields right after adding the component. OnFrame checks the car but
    // relies on the way and the volume being set.
    const City::Way* way = nullptr;
    Ref<SceneObject> volume;
    Ref<AiCar> car;
    float lineAt = 0;  ///< Along the car's path, metres.
    Polyline path;

private:
    void OnFrame() override {
        constexpr float kStandSeconds = 1.5f;
        if (!car) return;
        if (way->control == City::Control::Stop) {
            // One that hasn't set off yet is waiting for the player, not at the sign.
            const bool waiting = !car->Enabled() && car->waypointsPassed > 0 && IsAtTheLine();
            // The time must be unbroken: a car that stands for a second and then moves starts
            // again from 0.
            standing = waiting ? standing + Time::Delta() : 0;
            if (standing > kStandSeconds) {
                volume->SetActive(false);
                SetEnabled(false);
            }
            return;
        }
        // Until a light is found the volume stays off and the car isn't held, unlike in
        // GreenLightOf, where traffic waits.
        if (!signal) signal = SignalFor(*way);
        const bool red = signal && !signal->InvitesTraffic();
        // A car already at the line when the light changes goes on, as a driver who can no longer stop would.
        if (red && !volume->ActiveSelf() && IsAtTheLine()) return;
        volume->SetActive(red);
    }

    bool IsAtTheLine() const {
        constexpr float kReach = 4;  // Metres before the line, of the nose.
        // The projection gives the car's middle, so half its length is added. A car 4.5 long with
        // its middle at 96 has its nose at 98.25, which is within reach of a line at 100.
        const float nose = path.Project(car->Owner().Position()) + car->Owner().Require<BoxCollider>().size.z / 2;
        return nose > lineAt - kReach && nose < lineAt;
    }

    Ref<SignalGroup> signal;
    float standing = 0;
};

/// A stop volume at every stop line on `path` that has a stop sign or lights.
void AddSignStops(SceneObject& parent, AiCar& car, const Polyline& path) {
    for (const City::Road& road : City::Roads().roads) {
        for (const City::Way& way : road.ways) {
            if (way.control != City::Control::Stop && way.control != City::Control::Signals) continue;
            for (const City::Lane& lane : way.lanes) {
                const Pose line = lane.path.PoseAt(lane.path.Length());
                // A lane ends at its stop line. The line concerns this car if the path passes
                // within a metre of it and heads the same way to within about 26 degrees, which
                // leaves out crossing and oncoming lanes.
                const float along = path.Project(line.position);
                if (Distance(path.PointAt(along), line.position) > 1 ||
                    Dot(path.DirectionAt(along), line.rotation * kForward) < 0.9f)
                    continue;
                // Just short of the line, with its right axis along the way of travel, from which it stops cars.
                SceneObject& volume = parent.AddChild("Stop Line", line.position - line.rotation * kForward * 0.5f,
                                                      line.rotation * Euler(0, -90, 0));
                // The volume is turned by a quarter, so its x size runs along the road and its z
                // size spans the lane.
                AddTriggerBox(volume, {1, 4, lane.width});
                volume.Add<SmartAICarFollowSigns>();
                // At a sign the volume is on from the start; at a light it is off until the
                // watcher has seen red.
                volume.SetActive(way.control == City::Control::Stop);
                // The watcher has an object of its own, since it must go on running while the
                // volume is switched off.
                auto& watch = parent.AddChild("Stop Line Watch").Add<StopLineWatch>();
                watch.way = &way;
                watch.volume = volume;
                watch.car = car;
                watch.lineAt = along;
                watch.path = path;
            }
        }
    }
}

}  // namespace

// Call this before adding other children to the object: each child present at that moment is taken
// for a wheel and must have a renderer. Scripted cars and traffic cars get their detectors and
// other parts afterwards.
void AddVehicleBody(SceneObject& object, const SimpleCar& model) {
    MeshRenderer& renderer = model.AddTo(object);
    renderer.maxDistance = kDrawDistance;
    auto& rolling = object.Add<RollingWheels>();
    rolling.radius = model.wheelRadius;
    for (SceneObject* wheel : object.Children()) {
        wheel->Require<MeshRenderer>().maxDistance = kDrawDistance;
        rolling.wheels.push_back(wheel);
    }
    // The box leaves the clearance free below: for a car 1.5 high it is 1.25 high, centred at
    // 0.875, and reaches from 0.25 to 1.5.
    object.Add<BoxCollider>(model.size - kUp * kGroundClearance, kUp * ((model.size.y + kGroundClearance) / 2));
    if (model.liveried) return;
    auto& paints = object.Add<AiColorSwitch>();
    paints.body = renderer;
    for (const Color& paint : SimpleCar::EverydayPaints()) {
        // Each paint gets its own copy of the material, so that colouring it doesn't change the
        // material the model came with.
        paints.myMaterials.push_back(renderer.materials.front()->Clone());
        paints.myMaterials.back()->color = paint;
    }
}

SceneObject& AddStandingVehicle(SceneObject& parent, const std::string& model, const Pose& pose) {
    SceneObject& object = parent.AddChild(model);
    object.layer = Layers::kProps;
    object.SetPose(pose);
    AddVehicleBody(object, SimpleCar::Get(model));
    return object;
}

void AddEmergencySignals(SceneObject& vehicle, const SimpleCar& model) {
    SceneObject& lightBar = vehicle.AddChild("Light Bar", model.beacon + kUp * 0.15f);
    lightBar.AddChild("Red", -kRight * 0.4f).Add<LensFlare>(Color::Hex(0xFF3020), 1.1f);
    lightBar.AddChild("Blue", kRight * 0.4f).Add<LensFlare>(Color::Hex(0x3070FF), 1.1f);
    // The children are found by index, so red must stay the first and blue the second. Each is lit
    // for half of the 0.7 seconds.
    const auto alternate = [](SceneObject& root, float phase) {
        root.Child(0).SetActive(phase < 0.5f);
        root.Child(1).SetActive(phase >= 0.5f);
    };
    lightBar.Add<Animation>().AddClip("Flash", {.length = 0.7f, .loop = true, .pose = alternate});

    auto& siren = lightBar.Add<AudioSource>();
    siren.clip = Sounds::SirenLoop();
    siren.output = AudioMixer::Main().FindGroup("Master/SFX");
    siren.loop = siren.playOnEnable = siren.silentWhenFrozen = true;
    siren.spatialBlend = siren.dopplerLevel = 1;
    siren.maxDistance = 110;
}

ScriptedCar AddScriptedCar(SceneObject& parent, const std::string& model, const Polyline& path, float speed,
                           const Pose& startGate, float gateWidth) {
    constexpr float kMassPerCubicMetre = 130;
    const SimpleCar& shape = SimpleCar::Get(model);
    SceneObject& object = AddMover(parent, model, Tags::kAi);
    object.SetPose(path.PoseAt(0));
    AddVehicleBody(object, shape);
    auto& body = object.Add<Rigidbody>();
    // A car of 1.8 by 1.5 by 4.5 metres comes to 12.15 * 130, or about 1580 kg.
    body.mass = shape.size.x * shape.size.y * shape.size.z * kMassPerCubicMetre;
    body.centerOfMass = kUp * 0.4f;

    auto& car = object.Add<AiCar>();
    car.waypointsContainer = WaypointContainer::Build(parent, path.Sample(2));
    car.cruiseSpeed = speed;
    car.SetEnabled(false);
    AddWheels(car, shape, body.mass);

    AddSignStops(parent, car, path);
    // The gate's pose is given in the world although the zone hangs on the car, so the car must
    // already stand at the start of its path.
    AddBehaviourVolume(object, "Start Zone", {gateWidth, 6, 3}).Owner().SetPose(startGate);
    AIBehaviour& detector = AddBehaviourVolume(object, "Front Detector", {shape.size.x, 1.5f, 3});
    // The detector is 3 deep and begins at the nose: for a car 4.5 long it reaches from 2.25 to
    // 5.25 ahead of the middle.
    detector.Owner().SetLocalPosition({0, 1, shape.size.z / 2 + 1.5f});
    detector.isFrontDetector = true;
    return {car, detector};
}

PathFollower& AddPathCar(SceneObject& parent, const std::string& model, const Polyline& path, float speed) {
    SceneObject& object = AddMover(parent, model, Tags::kAi);
    AddVehicleBody(object, SimpleCar::Get(model));
    auto& controller = object.Add<AIController>();
    // The controller takes a duration, not a speed: 200 metres at 10 metres a second make 20
    // seconds. The speed must not be 0.
    controller.time = path.Length() / speed;
    controller.differenceFactor = 1.8f;
    return AddFollower(object, path);
}

PathFollower& AddCyclist(SceneObject& parent, const Polyline& path, float speed) {
    SceneObject& object = AddMover(parent, "Cyclist", Tags::kPedestrian);
    // Replaces the traffic layer that AddMover has set, so that traffic cars, whose obstacle mask
    // includes pedestrians, notice the cyclist as one.
    object.layer = Layers::kPedestrians;
    // The bounds reach 1.2 from the origin on each side, enough for the handlebar at 1.12 and the
    // front tyre at 1.02.
    object.Add<MeshRenderer>(Mesh::Lazy(Bounds::FromCenter({}, Vec3{2.4f}), BicycleModel));
    // The offset of 0.13 is the middle between the two hubs, at -0.42 and 0.68.
    object.Add<BoxCollider>(Vec3{0.5f, 1.7f, 1.7f}, Vec3{0, 0.85f, 0.13f});
    Figure::Build(object, FigureLook::Named("Cyclist"), Figure::Detail::Crowd);
    object.Add<Animation>().AddClip("Cycle", FigureClips::Cycle());
    PathFollower& follower = AddFollower(object, path);
    follower.mode = PathFollower::Mode::Speed;
    follower.speed = speed;
    return follower;
}

}  // namespace tarnhill
