#pragma once

#include "content/city/scenery/Colours.h"
#include "content/city/scenery/Scenery.h"
#include "engine/core/Random.h"

/// The parts that buildings are drawn from. A building stands on its origin with its front towards -z; a wall is
/// drawn in the plane z = 0, facing -z.
namespace tarnhill::City {

/// Rows of equal windows.
struct Windows {
    Vec2 size{1.3f, 1.7f};
    float spacing = 3;
    float firstRow = 2;  ///< The height of the middle of the lowest row.
    float floorHeight = 3.2f;
    int rows = 1;
    Color glass = Colours::kGlass;
    Color frame = Colours::kTrim;  ///< Transparent for none.
    int seed = 0;                  ///< Decides which are lit at night.
};

/// Calls `draw(width, side)` in the frame of each wall of a box: the front (0), then the left, back and right.
template <class Draw>
void ForEachWall(MeshBuilder& mesh, Vec3 size, Draw draw) {
    for (int side = 0; side < 4; ++side) {
        const Quat turn = Euler(0, 90.f * side, 0);
        mesh.Push(turn * Vec3{0, 0, -(side % 2 ? size.x : size.z) / 2}, turn);
        draw(side % 2 ? size.z : size.x, side);
        mesh.Pop();
    }
}

/// A flat patch on a wall. Those of a higher `layer` lie over those of a lower one.
void DrawPatch(MeshBuilder& mesh, Vec2 middle, Vec2 size, int layer = 1);
void DrawPane(MeshBuilder& mesh, Vec2 middle, Vec2 size, Color glass, bool isLit);
void DrawWindows(MeshBuilder& mesh, Detail detail, float wallWidth, const Windows& windows);
void DrawDoor(MeshBuilder& mesh, float x, Color colour);
/// A slatted door for vehicles.
void DrawShutter(MeshBuilder& mesh, Detail detail, float x, Vec2 size, Color colour);
/// A striped canopy whose top edge is at `height`.
void DrawAwning(MeshBuilder& mesh, Detail detail, float width, float height, Color colour);

/// Walls without a top.
void DrawWalls(MeshBuilder& mesh, Vec3 base, Vec3 size);
/// These stand on a box of `size`. The ridge of a gabled roof runs along x.
void DrawFlatRoof(MeshBuilder& mesh, Detail detail, Vec3 size, Color cornice, int seed);
void DrawGabledRoof(MeshBuilder& mesh, Vec3 size, float rise, Color tiles, Color gable);
void DrawHippedRoof(MeshBuilder& mesh, Vec3 size, float rise, Color tiles);
/// A dial on a wall.
void DrawClock(MeshBuilder& mesh, float height, float radius);

/// Adds a building's model, shade and collider. `size` is that of its walls, and `reach` how far the model goes
/// beyond and above them.
void AddBuilding(Scenery& scenery, const Pose& base, Vec3 size, Vec2 reach, Model model);

}  // namespace tarnhill::City
