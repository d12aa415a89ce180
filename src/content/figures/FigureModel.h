#pragma once

#include "content/figures/FigureLook.h"
#include "engine/render/MeshBuilder.h"

namespace tarnhill {

/// The proportions that every figure is modelled in, before it is scaled to its own height.
namespace FigureSize {
inline constexpr float kHeight = 1.75f;
inline constexpr float kHipHeight = 0.85f;
inline constexpr float kTorsoLength = 0.52f;
inline constexpr float kUpperArm = 0.26f;
inline constexpr float kForearm = 0.27f;
inline constexpr float kThigh = 0.39f;
inline constexpr float kShin = 0.42f;
}  // namespace FigureSize

/// The meshes of a figure's parts, each with its joint at the origin. Limbs hang down.
struct FigureModel {
    FigureLook look;
    bool closeUp = true;

    MeshData Hips() const;
    MeshData Torso() const;
    MeshData Head() const;
    MeshData UpperArm() const;
    MeshData Forearm() const;
    MeshData Thigh() const;
    MeshData Shin() const;
    float ShoulderWidth() const { return look.slim ? 0.165f : 0.195f; }

private:
    int Sides() const { return closeUp ? 14 : 6; }
    void AddLimb(MeshBuilder& mesh, Color color, float from, float to, float fromRadius, float toRadius) const;
    void AddFace(MeshBuilder& mesh) const;
    void AddHair(MeshBuilder& mesh) const;
    void AddHat(MeshBuilder& mesh) const;
    void AddDome(MeshBuilder& mesh, float radius, float tilt, float depth) const;
};

}  // namespace tarnhill
