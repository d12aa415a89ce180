/*
 * Moves a traffic car along lanes without simulating its wheels: a speed and a distance along the
 * lane give its pose, and the body is moved there. Every eighth physics step a thought sets a
 * wanted speed and the room left to drive; the steps between follow both, while the room shrinks
 * by what was driven. Cars share junctions through the claim count of each link: a claim is taken
 * before the line and released behind the junction, and while it stands, conflicting links stay
 * shut to cars that ask to enter.
 */
#include "engine/traffic/SimpleTrafficCar.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace tarnhill {
namespace {

constexpr int kStepsPerThought = 8;
constexpr float kAcceleration = 2.6f;
constexpr float kGentleBraking = 3;
constexpr float kHardBraking = 12;
constexpr float kSidewaysAcceleration = 2.8f;
constexpr float kQueueGap = 2.2f;
constexpr float kGapBehindPriority = 9;  ///< Leaves the player room to back into a bay.
constexpr float kLineGap = 0.8f;
constexpr float kProbeSpacing = 1.2f;
constexpr float kStopSeconds = 0.9f;
constexpr float kCrawl = 0.3f;

// The speed from which gentle braking stops the car just as the room ends: 6 m allow 6 m/s. Room
// is negative when a thing is nearer than the gap kept to it, and then gives 0.
float SpeedToStopWithin(float distance) { return std::sqrt(2 * kGentleBraking * std::max(distance, 0.f)); }

}  // namespace

/// A thing near the way ahead. The probes of one thought test it many times, so what stays the same is found once.
struct SimpleTrafficCar::Obstacle {
    explicit Obstacle(const Collider& thing)
        : collider(&thing),
          box(dynamic_cast<const BoxCollider*>(&thing)),
          mover(thing.AttachedBody()),
          scale(thing.Owner().WorldScale()),
          bounds(box ? Bounds{} : thing.WorldBounds()) {
        if (!box) return;
        const Mat4& toWorld = thing.Owner().LocalToWorld();
        middle = TransformPoint(toWorld, box->center);
        // The half edges added up are never less than the distance to a corner, even on skewed
        // axes: halves of 1, 2 and 0.75 give 3.75, where the corner of a plain box is 2.36 away.
        // So the early exit in Covers drops no point that is inside.
        for (int axis = 0; axis < 3; ++axis) {
            const float stretch = Length(Vec3(toWorld[axis]));
            reach += stretch * std::abs(box->size[axis]) / 2;
            reachPerMargin += stretch / std::abs(scale[axis]);
        }
    }

    bool Covers(Vec3 point, float margin) const {
        constexpr float kRounding = 0.05f;  ///< Far more than rounding moves a point.
        if (box) {
            // However the box is turned, scaled or skewed, a point this far from its middle is outside; the exact
            // test takes much longer.
            if (Distance(point, middle) > reach + margin * reachPerMargin + kRounding) return false;
            // Multiplying by the scale brings the object's own units to metres, so the margin is
            // as wide on a stretched box as on a plain one.
            const Vec3 local = (collider->Owner().InverseTransformPoint(point) - box->center) * scale;
            const Vec3 half = box->size * scale / 2.f + margin;
            return std::abs(local.x) < half.x && std::abs(local.y) < half.y && std::abs(local.z) < half.z;
        }
        return Bounds::FromCenter(point, Vec3{2 * margin}).Overlaps(bounds);
    }

    const Collider* collider;
    const BoxCollider* box;  ///< Null for another shape.
    const Rigidbody* mover;
    Vec3 scale;     ///< Of its object in the world.
    Bounds bounds;  ///< In the world, when it isn't a box.
    // Of a box: its middle in the world, and how far from it the box and the margin reach at most.
    Vec3 middle;
    float reach = 0;
    float reachPerMargin = 0;
};

void SimpleTrafficCar::OnCreate() { body = Sibling<Rigidbody>(); }

