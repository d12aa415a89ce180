#pragma once

#include <memory>

#include "engine/physics/HingeJoint.h"

class btHingeConstraint;

namespace tarnhill {

class BodyProxy;
class PhysicsWorld;

/// The physics' record of an enabled hinge.
class HingeProxy {
public:
    explicit HingeProxy(HingeJoint& source);
    ~HingeProxy();

    /// Joins the two ends, unless the right ones are joined already.
    void Connect();
    /// Lets go if `body` is one of the ends.
    void Release(const BodyProxy& body);

private:
    void Disconnect();

    HingeJoint& joint;
    std::shared_ptr<PhysicsWorld> world;
    BodyProxy* own = nullptr;
    BodyProxy* other = nullptr;
    std::unique_ptr<btHingeConstraint> constraint;
};

}  // namespace tarnhill
