/*
 * Works out where a driver sits in a given car and builds the cabin around that point. The
 * constructor measures the body once and keeps two viewpoints: `head` for the figure seen from
 * outside and `eye` for the dashboard view. Wheel, dials, fascia and mirror hang from `eye`, hips
 * and seats from `head`, so the two sets drift apart in a low car. Poses, furniture and
 * instruments are in the car's frame, while the steering wheel, needle and driver are built around
 * the origin and have to be placed at the matching pose.
 */
#include "content/cars/model/Cockpit.h"

namespace tarnhill {
namespace {

constexpr Color kDash = Color::Hex(0x434955);
constexpr Color kDark = Color::Hex(0x17191E);
constexpr Color kMetal = Color::Hex(0xAEB4BD);
constexpr Color kMarks = Color::Hex(0xEAF4FF);
constexpr Color kWarning = Color::Hex(0xFF4A36);

/// From the driver's eyes.
constexpr Vec3 kToDials{0, -0.255f, 0.72f};
constexpr Vec3 kToWheel{0, -0.315f, 0.56f};
constexpr Vec3 kToHip{0, -0.6f, 0.02f};
constexpr float kToFascia = 0.76f;

constexpr float kEyeAboveDash = 0.33f;
constexpr float kComfortableHeadroom = 0.72f;  ///< Above the dashboard; enough to see a traffic light.

constexpr float kDialRadius = 0.056f;
// Degrees from one end of a scale to the other, centred on straight up: share 0 turns by 110,
// share 0.5 by 0 and share 1 by -110.
constexpr float kDialSweep = 220;
constexpr float kWheelRadius = 0.17f;
constexpr float kRowSpacing = 0.82f;

/// The direction on a dial at a share of its scale.
Vec3 DialDirection(float share) { return Euler(0, 0, kDialSweep * (0.5f - share)) * kUp; }

}  // namespace

// Keeps references to both arguments, so they must outlive the cockpit. The order matters: `z`
// gives `halfWidth`, that gives `dashTop`, and that gives the headroom.
Cockpit::Cockpit(const CarDescription& description, const BodyShape& body)
    : car(description), shape(body), screenZ(body.CabinSpan().y) {
    // The fascia stands 0.76 ahead of the eyes, so staying 0.92 behind `screenZ` leaves it at
    // least 0.16 short of the windscreen.
    const float z = std::min(screenZ - 0.92f, car.cabin.roof.y - 0.42f);
    halfWidth = std::min(shape.DeckHalfWidth(z), shape.DeckHalfWidth(screenZ)) - 0.05f;
    dashTop = shape.Deck(halfWidth / 2, screenZ);
    const float headroom = car.cabin.height - std::min(car.cabin.header, 0.5f) - car.cabin.arch - dashTop;
    // With a headroom of 0.48 the head is 0.27 above the dashboard and the eye 0.33. From about
    // 0.59 upwards the clamp makes them equal.
    head = {-halfWidth * 0.48f, dashTop + Clamp(headroom * 0.56f, 0.2f, kEyeAboveDash), z};
    eye = {head.x, dashTop + kEyeAboveDash, z};
    // The same 0.48 gives 0.72 / 0.48 = 1.5. The floor of 0.2 limits the stretch to 3.6, even if
    // the headroom is zero or negative, and a tall car stays at 1.
    stretch = std::max(kComfortableHeadroom / std::max(headroom, 0.2f), 1.f);
}

Pose Cockpit::DashboardView() const { return {eye - kForward * 0.06f, Euler(6.5f, 0, 0)}; }

Pose Cockpit::BonnetView() const {
    const float z = car.cabin.base.y;
    return {{0, shape.Deck(0, z) + 0.33f, z - 0.33f}, Euler(5, 0, 0)};
}

Vec3 Cockpit::Hip() const { return head + kToHip; }
Pose Cockpit::SteeringColumn() const { return {eye + kToWheel, Euler(20, 0, 0)}; }

// The centres are 2.4 radii apart, which leaves a narrow gap between two metal rims of 1.1 radii.
Pose Cockpit::Dial(bool isSpeedometer) const {
    return {eye + kToDials + kRight * (kDialRadius * (isSpeedometer ? 1.2f : -1.2f)), Euler(16, 0, 0)};
}

void Cockpit::AddSeat(MeshBuilder& builder, Vec3 hip, float width) const {
    builder.Paint(car.cabin.upholstery).Block(hip + Vec3{0, -0.2f, 0.16f}, {width, 0.13f, 0.5f}, Vec2{0.9f});
    builder.Push(hip + Vec3{0, -0.1f, -0.15f}, Euler(-10, 0, 0)).Block({}, {width, 0.54f, 0.14f}, {0.82f, 0.7f});
    // Built before `Pop`, so the headrest leans back with the backrest.
    builder.Block({0, 0.56f, 0}, {0.22f, 0.14f, 0.09f}, Vec2{0.8f}).Pop();
}

void Cockpit::AddFurniture(MeshBuilder& builder) const {
    for (int row = 0; row < car.cabin.seatRows; ++row) {
        const Vec3 hip = Hip() - kForward * (row * kRowSpacing);
        // The front row is never refused. Rows run backwards, so the first one that comes too
        // close to the rear of the cabin ends the loop.
        if (row > 0 && hip.z < std::max(car.cabin.roof.x + 0.1f, car.cabin.base.x + 0.45f)) break;
        builder.BothSides([&] { AddSeat(builder, hip, std::min(halfWidth * 0.72f, 0.7f)); });
    }
    const float fascia = eye.z + kToFascia;
    const float x = -halfWidth;
    const float far = std::max(screenZ, fascia + 0.1f);
    builder.Paint(kDash).Extrude({{x, dashTop - 0.005f, far},
                                  {x, dashTop - 0.005f, fascia + 0.07f},
                                  {x, dashTop - 0.04f, fascia},
                                  {x, dashTop - 0.22f, fascia - 0.02f},
                                  {x, dashTop - 0.34f, far}},
                                 kRight * (2 * halfWidth));
    const Pose column = SteeringColumn();
    // At 20 degrees the column reaches about 0.235 forward, to 0.795 ahead of the eye, so its far
    // end lies behind the fascia at 0.76.
    builder.Paint(kDark).Cylinder(column.position, column.position + column.rotation * kForward * 0.25f, 0.035f, 6);
}

void Cockpit::AddDialFace(MeshBuilder& builder, bool isSpeedometer) const {
    constexpr int kMarkCount = 17;
    const Pose dial = Dial(isSpeedometer);
    builder.Push(dial.position, dial.rotation);
    // The driver looks along +z, so a smaller z is nearer: rim at 0.006, face at 0.005, marks at
    // 0.004 and the needle at 0. Layers at equal depth would flicker.
    builder.Paint(kMetal, 0, 0.4f).Disc({0, 0, 0.006f}, kDialRadius * 1.1f, -kForward, 24);
    builder.Paint(Color::Hex(0x0C1420)).Disc({0, 0, 0.005f}, kDialRadius, -kForward, 24);
    for (int i = 0; i < kMarkCount; ++i) {
        const float share = i / (kMarkCount - 1.f);
        const bool major = i % 2 == 0;
        const Vec3 out = DialDirection(share) * kDialRadius, side = Cross(out, kForward) * (major ? 0.03f : 0.015f);
        const Vec3 inner = out * (major ? 0.68f : 0.8f) + kForward * 0.004f, outer = out * 0.93f + kForward * 0.004f;
        // Shares go up in sixteenths, so marks 13 to 16 (0.8125 to 1) are red on the dial that
        // isn't the speedometer.
        builder.Paint(!isSpeedometer && share > 0.8f ? kWarning : kMarks, 0, 1)
            .Quad(inner - side, outer - side, outer + side, inner + side);
    }
    builder.Pop();
}

void Cockpit::AddInstruments(MeshBuilder& builder) const {
    // Both dials have this tilt and differ from this point only in x, so their rims lie just in
    // front of the dark panel at 0.008.
    builder.Push(eye + kToDials, Dial(true).rotation);
    builder.Paint(kDash.Shaded(0.85f))
        .BevelledBox({0, -0.02f, 0.075f}, {0.36f, 0.205f, 0.13f}, 0.035f, Shading::Smooth);
    builder.Paint(kDark).Panel({0, -0.005f, 0.008f}, {0.285f, 0.135f}, -kForward).Pop();
    AddDialFace(builder, true);
    AddDialFace(builder, false);

    // The middle of the dashboard: a map screen with a vent on either side.
    builder.Push({0, dashTop - 0.01f, eye.z + kToFascia - 0.02f}, Euler(8, 0, 0));
    builder.Paint(kDark).BevelledBox({0, 0, 0.01f}, {0.24f, 0.15f, 0.03f}, 0.01f);
    builder.Paint(Color::Hex(0x2D5F86), 0, 0.9f).Panel({0, 0, -0.006f}, {0.21f, 0.12f}, -kForward);
    builder.Paint(Color::Hex(0x7FA9C9), 0, 0.9f).Panel({0, 0.025f, -0.007f}, {0.21f, 0.008f}, -kForward);
    builder.Panel({0.055f, 0, -0.007f}, {0.008f, 0.12f}, -kForward)
        .Panel({-0.02f, 0, -0.007f}, {0.012f, 0.12f}, -kForward);
    builder.Paint(Color::Hex(0xFFD84A), 0, 1)
        .Triangle({-0.034f, -0.04f, -0.008f}, {-0.02f, -0.008f, -0.008f}, {-0.006f, -0.04f, -0.008f});
    for (float x : {0.22f, halfWidth - 0.1f, 0.1f - halfWidth}) {
        builder.Paint(kMetal).Panel({x, -0.045f, 0.008f}, {0.13f, 0.065f}, -kForward);
        for (float y : {-0.064f, -0.045f, -0.026f})
            builder.Paint(kDark).Panel({x, y, 0.006f}, {0.118f, 0.014f}, -kForward);
    }
    // Back to the car's own frame, in which the mirror is placed.
    builder.Pop();

    const Vec3 mirror{0, eye.y + 0.155f, eye.z + 0.62f};
    // An open car has nothing to hang a mirror from, and a roof edge more than 0.4 above it is too
    // far away. Instruments that don't depend on the mirror have to be added before this return.
    if (car.cabin.open || mirror.y + 0.2f < car.cabin.height - car.cabin.header - 0.2f) return;
    builder.Paint(kDark)
        .BevelledBox(mirror, {0.2f, 0.06f, 0.025f}, 0.011f)
        .Beam(mirror, mirror + Vec3{0, 0.3f, -0.05f}, Vec2{0.015f});
    builder.Paint(Color::Hex(0xA9C4DA), 0.5f).Panel(mirror - kForward * 0.0135f, {0.178f, 0.04f}, -kForward);
}

// Scales heights above the deck line by `stretch` and leaves the rest alone, so the lining stays
// joined there: at 1.5 a point 0.3 above the line ends up 0.45 above it. A second call would
// stretch it again.
void Cockpit::RaiseRoof(MeshData& lining) const {
    for (Vertex& vertex : lining.vertices) {
        const float deck = std::max(dashTop, shape.Deck(vertex.position.x, vertex.position.z)) + 0.04f;
        vertex.position.y += std::max(vertex.position.y - deck, 0.f) * (stretch - 1);
    }
}

void Cockpit::AddSteeringWheel(MeshBuilder& builder) {
    // The quarter turn brings the ring into the xy plane, where the spokes lie.
    builder.Paint(Color::Hex(0x22252B), 0.15f).Push({}, Euler(90, 0, 0)).Torus({}, kWheelRadius, 0.016f, 28).Pop();
    builder.BevelledBox({0, -0.005f, 0.005f}, {0.115f, 0.09f, 0.05f}, 0.02f, Shading::Smooth);
    builder.Paint(kDash);
    for (Vec3 end : {Vec3{1, 0, 0}, Vec3{-1, 0, 0}, Vec3{0, -1, 0}})
        builder.Beam({0, 0, 0.015f}, end * kWheelRadius, end.y == 0 ? Vec2{0.014f, 0.04f} : Vec2{0.04f, 0.014f});
    builder.Paint(kMetal, 0.5f).Disc({0, 0, -0.021f}, 0.017f, -kForward);
    // Slightly thicker than the ring's 0.016, so that the band at the top shows around it.
    builder.Paint(kWarning).Cylinder({-0.007f, kWheelRadius, 0}, {0.007f, kWheelRadius, 0}, 0.0175f);
}

// Drawn at share 0. Another share needs a turn about z of -220 times that share, to agree with
// `DialDirection`; half scale is -110.
void Cockpit::AddNeedle(MeshBuilder& builder) {
    const Vec3 tip = DialDirection(0) * kDialRadius, side = Cross(tip, kForward) * 0.06f;
    builder.Paint(kWarning, 0, 1).Triangle(-tip * 0.2f - side, tip * 0.88f, -tip * 0.2f + side);
    builder.Paint(kMetal).Disc({0, 0, -0.001f}, kDialRadius * 0.13f, -kForward, 8);
}

void Cockpit::AddDriver(MeshBuilder& builder) const {
    constexpr Color kSkin = Color::Hex(0xE2AE8A), kShirt = Color::Hex(0x3D8BD9);
    // `-kToHip` leads from the hips back up to `head`. The skull's centre is a little below and
    // behind that point, since the eyes are at the front of the face.
    const Vec3 skull = -kToHip - Vec3{0, 0.02f, 0.06f};
    builder.Paint(kSkin).Sphere(skull, {0.085f, 0.1f, 0.092f}, 8);
    // Larger than the skull but shifted up and back, so the face still stands out by 0.017 in
    // front.
    builder.Paint(Color::Hex(0x4A3222)).Sphere(skull + Vec3{0, 0.025f, -0.02f}, {0.093f, 0.088f, 0.095f}, 8);
    builder.Paint(kShirt)
        .Push({0, 0.23f, -0.04f}, Euler(-8, 0, 0))
        .BevelledBox({}, {0.34f, 0.48f, 0.19f}, 0.06f, Shading::Smooth)
        .Pop();
    builder.BothSides([&] {
        // Goes from the car's frame into that of the hips. The wheel follows `eye` and the hips
        // follow `head`, so in a low car the hands reach up to 0.13 higher.
        const Vec3 hand = SteeringColumn().position - Hip() + Vec3{kWheelRadius, 0.02f, -0.02f};
        builder.Paint(kShirt).Tube({{0.18f, 0.4f, -0.05f}, {0.22f, 0.24f, 0.22f}, hand}, 0.042f, 5);
        builder.Paint(kSkin).Sphere(hand, Vec3{0.042f}, 5);
        builder.Paint(Color::Hex(0x2C3A55))
            .Tube({{0.09f, 0, 0}, {0.11f, 0.06f, 0.42f}, {0.11f, -0.06f, 0.7f}}, 0.068f, 5);
    });
}

}  // namespace tarnhill
