#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace tarnhill {

class Rigidbody;
class HingeProxy;

/// Lets the body on its object only swing about an axis. The two ends are joined as they stand in the first step
/// after `connectedBody` changes, and don't collide with each other.
class HingeJoint final : public Component {
public:
    Vec3 anchor;                   ///< In the object's frame.
    Vec3 axis = kUp;               ///< In the object's frame.
    Ref<Rigidbody> connectedBody;  ///< With none the hinge is fixed to the world.
    /// When set, the connected end is wherever the connected body stands as they are joined. Otherwise it is
    /// `connectedAnchor`, and the physics pulls the two ends together.
    bool autoConfigureConnectedAnchor = true;
    Vec3 connectedAnchor;  ///< In the frame of the connected body's object.

    HingeJoint();
    ~HingeJoint() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<HingeProxy> proxy;  ///< Present while enabled.
};

}  // namespace tarnhill
