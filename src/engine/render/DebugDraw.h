#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace tarnhill {

struct MeshData;

/// Wire shapes in world space, shown for one frame. They cost nothing unless switched on, as development mode does.
namespace DebugDraw {

void SetEnabled(bool enabled);
bool IsEnabled();

void Line(Vec3 from, Vec3 to, Color color = kWhite);
void Box(Vec3 center, Vec3 size, Color color = kWhite, Quat rotation = {});
void Sphere(Vec3 center, float radius, Color color = kWhite);

/// This frame's lines as thin strips that face `eye`.
MeshData ToMesh(Vec3 eye);
void Clear();

}  // namespace DebugDraw
}  // namespace tarnhill
