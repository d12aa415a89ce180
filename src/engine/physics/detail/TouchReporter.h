#pragma once

#include <vector>

#include "engine/physics/detail/ColliderProxy.h"

namespace tarnhill {

/// Two colliders that overlap or touch in one step.
struct TouchingPair {
    /// For a contact, `normal` points from `b` to `a`, and `relativeVelocity` is that of `b` less that of `a`.
    TouchingPair(const ColliderProxy& a, const ColliderProxy& b, Vec3 point = {}, Vec3 normal = {},
                 Vec3 relativeVelocity = {});

    /// False once either has been switched off, even if it is on again, or is about to be destroyed.
    bool IsLive() const;

    std::pair<std::uint64_t, std::uint64_t> ids;  ///< The lower first.
    Ref<Collider> first, second;
    Vec3 point, normal, relativeVelocity;  ///< As `first` hears them.
};

/// Compares each step's pairs with those of the step before, and calls the enter, stay and exit hooks.
class TouchReporter {
public:
    enum class Kind { Triggers, Contacts };

    explicit TouchReporter(Kind reported) : kind(reported) {}

    /// A pair may be added more than once.
    void Add(TouchingPair pair) { found.push_back(std::move(pair)); }
    void Report();

private:
    enum class Phase { Enter, Stay, Exit };

    void Tell(const TouchingPair& pair, Phase phase) const;
    void Tell(Collider& receiver, const Collision& touch, Phase phase) const;

    Kind kind;
    std::vector<TouchingPair> found, known;
};

}  // namespace tarnhill
