// A trailer that the player's vehicle backs up to and tows.

#include "content/cars/SimpleCar.h"
#include "content/levels/features/Staging.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshBuilder.h"
#include "game/Layers.h"
#include "game/level/hazards/RoadHazards.h"
#include "game/vehicle/VehicleControl.h"
#include "game/vehicle/camera/CarCameras.h"
#include "game/vehicle/camera/CarTypeData.h"

namespace tarnhill::Features {
namespace {

// In the trailer's frame, whose origin is on the ground under its axle.
constexpr Vec3 kCoupling{0, 0.45f, 3.3f};
constexpr Vec3 kBed{1.9f, 0.12f, 4};
constexpr float kBedHeight = 0.42f;
constexpr float kWheelRadius = 0.3f;
constexpr float kHalfTrack = 1.08f;
constexpr float kMass = 900;

void DrawTrailer(MeshBuilder& mesh) {
    constexpr Color kFrame = Color::Hex(0x39434F);
    mesh.Paint(Color::Hex(0xAEB7C0), 0.3f).Box(kUp * kBedHeight, kBed);
    mesh.Paint(kFrame).Sphere(kCoupling, Vec3{0.1f}, 6);
    mesh.BothSides([&] {
        mesh.Paint(kFrame).Beam({0.7f, kBedHeight, kBed.z / 2}, kCoupling, Vec2{0.09f});
        mesh.Paint(Color::Hex(0xF07F22), 0.4f).Box({kBed.x / 2, kBedHeight + 0.06f, 0}, {0.08f, 0.22f, kBed.z});
        mesh.Box({kHalfTrack, 2 * kWheelRadius + 0.08f, 0}, {0.28f, 0.05f, 0.8f});
        const Vec3 hub{kHalfTrack, kWheelRadius, 0};
        mesh.Paint(Color::Hex(0x24262B)).Cylinder(hub - kRight * 0.1f, hub + kRight * 0.1f, kWheelRadius, 12);
        mesh.Paint(kWhite).Disc(hub + kRight * 0.105f, 0.16f, kRight);
        mesh.Paint(Color::Hex(0xFF3020), 0.5f, 1).Box({0.75f, kBedHeight, -kBed.z / 2}, {0.3f, 0.13f, 0.06f});
    });
}

void AddWheels(SceneObject& trailer) {
    constexpr float kTravel = 0.2f;
    for (float x : {-kHalfTrack, kHalfTrack}) {
        auto& wheel = trailer.AddChild("Wheel", {x, kWheelRadius + kTravel / 2, 0}).Add<WheelCollider>();
        wheel.radius = kWheelRadius;
        wheel.suspensionDistance = kTravel;
        wheel.spring = kMass * 9.81f / kTravel;  // The two settle half way.
        wheel.damper = wheel.spring / 10;
    }
}

/// It stands still until it is hitched. On the player's layer, traffic gives way to it as to the car itself.
SceneObject& AddTrailer(Course& course, const Pose& pose) {
    MeshBuilder mesh;
    DrawTrailer(mesh);
    SceneObject& trailer = AddModel(course.Owner(), "Trailer", pose, mesh);
    trailer.layer = Layers::kPlayer;
    SimpleCar::Get("Coupe").AddTo(trailer.AddChild("Load", kUp * (kBedHeight + kBed.y / 2)), Color::Hex(0x2FB5A8));
    trailer.Add<BoxCollider>(Vec3{kBed.x, 1.2f, kBed.z}, kUp * (kBedHeight + 0.6f));
    Rigidbody& body = AddKinematicBody(trailer);
    body.mass = kMass;
    body.centerOfMass = kUp * kBedHeight;
    AddWheels(trailer);

    auto& hinge = trailer.Add<HingeJoint>();
    hinge.anchor = kCoupling;
    trailer.Add<Tow_Trigger>().J = hinge;
    AddTriggerBox(trailer.AddChild("Coupling"), Vec3{0.6f}, kCoupling);
    return trailer;
}

/// Takes the chase camera back and up, so that the trailer is in the picture.
void WidenView() {
    CarCameras* camera = CarCameras::instance;
    if (!camera || !camera->carTypeData) return;
    camera->carTypeData = std::make_shared<CarTypeData>(*camera->carTypeData);
    camera->carTypeData->_distance += 6;
    camera->carTypeData->_height += 2;
    camera->carTypeData->_pitchAngle -= 3;
}

/// Gives the car a tow hook, and pulls the trailer's coupling on to it.
void Hitch(SceneObject& trailer, SceneObject& car) {
    float tail = 0;
    for (const BoxCollider* box : car.GetAllInChildren<BoxCollider>()) {
        if (!box->HasTag(Tags::kCar)) continue;
        tail = car.InverseTransformPoint(box->Owner().TransformPoint(box->center)).z - box->size.z / 2;
    }
    const BuildScope building;
    SceneObject& hook = car.AddChild("Tow Hook", {0, kCoupling.y, tail - 0.1f});
    hook.tag = Tags::kTowCar;
    AddTriggerBox(hook, Vec3{0.3f});
    trailer.SetPosition(trailer.Position() + Flat(hook.Position() - trailer.TransformPoint(kCoupling)));

    const auto isCoupled = [&trailer, &car] {
        return trailer.Require<HingeJoint>().connectedBody.Get() == car.Get<Rigidbody>();
    };
    When(trailer, isCoupled, [&trailer] {
        trailer.Require<Rigidbody>().isKinematic = false;
        WidenView();
        AudioSource::PlayDetached(Sounds::DoorShut());
    });
}

/// The trailer stands behind the bay at "where", into which the route reverses.
void Trailer(Course& course, const AssetField& feature) {
    constexpr float kBayToCoupling = 3.7f;
    feature.AllowOnly({"type", "where"});
    const RouteSpot& bay = course.guide.spots[SpotIndexNear(course, course.Locate(feature["where"]).along)];
    if (bay.plan.kind != SpotKind::Reverse) feature["where"].Fail("the route must reverse into a bay there");
    const Pose parked{bay.plan.position, Euler(0, bay.plan.heading, 0)};
    SceneObject& trailer = AddTrailer(course, Moved(parked, -kForward * (kBayToCoupling + kCoupling.z)));
    WhenParkedAt(course, bay.at, [&trailer] { Hitch(trailer, PlayerCar()->Owner()); });
}

}  // namespace

void RegisterTowing() { Register({{"trailer", Trailer}}); }

}  // namespace tarnhill::Features
