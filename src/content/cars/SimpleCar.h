#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"

namespace tarnhill {

/// A vehicle as a cheap body and wheels, for traffic and parked cars. Its origin is on the road under its middle, with
/// z forward, and its lamps glow at night.
struct SimpleCar {
    MeshPtr mesh;              ///< The body: slot 0 is the paint, slot 1 the rest and slot 2 the shade on the road.
    MeshPtr wheel;             ///< One wheel about the x axis through its hub, its face towards +x, in one slot.
    std::vector<Pose> wheels;  ///< Of each wheel in the car; those on the left face -x.
    float wheelRadius;         ///< Metres.
    Vec3 size;
    Color paint;    ///< Its usual colour.
    bool liveried;  ///< Only looks right in that colour.
    Vec3 headLamp;  ///< The right-hand ones.
    Vec3 tailLamp;
    Vec3 beacon;  ///< The middle of the roof, where a light bar is or would be.

    /// The model "traffic/cars/<name>.json": one of `EverydayNames`, or "Taxi", "Police", "CityBus", "SchoolBus",
    /// "Ambulance", "FireEngine" or "Lorry". Throws `AssetError`.
    static const SimpleCar& Get(std::string_view name);
    /// "Hatchback", "Saloon", "Estate", "Coupe", "Suv", "Pickup" and "Van".
    static const std::vector<std::string>& EverydayNames();
    /// Paints that suit them.
    static const std::vector<Color>& EverydayPaints();

    /// Draws the body on `object` and each wheel on a child "Wheel Model", and gives the body's renderer.
    MeshRenderer& AddTo(SceneObject& object, Color color) const;
    MeshRenderer& AddTo(SceneObject& object) const { return AddTo(object, paint); }
    /// Merges a copy with its lamps off into slot 0 of scenery, which needs only a white lit material.
    void AppendParked(MeshBuilder& scenery, const Mat4& frame, Color color) const;
};

}  // namespace tarnhill
