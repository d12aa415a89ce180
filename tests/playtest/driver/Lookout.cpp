#include "playtest/driver/Lookout.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/Layers.h"
#include "game/level/rules/TimedZones.h"

namespace tarnhill {
namespace {

constexpr float kQueueGap = 3;  ///< Left behind something that moves.
constexpr float kStaticGap = 0.2f;

LayerMask MoverLayers(bool withWalkers) {
    return MaskOf(Layers::kTraffic) | (withWalkers ? MaskOf(Layers::kPedestrians) : 0);
}

/// What lies on the way between two distances. Scenery must reach well into it, since a tight course is passed close
/// by.
const Collider* FindBetween(const Lookout& look, float from, float to) {
    Pose middle = look.helm.PoseAt((from + to) / 2);
    middle.position.y += 1;
    const float width = 2 * look.car.halfWidth;
    auto found = Physics::OverlapBox(middle, {width + 0.4f, 1.2f, to - from}, MoverLayers(look.mindsWalkers));
    if (found.empty() && look.mindsWalkers) {
        found = Physics::OverlapBox(middle, {width, 1.2f, to - from}, MaskOf(Layers::kRuleTriggers), Triggers::Include);
        std::erase_if(found, [](const Collider* volume) { return !volume->Sibling<NoZoneTrigger>(); });
    }
    if (found.empty()) found = Physics::OverlapBox(middle, {width * 0.6f, 1.2f, to - from}, Layers::kSceneryMask);
    return found.empty() ? nullptr : found.front();
}

/// Whether the vehicle is on a side road of the lights that the route passes at `along`, and so will stop for them.
bool IsHeldByLights(const RouteGuide& guide, float along, Vec3 position) {
    const auto next = std::ranges::upper_bound(guide.legs, along, {}, &RoadLeg::end);
    if (next == guide.legs.begin()) return false;
    const RoadLeg& leg = *std::prev(next);
    if (!leg.turn || leg.way->control != City::Control::Signals) return false;
    const City::Junction& junction = *leg.way->to;
    const Vec3 across = RightOf(City::DirectionOf(leg.way->arriving));
    const float edge = across.x == 0 ? junction.halfSize.y : junction.halfSize.x;
    return std::abs(Dot(position - junction.position, across)) > edge;
}

/// Holds every place that `guide.PoseAt` gives from `from` to `to`. It runs straight between the points of the
/// stretches, so those and the two ends are enough; the margin covers rounding.
Bounds PlacesBetween(const RouteGuide& guide, float from, float to) {
    constexpr float kRounding = 0.05f;
    Bounds places;
    const auto include = [&](float distance) { places.Include(guide.PoseAt(distance).position); };
    include(from);
    include(to);
    for (const RouteStretch& stretch : guide.stretches) {
        for (float distance : stretch.path.Distances()) {
            if (stretch.start + distance > from && stretch.start + distance < to) include(stretch.start + distance);
        }
    }
    return {places.min - kRounding, places.max + kRounding};
}

/// Seen from above.
float GapBetween(const Bounds& bounds, Vec3 point) {
    const float x = std::max({bounds.min.x - point.x, 0.f, point.x - bounds.max.x});
    const float z = std::max({bounds.min.z - point.z, 0.f, point.z - bounds.max.z});
    return std::sqrt(x * x + z * z);
}

/// The distance along the route at which the mover, going straight on, would be in the way when the car is there.
/// `places` holds the route from the car's nose to the end of the look.
std::optional<float> ConflictWith(const Lookout& look, const Bounds& places, const Collider& mover, Vec3 velocity) {
    constexpr float kForesight = 4.5f;
    constexpr float kLeastPace = 3;
    const bool isWalker = mover.Owner().layer == Layers::kPedestrians;
    const float clearance = look.car.halfWidth + (isWalker ? 1.2f : 1.4f);
    const float nose = look.helm.Progress() + look.car.halfLength;
    const float pace = std::max(std::abs(look.car.speed), kLeastPace);
    const Vec3 position = mover.WorldBounds().Center();
    std::optional<float> nearest;
    for (float seconds = 0; seconds < kForesight; seconds += 0.15f) {
        const Vec3 then = position + velocity * seconds;
        // Far from the whole look, it is far from the point of the route nearest to it, which takes longer to find.
        if (GapBetween(places, then) > clearance) continue;
        const float along = look.guide.Project(then, nose, nose + look.reach);
        const Pose onRoute = look.guide.PoseAt(along);
        if (Length(Flat(then - onRoute.position)) > clearance || std::abs(then.y - onRoute.position.y) > 3) continue;
        const bool goesAlike = Angle(velocity, look.car.forward) < 40;
        if (goesAlike || (!isWalker && (look.guide.LegAt(along) || IsHeldByLights(look.guide, along, position))))
            continue;
        const float arrival = (along - nose) / pace;
        const float departure = arrival + (2 * look.car.halfLength + 3) / pace;
        if (seconds > arrival - 2 && seconds < departure + 1.5f) nearest = std::min(along, nearest.value_or(along));
    }
    return nearest;
}

}  // namespace

std::optional<Obstruction> Lookout::Ahead() const {
    constexpr float kSlice = 3;
    const float nose = helm.Progress() + car.halfLength;
    for (float from = nose; from < nose + reach; from += kSlice) {
        float to = std::min(from + kSlice, nose + reach);
        const Collider* thing = FindBetween(*this, from, to);
        if (!thing) continue;
        while (to - from > 0.3f) {
            const float half = (from + to) / 2;
            (FindBetween(*this, from, half) ? to : from) = half;
        }
        const Rigidbody* body = thing->AttachedBody();
        const float away = body ? std::max(0.f, Dot(body->velocity, helm.PoseAt(from).rotation * kForward)) : 0;
        const float itsBraking = away * away / (2 * 6.f);
        return Obstruction{from - nose - (body ? kQueueGap : kStaticGap) + itsBraking, thing->Owner().Path()};
    }
    return std::nullopt;
}

std::optional<Obstruction> Lookout::Beside() const {
    constexpr float kHalfLane = 2.4f;
    const Pose around{car.middle + car.forward * 3.f + kUp, LookRotation(car.forward)};
    for (const Collider* vehicle : Physics::OverlapBox(around, {10, 1.2f, 6}, MaskOf(Layers::kTraffic))) {
        const SceneObject& other = vehicle->Owner();
        const auto gapAt = [&](float along) {
            return std::abs(other.InverseTransformPoint(helm.PoseAt(along).position).x);
        };
        const RoadLeg* leg = guide.LegAt(helm.Progress());
        if (!leg || Angle(other.Forward(), car.forward) > 25 || gapAt(helm.Progress()) < kHalfLane) continue;
        for (float ahead = 0; ahead < reach && helm.Progress() + ahead < leg->end; ahead += 1) {
            if (gapAt(helm.Progress() + ahead) < kHalfLane)
                return Obstruction{ahead - kQueueGap, "beside " + other.Path()};
        }
    }
    return std::nullopt;
}

std::optional<Obstruction> Lookout::Crossing() const {
    constexpr float kFieldOfView = 110;
    std::optional<Obstruction> nearest;
    const float nose = helm.Progress() + car.halfLength;
    const Bounds places = PlacesBetween(guide, nose, nose + reach);
    for (const Collider* mover :
         Physics::OverlapBox({car.middle, {}}, {kFieldOfView, 10, kFieldOfView}, MoverLayers(mindsWalkers))) {
        const Rigidbody* body = mover->AttachedBody();
        if (!body || body->Speed() < 0.4f) continue;
        const std::optional<float> conflict = ConflictWith(*this, places, *mover, Flat(body->velocity));
        if (!conflict) continue;
        const float room = *conflict - helm.Progress() - car.halfLength - kQueueGap;
        // Stopping in a vehicle's path is worse than going on.
        const bool isTooLate = room + kQueueGap / 2 < car.speed * car.speed / (2 * car.braking);
        if (isTooLate && mover->Owner().layer == Layers::kTraffic) continue;
        if (!nearest || room < nearest->room) nearest = {room, "crossing " + mover->Owner().Path()};
    }
    return nearest;
}

}  // namespace tarnhill
