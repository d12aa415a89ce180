#include "game/level/parking/BayLines.h"

#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/vehicle/CarTrigger.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {
namespace {

Vec2 Across(Vec3 v) { return {v.x, v.z}; }

/// Moves and sizes a corner volume over `area` of the bay's frame, keeping its height.
void Place(SceneObject& corner, const Rect& area) {
    corner.SetLocalPosition({area.Center().x, corner.LocalPosition().y, area.Center().y});
    auto& box = corner.Require<BoxCollider>();
    box.size.x = area.Size().x;
    box.size.z = area.Size().y;
    box.Refresh();
}

}  // namespace

Vec2 BayLines::SizeFor(Vec2 least, Vec2 car) { return glm::max(least, car + 2.f * kLeastRoom); }

Rect BayLines::CornerFor(int index, Vec2 paintedSize, Vec2 car) const {
    const Vec2 reach = paintedSize * 0.5f + lineWidth * 0.5f;
    // Touching the front corner takes the car's front past `inner`, which leaves its back within the lines; and
    // the same across. A car passes a line by what its far end or side falls short of the corner opposite.
    const Vec2 inner = car - reach;
    const float end = index < 2 ? 1.f : -1.f;
    const float side = index % 2 == 0 ? 1.f : -1.f;
    const Vec2 from{end * inner.x, spansWidth ? -reach.y : side * inner.y};
    const Vec2 to{end * reach.x, spansWidth ? reach.y : side * reach.y};
    return {glm::min(from, to), glm::max(from, to)};
}

BayFault BayLines::FaultOf(const Footprint& car) const {
    if (std::abs(car.forward.x) < std::abs(car.forward.y)) return BayFault::Askew;
    // +1 when the nose points along the bay's x, whose y is then the car's left.
    const float ahead = car.forward.x > 0 ? 1.f : -1.f;
    const Vec2 offset = ahead * car.centre;
    const Vec2 room = Reach() - car.size * 0.5f;
    std::vector<std::pair<float, BayFault>> overs = {{offset.x - room.x, BayFault::FrontOut},
                                                     {-offset.x - room.x, BayFault::BackOut}};
    if (!spansWidth) {
        overs.insert(overs.end(), {{offset.y - room.y, BayFault::LeftOut}, {-offset.y - room.y, BayFault::RightOut}});
    }
    const auto& [over, fault] = *std::ranges::max_element(overs, {}, &std::pair<float, BayFault>::first);
    const float degrees = std::atan2(std::abs(car.forward.y), std::abs(car.forward.x)) * kRadToDeg;
    // A straight car that fits and still doesn't count has a corner just over the line nearest to it. One that is
    // turned would fit straightened, so what keeps it out is the angle.
    if (over > 0 || degrees <= kAskewDegrees) return fault;
    return BayFault::Askew;
}

std::optional<Footprint> BayLines::FootprintOf(const VehicleControl& car) const {
    for (const BoxCollider* body : car.Owner().GetAllInChildren<BoxCollider>()) {
        if (!body->HasTag(Tags::kCar)) continue;
        const SceneObject& box = body->Owner();
        return Footprint{Across(Owner().InverseTransformPoint(box.TransformPoint(body->center))),
                         Normalized(Across(Owner().InverseTransformDirection(box.Forward()))),
                         {body->size.z, body->size.x}};
    }
    return std::nullopt;
}

void BayLines::OnCreate() {
    painted = size;
    if (paint) paint(Owner(), painted);
}

void BayLines::OnFrame() {
    VehicleControl* car = PlayerCar();
    if (car && car != fitted.Get()) FitTo(*car);
}

void BayLines::FitTo(VehicleControl& car) {
    const std::optional<Footprint> footprint = FootprintOf(car);
    if (!footprint) return;
    fitted = car;
    const Vec2 wanted = SizeFor(size, footprint->size);
    if (wanted != painted) {
        painted = wanted;
        if (SceneObject* old = Owner().Find("Marking")) old->Destroy();
        if (paint) paint(Owner(), painted);
    }
    for (int index = 0; index < std::ssize(corners); ++index) {
        if (corners[index]) Place(*corners[index], CornerFor(index, painted, footprint->size));
    }
    if (middle) {
        const Vec2 half = glm::max(Vec2{0.5f}, Reach() - lineWidth - footprint->size + kMiddleOverlap);
        Place(*middle, {-half, half});
    }
}

}  // namespace tarnhill