void SimpleTrafficCar::PlaceOn(TrafficLane& lane, float distance) {
    LeaveNetwork();
    ahead = {&lane};
    along = distance;
    // With no speed and no room the car stands until its first thought. The random countdown to it
    // spreads the thoughts of cars placed together over several steps.
    speed = wantedSpeed = room = stoodAtLine = 0;
    lastProgressTime = Time::Now();
    stepsUntilThought = Random().Range(0, kStepsPerThought);
    PlanAhead();
    Owner().SetPose(CurrentPose());
}

void SimpleTrafficCar::LeaveNetwork() {
    Claim(nullptr);
    ahead.clear();
    behind = nullptr;
}

// The held link is released before the new one is counted, so claiming the same link again leaves
// its count as it was. Null only releases.
void SimpleTrafficCar::Claim(TrafficLane* link) {
    if (claimed) --claimed->claims;
    claimed = link;
    if (claimed) ++claimed->claims;
}

// Moving --------------------------------------------------------------------------------------------------------

void SimpleTrafficCar::OnPhysicsStep() {
    if (ahead.empty()) return;
    if (--stepsUntilThought < 0) Think();
    const float target = std::min(wantedSpeed, SpeedToStopWithin(room));
    speed = MoveTowards(speed, target, (target > speed ? kAcceleration : kHardBraking) * Time::Delta());
    if (speed == 0) return;
    if (speed > kCrawl) lastProgressTime = Time::Now();
    Advance(speed * Time::Delta());
    const Pose pose = CurrentPose();
    body->MovePosition(pose.position);
    body->MoveRotation(pose.rotation);
}

void SimpleTrafficCar::PlanAhead() {
    // A lane is on the itinerary when its end lies within 1 m of it; if no choice is, one is
    // picked at random. Lanes already queued aren't chosen again, so a changed itinerary shows
    // only in those added later.
    const auto isOnItinerary = [this](const TrafficLane* lane) {
        const Vec3 end = lane->path.Points().back();
        return !itinerary.IsEmpty() && Distance(itinerary.PointAt(itinerary.Project(end)), end) < 1;
    };
    while (ahead.size() < 3 && !ahead.back()->next.empty()) {
        const std::vector<TrafficLane*>& choices = ahead.back()->next;
        const auto planned = std::ranges::find_if(choices, isOnItinerary);
        ahead.push_back(planned != choices.end() ? *planned : Random().Pick(choices));
    }
}

void SimpleTrafficCar::Advance(float metres) {
    along += metres;
    room -= metres;
    if (ahead.size() > 1 && along > ahead.front()->path.Length()) {
        behind = ahead.front();
        along -= behind->path.Length();
        ahead.pop_front();
        stoodAtLine = 0;
        PlanAhead();
    }
    // The distance is that of the car's middle, so the link is freed when the tail has left it:
    // for a car 4 m long, 2 m into the next lane.
    if (claimed && claimed == behind && along > size.z / 2) Claim(nullptr);
}

// Counts from the car's middle and runs on over the planned lanes: at 95 m of a 100 m lane, 20 m
// ahead is 15 m into the next. A negative distance may reach back into the lane just left.
Vec3 SimpleTrafficCar::PointAhead(float distance) const {
    distance += along;
    if (distance < 0 && behind) return behind->path.PointAt(behind->path.Length() + distance);
    std::size_t index = 0;
    for (; index + 1 < ahead.size() && distance > ahead[index]->path.Length(); ++index)
        distance -= ahead[index]->path.Length();
    return ahead[index]->path.PointAt(distance);
}

Pose SimpleTrafficCar::CurrentPose() const {
    const Vec3 rearAxle = PointAhead(-0.3f * size.z), frontAxle = PointAhead(0.3f * size.z);
    return {(rearAxle + frontAxle) / 2.f, LookRotation(frontAxle - rearAxle)};
}

// Deciding ------------------------------------------------------------------------------------------------------

