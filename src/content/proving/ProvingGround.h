#pragma once

namespace tarnhill {

/// Registers the development scene "ProvingGround": a car, a trigger and a wall on a lit strip of road, and a panel
/// with the theme's widgets. It needs none of the game's services.
void RegisterProvingGround();

}  // namespace tarnhill
