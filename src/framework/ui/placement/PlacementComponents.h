#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

/// Components that place, move and remove their objects.

namespace tarnhill::Vantrel {

/// Moves its object, when it starts, to an edge of the main camera's view.
class AlignScreenBounds : public Component {
public:
    enum class BorderType { Top, Bottom, Left, Right };

    BorderType Border = BorderType::Top;
    float Offset = 0;

private:
    void OnStart() override;
};

/// Follows the main camera in x and y. The offset's z is added once to the object's own depth.
class CenterInCamera : public Component {
public:
    Vec3 Offset;

private:
    void OnStart() override;
    void OnFrame() override;
};

class FixedMovement : public Component {
public:
    Vec3 Speed = kForward;  ///< Metres a second along the object's own axes.
    bool OnlyWhenLevelRunning = true;

private:
    void OnFrame() override;
};

class FixedRotation : public Component {
public:
    enum class SpaceType { World, Self };

    SpaceType Space = SpaceType::World;
    float XAngle = 0, YAngle = 0, ZAngle = 0;  ///< Degrees a second.
    bool OnlyWhenLevelRunning = false;

private:
    void OnFrame() override;
};

class LookAtTransform : public Component {
public:
    Ref<SceneObject> LookAtTansform;

private:
    void OnLateFrame() override;
};

/// Keeps the offset from `Target` that its object starts with. A frozen coordinate stays as it is.
class MoveWithTransform : public Component {
public:
    Ref<SceneObject> Target;
    float Smoothing = 5;  ///< The share of the gap closed in a second.
    bool FreezeX = false, FreezeY = false, FreezeZ = false;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    Vec3 offset;
};

/// Destroys what touches it.
class ObjectDestroyer : public Component {
public:
    enum class DestroyModeType { DestroyCollidingObject, DestroyCollidingParentObject };

    DestroyModeType DestroyMode = DestroyModeType::DestroyCollidingObject;
    std::string DestroyTag = "Obstacle";  ///< Empty means any object.

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void Touch(SceneObject& other) const;
};

/// Shows the first entry whose cut-off lies beyond the distance to `DistanceFrom`, and hides the others.
class LevelOfDetail : public Component {
public:
    struct Entry {
        Ref<SceneObject> Target;
        float CutOffDistance = 0;
    };

    std::vector<Entry> LevelOfDetailEntries;  ///< Nearest first.
    Ref<SceneObject> DistanceFrom;
    bool DisableOutOfBounds = false;
    float CheckInterval = 1;

private:
    void OnStart() override { StartRoutine(CheckRegularly()); }
    Routine CheckRegularly();
    void Check() const;
};

}  // namespace tarnhill::Vantrel
