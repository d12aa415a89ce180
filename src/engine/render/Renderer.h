#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace tarnhill {

class Camera;

/// A component that cameras draw while it is enabled and its object is active.
class Renderer : public Component {
public:
    /// One for each slot of the mesh, possibly shared with other renderers. A slot without one is drawn plain lit.
    std::vector<MaterialPtr> materials;
    bool castShadows = true;
    bool receiveShadows = true;
    MeshPtr shadowMesh;  ///< A plainer shape, a little smaller than the real one, to cast the shadow in its place.
    /// A promise that the object seldom moves, which lets its shadow be kept from frame to frame.
    bool isStatic = false;
    /// Drawn only while the camera's distance to the bounds lies in this range: for levels of detail.
    float minDistance = 0;
    float maxDistance = kInfinity;
    /// Blended surfaces are drawn by layer ("Background", "Default", "Foreground"), then by order, then far to near.
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    /// The material of a slot, copied first if anything else shares it, so that changes show here only.
    /// Throws when there is no such slot.
    Material& OwnMaterial(int slot = 0);
    /// The world-aligned box around what is drawn.
    virtual Bounds WorldBounds() const = 0;
    /// Brings what `WorldBounds` reads into the processor's cache, for a loop that asks for it a little later.
    virtual void PrefetchBounds() const;

    /// What to draw for `camera`, or null; `frame` receives its transform.
    virtual const Mesh* Geometry(const Camera& camera, Mat4& frame) = 0;
    /// The active and enabled renderers, in no particular order.
    static const std::vector<Renderer*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::size_t listIndex = 0;
};

class MeshRenderer : public Renderer {
public:
    MeshPtr mesh;

    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr geometry, MaterialPtr material = Material::Lit());
    MeshRenderer(MeshPtr geometry, std::vector<MaterialPtr> slotMaterials);

    Bounds WorldBounds() const override;
    void PrefetchBounds() const override;
    const Mesh* Geometry(const Camera& camera, Mat4& frame) override;

private:
    mutable Bounds cachedLocal;
    mutable Bounds cachedWorld;
    mutable std::uint32_t cachedTransform = 0;
};

/// A glow around a lamp. It comes up at `RenderSettings::flareFadeSpeed` whenever it is switched on.
class LensFlare : public MeshRenderer {
public:
    bool directional = false;  ///< Seen only from in front of its object.

    LensFlare(Color glowColor, float radius);

    const Mesh* Geometry(const Camera& camera, Mat4& frame) override;

private:
    void OnEnable() override;
    void OnLateFrame() override;

    Color color;
    float brightness = 0;
};

/// Solid boxes that stand on the ground, such as buildings. Cameras skip whatever they hide completely.
class Occluders : public Component {
public:
    /// Upright, and no larger than the visible walls.
    struct Box {
        Vec3 base;  ///< The middle of the underside, in world space.
        Vec3 size;
        float heading = 0;
    };
    std::vector<Box> boxes;

    static const std::vector<Occluders*>& All();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tarnhill
