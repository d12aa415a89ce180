#pragma once

#include <optional>
#include <string>

#include "playtest/driver/Helm.h"

namespace tarnhill {

/// A reason to stop.
struct Obstruction {
    float room = 0;  ///< How much further the car may go.
    std::string what;
};

/// What the driver sees by looking along the way ahead, as far as `reach` metres.
struct Lookout {
    const RouteGuide& guide;
    const Helm& helm;
    const CarSense& car;
    float reach = 0;
    bool mindsWalkers = true;

    /// The nearest thing that stands or drives in the car's way.
    std::optional<Obstruction> Ahead() const;
    /// A vehicle alongside, in a lane that the route is about to move into.
    std::optional<Obstruction> Beside() const;
    /// The nearest walker or vehicle that is about to cross it.
    std::optional<Obstruction> Crossing() const;
};

}  // namespace tarnhill
