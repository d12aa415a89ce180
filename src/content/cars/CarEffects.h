#pragma once

namespace tarnhill {

class Cars;
class VehicleControl;
struct CarModel;
struct CarTuning;

/// Gives a player car its tyre smoke and squeal, skid marks and boost flames.
void AddTyreAndExhaustEffects(VehicleControl& vehicle, Cars& car, const CarModel& model);
/// Gives it its engine, gear change and crash sounds.
void AddCarSounds(VehicleControl& vehicle, const CarTuning& tuning);

}  // namespace tarnhill
