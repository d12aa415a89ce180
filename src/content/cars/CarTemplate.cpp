/*
 * Turns a car's two documents into a template that fills a root object with a drivable car.
 * `BuildCar` has the model built first, because physics, driving and identity all take their boxes
 * and objects from the `CarModel`; effects and sounds then attach to the components made from it.
 * The `CarModel` itself lasts only for the build. `RegisterCars` enters such a template for each
 * car folder with a model.json, along with the chase camera's settings.
 */
#include "content/cars/CarTemplate.h"

#include "content/cars/CarEffects.h"
#include "content/cars/CarModel.h"
#include "content/cars/CarTuning.h"
#include "content/cars/ChaseCamera.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Layers.h"
#include "game/level/character/VehicleCharacterSettings.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/CustomPlayerController.h"
#include "game/vehicle/VehicleControl.h"
#include "game/vehicle/camera/CameraSensors.h"

namespace tarnhill {
namespace {

/// The collider of even the lowest car clears a kerb, also when the nose dips.
constexpr float kLeastGroundClearance = 0.3f;
/// Low, so that a car slides along a wall instead of climbing it.
constexpr float kBodyFriction = 0.15f;
constexpr float kWalkLength = 2;
constexpr float kStandOffDoor = 0.35f;

/// The driving model hangs each wheel from where its model is at set-up, so the models are built at the top of
/// their travel. This puts them back, for a car that is shown before it is ever driven.
class WheelsAtRest : public Component {
public:
    std::array<SceneObject*, 4> wheels;
    float lift;

