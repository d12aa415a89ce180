/*
 * Creates a `HingeProxy` when the joint is enabled and destroys it when the joint is disabled.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/physics/detail/HingeProxy.h"

namespace tarnhill {

HingeJoint::HingeJoint() = default;
HingeJoint::~HingeJoint() = default;

void HingeJoint::OnEnable() { proxy = std::make_unique<HingeProxy>(*this); }

void HingeJoint::OnDisable() { proxy.reset(); }

}  // namespace tarnhill
