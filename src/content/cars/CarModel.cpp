/*
 * Builds a car's scene objects from its description and returns a CarModel with pointers to them.
 * The Assembler shapes the body once as a list of facets that carry a finish, a zone and a door
 * mark, and then picks facets by these marks to make the body, doors, logos, lamp glass and the
 * driver's view. The materials are made once too, and are indexed by the slots of CarModel. The
 * interior and the switchable lamps start inactive. The pointers stay good only while the objects
 * under the root exist.
 */
#include "content/cars/CarModel.h"

#include "content/cars/model/Coachwork.h"
#include "content/cars/model/Cockpit.h"
#include "content/cars/model/WheelMesh.h"
#include "engine/render/Light.h"
#include "game/vehicle/LampFlasher.h"

namespace tarnhill {
namespace {

constexpr Color kBeamColor = Color::Hex(0xFFF4D6);
constexpr Color kBrakeColor = Color::Hex(0xFF2A1E);
constexpr Color kIndicatorColor = Color::Hex(0xFFB424);

// Logos share the chrome slot. Finishes not named here, lamps among them, fall to trim, so a new
// finish needs a case only if it wants another material.
CarModel::Slot SlotOf(Finish finish) {
    switch (finish.kind) {
        case Finish::Paint:
            return CarModel::kPaintSlot;
        case Finish::Accent:
            return CarModel::kAccentSlot;
        case Finish::Glass:
            return CarModel::kGlassSlot;
        case Finish::Chrome:
        case Finish::Logo:
            return CarModel::kChromeSlot;
        default:
            return CarModel::kTrimSlot;
    }
}

std::vector<MaterialPtr> MakeMaterials(const CarDescription& car) {
    std::vector<MaterialPtr> materials(CarModel::kSlotCount);
    materials[CarModel::kPaintSlot] = Material::Lit(car.paint, 0.5f);
    materials[CarModel::kTrimSlot] = Material::Lit();
    materials[CarModel::kGlassSlot] = Material::Lit(kWhite.WithAlpha(0.72f), 1);
    materials[CarModel::kGlassSlot]->blend = Blend::Alpha;
    materials[CarModel::kChromeSlot] = Material::Lit(kWhite, 1);
    materials[CarModel::kAccentSlot] = Material::Lit(car.accent, 0.5f);
    return materials;
}

MeshPtr ShadowShape(CarDescription car) {
    car.decals.clear();
    MeshBuilder builder;
    // The shape is a little smaller than the visible body, so that its shadow starts inside the
    // skin: a width of 2 becomes 1.9.
    builder.Push({}, {}, {0.95f, 0.96f, 0.97f});
    for (const Facet& facet : BuildCoachwork(car, BodyShape(car, Detail::Low), Detail::Low).facets) {
        if (!facet.isDecal) facet.AddTo(builder);
    }
    return builder.Build();
}

/// Turns a description into scene objects, one group of parts at a time.
class Assembler {
public:
    Assembler(SceneObject& carRoot, const CarDescription& description)
        : root(carRoot),
          car(description),
          shape(car, Detail::High),
          coachwork(BuildCoachwork(car, shape, Detail::High)),
          cockpit(car, shape),
          materials(MakeMaterials(car)) {}

    CarModel Build() && {
        Measure();
        AddBody();
        AddWheels();
        AddBeams();
        AddSignalLamps();
        AddInterior();
        AddMounts();
        return std::move(model);
    }

private:
    /// The chosen facets in their finishes, as seen from `origin`.
    MeshBuilder Collect(const Shell::Filter& chosen, Vec3 origin = {}) const {
        MeshBuilder builder;
        // Coordinates are taken relative to `origin`, so a piece placed at that same point looks
        // unmoved but turns about it. The doors use this to swing on their hinges.
        builder.Push(-origin);
        for (const Facet& facet : coachwork.facets) {
            if (!chosen(facet)) continue;
            PaintFinish(builder.Slot(SlotOf(facet.finish)), facet.finish);
            facet.AddTo(builder);
        }
        // Leaves trim as the current slot, so that what callers add afterwards, such as the
        // cockpit's furniture, doesn't start in the slot of the last facet.
        builder.Pop().Slot(CarModel::kTrimSlot);
        return builder;
    }

    /// The glass of the lamps of one kind, white and in slot 0. `side` is 1 or -1 for one side of the car only.
    MeshPtr LampGlass(Finish::Kind kind, float lift, float side = 0) const {
        MeshBuilder builder;
        for (const Facet& facet : coachwork.facets) {
            // With side 0 the product is 0 and each lamp of the kind passes. With -1, a lamp at x
            // = 0.7 gives -0.7 and is left out, while one centred at 0 counts for both sides.
            if (facet.finish.kind == kind && facet.Center().x * side >= 0) facet.Lifted(lift).AddTo(builder);
        }
        return builder.Build();
    }

