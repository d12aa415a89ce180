#include "content/rules/TrafficLightModel.h"

#include "content/rules/RuleVolumes.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "game/Layers.h"

namespace tarnhill {
namespace {

constexpr Color kMast = Color::Hex(0x4A5560);
constexpr Color kHousing = Color::Hex(0x1B1F24);
constexpr Color kBorder = Color::Hex(0xF7C52B);
constexpr std::array kLampColors{Color::Hex(0xFF2D1F), Color::Hex(0xFFC21A), Color::Hex(0x22F06B)};
constexpr float kLampSpacing = 0.56f;
constexpr float kLampRadius = 0.23f;
constexpr float kArmHeight = 6.1f;
constexpr float kDrawDistance = 230;

/// The meshes of a group of lights, which face backwards along z.
struct LightMeshes {
    MeshBuilder body;
    std::array<MeshBuilder, 3> lit;

    void AddHead(const Mat4& frame) {
        body.Push(frame);
        body.Paint(kBorder).Box({0, 0, 0.1f}, {0.98f, 2.12f, 0.04f});
        body.Paint(kHousing).Box({0, 0, 0.1f}, {0.84f, 1.98f, 0.07f}).Box({}, {0.6f, 1.76f, 0.36f});
        for (int lamp = 0; lamp < 3; ++lamp) {
            const Vec3 lens{0, (1 - lamp) * kLampSpacing, -0.19f};
            body.Paint(kLampColors[lamp].Shaded(0.2f), 0.4f).Disc(lens, kLampRadius, -kForward, 10);
            // A hood over the lens. It stands out of the housing, so its back lies inside it and is left out.
            body.Paint(kHousing)
                .Push(lens + Vec3{0, kLampRadius + 0.02f, 0.02f}, LookRotation(kUp, -kForward))
                .Block({}, {0.5f, 0.24f, 0.03f})
                .Pop();
            lit[lamp].Push(frame).Paint(kLampColors[lamp]);
            lit[lamp].Slot(0).Disc(lens - kForward * 0.03f, kLampRadius * 1.05f, -kForward, 12);
            lit[lamp].Slot(1).Halo(lens - kForward * 0.45f, 0.95f).Pop();
        }
        body.Pop();
    }

    /// Studs along the stop line that repeat the light, low enough never to be hidden by the instructor's words.
    void AddStuds(const Pose& line, float width) {
        const int count = static_cast<int>(width / 0.8f);
        for (int lamp = 0; lamp < 3; ++lamp) {
            lit[lamp].Push(line.position, line.rotation).Paint(kLampColors[lamp]);
            for (int stud = 0; stud < count; ++stud) {
                const Vec3 base{((stud + 0.5f) / count - 0.5f) * width, 0, 0.3f};
                lit[lamp].Slot(0).Block(base, {0.42f, 0.07f, 0.3f}).Slot(1).Halo(base + kUp * 0.15f, 0.4f);
            }
            lit[lamp].Pop();
        }
    }

    /// `overhang` holds the x of each head that hangs over the road, nearest first.
    void AddMast(const Pose& foot, const std::vector<float>& overhang) {
        const Mat4 frame = Compose(foot.position, foot.rotation);
        const float reach = overhang.back() - 0.5f;
        body.Push(frame).Paint(kMast, 0.2f);
        // The foot rests on the ground, and the mast on the foot.
        body.Cone({}, {0, 0.7f, 0}, 0.26f, 0.17f, 8, Shading::Smooth, Caps::To)
            .Cone({0, 0.7f, 0}, {0, kArmHeight + 1.1f, 0}, 0.15f, 0.09f, 8, Shading::Smooth, Caps::To);
        body.Cone({0, kArmHeight, 0}, {reach, kArmHeight, 0}, 0.11f, 0.07f, 6);
        body.Beam({0, kArmHeight + 1, 0}, {reach * 0.6f, kArmHeight, 0}, {0.05f, 0.05f}).Pop();
        for (float x : overhang) AddHead(frame * Compose({x, kArmHeight - 0.3f, -0.28f}));
        AddHead(frame * Compose({0, 2.6f, -0.3f}));  // The one to watch from the line.
    }
};

/// How far the foot of an approach's mast stands from the middle of its road.
float SideOf(const City::Way& way) {
    constexpr float kFromKerb = 2.2f;  // The kerb has begun to curve away here.
    return way.road->halfWidth + kFromKerb;
}

Pose FootOf(const City::Way& way) {
    constexpr float kBeyondLine = 3.4f;
    return way.centre.PoseAt(way.Length() + kBeyondLine, SideOf(way));
}

LightMeshes BuildLights(const std::vector<const City::Way*>& approaches) {
    LightMeshes meshes;
    for (const City::Way* way : approaches) {
        std::vector<float> overhang;
        for (const City::Lane& lane : way->lanes) overhang.push_back(lane.offset - SideOf(*way));
        meshes.AddMast(FootOf(*way), overhang);
        meshes.AddStuds(way->StopLine(), way->DrivingWidth());
    }
    return meshes;
}

/// The lamps of each colour, then the masts and heads. Each is built again when first seen, and let go once drawn:
/// the lights of the junctions that a lesson never comes near, and the lamps of a colour not yet lit, would otherwise
/// keep their corners in memory for the whole drive.
std::array<MeshPtr, 4> LightMeshesOf(const std::vector<const City::Way*>& approaches) {
    LightMeshes built = BuildLights(approaches);
    std::array<MeshPtr, 4> meshes;
    for (int part = 0; part < 4; ++part) {
        MeshBuilder& builder = part < 3 ? built.lit[part] : built.body;
        meshes[part] = Mesh::Lazy(builder.Take().ComputeBounds(), [approaches, part] {
            LightMeshes again = BuildLights(approaches);
            return (part < 3 ? again.lit[part] : again.body).Take();
        });
    }
    return meshes;
}

}  // namespace

std::array<Ref<SceneObject>, 3> BuildTrafficLightModels(SceneObject& parent,
                                                        const std::vector<const City::Way*>& approaches) {
    for (const City::Way* way : approaches) {
        SceneObject& mast = parent.AddChild("Mast", FootOf(*way).position);
        mast.layer = Layers::kProps;
        mast.Add<CapsuleCollider>(0.17f, 4.f, Vec3{0, 2, 0});
    }

    const std::array<MeshPtr, 4> meshes = LightMeshesOf(approaches);
    SceneObject& body = parent.AddChild("Body");
    body.layer = Layers::kProps;
    auto& renderer = body.Add<MeshRenderer>(meshes[3]);
    renderer.isStatic = true;
    renderer.maxDistance = kDrawDistance;

    const std::vector<MaterialPtr> glow{Material::Unlit(), Material::Halo(kWhite.WithAlpha(0.7f))};
    std::array<Ref<SceneObject>, 3> lamps;
    for (int index = 0; index < 3; ++index) {
        SceneObject& lamp = body.AddChild("Lamps");
        auto& light = lamp.Add<MeshRenderer>(meshes[index], glow);
        light.castShadows = false;
        light.maxDistance = kDrawDistance;
        lamp.SetActive(index == 0);
        lamps[index] = lamp;
    }
    return lamps;
}

}  // namespace tarnhill
