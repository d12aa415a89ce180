#pragma once

#include <functional>

#include "engine/core/Routine.h"

/// Where the stand-ins do their waiting: on an object that outlasts every scene, whatever the time scale.
namespace tarnhill::ServiceLoop {

void Run(Routine routine);
/// Calls on a later frame, after at least `realSeconds`. Calls without a delay keep their order.
void Later(std::function<void()> call, float realSeconds = 0);

}  // namespace tarnhill::ServiceLoop