    MeshRenderer& AddPiece(SceneObject& parent, std::string name, MeshBuilder builder, Vec3 at = {}) const {
        return parent.AddChild(std::move(name), at).Add<MeshRenderer>(builder.Build(), materials);
    }

    // `car.door` holds two positions along z, not an x and a y.
    float Belt() const { return shape.Deck(shape.DeckHalfWidth(car.door.x), car.door.x); }

    void Measure() {
        const Vec3 half = car.size * 0.5f;
        const float underside = std::min(std::ranges::min(car.hull.bottom, {}, &Vec2::y).y, car.wheels.radius * 1.2f);
        model.bounds = {{-half.x, underside, -half.z}, {half.x, car.size.y, half.z}};
        // The top is kept at least 0.2 above the underside, so the box has some height even where
        // the belt is low.
        model.lowerBox = {model.bounds.min, {half.x, std::max(Belt(), underside + 0.2f), half.z}};
        // A lorry's hull is only its cab; the load behind it is as tall.
        const bool carriesLoad = shape.Rear() > 1 - half.z;
        // `carriesLoad` holds when the hull stops more than 1 short of the rear: with a length of
        // 8, when Rear() is above -3. The upper box then takes the full width and reaches back to
        // the tail.
        const float roofX = carriesLoad ? half.x : std::min(car.cabin.roofHalfWidth + 0.08f, half.x);
        const Vec2 cabin = (car.cabin.base + car.cabin.roof) * 0.5f;
        model.upperBox = {{-roofX, model.lowerBox.max.y, carriesLoad ? -half.z : cabin.x},
                          {roofX, std::max(car.size.y, model.lowerBox.max.y + 0.1f), cabin.y}};
        model.doorStep = {half.x, 0, (car.door.x + car.door.y) / 2};
    }

    void AddBody() {
        // Doors and logos become pieces of their own, and AddSignalLamps makes the tail lamp
        // glass, which has its own material.
        MeshBuilder body = Collect([](const Facet& facet) {
            return !facet.onDoor && facet.finish.kind != Finish::Logo && facet.finish.kind != Finish::TailLamp;
        });
        cockpit.AddFurniture(body);
        // The second push brings the y axis onto the column's z axis, so the plain ring lies in
        // the plane in which the interior's steering wheel turns.
        body.Push(cockpit.SteeringColumn().position, cockpit.SteeringColumn().rotation).Push({}, Euler(90, 0, 0));
        body.Torus({}, 0.17f, 0.018f, 12, 4).Pop().Pop();
        model.body = &AddPiece(root, "Body", std::move(body));
        model.body->shadowMesh = ShadowShape(car);

        for (float side : {-1.f, 1.f}) {
            const Vec3 hinge{side * shape.Flank(Belt() - 0.2f, car.door.y), Belt(), car.door.y};
            const auto onLeaf = [&](const Facet& facet) { return facet.onDoor && facet.Center().x * side > 0; };
            (side < 0 ? model.leftDoor : model.rightDoor) =
                &AddPiece(root, side < 0 ? "LeftDoor" : "RightDoor", Collect(onLeaf, hinge), hinge);
            const auto isLogo = [&](const Facet& facet) {
                return facet.finish.kind == Finish::Logo && facet.Center().z * side > 0;
            };
            (side < 0 ? model.rearLogo : model.frontLogo) =
                &AddPiece(root, side < 0 ? "RearLogo" : "FrontLogo", Collect(isLogo));
        }
        if (car.flag) AddFlag(*car.flag);

        MeshBuilder shade;
        AddGroundShade(shade, car.size);
        model.exterior.push_back(
            &root.AddChild("GroundShade").Add<MeshRenderer>(shade.Build(), GroundShadeMaterial()).Owner());
    }

    void AddFlag(Vec3 foot) {
        const Vec3 top{0, 1.1f, -0.18f};
        MeshBuilder flag;
        flag.Slot(CarModel::kTrimSlot).Paint(kTrim.color).Cylinder({}, top, 0.01f, 4).Paint(Color::Hex(0xFF6A1A));
        flag.BothSides([&] { flag.Triangle(top, top * 0.8f, top * 0.88f - kForward * 0.42f); });
        model.flag = &AddPiece(root, "Flag", std::move(flag), foot);
    }

