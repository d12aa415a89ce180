/*
 * Turns the pairs gathered during a step into enter, stay and exit hooks on both colliders. Pairs
 * are keyed by proxy ids in ascending order, so the same two colliders match from step to step
 * whichever was named first. `Report` sorts the new pairs, compares them with the previous step's
 * and keeps them for the next comparison. `Tell` then passes each change to both sides, on the
 * collider's object and on its body's.
 */
#include "engine/physics/detail/TouchReporter.h"

#include "engine/core/Log.h"
#include "engine/physics/detail/BodyProxy.h"

namespace tarnhill {
namespace {

bool IsSameEnabling(const Collider* collider, std::uint64_t id) {
    const ColliderProxy* proxy = collider ? ColliderProxy::Of(*collider) : nullptr;
    return proxy && proxy->id == id && !collider->Owner().IsBeingDestroyed();
}

Rigidbody* BodyOf(const Collider& collider) {
    const ColliderProxy* proxy = ColliderProxy::Of(collider);
    if (!proxy) return collider.AttachedBody();
    return proxy->body ? &proxy->body->Body() : nullptr;
}

/// Goes by index, because a hook may add components.
template <class Hook>
void CallComponents(const SceneObject& object, Hook&& hook) {
    // The count is taken once, so components that a hook adds aren't called in this round.
    for (std::size_t i = 0, count = object.Components().size(); i < count; ++i) {
        Component& component = *object.Components()[i];
        if (component.IsCreated()) Log::Guarded("a trigger or contact hook", [&] { hook(component); });
    }
}

}  // namespace

TouchingPair::TouchingPair(const ColliderProxy& a, const ColliderProxy& b, Vec3 contactPoint, Vec3 contactNormal,
                           Vec3 contactVelocity)
    : ids(std::minmax(a.id, b.id)),
      first(a.collider),
      second(b.collider),
      point(contactPoint),
      normal(contactNormal),
      relativeVelocity(contactVelocity) {
    // With ids 7 and 3, `ids` is (3, 7) and `first` becomes `b`'s collider, so both vectors are
    // turned round to suit that side.
    if (a.id < b.id) return;
    std::swap(first, second);
    normal = -normal;
    relativeVelocity = -relativeVelocity;
}

bool TouchingPair::IsLive() const { return IsSameEnabling(first, ids.first) && IsSameEnabling(second, ids.second); }

void TouchReporter::Report() {
    // Stable, so of several contacts between the same two colliders `unique` keeps the one added
    // first. The binary searches need this order too, now in `found` and in the next step in
    // `known`.
    std::ranges::stable_sort(found, {}, &TouchingPair::ids);
    const auto isSame = [](const TouchingPair& a, const TouchingPair& b) { return a.ids == b.ids; };
    found.erase(std::unique(found.begin(), found.end(), isSame), found.end());

    const auto isAmong = [](const TouchingPair& pair, const std::vector<TouchingPair>& pairs) {
        return std::ranges::binary_search(pairs, pair.ids, {}, &TouchingPair::ids);
    };
    // Exits go out first, with the point and normal of the previous step.
    for (const TouchingPair& pair : known) {
        if (!isAmong(pair, found)) Tell(pair, Phase::Exit);
    }
    for (const TouchingPair& pair : found) Tell(pair, isAmong(pair, known) ? Phase::Stay : Phase::Enter);
    known.swap(found);
    found.clear();
}

void TouchReporter::Tell(const TouchingPair& pair, Phase phase) const {
    if (!pair.IsLive()) return;
    const Collision atFirst{*pair.second, BodyOf(*pair.second), pair.point, pair.normal, pair.relativeVelocity};
    const Collision atSecond{*pair.first, BodyOf(*pair.first), pair.point, -pair.normal, -pair.relativeVelocity};
    Tell(*pair.first, atFirst, phase);
    Tell(*pair.second, atSecond, phase);
}

void TouchReporter::Tell(Collider& receiver, const Collision& touch, Phase phase) const {
    // Indexed by `Phase`, so both tables must keep its order.
    static constexpr void (Component::*kTriggerHooks[])(Collider&) = {
        &Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
    static constexpr void (Component::*kContactHooks[])(const Collision&) = {
        &Component::OnCollisionEnter, &Component::OnCollisionStay, &Component::OnCollisionExit};
    const auto hook = [&](Component& component) {
        if (kind == Kind::Triggers) {
            (component.*kTriggerHooks[int(phase)])(touch.collider);
        } else {
            (component.*kContactHooks[int(phase)])(touch);
        }
    };
    const Rigidbody* body = BodyOf(receiver);
    CallComponents(receiver.Owner(), hook);
    // A body on the collider's own object is skipped, or its components would hear the touch
    // twice.
    if (body && &body->Owner() != &receiver.Owner()) CallComponents(body->Owner(), hook);
}

}  // namespace tarnhill
