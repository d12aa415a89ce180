/*
 * Draws a five-wagon train in code and makes the clip that carries it through a crossing.
 * BuildTrain hangs the wagons behind the origin of `root`, so that origin is the nose, and
 * TrainRun moves the same origin through the crossing at `arrival`. What wears the livery is drawn
 * into a material slot of its own, which BuildTrain fills with the materials that it also gives to
 * TrainColorChange. Drawings, colliders, motion and TrainPassingSeconds share the same pitch and
 * speed, so a change to either reaches them all.
 */
#include "content/levels/features/Trains.h"

#include "content/city/scenery/Colours.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "game/Layers.h"
#include "game/vehicle/signals/Railway.h"

namespace tarnhill::Features {
namespace {

using namespace City::Colours;

constexpr int kWagons = 5;
constexpr float kPitch = 13;  ///< From one coupling to the next.
constexpr Vec3 kWagonSize{2.9f, 3.9f, 12.2f};
constexpr float kFloor = 1;
constexpr float kSpeed = 19;  ///< Metres a second.
// Slot 0 is for everything that keeps its own paint. BuildTrain must list the two materials in
// this order.
constexpr int kLiverySlot = 1;
constexpr Color kWindow = Color::Hex(0x28405A);

void DrawUnderframe(MeshBuilder& mesh) {
    // The centre bar is as long as the pitch, not the body, so it meets the next wagon's bar
    // across the 0.8 m gap.
    mesh.Paint(kIron).Box(kUp * (kFloor - 0.12f), {2.6f, 0.3f, kWagonSize.z}).Box(kUp * 0.85f, {0.3f, 0.2f, kPitch});
    mesh.Box(kUp * 0.6f, {2.2f, 0.4f, 3.4f}).BothSides([&] {
        for (float bogie : {-4.1f, 4.1f}) {
            mesh.Paint(kIron).Box({1.02f, 0.58f, bogie}, {0.14f, 0.22f, 2.5f}).Paint(kSteel.Shaded(0.6f), 0.4f);
            for (float axle : {bogie - 0.8f, bogie + 0.8f})
                mesh.Cylinder({0.7f, 0.5f, axle}, {0.92f, 0.5f, axle}, 0.42f);
        }
    });
}

/// A body in the livery, with a stripe and a grey roof, from the tail to `front`.
void DrawBody(MeshBuilder& mesh, float front) {
    // The tail is always at -6.1. With `front` at 4.2 the length is 10.3 and the middle -0.95; a
    // coach passes 6.1 and gets 12.2 and 0.
    const float length = front + kWagonSize.z / 2, middle = front - length / 2;
    mesh.Slot(kLiverySlot).Paint(kWhite, 0.4f).BevelledBox({0, 2.25f, middle}, {kWagonSize.x, 2.6f, length}, 0.14f);
    mesh.Slot(0).Paint(kTrim).Box({0, 1.65f, middle}, {kWagonSize.x + 0.04f, 0.3f, length - 0.3f});
    mesh.Paint(kSteel).Block({0, 3.52f, middle}, {2.7f, 0.36f, length - 0.2f}, {0.55f, 0.98f});
}

void DrawLocomotive(MeshBuilder& mesh) {
    constexpr float kCab = 4.2f, kNose = 6.3f;
    DrawBody(mesh, kCab);
    // The side profile, starting 0.2 inside the body so that no gap shows where the two meet. The
    // windscreen below lies along its slope, so they must change together.
    const std::vector<Vec3> nose{{-1.4f, kFloor, kCab - 0.2f}, {-1.4f, kFloor, kNose},     {-1.4f, 2.1f, kNose},
                                 {-1.4f, 2.35f, kNose - 0.6f}, {-1.4f, 3.5f, kCab + 0.5f}, {-1.4f, 3.5f, kCab - 0.2f}};
    mesh.Paint(kYellowPaint, 0.4f).Extrude(nose, kRight * 2.8f);
    mesh.Paint(kWindow, 1).Beam({0, 2.5f, kNose - 0.72f}, {0, 3.35f, kCab + 0.66f}, {2.4f, 0.08f});
    for (float z : {-3.5f, -1.f}) mesh.Paint(kIron).Cylinder({0, 3.8f, z}, {0, 4.05f, z}, 0.6f);
    mesh.BothSides([&] {
        mesh.Paint(kWindow, 1).Panel({1.46f, 2.85f, 3.2f}, {1.3f, 0.8f}, kRight);
        for (float z = -4.8f; z < 1.5f; z += 1.5f) mesh.Paint(kIron).Panel({1.46f, 2.7f, z}, {1.1f, 1}, kRight);
        mesh.Paint(kLampLight, 0, 1).Sphere({0.9f, 1.7f, kNose}, Vec3{0.2f}, 6);
    });
}

void DrawCoach(MeshBuilder& mesh) {
    DrawBody(mesh, kWagonSize.z / 2);
    // The dark core runs the whole pitch, so it bridges the gap to the next coach.
    mesh.Paint(kIron).Box(kUp * 2.2f, {1.5f, 2.1f, kPitch}).BothSides([&] {
        for (float z = -3.6f; z < 3.7f; z += 1.8f)
            mesh.Paint(Color::Hex(0xBFE3FA), 1, 0.7f).Panel({1.46f, 2.65f, z}, {1.4f, 0.9f}, kRight);
        for (float z : {-5.2f, 5.2f}) {
            // The stripe reaches out to 1.47, the door to 1.48 and its window to 1.49. At equal
            // depths they would flicker through each other.
            mesh.Paint(kYellowPaint).Panel({1.48f, 2.2f, z}, {1, 2.1f}, kRight);
            mesh.Paint(kWindow, 1).Panel({1.49f, 2.65f, z}, {0.6f, 0.8f}, kRight);
        }
    });
}

void DrawTanker(MeshBuilder& mesh) {
    mesh.Slot(kLiverySlot).Paint(kWhite, 0.5f).Cylinder({0, 2.35f, -5.2f}, {0, 2.35f, 5.2f}, 1.35f, 12);
    for (float z : {-5.2f, 5.2f}) mesh.Sphere({0, 2.35f, z}, {1.35f, 1.35f, 0.7f}, 12);
    mesh.Slot(0).Paint(kIron).Cylinder(kUp * 3.6f, kUp * 3.95f, 0.45f);
    for (float z : {-3.4f, 3.4f}) mesh.Cylinder({0, 2.35f, z - 0.1f}, {0, 2.35f, z + 0.1f}, 1.39f, 12);
}

void DrawTimberWagon(MeshBuilder& mesh) {
    for (int layer = 0; layer < 3; ++layer) {
        for (int log = -1; log <= 1; ++log) {
            // A remainder keeps its sign in C++, so log -1 of layer 0 shifts by -0.2 and the
            // others by 0 or 0.2, which makes the ends uneven.
            const Vec3 middle{0.8f * log, kFloor + 0.42f + 0.76f * layer, 0.2f * ((log + layer) % 2)};
            mesh.Paint(kWood.Shaded(1 + 0.12f * ((log + layer) % 3)));
            mesh.Cylinder(middle - kForward * 5.6f, middle + kForward * 5.6f, 0.4f, 7);
        }
    }
    mesh.Slot(kLiverySlot).Paint(kWhite).BothSides([&] {
        for (float z = -4.5f; z < 4.6f; z += 3) mesh.Block({1.3f, kFloor, z}, {0.16f, 2.6f, 0.22f});
    });
}

MeshPtr WagonModel(TrainKind kind, int index) {
    MeshBuilder mesh;
    DrawUnderframe(mesh);
    // Index 0 is the locomotive for either kind. Behind it a freight train has a tanker at 1 and 3
    // and timber at 2 and 4.
    if (index == 0) {
        DrawLocomotive(mesh);
    } else if (kind == TrainKind::Passenger) {
        DrawCoach(mesh);
    } else if (index % 2) {
        DrawTanker(mesh);
    } else {
        DrawTimberWagon(mesh);
    }
    return mesh.Build();
}

}  // namespace

void BuildTrain(SceneObject& root, TrainKind kind) {
    root.layer = Layers::kTraffic;
    auto& liveries = root.Add<TrainColorChange>();
    liveries.mat1 = Material::Lit(kind == TrainKind::Passenger ? kRed : kGreen);
    liveries.mat2 = Material::Lit(kind == TrainKind::Passenger ? kBlue : kConcrete);

    // A crash takes away what is two levels above the wagon that was hit.
    SceneObject& wagons = root.AddChild("Rolling Stock").AddChild("Wagons");
    for (int index = 0; index < kWagons; ++index) {
        // The middles lie at -6.5, -19.5 and so on to -58.5, which puts the front edge of the
        // first pitch at the origin.
        SceneObject& wagon = wagons.AddChild("Wagon", -kForward * (kPitch * (index + 0.5f)));
        wagon.tag = Tags::kTrains;
        AddKinematicBody(wagon);
        // The box runs from 0.3 to 3.9 above the ground and is a full pitch long, so the boxes
        // touch and nothing can slip between two wagons.
        wagon.Add<BoxCollider>(Vec3{kWagonSize.x, kWagonSize.y - 0.3f, kPitch}, kUp * (kWagonSize.y / 2 + 0.15f));
        const std::vector materials{Material::Lit(), index == 0 ? liveries.mat1 : liveries.mat2};
        (index == 0 ? liveries.ren1 : liveries.ren2)
            .push_back(wagon.Add<MeshRenderer>(WagonModel(kind, index), materials));
    }
    wagons.AddChild("Headlamp", kUp * 1.7f).Add<LensFlare>(kLampLight, 1.6f);
}

AnimationClip TrainRun(const Pose& crossing, float arrival, float seconds) {
    constexpr float kHornLead = 2.2f;
    const auto roll = [=](SceneObject& root, float phase) {
        // With `arrival` 5 and `seconds` 12, the nose starts 95 m short, is at the crossing at 5 s
        // and ends 133 m beyond. The pose is worked out afresh from the phase, so no error builds
        // up.
        const Vec3 travel = kForward * (kSpeed * (phase * seconds - arrival));
        root.SetPose({crossing.position + crossing.rotation * travel, crossing.rotation});
    };
    const auto horn = [](SceneObject&) { AudioSource::PlayDetached(Sounds::TrainHorn()); };
    // Events are placed by phase: for the same numbers the horn sounds at 2.8 / 12, about 0.23. An
    // `arrival` under 2.2 would put it before the clip begins.
    return {.length = seconds, .pose = roll, .events = {{(arrival - kHornLead) / seconds, horn}}};
}

float TrainPassingSeconds() { return kWagons * kPitch / kSpeed; }

}  // namespace tarnhill::Features