    SceneObject& AddWheelObject(std::string name, float side, int axle) {
        const float width = axle == 0 ? car.wheels.width.y : car.wheels.width.x;
        MeshBuilder wheel;
        // A scale of -1 along x mirrors the wheel for the left side, so that its outer face points
        // outwards there too.
        AddWheel(wheel.Push({}, {}, {side, 1, 1}), car.wheels, width);
        SceneObject& object =
            root.AddChild(std::move(name), {side * car.wheels.track, car.wheels.radius, car.wheels.axles[axle]});
        MeshBuilder plain;
        plain.Cylinder(kRight * (-width * 0.45f), kRight * (width * 0.45f), car.wheels.radius * 0.97f, 10);
        object.Add<MeshRenderer>(wheel.Build(), materials[CarModel::kTrimSlot]).shadowMesh = plain.Build();
        return object;
    }

    void AddWheels() {
        // The description must have at least two axles, the front one first; a third gives the
        // extra wheels.
        model.wheels = {&AddWheelObject("FrontRight", 1, 0), &AddWheelObject("FrontLeft", -1, 0),
                        &AddWheelObject("BackRight", 1, 1), &AddWheelObject("BackLeft", -1, 1)};
        if (car.wheels.axles.size() > 2)
            model.extraWheels = {&AddWheelObject("ExtraRight", 1, 2), &AddWheelObject("ExtraLeft", -1, 2)};
        model.wheelRadius = car.wheels.radius;
        // This is the rear width, which the skid marks take; the front wheels can differ.
        model.wheelWidth = car.wheels.width.x;
    }

    /// Gives `lamp` its lit glass and a glow at each end of the car that has such lamps.
    void LightUp(SceneObject& lamp, Finish::Kind kind, Color color, float glowRadius, float onlySide = 0) const {
        // Lit glass is lifted by 0.0015, above the tail glass at 0 and the tail lights at 0.0007.
        // The brake lamps thus show over both, without surfaces flickering at equal depth.
        lamp.Add<MeshRenderer>(LampGlass(kind, 0.0015f, onlySide), Material::Unlit(Lerp(color, kWhite, 0.12f)));
        for (bool atFront : {true, false}) {
            const std::optional<Vec3> place = FindLamp(coachwork, kind, atFront);
            for (float side : {1.f, -1.f}) {
                if (!place || side * onlySide < 0) continue;
                SceneObject& glow = lamp.AddChild("Glow", *place * Vec3{side, 1, 1}, Euler(0, atFront ? 0 : 180, 0));
                glow.Add<LensFlare>(color.WithAlpha(0.75f), glowRadius).directional = true;
            }
        }
    }

    static SceneObject& AddLamp(SceneObject& parent, std::string name) {
        SceneObject& lamp = parent.AddChild(std::move(name));
        // Starts dark. Activating the object brings on the glass, glows and spot that hang under
        // it together.
        lamp.SetActive(false);
        return lamp;
    }

    SceneObject& AddBeam(std::string name, float range, float dip, float glowRadius) const {
        SceneObject& beam = AddLamp(root, std::move(name));
        LightUp(beam, Finish::HeadLamp, kBeamColor, glowRadius);
        // At a height of 0.9, the dipped beam's 9 degrees bring its axis to the road about 5.7
        // ahead, and the main beam's 3 degrees about 17.
        Light& spot = beam.AddChild("Spot", {0, 0.9f, shape.Front()}, Euler(dip, 0, 0)).Add<Light>();
        spot.color = kBeamColor;
        spot.intensity = 3;
        spot.range = range;
        spot.spotAngle = 64;
        // The tail lights are under each beam, so they burn with either. They need an object of
        // their own, since the beam already has a renderer for the head lamps.
        SceneObject& tail = beam.AddChild("TailLights");
        tail.Add<MeshRenderer>(LampGlass(Finish::TailLamp, 0.0007f), Material::Unlit(Color::Hex(0xC8161A)));
        return beam;
    }

    void AddBeams() {
        model.dippedBeam = &AddBeam("DippedBeam", 32, 9, 0.35f);
        model.mainBeams = {&AddBeam("MainBeam", 60, 3, 0.55f)};
    }

    void AddSignalLamps() {
        SceneObject& lamps = root.AddChild("TailLamps");
        model.exterior.push_back(&lamps);
        model.brakeGlass =
            &lamps.Add<MeshRenderer>(LampGlass(Finish::TailLamp, 0), Material::Lit(Color::Hex(0x8C0C14), 0.5f));
        model.litBrakeGlass = Material::Unlit(kBrakeColor);
        model.brakeLamps = {&AddLamp(lamps, "BrakeLamps")};
        LightUp(*model.brakeLamps[0], Finish::TailLamp, kBrakeColor, 0.28f);
        model.reverseLamps = {&AddLamp(lamps, "ReverseLamps")};
        LightUp(*model.reverseLamps[0], Finish::ReverseLamp, kWhite, 0.2f);

        SceneObject& indicators = root.AddChild("Indicators");
        for (float side : {-1.f, 1.f}) {
            SceneObject& indicator = AddLamp(indicators, side < 0 ? "LeftIndicator" : "RightIndicator");
            SceneObject& bulbs = indicator.AddChild("Bulbs");
            LightUp(bulbs, Finish::Indicator, kIndicatorColor, 0.3f, side);
            // The flasher is handed the bulbs as a child object, so they can go dark while the
            // indicator, and the flasher on it, stays active.
            indicator.Add<LampFlasher>().bulbs = bulbs;
            (side < 0 ? model.leftIndicators : model.rightIndicators) = {&indicator};
        }
    }

