#pragma once

namespace tarnhill {

/// Registers, for development mode, the scene "CityGates": one long street whose sections are streamed in and out
/// as the car drives along it.
void RegisterCitySections();

}  // namespace tarnhill
