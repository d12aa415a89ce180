/*
 * Runs the chase camera. In each frame OnFrame takes the wanted height, distance and pitch from
 * the car's type, and Follow eases the current values towards them and places the camera; the late
 * frame adjusts the field of view to the speed. Target, car and carTypeData are looked up again
 * whenever they are unset, so callers go through Target() before using target. Following pauses
 * for mounted views and while stopCameraUpdate is set.
 */
#include "game/vehicle/camera/CarCameras.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "game/state/QelGameConstants.h"
#include "game/state/catalogue/CarDynamicData.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/DrivingLevel.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {
namespace {

constexpr float kSideViewYaw = 160;
constexpr float kBriskSpeed = 25;  ///< From here on the camera swings round as quickly as `kBriskDamping` says.
constexpr float kBriskDamping = 5;

Vec3 RandomOffset(int lowestHeight) {
    return Vec3{Random().Range(-7, 7), Random().Range(lowestHeight, 5), Random().Range(-7, 7)};
}

}  // namespace

void CarCameras::OnCreate() {
    for (VehicleControl* vehicle : Scenes::FindComponents<VehicleControl>()) {
        // Target later takes whichever VehicleControl the scene search gives, so cars that are
        // switched off are removed beforehand.
        if (!vehicle->Enabled()) vehicle->Destroy();
    }
    instance = this;
}

void CarCameras::OnStart() {
    isCamReady = false;
    RefreshVehicle();
    FOVDamping = 0.15f;
    rotationDamping = 2;
    heightDamping = 5;
    distanceDamping = 0.75f;
    distance = 6;
    MainCam = Camera::Main();
    MainCam->nearClip = 0.5f;
    MainCam->fieldOfView = FOVRange.x;
    // The yaw is added to the car's heading, so 160 shows the car almost from the front until it
    // is changed.
    yawAngle = kSideViewYaw;
    isBackCam = false;
    After(1, [this] { SetCamPos(); });
    if (SceneObject* arrow = DrivingLevel::current ? DrivingLevel::current->Arrow() : nullptr) {
        arrow->SetParent(&Owner());
        arrow->SetLocalPosition({});
        arrow->SetLocalRotation({});
    }
}

SceneObject* CarCameras::Target() {
    if (!target) {
        if (const auto* vehicle = Scenes::FindComponent<VehicleControl>()) target = vehicle->Owner();
    }
    return target;
}

Cars* CarCameras::car() {
    if (!_car) {
        _car = Scenes::FindComponent<Cars>();
        Log::Debug("Car is null");
    }
    return _car;
}

void CarCameras::RefreshVehicle() {
    const std::string carName = QelGameConstants::CurrentCar;
    if (const CarDynamicData* catalogue = CarDynamicData::carDynamicData) {
        for (const _DynamicCarProperties& entry : catalogue->SortedDynamicCars) {
            // There is no early exit, so the last entry with the name counts. Without a match
            // currentCarType and carTypeData stay as they are, and OnFrame falls back to "CAR" if
            // no data is loaded.
            if (entry._CarName != carName) continue;
            LoadCarTypeData(NameOf(entry._CarType));
            currentCarType = entry._CarType;
        }
    }
    CarTypeShown->Raise(NameOf(currentCarType) + " " + carName);
}

void CarCameras::LoadCarTypeData(std::string_view typeName) { carTypeData = CarTypeData::Load(typeName); }

/// In a level with several cars, the one created last is often not the one being driven.
Cars* CarCameras::ViewedCar() {
    Cars* followed = Target() ? target->Get<Cars>() : nullptr;
    return followed ? followed : Cars::instance.Get();
}

bool CarCameras::IsFollowing() {
    const Cars* shown = ViewedCar();
    // On the bonnet or inside, the camera is fixed to the car and Follow would tear it away. An
    // interior position counts only if the car has an interior.
    const bool isMounted = shown && (shown->currentCamPos == Cars::allCamPos::bonet ||
                                     (shown->currentCamPos == Cars::allCamPos::interior && shown->interior));
    return !isMounted && !stopCameraUpdate && Target();
}

void CarCameras::OnFrame() {
    if (!IsFollowing()) return;
    if (!carTypeData) RefreshVehicle();
    if (!carTypeData) LoadCarTypeData("CAR");
    pitchAngle = carTypeData->_pitchAngle;
    height = carTypeData->_height;
    distance = carTypeData->_distance;
    Follow(*target);
}

