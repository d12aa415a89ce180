/*
 * Carries bodies on their wheels, and drives, brakes and steers them. `Step` gathers the bodies
 * that have wheels; `StepBody` casts a ray down from each wheel, sets up a `Contact` of three
 * `Row`s where there is ground, and solves all of a body's contacts together in repeated passes. A
 * row writes to the body's velocity at once, so the next one sees its effect. The spin of a
 * grounded wheel changes after the passes, because each pass starts from the spin the step began
 * with.
 */
#include "engine/physics/detail/WheelSolver.h"

#include "engine/physics/detail/BodyProxy.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace tarnhill {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr int kPasses = 8;
// Ground whose normal leans more than 60 degrees from the wheel's up doesn't count.
constexpr float kSteepestGroundCosine = 0.5f;
/// A wheel pressed beyond its travel, as by a kerb, lifts the body no faster than this, so nothing is launched.
constexpr float kBumpStopSpeed = 0.4f;

// That of a solid disc. Other steps divide by it, so a wheel's mass and radius must be above 0.
float Inertia(const WheelCollider& wheel) { return 0.5f * wheel.mass * wheel.radius * wheel.radius; }

/// One direction in which a contact can push the body, and the impulse given along it so far.
class Row {
public:
    // The responses are changes in velocity per unit of impulse, and `inverseMass` is the change
    // in speed along the direction that they add up to. Its floor keeps the divisions in `Solve`
    // finite. The lever's response needs the lever, so the order in which the members are declared
    // matters.
    Row(const BodyProxy& proxy, Vec3 point, Vec3 worldDirection, Vec3 groundVelocity)
        : body(&proxy.Body()),
          direction(worldDirection),
          lever(Cross(point - proxy.WorldCenterOfMass(), direction)),
          linearResponse(proxy.LinearResponse(direction)),
          angularResponse(proxy.AngularResponse(lever)),
          groundSpeed(Dot(groundVelocity, direction)),
          inverseMass(std::max(Dot(direction, linearResponse) + Dot(lever, angularResponse), 1e-9f)) {}

    float Impulse() const { return impulse; }
    float InverseMass() const { return inverseMass; }
    /// Of the contact over the ground.
    float Speed() const { return Dot(body->velocity, direction) + Dot(body->angularVelocity, lever) - groundSpeed; }
    // Keeps the effects of the other rows, so that `Solve` can work out a new total instead of a
    // correction. Speed 1, impulse 10 and inverse mass 0.2 give -1.
    float SpeedWithoutImpulse() const { return Speed() - impulse * inverseMass; }
    // Applies just the change: going from 30 to 20 pushes with -10.
    void SetImpulse(float total) {
        body->velocity += linearResponse * (total - impulse);
        body->angularVelocity += angularResponse * (total - impulse);
        impulse = total;
    }

private:
    Rigidbody* body;
    Vec3 direction, lever, linearResponse, angularResponse;
    float groundSpeed, inverseMass;
    float impulse = 0;
};

/// Wheels roll on what is static or kinematic; loose things are left to the body's colliders.
std::optional<RaycastHit> FindGround(PhysicsWorld& world, const WheelCollider& wheel, const BodyProxy& body) {
    const SceneObject& mount = wheel.Owner();
    const Vec3 up = mount.Up();
    auto hit = world.Raycast({mount.Position(), -up}, wheel.suspensionDistance + wheel.radius,
                             ColliderGrid::Kinds::Solids, [&](const ColliderProxy& other) {
                                 return other.body != &body && (!other.body || other.body->Body().isKinematic) &&
                                        world.LayersMeet(mount.layer, other.layer);
                             });
    // Judged after the search, so a steep face that is nearest hides any flatter ground behind it.
    if (hit && Dot(hit->normal, up) < kSteepestGroundCosine) hit.reset();
    return hit;
}

}  // namespace

struct WheelSolver::Contact {
    WheelCollider* wheel;
    Row normal, forward, sideways;
    float travelLeft;  ///< Until the bump stop; negative beyond it.
    float springImpulse = 0;
    float forwardGrip = 0, sidewaysGrip = 0;

    static Contact At(WheelCollider& wheel, const BodyProxy& body, const RaycastHit& ground) {
        const BodyProxy* groundBody = ColliderProxy::Of(*ground.collider)->body;
        const Vec3 groundVelocity = groundBody ? groundBody->Body().velocity : Vec3{};
        const Vec3 axle = wheel.Owner().TransformDirection(HeadingDirection(wheel.steerAngle + 90));
        const Vec3 ahead = Normalized(Cross(axle, ground.normal));
        const auto row = [&](Vec3 direction) { return Row(body, ground.point, direction, groundVelocity); };
        Contact contact{&wheel, row(ground.normal), row(ahead), row(Cross(ground.normal, ahead)),
                        ground.distance - wheel.radius};
        contact.Measure(body.Body().useGravity ? Dot(Physics::kGravity * kStep, ground.normal) : 0);
        return contact;
    }

    /// `gravitySpeed` is what this step's gravity has added along the normal; the damper must not hold that up.
    void Measure(float gravitySpeed) {
        // The spring's compression ends at full travel; past that the bump stop in `Solve` takes
        // over.
        const float compression = wheel->suspensionDistance - std::max(travelLeft, 0.f);
        const float extensionSpeed = normal.Speed() - gravitySpeed;
        // Not below 0, since the ground can push but not pull.
        springImpulse = std::max(0.f, wheel->spring * compression - wheel->damper * extensionSpeed) * kStep;
        forwardGrip = wheel->forwardFriction.Coefficient(ForwardSlip());
        sidewaysGrip = wheel->sidewaysFriction.Coefficient(sideways.Speed());
    }

