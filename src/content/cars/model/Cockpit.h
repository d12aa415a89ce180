#pragma once

#include "content/cars/model/BodyShape.h"

namespace tarnhill {

/// The furniture of a car's cabin, laid out around the driver's eyes so that every car has a usable view.
class Cockpit {
public:
    Cockpit(const CarDescription& description, const BodyShape& body);

    Pose DashboardView() const;
    Pose BonnetView() const;
    Vec3 Hip() const;
    /// These look away from the driver along their z axis.
    Pose SteeringColumn() const;
    Pose Dial(bool isSpeedometer) const;

    /// Seats and the plain shape of the dashboard, as seen through the windows.
    void AddFurniture(MeshBuilder& builder) const;
    /// What only the driver sees: dials, vents, screen and mirror.
    void AddInstruments(MeshBuilder& builder) const;
    /// Makes the lining of a low car taller, so that its windscreen is more than a slit from inside.
    void RaiseRoof(MeshData& lining) const;
    /// Around the origin, in the frames of `SteeringColumn`, `Dial` and `Hip`.
    static void AddSteeringWheel(MeshBuilder& builder);
    static void AddNeedle(MeshBuilder& builder);
    void AddDriver(MeshBuilder& builder) const;

private:
    void AddSeat(MeshBuilder& builder, Vec3 hip, float width) const;
    void AddDialFace(MeshBuilder& builder, bool isSpeedometer) const;

    const CarDescription& car;
    const BodyShape& shape;
    float screenZ;    ///< Where the windscreen meets its pillars.
    float halfWidth;  ///< Inside the doors.
    float dashTop;
    Vec3 head;      ///< Of the figure that is seen from outside.
    Vec3 eye;       ///< Of the dashboard view; above `head` in a low car.
    float stretch;  ///< How much taller the windows are in that view.
};

}  // namespace tarnhill