    /// An object that turns about the z axis of `pose`, holding what `addShape` models.
    SceneObject& AddPivoted(std::string name, const Pose& pose, void (*addShape)(MeshBuilder&)) const {
        MeshBuilder builder;
        addShape(builder.Slot(CarModel::kTrimSlot));
        // Needs `model.interior`, so AddInterior sets that first. The pivot holds the pose and the
        // returned child starts unturned inside it, so turning the child about z leaves the pose
        // alone.
        SceneObject& pivot = model.interior->AddChild(name + "Pivot", pose.position, pose.rotation);
        MeshRenderer& renderer = AddPiece(pivot, std::move(name), std::move(builder));
        renderer.castShadows = renderer.receiveShadows = false;
        return renderer.Owner();
    }

    void AddInterior() {
        model.interior = &root.AddChild("Interior");
        model.interior->SetActive(false);
        const float driverZ = cockpit.Hip().z;
        const auto isBonnet = [&](const Facet& facet) {
            // Compares zones by their order in the enum, so a zone inserted there can change what
            // the driver sees of the bonnet.
            const bool isSkin = facet.zone <= Zone::End || facet.zone >= Zone::Arch;
            return isSkin && facet.zone != Zone::Lining && facet.zone != Zone::Underside && facet.Center().z > driverZ;
        };
        AddPiece(*model.interior, "Bonnet", Collect(isBonnet)).receiveShadows = false;
        MeshBuilder cabin = Collect([](const Facet& facet) { return facet.zone == Zone::Lining; });
        // Done while the builder holds only the lining; furniture and instruments added earlier
        // would be part of the data handed to RaiseRoof.
        cockpit.RaiseRoof(cabin.Data());
        cockpit.AddFurniture(cabin);
        cockpit.AddInstruments(cabin);
        // The shadow map is far too coarse for what is an arm's length away.
        AddPiece(*model.interior, "Cabin", std::move(cabin)).receiveShadows = false;
        model.steeringWheel = &AddPivoted("SteeringWheel", cockpit.SteeringColumn(), Cockpit::AddSteeringWheel);
        model.speedNeedle = &AddPivoted("SpeedNeedle", cockpit.Dial(true), Cockpit::AddNeedle);
        model.revNeedle = &AddPivoted("RevNeedle", cockpit.Dial(false), Cockpit::AddNeedle);
    }

    void AddMounts() {
        const auto mount = [&](std::string name, const Pose& pose) {
            return &root.AddChild(std::move(name), pose.position, pose.rotation);
        };
        model.dashboardMount = mount("DashboardMount", cockpit.DashboardView());
        model.bonnetMount = mount("BonnetMount", cockpit.BonnetView());
        // Half a turn makes the mount's forward point to the rear of the car, and the boost flames
        // are set to go along forward.
        model.exhausts = {mount("RightExhaust", {car.exhaust, Euler(0, 180, 0)}),
                          mount("LeftExhaust", {car.exhaust * Vec3{-1, 1, 1}, Euler(0, 180, 0)})};
        model.driverSeat = mount("DriverSeat", {cockpit.Hip(), {}});
        MeshBuilder driver;
        cockpit.AddDriver(driver.Slot(CarModel::kTrimSlot));
        MeshRenderer& figure = AddPiece(*model.driverSeat, "Driver", std::move(driver));
        figure.castShadows = car.cabin.open;
        model.driver = &figure.Owner();
    }

    SceneObject& root;
    // A reference, so the description must outlive the Assembler; BuildCarModel keeps it in a
    // local.
    const CarDescription& car;
    // Members are initialised in the order of declaration. The coachwork and the cockpit are made
    // from the shape, so `shape` must stay above them.
    BodyShape shape;
    Shell coachwork;
    Cockpit cockpit;
    std::vector<MaterialPtr> materials;
    CarModel model;
};

}  // namespace

CarModel BuildCarModel(SceneObject& root, const AssetField& description) {
    const CarDescription car = CarDescription::Read(description);
    const BuildScope scope;
    return Assembler(root, car).Build();
}

}  // namespace tarnhill
