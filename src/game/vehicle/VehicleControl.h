#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerLaunch.h"
#include "game/vehicle/CarSetting.h"

namespace tarnhill {

struct Material;
class MeshRenderer;
class Rigidbody;
struct WheelHit;

enum class ControlMode {
    simple = 1,  ///< The car reads the keyboard itself; for development.
    touch = 2,   ///< The HUD and the level controller write the pedals and the steering.
};

/// The driving model of a player car: turns pedals and steering into torques and angles on four wheel colliders,
/// runs the engine and gearbox, and switches the lamps. It sits on the car's root, beside the rigid body.
class VehicleControl : public Component {
public:
    using Lamps = std::vector<Ref<SceneObject>>;  ///< A lamp is lit while its object is active.
    static constexpr float kSpeedPerMetrePerSecond = 2.7f;
    static constexpr int kWheelCount = 4;
    /// Raised for every contact of any car's body, before the crash is judged.
    static inline PerLaunch<Event<>> Collided;

    // Supplied by the car's model.
    CarWheels carWheels;
    CarSounds carSounds;
    CarParticles carParticles;
    CarSetting carSetting;
    std::vector<Ref<SceneObject>> secondaryWheels;  ///< Models of further axles, which copy a main wheel.
    bool secondarywheelFollowFront = false;
    Lamps headLights;
    Ref<SceneObject> dipperLights;  ///< Optional.
    Lamps reverseLights;
    Lamps brakeLightsObj;
    Lamps leftBlinker;  ///< As long as `rightBlinker`.
    Lamps rightBlinker;
    Ref<MeshRenderer> brakeLightMat;
    std::shared_ptr<Material> brakeLightMaterial;

    // The driver's input.
    ControlMode controlMode = ControlMode::simple;  ///< Chosen anew at creation.
    bool activeControl = false;                     ///< While false all input reads as zero.
    float accelFwd = 0;                             ///< The accelerator, 0 to 1.
    float accelBack = 0;                            ///< The brake pedal, 0 to -1.
    float steerAmount = 0;                          ///< -1 is full left.
    float slowSpeedValue = 0;                       ///< The accelerator's last value.
    bool isGasOn = false;
    bool brake = false;  ///< The handbrake.
    bool shift = false;  ///< Boost is asked for.
    bool manualGearDrive = false;
    bool reverseGearActive = false;  ///< The manual gear lever is in reverse.

    // The car's state.
    int maxSpeed = 100;  ///< The catalogue's rating; the limit that counts is in `carSetting`.
    float speed = 0;     ///< Metres per second times `kSpeedPerMetrePerSecond`; never negative.
    float steer = 0;     ///< Eases towards `steerAmount`.
    float accel = 0;     ///< Drives when positive and brakes when negative.
    float motorRPM = 0;
    int currentGear = 0;  ///< An index into `carSetting.gears`; 0 is reverse.
    bool NeutralGear = true;
    bool Backward = false;  ///< In reverse gear, and has stood still since.
    bool isShifting = false;
    float powerShift = 100;  ///< The boost charge, 0 to 100.
    bool isLeftBlinkerOn = false;
    bool isRightBlinkerOn = false;
    int isUpperHeadlight = 0;  ///< 0 off, 1 dipped, 2 main beam.
    Ref<Rigidbody> myRigidbody;
    std::array<WheelComponent, kWheelCount> wheels;  ///< Front right, front left, back right, back left.

    /// Also releases the handbrake.
    void CarAccelForward(float amount);
    /// With the manual lever in reverse this pulls the handbrake instead.
    void CarAccelBack(float amount);
    void CarSteer(float amount) { steerAmount = amount; }
    void CarHandBrake(bool on) { brake = on; }
    void CarShift(bool on) { shift = on; }
    void ReverGearOn(bool on) { reverseGearActive = on; }
    /// Takes the choice of gearbox from the settings.
    void UpdateManualDrive();
    /// Refused for a second after an up-shift and a tenth of one after a down-shift.
    void ShiftUp();
    void ShiftDown();

    /// Freezes the car and ignores its driver until `StartVehicle`.
    void StopVehicle();
    void StartVehicle();
    /// Moves a stopped car in the next physics step.
    void MoveVehicleToPosition(Vec3 position);
    float acc() const { return accel; }
    Rigidbody* MyRigidbody() const { return myRigidbody; }

    void HeadlightsOn(bool on);
    /// Goes from off to dipped to main beam; false when the beam was in no state to change.
    bool ToggleUpperDipper();
    /// Lighting one side puts out the other's lamps, but leaves its flag.
    void StartLeftBlinker(bool on);
    void StartRightBlinker(bool on);
    void UpdateLights();
    /// Gives the brake lamps' glass its lit material.
    void UpdateNightBrakeLights();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

    WheelComponent SetWheelComponent(SceneObject& model, float maxSteer, bool drive);

    // Input and gearbox: VehicleControlDriver.cpp.
    void MeasureSpeed();
    void ReadInput();
    void ReadKeyboard();
    void ReadPedals(float brakeStep);
    bool BrakeByDragInBends();
    bool HasDrivenAxle() const;
    void ChooseGear();
    void ApplyReverseRule();
    void BeginGearChange(float lockSeconds, float soundTime);
    Routine ChangingGear();

    // Wheels and engine: VehicleControlDrivetrain.cpp.
    void RunDrivetrain();
    float DrivenWheelRpm() const;
    void ApplyBrakes(WheelComponent& wheel, bool isBackWheel);
    void ApplyGrip(WheelCollider& collider) const;
    void UpdateBoost();
    float UpdateEngine();
    void ApplyMotor(WheelCollider& collider, float baseTorque) const;
    void ApplySteering(const WheelComponent& wheel) const;

    // Lamps, models, smoke and sound: VehicleControlLights.cpp and VehicleControlEffects.cpp.
    static void Light(const Lamps& lamps, bool on);
    void UpdateBrakeLamps();
    void PoseSecondaryWheels();
    void PoseWheel(WheelComponent& wheel);
    void UpdateSmoke(int wheelIndex);
    void CreateSmoke(int wheelIndex);
    bool ApplySurface(const WheelHit& hit, ParticleSystem& smoke, AudioSource& sound) const;
    void EaseExhaustTo(float rate);
    void MixEngineSound();

    float lastSpeed = -10;
    float slip = 0;          ///< Divides the grip; built up by braking, speed and steering.
    float slip2 = 0;         ///< The same, from hitting another player car.
    float wantedRPM = 0;     ///< A wheel that turns faster than this gets no torque.
    float w_rotate = 0;      ///< The spin angle at which braking wheels are shown.
    float curTorque = 100;   ///< `carPower`, or `shiftPower` while boosting.
    bool shifmotor = false;  ///< The boost is charged.
    float shiftDelay = 0;    ///< The level time before which no gear change is accepted.
    float shiftTime = 0;     ///< Counts down while a gear change is heard.
    float Pitch = 0;
    float PitchDelay = 0;  ///< The pitch of the step before.
    Vec3 steerCurAngle;    ///< The cabin wheel's Euler angles at rest.
    std::array<Ref<SceneObject>, kWheelCount> Particle;
};

}  // namespace tarnhill
