#pragma once

#include <vector>

#include "engine/core/Component.h"

/// The arrows and marks that show the player the way.
namespace tarnhill {

class Text;

/// The arrow in front of the camera that points at the spot to drive to.
class Compass : public Component {
public:
    float arrowY = 0.47f;  ///< Height above the parent's forward axis.
    Ref<Text> distance;    ///< While set, `_distance` is kept up to date.
    float _distance = 0;   ///< Metres from the car to the spot.

private:
    void OnStart() override;
    void OnFrame() override;
};

/// Arrows on the car that point at a target for five seconds.
class DisplayPointer : public Component {
public:
    Ref<SceneObject> pointingArrows;

    void EnablePointer(SceneObject& target);

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<SceneObject> _object;
    bool lookat = false;
};

/// Points the object "CheckpointArrow" along a chain: this object's descendants, named "1", "2", ... in order.
class Checkpointer : public Component {
public:
    Ref<SceneObject> arrow;
    Vec3 cpPosition;  ///< Of the next checkpoint.
    int lookAtIndex = 0;

    void SetLast(int last);

private:
    void OnStart() override;
    void PointAt();

    std::vector<Ref<SceneObject>> cp;  ///< This object, then the chain.
};

/// A trigger volume of a `Checkpointer`'s chain.
class CheckpointCollision : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// Its object is the tick that confirms a checkpoint.
class TickmarkScript : public Component {
public:
    /// Shows the object for two seconds.
    void showTickMark();

private:
    Timer hiding;
};

}  // namespace tarnhill
