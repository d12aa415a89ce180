#pragma once

#include <array>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/render/Renderer.h"

namespace tarnhill {

/// The parts of a built car, for the template that gives it behaviour. The car's frame has its origin on the road
/// under the middle of the body, with z forward. Every pointer is set unless it says otherwise.
struct CarModel {
    /// The material slots of `body`. Doors and cabin share these very materials, so set
    /// `body->materials[slot]->color`; `OwnMaterial` would leave them behind.
    enum Slot { kPaintSlot, kTrimSlot, kGlassSlot, kChromeSlot, kAccentSlot, kSlotCount };
    enum Wheel { kFrontRight, kFrontLeft, kBackRight, kBackLeft };

    Bounds bounds;  ///< Of the body, from its underside to its roof, without mirrors and roof fittings.
    /// Two boxes that follow the body closely, for colliders: up to the window line, and above it.
    Bounds lowerBox;
    Bounds upperBox;

    MeshRenderer* body = nullptr;
    /// The leaves of the front doors. Each one's object is at the hinge: turning it about y by `kDoorOpenAngle`
    /// opens the left door, and by the negative of that the right one.
    MeshRenderer* leftDoor = nullptr;
    MeshRenderer* rightDoor = nullptr;
    static constexpr float kDoorOpenAngle = 60;
    Vec3 doorStep;  ///< On the road, against the body, at the middle of the right front door.
    MeshRenderer* frontLogo = nullptr;
    MeshRenderer* rearLogo = nullptr;
    MeshRenderer* flag = nullptr;  ///< Null for most cars.
    /// Further objects of the outside, to hide along with the body.
    std::vector<SceneObject*> exterior;

    /// Children of the root, unrotated, at the hubs of the car standing at rest. They roll about their x axis.
    std::array<SceneObject*, 4> wheels{};
    std::vector<SceneObject*> extraWheels;  ///< A third axle's, right then left.
    float wheelRadius = 0;
    float wheelWidth = 0;

    /// A lamp is lit while its object is active; all start inactive. The beams are children of the root and light the
    /// road. The indicators flash by themselves, and share one parent that holds nothing else.
    std::vector<SceneObject*> mainBeams;
    SceneObject* dippedBeam = nullptr;
    std::vector<SceneObject*> brakeLamps;
    std::vector<SceneObject*> reverseLamps;
    std::vector<SceneObject*> leftIndicators;
    std::vector<SceneObject*> rightIndicators;
    MeshRenderer* brakeGlass = nullptr;  ///< The unlit tail lamps.
    MaterialPtr litBrakeGlass;

    /// What the dashboard and bonnet views show in place of the body; it starts inactive.
    SceneObject* interior = nullptr;
    /// These three turn about their local z axis, and their local rotation at rest is none. A negative angle is
    /// clockwise to the driver; the dials end at -220.
    SceneObject* steeringWheel = nullptr;
    SceneObject* speedNeedle = nullptr;
    SceneObject* revNeedle = nullptr;
    SceneObject* driverSeat = nullptr;  ///< At the hip of the driver, who sits on the left.
    SceneObject* driver = nullptr;      ///< A plain seated figure under `driverSeat`.
    SceneObject* dashboardMount = nullptr;
    SceneObject* bonnetMount = nullptr;
    std::array<SceneObject*, 2> exhausts{};  ///< Their forward axis points out of the pipe.
};

/// Builds the looks of the car that `description`, a model.json document, describes as children of `root`.
/// Throws `AssetError` for a malformed description, before anything has been built.
CarModel BuildCarModel(SceneObject& root, const AssetField& description);

}  // namespace tarnhill
