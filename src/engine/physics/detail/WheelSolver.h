#pragma once

#include <vector>

#include "engine/physics/WheelCollider.h"

namespace tarnhill {

class BodyProxy;
class Rigidbody;

/// Runs the suspension and tyres of every wheel, as impulses on the bodies. Tyre friction as an explicit force
/// jitters and creeps at 50 Hz, so the impulses that stop all sliding are solved for, and then capped by the grip.
class WheelSolver {
public:
    WheelSolver();
    ~WheelSolver();

    void Add(WheelCollider& wheel);
    void Remove(WheelCollider& wheel);
    /// Gravity and drag have been applied already.
    void Step(PhysicsWorld& world);

private:
    struct Mounted {
        WheelCollider* wheel;
        Ref<Rigidbody> body;
    };
    struct Contact;

    void StepBody(PhysicsWorld& world, BodyProxy& body);
    static void TurnWheel(WheelCollider& wheel, float groundImpulse);

    std::vector<Mounted> wheels;
    std::vector<BodyProxy*> bodies;  ///< Scratch space, like `contacts`.
    std::vector<Contact> contacts;
};

}  // namespace tarnhill