    // Raises the wheels at once, and `OnCreate` takes the same height off again, so the two moves
    // must stay equal. With a lift of 0.15, a hub at 0.33 goes to 0.48 and back.
    WheelsAtRest(std::array<SceneObject*, 4> models, float height) : wheels(models), lift(height) { Move(lift); }

private:
    void OnCreate() override {
        Move(-lift);
        Destroy();
    }
    void Move(float up) const {
        for (SceneObject* wheel : wheels) wheel->SetLocalPosition(wheel->LocalPosition() + kUp * up);
    }
};

std::vector<Ref<SceneObject>> Refs(const std::vector<SceneObject*>& objects) {
    return {objects.begin(), objects.end()};
}

void AddHull(SceneObject& parent, std::string name, std::string tag, const Bounds& box) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.tag = std::move(tag);
    object.Add<BoxCollider>(box.Size(), box.Center()).friction = kBodyFriction;
}

/// Triggers count the colliders tagged "Car" that enter them, so only the lower box has the tag.
void AddPhysics(SceneObject& root, const CarModel& model, const CarTuning& tuning) {
    root.Add<Rigidbody>().mass = tuning.mass;
    SceneObject& colliders = root.AddChild("Colliders");
    Bounds lower = model.lowerBox;
    for (const SceneObject* wheel : model.wheels) {
        // Stretches the box over the wheels, which are still at their rest position here. A hub at
        // x 0.8 and z 1.3, with a width of 0.2 and a radius of 0.33, takes it out to x 0.9 and z
        // 1.63.
        lower.Include(Bounds::FromCenter(wheel->LocalPosition(), Vec3{model.wheelWidth, 0, 2 * model.wheelRadius}));
    }
    // Comes after the loop, since it replaces the underside that the body and hubs gave. A travel
    // up to 0.25 keeps 0.3; one of 0.4 gives 0.3 * 1.6 = 0.48, as longer springs let the body sink
    // further.
    lower.min.y = kLeastGroundClearance * std::max(1.f, tuning.suspensionTravel / 0.25f);
    AddHull(colliders, "Lower", Tags::kCar, lower);
    if (!model.upperBox.IsEmpty()) AddHull(colliders, "Upper", "", model.upperBox);

    // About where the chase camera is. On the camera itself the sensor, once stopped in a wall, would never leave it.
    SceneObject& sensor = root.AddChild("Wall sensor", {0, model.bounds.max.y + 1.5f, model.bounds.min.z - 5});
    sensor.layer = Layers::kCameraSensors;
    AddTriggerBox(sensor, Vec3{1});
    sensor.Add<Chaser>();
}

VehicleControl& AddDrivingModel(SceneObject& root, const CarModel& model, const CarTuning& tuning) {
    auto& vehicle = root.Add<VehicleControl>();
    vehicle.carWheels.wheels = {.frontWheelDrive = tuning.frontWheelDrive,
                                .frontRight = model.wheels[CarModel::kFrontRight],
                                .frontLeft = model.wheels[CarModel::kFrontLeft],
                                .backWheelDrive = tuning.backWheelDrive,
                                .backRight = model.wheels[CarModel::kBackRight],
                                .backLeft = model.wheels[CarModel::kBackLeft]};
    vehicle.carWheels.setting.Radius = model.wheelRadius;
    vehicle.carWheels.setting.Distance = tuning.suspensionTravel;
    vehicle.secondaryWheels = Refs(model.extraWheels);
    // The lift is the travel left over beyond the sag: 0.25 of travel and 0.1 of sag make 0.15.
    // `CarTuning::Read` refuses a sag as large as the travel, so this stays above 0.
    root.Add<WheelsAtRest>(model.wheels, tuning.suspensionTravel - tuning.Sag());

    Vec3 betweenWheels;
    // Each hub adds a quarter, so front hubs at z 1.4 and back hubs at -1.2 average to 0.1. `Flat`
    // drops the height, so the lift just given to the wheels does not count.
    for (const SceneObject* wheel : model.wheels) betweenWheels += Flat(wheel->LocalPosition()) / 4.f;
    // The whole setting is assigned first; done later, it would wipe the two fields set below.
    vehicle.carSetting = tuning.setting;
    vehicle.carSetting.shiftCentre = betweenWheels + kUp * tuning.centreOfMassHeight;
    vehicle.carSetting.carSteer = model.steeringWheel;

    vehicle.headLights = Refs(model.mainBeams);
    vehicle.dipperLights = model.dippedBeam;
    vehicle.reverseLights = Refs(model.reverseLamps);
    vehicle.brakeLightsObj = Refs(model.brakeLamps);
    vehicle.leftBlinker = Refs(model.leftIndicators);
    vehicle.rightBlinker = Refs(model.rightIndicators);
    vehicle.brakeLightMat = model.brakeGlass;
    vehicle.brakeLightMaterial = model.litBrakeGlass;
    return vehicle;
}

Cars& AddIdentity(SceneObject& root, const std::string& carName, const CarModel& model, const CarTuning& tuning) {
    auto& car = root.Add<Cars>();
    car.carName = carName;
    car.isConceptCar = tuning.fixedPaint;
    car.isAutorizedVehicle = tuning.authorised;
    car.isHeavyVehicle = car.isClearSightRequired = tuning.heavy;
    car.body = model.body;
    car.myMaterials = model.body->materials;
    // An index into `myMaterials`, which follows `CarModel::Slot` because it comes from the body.
    car.myMaterialNumInOrder = CarModel::kPaintSlot;
    car.leftDoor = model.leftDoor;
    car.rightDoor = model.rightDoor;
    car.flag = model.flag;
    car.ToHide = Refs(model.exterior);
    car.qelLogo_1 = model.frontLogo;
    car.qelLogo_2 = model.rearLogo;
    car.character = model.driver;
    car.interior = model.interior;
    car.interiorPoint = model.dashboardMount;
    car.interiorPoint2 = model.bonnetMount;
    car.speedometer = model.speedNeedle;
    car.tacometer = model.revNeedle;
    car.steeringWheel = model.steeringWheel;
    return car;
}

void BuildCar(SceneObject& root, const std::string& carName, const AssetField& looks, const CarTuning& tuning) {
    root.tag = Tags::kCar;
    root.layer = Layers::kPlayer;
    const CarModel model = BuildCarModel(root, looks);
    AddPhysics(root, model, tuning);
    VehicleControl& vehicle = AddDrivingModel(root, model, tuning);
    Cars& car = AddIdentity(root, carName, model, tuning);
    AddTyreAndExhaustEffects(vehicle, car, model);
    AddCarSounds(vehicle, tuning);
    root.Add<CustomPlayerController>();
    auto& driver = root.Add<VehicleCharacterSettings>();
    // Both lengths lead away from the door, but only the walk is passed on as the distance. From a
    // door step at x 0.9 the start is at 3.25, and a walk of 2 ends 0.35 from the body.
    driver.initialPos = model.doorStep + kRight * (kStandOffDoor + kWalkLength);
    driver.distanceToDoor = kWalkLength;
}

}  // namespace

Template CarTemplate(std::string carName, const AssetField& model, const AssetField& tuning) {
    // The tuning is parsed here once and serves every instance, while the model document is kept
    // and read at each build. The captures are by value because the template outlives this call.
    return {carName, [carName, model, values = CarTuning::Read(tuning)](SceneObject& root) {
                BuildCar(root, carName, model, values);
            }};
}

Template CarTemplate(const std::string& carName) {
    const std::string folder = "cars/" + carName;
    return CarTemplate(carName, Assets::ReadJson(folder + "/model.json"), Assets::ReadJson(folder + "/tuning.json"));
}

void RegisterCars() {
    for (const std::string& name : Assets::List("cars")) {
        if (!Assets::Exists("cars/" + name + "/model.json")) continue;
        // Captures only the name, so the documents are read at each build and a malformed car does
        // not keep the others from being registered.
        Resources::RegisterTemplate("CarsPrefab/" + name, [name](SceneObject& root) { CarTemplate(name).build(root); });
    }
    RegisterCameraSettings();
}

}  // namespace tarnhill