void SimpleTrafficCar::Think() {
    stepsUntilThought = kStepsPerThought - 1;
    // The distance to stop gently, 0.4 seconds of driving and both gaps: 31.9 m at 10 m/s, and
    // still 11.2 m at rest, enough to notice a priority vehicle that needs its long gap.
    const float sight = speed * speed / (2 * kGentleBraking) + speed * 0.4f + kQueueGap + kGapBehindPriority;
    wantedSpeed = std::min(ahead.front()->speed * temper, SpeedForBends(sight));
    room = RoomBeforeObstacle(sight);
    // This needs the obstacle's room first. A line more than 1 m beyond that room is out of sight,
    // so a car queueing further back takes no claim and doesn't hold up the crossing lanes.
    room = std::min(room, RoomBeforeJunction(std::min(sight, room + 1)));
}

float SimpleTrafficCar::SpeedForBends(float sight) const {
    constexpr float kChord = 5;
    float safe = kInfinity;
    Vec3 from = PointAhead(0), direction = from - PointAhead(-kChord);
    for (float distance = 0; distance < sight; distance += kChord) {
        const Vec3 to = PointAhead(distance + kChord);
        // Chord over turn in radians is the radius: 0.5 in 5 m gives 10 m, good for 5.3 m/s there
        // and 9.4 from 10 m before. The floor of 0.01 keeps a straight lane from dividing by zero.
        const float radius = kChord / std::max(Angle(direction, to - from) * kDegToRad, 0.01f);
        safe = std::min(safe, std::sqrt(kSidewaysAcceleration * radius + 2 * kGentleBraking * distance));
        direction = to - std::exchange(from, to);
    }
    return safe;
}

float SimpleTrafficCar::RoomBeforeObstacle(float sight) const {
    const float nose = size.z / 2;
    const Vec3 start = PointAhead(nose), end = PointAhead(nose + sight);
    const Pose middle{(start + end) / 2.f + kUp, LookRotation(end - start)};
    // The box is straight but the lane may not be, so it widens by twice the distance that the
    // lane's middle bows away from the straight line.
    const float width = 10 + 2 * Distance(PointAhead(nose + sight / 2), (start + end) / 2.f);
    std::vector<Obstacle> things;
    for (const Collider* thing :
         Physics::OverlapBox(middle, {width, 1.4f, sight + 2}, obstacleLayers | priorityLayers)) {
        if (thing->AttachedBody() != body) things.emplace_back(*thing);
    }

    Vec3 previous = PointAhead(nose - kProbeSpacing);
    for (float distance = 0; !things.empty() && distance < sight; distance += kProbeSpacing) {
        const Vec3 point = PointAhead(nose + distance);
        const Vec3 direction = Normalized(point - std::exchange(previous, point));
        for (const Obstacle& thing : things) {
            if (!IsInTheWay(thing, point + kUp * 0.6f, direction)) continue;
            // Whichever way it faces: one that backs into a bay turns across the lane, and needs the room most then.
            const bool givesRoom = (MaskOf(thing.collider->Owner().layer) & priorityLayers) && !IsInJunction();
            // The first probe that hits is the nearest, so the search ends here. A hit at 12 m
            // leaves 9.8 m of room, or 3 m behind a priority vehicle.
            return distance - (givesRoom ? kGapBehindPriority : kQueueGap);
        }
    }
    return sight;
}

bool SimpleTrafficCar::IsInTheWay(const Obstacle& thing, Vec3 point, Vec3 direction) const {
    constexpr float kForesightSeconds = 1.2f;
    constexpr float kNextLane = 2.5f;
    const float margin = size.x / 2 + 0.1f;
    if (thing.Covers(point, margin)) return true;

    const Rigidbody* mover = thing.mover;
    // Other traffic cars, and things that hardly move, count only where they are now; the
    // forecasts below are for the rest.
    if (!mover || mover->Speed() < kCrawl || mover->Owner().layer == Owner().layer) return false;
    const float alike = Dot(Normalized(mover->velocity), direction);
    if (alike > 0.7f) {
        return (MaskOf(thing.collider->Owner().layer) & priorityLayers) && thing.Covers(point, margin + kNextLane);
    }
    // Moving the point back by the velocity is the same as moving the thing forward: one crossing
    // at 10 m/s is tested 12 m further on. Nearly head-on traffic is left out, as it would seem to
    // block the lane while passing beside it.
    return alike > -0.8f && thing.Covers(point - mover->velocity * kForesightSeconds, margin);
}

