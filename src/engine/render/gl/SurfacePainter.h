#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/ShadowMap.h"

namespace tarnhill {

/// A run of triangles to draw with one material.
struct Surface {
    const GpuMesh* mesh;
    const Material* material;
    const Mat4* frame;
    int firstIndex;
    int indexCount;
    unsigned variant;  ///< From `SurfacePainter::VariantFor`.
    float distance;
    int sortingRank;
    bool isFlat;  ///< Wide and low, so likely to be ground.
};

/// Draws surfaces for one view, each with the cheapest variant of the surface shader that does it justice.
class SurfacePainter {
public:
    /// `shadowMap` may be null.
    SurfacePainter(const View& seen, const ShadowMap* shadowMap);

    /// `holdsWeather` is false for surfaces too steep to get wet or snowy, which rain only darkens.
    unsigned VariantFor(const Material& material, const Bounds& bounds, bool receivesShadows, bool holdsWeather) const;
    /// Afterwards depth is tested and written, and nothing is blended, culled or offset.
    void Draw(std::span<const Surface> surfaces);

private:
    static constexpr std::size_t kMaxLamps = 3;

    /// Where a lamp can shine.
    struct Reach {
        Bounds box;
        Vec3 apex;
        Vec3 direction;
        float cosine = -1, sine = 0;  ///< Of half the cone's angle; a point light's covers all round.

        bool Touches(const Bounds& bounds) const;
    };
    /// In the layout of the shader's arrays.
    struct Lamps {
        std::vector<Vec4> places, cones, colors;
        std::vector<Reach> reaches;
    };

    void ChooseLamps();
    GlProgram& Use(unsigned variant);
    void SetViewUniforms(GlProgram& program) const;
    void SetMaterial(GlProgram& program, const Material& material, unsigned variant) const;
    /// How much of its colour a weathered surface keeps in the rain.
    float Dampness() const;

    const View& view;
    const ShadowMap* shadows;
    Lamps lamps;
    std::map<unsigned, GlProgram*> prepared;  ///< The programs that have this view's uniforms, by `ProgramOf`.
};

}  // namespace tarnhill
