#pragma once

#include <string_view>

#include "content/city/scenery/Scenery.h"
#include "engine/core/Assets.h"

namespace tarnhill {

/// Something that courses are built from. It stands on its origin, with its length along z.
struct PropKind {
    std::string_view name;
    Vec3 size;    ///< Of the solid box.
    float pitch;  ///< From one to the next in a row.
    /// `variant` counts along a row, and picks colours and trimmings.
    void (*draw)(MeshBuilder& mesh, City::Detail detail, int variant);

    /// Throws `AssetError` for an unknown name.
    static const PropKind& Read(const AssetField& name);
};

/// A yellow and black bar between two points.
void DrawHazardBar(MeshBuilder& mesh, Vec3 from, Vec3 to, Vec2 section);
void DrawContainer(MeshBuilder& mesh, City::Detail detail, int variant);

}  // namespace tarnhill