float SimpleTrafficCar::RoomBeforeJunction(float sight) {
    const TrafficLane& lane = *ahead.front();
    const float toLine = lane.path.Length() - along - size.z / 2 - kLineGap;
    if (lane.IsInJunction() || (toLine > sight && claimed != (ahead.size() > 1 ? ahead[1] : nullptr))) return kInfinity;
    if (ahead.size() < 2) return toLine;

    const bool isGreen = !lane.isGreen || lane.isGreen();
    // Whether twice the gentle braking still stops the car near the line: at 10 m/s that takes
    // more than 7.9 m. Closer than this, a car that holds its claim drives on even if the light
    // has changed.
    const bool canStop = toLine > speed * speed / (4 * kGentleBraking) - kLineGap / 2;
    if (claimed == ahead[1] && !canStop) return kInfinity;
    if (!isGreen) lastProgressTime = Time::Now();
    // This runs once a thought, so it adds the time of all eight steps. The sum starts again from
    // zero on the next lane.
    if (speed < kCrawl && toLine < 1) stoodAtLine += kStepsPerThought * Time::kPhysicsStep;

    // Asked anew at each thought, so a claim is given up if the way closes while the car can still
    // stop. MayEnter comes last because it searches the world, which the cheaper tests often
    // spare.
    const bool goes =
        isGreen && toLine <= sight && (!lane.mustStop || stoodAtLine > kStopSeconds) && MayEnter(*ahead[1]);
    Claim(goes ? ahead[1] : nullptr);
    return goes ? kInfinity : toLine;
}

bool SimpleTrafficCar::MayEnter(const TrafficLane& link) const {
    if (std::ranges::any_of(link.conflicts, [](const TrafficLane* other) { return other->claims > 0; })) return false;

    // Room for the car and a gap at either end, so that it doesn't have to stop inside the
    // junction: a car of 4.4 m needs 8.8 m beyond it. Things there that move at 3 m/s or more are
    // expected to clear it.
    const float needed = size.z + 2 * kQueueGap;
    Pose exit = link.next.front()->path.PoseAt(needed / 2);
    exit.position.y += 1;
    for (const Collider* thing : Physics::OverlapBox(exit, {size.x, 1.4f, needed}, obstacleLayers | priorityLayers)) {
        if (!thing->AttachedBody() || thing->AttachedBody()->Speed() < 3) return false;
    }
    return !HasPriorityTraffic(link);
}

bool SimpleTrafficCar::HasPriorityTraffic(const TrafficLane& link) const {
    constexpr float kWarningSeconds = 4.5f;
    constexpr Vec3 kSurroundings{130, 6, 130};
    constexpr float kWaitingReach = 7;
    const bool turnsLeft = Dot(link.path.DirectionAt(link.path.Length()), Owner().Right()) < -0.7f;
    for (const Collider* thing : Physics::OverlapBox({link.junction.Center(), {}}, kSurroundings, priorityLayers)) {
        const Rigidbody* other = thing->AttachedBody();
        if (!other || Dot(other->Owner().Forward(), Owner().Forward()) > 0.9f) continue;  // Only going the same way.
        const Vec3 nose =
            other->Position() + other->Owner().Forward() * (Length(thing->WorldBounds().Extents()) * 0.6f);
        if (link.junction.Contains(other->Position())) return true;
        // One that faces the car from the far line is about to move off, and goes before a turn across its path.
        const bool isOncoming = Dot(other->Owner().Forward(), Owner().Forward()) < -0.9f;
        if (turnsLeft && isOncoming && link.junction.Contains(nose + other->Owner().Forward() * kWaitingReach))
            return true;
        // Carries the nose straight on in half-second steps: at 15 m/s the points lie 7.5 m apart
        // and reach 67.5 m. A vehicle at rest is tested at its nose alone.
        for (float seconds = 0; seconds <= kWarningSeconds; seconds += 0.5f) {
            if (link.junction.Contains(nose + Flat(other->velocity) * seconds)) return true;
        }
    }
    return false;
}

}  // namespace tarnhill
