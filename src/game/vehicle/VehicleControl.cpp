/*
 * Builds a car's four wheel colliders and drives them from stored input. Creation places the
 * colliders by the wheel models, so `carWheels.wheels` must be filled in before it. The pedal
 * methods leave values in fields for the physics step, which works through its stages in a fixed
 * order. Stopping and starting switch both the input and the rigid body.
 */
#include "game/vehicle/VehicleControl.h"

#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

constexpr float kUpdateLightsDelay = 0.2f;
constexpr float kMostCollisionSlip = 10;
constexpr float kScrapingSlip = 5;

/// Everywhere else the keys press the on-screen controls.
bool ReadsKeyboardItself() {
    const std::string& system = Device::Info().operatingSystem;
    return Device::IsDevelopment() && (system.starts_with("Windows") || system.starts_with("Mac"));
}

VehicleControl* OtherCar(const Collision& collision) { return collision.Other().Get<VehicleControl>(); }

}  // namespace

void VehicleControl::OnCreate() {
    controlMode = ReadsKeyboardItself() ? ControlMode::simple : ControlMode::touch;
    After(kUpdateLightsDelay, [this] { UpdateLights(); });
    if (carSetting.automaticGear) NeutralGear = false;
    myRigidbody = Owner().Require<Rigidbody>();

    const ConnectWheel& models = carWheels.wheels;
    // Keep the order that `wheels` promises. The back wheels get 0 as their steering limit.
    wheels = {SetWheelComponent(*models.frontRight, carSetting.maxSteerAngle, models.frontWheelDrive),
              SetWheelComponent(*models.frontLeft, carSetting.maxSteerAngle, models.frontWheelDrive),
              SetWheelComponent(*models.backRight, 0, models.backWheelDrive),
              SetWheelComponent(*models.backLeft, 0, models.backWheelDrive)};
    if (carSetting.carSteer) steerCurAngle = carSetting.carSteer->LocalEulerAngles();
}

WheelComponent VehicleControl::SetWheelComponent(SceneObject& model, float maxSteer, bool drive) {
    // The collider gets a child object of its own, such as "FrontRightWheelCollider", at the
    // model's place in the car's local space, so posing the model later doesn't move it.
    SceneObject& mount =
        Owner().AddChild(model.name + "WheelCollider", Owner().InverseTransformPoint(model.Position()));
    auto& collider = mount.Add<WheelCollider>();
    collider.suspensionDistance = carWheels.setting.Distance;
    collider.radius = carWheels.setting.Radius;
    collider.mass = carWheels.setting.Weight;
    collider.spring = carSetting.springs;
    collider.damper = carSetting.dampers;
    collider.forwardFriction = {
        .extremumSlip = 2, .asymptoteSlip = 20, .asymptoteValue = 5000, .stiffness = carSetting.stiffness};
    collider.sidewaysFriction = {.asymptoteSlip = 2, .asymptoteValue = 7500, .stiffness = carSetting.stiffness};
    return {.wheel = model,
            .collider = collider,
            .startPos = mount.LocalPosition(),
            .maxSteer = maxSteer,
            .drive = drive,
            .pos_y = mount.LocalPosition().y};
}

void VehicleControl::OnEnable() {
    Light(leftBlinker, false);
    Light(rightBlinker, false);
}

void VehicleControl::OnStart() {
    activeControl = true;
    UpdateManualDrive();
    Light(headLights, false);
    if (dipperLights) dipperLights->SetActive(false);
}

void VehicleControl::OnPhysicsStep() {
    // The stages take and return nothing and share results through fields, so moving one can
    // change what later ones see. The centre of mass is set again each step, so a new
    // `shiftCentre` counts from the next one.
    PoseSecondaryWheels();
    MeasureSpeed();
    myRigidbody->centerOfMass = carSetting.shiftCentre;
    ReadInput();
    ChooseGear();
    ApplyReverseRule();
    UpdateBrakeLamps();
    RunDrivetrain();
    MixEngineSound();
}

void VehicleControl::OnCollisionEnter(const Collision& collision) {
    if (VehicleControl* other = OtherCar(collision)) {
        // The slip goes to the other car, not this one. A relative speed of 4 stores 4, and 25 is
        // cut to 10.
        other->slip2 = std::min(Length(collision.relativeVelocity), kMostCollisionSlip);
        // Keeps two cars from climbing or rolling each other.
        myRigidbody->angularVelocity *= Vec3{-0.5f, 0.5f, -0.5f};
        myRigidbody->velocity.y *= 0.5f;
    }
    Collided->Raise();
}

void VehicleControl::OnCollisionStay(const Collision& collision) {
    // Replaces the value from the first impact: lasting contact brings a 10 down to 5 and a 2 up
    // to 5.
    if (VehicleControl* other = OtherCar(collision)) other->slip2 = kScrapingSlip;
}

void VehicleControl::CarAccelForward(float amount) {
    isGasOn = amount > 0;
    brake = false;
    slowSpeedValue = amount;
    accelFwd = amount;
}

void VehicleControl::CarAccelBack(float amount) {
    // The amount is ignored here and `accelBack` keeps its last value. The handbrake stays on
    // after the call; `CarAccelForward` releases it, even with an amount of 0.
    if (manualGearDrive && reverseGearActive) {
        brake = true;
        Light(brakeLightsObj, true);
    } else {
        accelBack = amount;
    }
}

// This is a copy, so a changed setting counts only after another call.
void VehicleControl::UpdateManualDrive() { manualGearDrive = QelGameConstants::IsManualTransmission; }

void VehicleControl::StopVehicle() {
    // The stored pedal values aren't cleared here, only ignored until `StartVehicle`.
    activeControl = false;
    myRigidbody->Halt();
    myRigidbody->isKinematic = true;
}

void VehicleControl::StartVehicle() {
    activeControl = true;
    myRigidbody->isKinematic = false;
}

void VehicleControl::MoveVehicleToPosition(Vec3 position) { myRigidbody->MovePosition(position); }

}  // namespace tarnhill