void CarCameras::Follow(const SceneObject& followed) {
    const float seconds = Time::Delta();
    const Vec3 center = followed.Position();
    const float wantedYawRotationAngle = followed.EulerAngles().y + yawAngle;
    // Turns the short way round, also across 360 degrees. A damping of 2 at 60 frames a second
    // closes a thirtieth of the gap per frame.
    currentYawRotationAngle = LerpAngle(currentYawRotationAngle, wantedYawRotationAngle, rotationDamping * seconds);
    currentDistance = Lerp(currentDistance, distance, distanceDamping * seconds);
    // The car's up axis scales the height: a car lying on its side gets none of it, and one on its
    // roof pulls the camera below.
    const float wantedHeight = center.y + height * followed.Up().y + CameraUpDistance();
    currentHeight = Lerp(currentHeight, wantedHeight, heightDamping * seconds);
    currentPitchAngle = Lerp(currentPitchAngle, pitchAngle, rotationDamping * seconds);

    const Vec3 behind = center - HeadingDirection(currentYawRotationAngle) * currentDistance;
    Owner().SetPosition({behind.x, currentHeight, behind.z});
    // The pitch is used as a length, not an angle: -5 aims at a point over or under the car's
    // centre that is five units below the camera. The lift is taken off again, so a slope tilts
    // the view further down.
    Owner().LookAt({center.x, currentHeight + currentPitchAngle - CameraUpDistance(), center.z});
}

float CarCameras::CameraUpDistance() {
    // Slightly less than a degree. On level ground a pitch of 360 then gives a negative rise, which is cut off.
    constexpr float kRadiansPerDegree = 0.0174f;
    if (!Target()) return 0;
    // At a distance of 12, a pitch of 10 degrees asks for a lift of about 2.1. A pitch of 350
    // gives a negative value, so only one direction of slope raises the camera.
    const float wanted = currentDistance * std::tan(target->EulerAngles().x * kRadiansPerDegree);
    // Each call eases the stored lift further, and Follow calls this twice per frame. An extra
    // call would therefore speed it up.
    _cameraupdistance = std::max(0.f, Lerp(_cameraupdistance, wanted, heightDamping * Time::Delta()));
    return _cameraupdistance;
}

void CarCameras::OnLateFrame() {
    const VehicleControl* vehicle = car() ? _car->Sibling<VehicleControl>() : nullptr;
    if (!vehicle) return;
    if (vehicle->speed >= kBriskSpeed && rotationDamping < kBriskDamping) {
        // This goes one way: slowing down again doesn't bring back the gentler damping from
        // OnStart.
        rotationDamping = kBriskDamping;
        Log::Debug("Rot Damp");
    }
    if (isDynamicFOV) {
        const float settled = vehicle->speed >= FOVSpeedThreshold ? FOVRange.y : FOVRange.x;
        // At 0.15 about a seventh of the gap closes in a second, so the view widens gradually
        // after the threshold is crossed.
        wantedFOV = Lerp(wantedFOV, settled, FOVDamping * Time::Delta());
        MainCam->fieldOfView = wantedFOV;
    }
}

Vec3 CarCameras::CameraPointRelativeToCar() {
    return Target() ? target->TransformPoint({0, height, -distance}) : Vec3{};
}

void CarCameras::InteriorCam() {
    Owner().SetParent(Target());
    mycamera = Cameras::Interior;
    // These are positions in the car's space, so the parent has to be set first.
    Owner().SetLocalPosition({-0.299f, 0.5655f, -0.199f});
    Owner().SetLocalEulerAngles({-1.081f, 0, 0});
}

void CarCameras::stopAnim(SceneObject& object) { object.Require<Animator>().Play("Empty"); }

float CarCameras::ClampAngle(float angle, float min, float max) {
    // Takes off or adds a single turn: 370 becomes 10, but 730 becomes 370 and is then cut to the
    // range.
    return Clamp(angle < -360 ? angle + 360 : angle > 360 ? angle - 360 : angle, min, max);
}

Routine CarCameras::LerpHeight(float from, float to) { return Glide(&CarCameras::height, from, to, 0.025f); }
Routine CarCameras::LerpDistance(float from, float to) { return Glide(&CarCameras::distance, from, to, 0.1f); }
Routine CarCameras::LerpPitch(float from, float to) { return Glide(&CarCameras::pitchAngle, from, to, 0.025f); }

Routine CarCameras::Glide(float CarCameras::*field, float from, float to, float interval) {
    // From 6.5 to 2.5 the step is -0.4, about ten steps in all. The argument from only sets the
    // step size; the field moves on from whatever it holds.
    const float step = (to - from) / 10;
    // The product is positive while the goal lies ahead in either direction, and 0 at once if from
    // equals to. It reads the live field, so other writes to it lengthen or shorten the glide.
    while ((to - this->*field) * step > 0) {
        this->*field += step;
        co_await Seconds(interval);
    }
}

void CarCameras::RotateCamAround() {
    constexpr float kSecondsPerShot = 5, kFirstMove = 2;
    if (!Target()) return;
    const Vec3 center = target->Position();
    const float now = Time::SinceSceneLoad();
    Owner().LookAt(center);
    // Drifts by about a twentieth of the remaining way per second, which stays slow throughout a
    // shot.
    if (now > kFirstMove) Owner().SetPosition(Lerp(Owner().Position(), newpos, Time::Delta() * 0.05f));
    if (now - resetCam > kSecondsPerShot) {
        // Every five seconds the view cuts to a random place around the car. Both offsets have a
        // positive lowest height, so the shot starts and drifts above the car's position.
        Owner().SetPosition(center + RandomOffset(2));
        newpos = center + RandomOffset(1);
        resetCam = now;
    }
}

}  // namespace tarnhill