    float ForwardSlip() const { return wheel->spin * wheel->radius - forward.Speed(); }

    void Solve() {
        // The lowest speed along the normal that doesn't overrun the travel in this step. At 50
        // Hz, 0.1 of travel left allows -5, while 0.05 beyond the stop asks for 2.5 and gets 0.4.
        const float lowestSpeed = std::min(-travelLeft / kStep, kBumpStopSpeed);
        normal.SetImpulse(std::max(springImpulse, (lowestSpeed - normal.SpeedWithoutImpulse()) / normal.InverseMass()));

        // The grip was fixed by `Measure`, but the load is the one just solved, so the normal row
        // has to come first.
        const float sidewaysCap = sidewaysGrip * normal.Impulse();
        sideways.SetImpulse(Clamp(-sideways.SpeedWithoutImpulse() / sideways.InverseMass(), -sidewaysCap, sidewaysCap));

        // The impulse after which tread and ground move alike, with the brake holding as much as it can.
        const float radius = wheel->radius, inertia = Inertia(*wheel), speed = forward.SpeedWithoutImpulse();
        const float momentum = inertia * wheel->spin + wheel->motorTorque * kStep;
        const float brakeCap = wheel->brakeTorque * kStep;
        // Before clamping, this is the brake impulse that leaves both the wheel and the contact at
        // rest.
        const float braking = Clamp(momentum + speed * radius / forward.InverseMass(), -brakeCap, brakeCap);
        // Finds the impulse that makes ground speed and tread speed equal. With inertia 1, radius
        // 0.5, momentum 10, no braking, speed 4 and inverse mass 0.25 it is 2, and both speeds
        // come to 4.5.
        const float rolling =
            ((momentum - braking) * radius / inertia - speed) / (forward.InverseMass() + radius * radius / inertia);
        const float forwardCap = forwardGrip * normal.Impulse();
        forward.SetImpulse(Clamp(rolling, -forwardCap, forwardCap));
    }
};

// Defined here, where `Contact` is complete, as the vector of contacts requires.
WheelSolver::WheelSolver() = default;
WheelSolver::~WheelSolver() = default;

void WheelSolver::Add(WheelCollider& wheel) { wheels.push_back({&wheel, {}}); }

void WheelSolver::Remove(WheelCollider& wheel) {
    std::erase_if(wheels, [&](const Mounted& mounted) { return mounted.wheel == &wheel; });
}

void WheelSolver::Step(PhysicsWorld& world) {
    bodies.clear();
    for (Mounted& mounted : wheels) {
        // Looked up again in each step until there is one.
        if (!mounted.body) mounted.body = mounted.wheel->Owner().GetInParent<Rigidbody>();
        mounted.wheel->hit.reset();
        BodyProxy* body = mounted.body ? BodyProxy::Of(*mounted.body) : nullptr;
        if (body && std::ranges::find(bodies, body) == bodies.end()) bodies.push_back(body);
    }
    for (BodyProxy* body : bodies) StepBody(world, *body);
}

void WheelSolver::StepBody(PhysicsWorld& world, BodyProxy& body) {
    const bool isFrozen = body.Body().isKinematic;
    contacts.clear();
    for (const auto& [wheel, owner] : wheels) {
        if (owner.Get() != &body.Body()) continue;
        const auto ground = FindGround(world, *wheel, body);
        if (ground) wheel->hit = WheelHit{ground->point, ground->normal, ground->collider};
        if (isFrozen) {
            wheel->spin = 0;
        } else if (ground) {
            // Measured before any impulse is given, so all the wheels start from the same motion.
            contacts.push_back(Contact::At(*wheel, body, *ground));
        } else {
            TurnWheel(*wheel, 0);
        }
    }
    if (isFrozen) return;

    body.Wake();
    // Every spring pushes before the first pass, or the first wheel solved would meet a body that
    // the others don't carry yet.
    for (Contact& contact : contacts) contact.normal.SetImpulse(contact.springImpulse);
    for (int pass = 0; pass < kPasses; ++pass) {
        for (Contact& contact : contacts) contact.Solve();
    }
    for (const Contact& contact : contacts) {
        // Comes before the slip is read, which depends on the new spin.
        TurnWheel(*contact.wheel, contact.forward.Impulse());
        WheelHit& hit = *contact.wheel->hit;
        hit.load = contact.normal.Impulse() / kStep;
        hit.forwardSlip = contact.ForwardSlip();
        hit.sidewaysSlip = contact.sideways.Speed();
    }
}

void WheelSolver::TurnWheel(WheelCollider& wheel, float groundImpulse) {
    const float momentum = Inertia(wheel) * wheel.spin + wheel.motorTorque * kStep - groundImpulse * wheel.radius;
    // The brake takes momentum towards 0 but not past it, so it can't reverse a wheel: 3 with a
    // brake impulse of 5 gives 0.
    wheel.spin = MoveTowards(momentum, 0, wheel.brakeTorque * kStep) / Inertia(wheel);
}

}  // namespace tarnhill
