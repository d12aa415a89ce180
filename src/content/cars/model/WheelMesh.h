#pragma once

#include "content/cars/model/CarDescription.h"
#include "engine/render/MeshBuilder.h"

namespace tarnhill {

/// A wheel around the x axis through the origin, with its face towards +x.
void AddWheel(MeshBuilder& builder, const CarDescription::Wheels& wheels, float width);
/// The same in forty triangles.
void AddPlainWheel(MeshBuilder& builder, const CarDescription::Wheels& wheels, float width);

}  // namespace tarnhill
