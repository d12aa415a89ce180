#pragma once

#include <string_view>

#include "content/city/scenery/Scenery.h"
#include "engine/core/Random.h"

/// The small things that every district is furnished with. Each adds its model and its collider.
namespace tarnhill::City {

enum class TreeKind { Round, Tall, Pine, Blossom };

void AddTree(Scenery& scenery, Vec3 base, TreeKind kind, RandomStream& random);
/// A cheap tree beyond the town's fence, where nothing can hit it.
void AddDistantTree(Scenery& scenery, Vec3 base, RandomStream& random);
/// Its arm reaches out to the left of `base`. `slope` is the rise of the ground for each metre ahead.
void AddStreetLamp(Scenery& scenery, const Pose& base, float slope = 0);
void AddLantern(Scenery& scenery, Vec3 base);
/// These are used from the side that `base` faces away from.
void AddBench(Scenery& scenery, const Pose& base);
void AddBusShelter(Scenery& scenery, const Pose& base);
void AddBin(Scenery& scenery, Vec3 base);
void AddHydrant(Scenery& scenery, Vec3 base);
void AddPlanter(Scenery& scenery, const Pose& base, Color flowers);
/// Lies along z; `tiers` of them on top of one another.
void AddContainers(Scenery& scenery, const Pose& base, int tiers, RandomStream& random);
/// A name on a board between two posts, read by someone who faces as `base` does.
void AddNameBoard(Scenery& scenery, const Pose& base, std::string text, Color colour);

/// A poster high up on two legs.
void AddBillboard(Scenery& scenery, const Pose& base, std::string headline, std::string line, Color colour);
/// A few low bushes, some in flower.
void AddShrubs(Scenery& scenery, Vec3 base, RandomStream& random);
/// Crates and drums.
void AddStores(Scenery& scenery, const Pose& base, RandomStream& random);
/// A table under a sunshade.
void AddParasol(Scenery& scenery, Vec3 base, Color colour);
void AddFlag(Scenery& scenery, Vec3 base, Color colour);

enum class FenceKind { Hedge, Picket, Wire, Railing, Wall };

void AddFence(Scenery& scenery, Vec3 from, Vec3 to, FenceKind kind);
/// Along z from the origin.
void DrawFence(MeshBuilder& mesh, Detail detail, float length, FenceKind kind);

void DrawBush(MeshBuilder& mesh, Vec3 base, float radius, Color colour);
/// A soft dark rim on the ground round a footprint.
void DrawContactShade(MeshBuilder& mesh, Vec3 middle, Vec2 size, float reach = 1.3f);
/// The light that a lamp throws on the ground at night.
void DrawLightPool(MeshBuilder& mesh, Vec3 middle, float radius, float strength = 1);
/// Lettering on a wall that faces -z. It shines at night.
void DrawText(MeshBuilder& mesh, Vec3 middle, std::string_view text, float height, float maxWidth, Color colour);

}  // namespace tarnhill::City
