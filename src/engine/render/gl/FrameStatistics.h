#pragma once

#include "engine/core/PerLaunch.h"
#include "engine/render/Graphics.h"

namespace tarnhill {

/// Counts what the current frame draws.
inline PerLaunch<Graphics::Statistics> frameStatistics;

}  // namespace tarnhill
