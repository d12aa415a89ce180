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

    HingeJoint();
    ~HingeJoint() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<HingeProxy> proxy;  ///< Present while enabled.
};

}  // namespace tarnhill
