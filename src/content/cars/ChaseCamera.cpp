/*
 * Builds the level's main camera and supplies the camera settings of each body type from
 * cameras.json. `AddChaseCamera` puts view, chase behaviour and sight helpers on one object, then
 * sets the chase's current values and places the object to match them, so that both start from the
 * same view.
 */
#include "content/cars/ChaseCamera.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Assets.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/Layers.h"
#include "game/state/GameEnums.h"
#include "game/vehicle/camera/CameraSensors.h"
#include "game/vehicle/camera/CarCameras.h"
#include "game/vehicle/camera/ClearSight.h"
#include "game/vehicle/effects/DisplayQuality.h"

namespace tarnhill {
namespace {

std::shared_ptr<CarTypeData> ReadCameraSettings(std::string_view typeName) {
    const AssetField entry = Assets::ReadJson("cameras.json")[typeName];
    entry.AllowOnly({"distance", "height", "lookAtHeight", "garagePosition", "garageFieldOfView"});
    auto settings = std::make_shared<CarTypeData>();
    settings->_distance = entry["distance"].Float();
    settings->_height = entry["height"].Float();
    // A difference of heights, negative when the camera looks down: looking at 1 from a height of
    // 2.5 gives -1.5.
    settings->_pitchAngle = entry["lookAtHeight"].Float() - settings->_height;
    // The value already in `settings` is passed as the fallback, so an entry without garage fields
    // keeps the defaults of `CarTypeData`.
    settings->_camTargetPositon = entry.Vector3("garagePosition", settings->_camTargetPositon);
    settings->_garageFOV = entry.Float("garageFieldOfView", settings->_garageFOV);
    return settings;
}

void AddView(SceneObject& object) {
    object.tag = Camera::kMainTag;
    auto& camera = object.Add<Camera>();
    camera.layerCullDistances[Layers::kDetails] = 90;
    camera.layerCullDistances[Layers::kPedestrians] = 120;
    camera.layerCullDistances[Layers::kTraffic] = 240;
    object.Add<SetPerLayerCullingMultiplier>();
    auto& resolution = object.Add<ScreenResManager>();
    resolution.defaultResPercent = 1;
    resolution.maxpixelWidth = 1600;
    object.Add<AudioListener>();
}

void AddSightHelpers(SceneObject& object) {
    auto& sight = object.Add<ClearSight>();
    sight.DistanceToPlayer = 8;
    sight.sightArea = 0.8f;
    sight.TransparentMaterial = Material::Transparent(Color::Hex(0xDDE4EC));
    sight._layermask = Layers::kSceneryMask;

    SceneObject& sensor = object.AddChild("Duck sensor");
    sensor.layer = Layers::kCameraSensors;
    // Kinematic, so that the sensor stays with the camera as its child instead of falling or being
    // pushed by what it touches.
    AddKinematicBody(sensor);
    AddTriggerBox(sensor, Vec3{2});
    sensor.Add<CameraDuck>();
}

}  // namespace

CarCameras& AddChaseCamera(Scene& scene, Vec3 carPosition, float carHeading) {
    SceneObject& object = scene.Add("Main Camera");
    AddView(object);
    auto& chase = object.Add<CarCameras>();
    AddSightHelpers(object);

    // From further out, so that the level opens with a glide towards the car and never inside a bus.
    chase.currentYawRotationAngle = carHeading + chase.yawAngle - 20;
    chase.currentDistance = 12;
    chase.currentHeight = carPosition.y + 4;
    chase.currentPitchAngle = -2;
    // `currentHeight` already includes the car's own height, so `Flat` takes that out of the
    // position to avoid counting it twice. For a car at (5, 1, 10) and a yaw that looks along z,
    // the camera stands at (5, 5, -2).
    object.SetPosition(Flat(carPosition) - HeadingDirection(chase.currentYawRotationAngle) * chase.currentDistance +
                       kUp * chase.currentHeight);
    object.LookAt(carPosition + kUp);
    return chase;
}

void RegisterCameraSettings() {
    for (const auto& type : NamesOf(VehicleTypes{})) {
        // The lambda keeps its own copy of the name, since the loop variable is gone when the
        // settings are read. A new vehicle type also needs an entry in cameras.json, as distance
        // and heights have no fallback.
        Resources::Register<CarTypeData>("CarTypeData/" + std::string(type.name),
                                         [name = type.name] { return ReadCameraSettings(name); });
    }
}

}  // namespace tarnhill
