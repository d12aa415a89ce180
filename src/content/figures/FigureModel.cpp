/*
 * Models each body part as a mesh around its own joint, at the standard size; the figure's body
 * object scales it later. Most shapes are outlines of radius and height turned about the up axis,
 * and neighbouring parts overlap so that bent joints and hems show no gaps. The builder carries
 * the current paint and a stack of transforms from call to call, so the order of calls matters.
 * The face, hair and hat share a frame that the head sets up, centred on the skull. Crowd figures
 * take the same path with fewer sides and less detail.
 */
#include "content/figures/FigureModel.h"

namespace tarnhill {
namespace {

using namespace FigureSize;
using Hair = FigureLook::Hair;
using Hat = FigureLook::Hat;
using Legs = FigureLook::Legs;

constexpr float kHeadRadius = 0.175f;
// Measured from the neck joint. The crown is at 0.2 + 0.175 = 0.375, which on top of 0.85 for the
// hips and 0.52 for the torso comes to 1.745, about the standard height.
constexpr Vec3 kHeadCenter{0, 0.2f, 0.01f};
constexpr float kChestDepth = 0.68f;  ///< As a share of its width.
constexpr Color kInk = Color::Hex(0x23202B);

/// A point on the face, from the middle of the head.
Vec3 OnFace(float x, float y, float lift = 0) {
    // Solves the sphere's equation for the forward distance: at x = 0.06 and y = 0 it gives about
    // 0.164. The point must lie within the head's radius, or the root is of a negative number.
    return {x, y, std::sqrt(kHeadRadius * kHeadRadius - x * x - y * y) + lift};
}

}  // namespace

MeshData FigureModel::Hips() const {
    MeshBuilder mesh;
    // The scale flattens the round outlines from front to back. Their top, 0.08 above the joint,
    // ends inside the torso, which hides the seam when the figure leans.
    mesh.Paint(look.bottom).Push({}, {}, {1, 1, 0.74f});
    if (look.legs == Legs::Skirt) {
        mesh.Lathe({{0, -0.3f}, {0.27f, -0.33f}, {0.19f, -0.08f}, {0.14f, 0.08f}}, Sides());
    } else {
        mesh.Lathe({{0, -0.12f}, {0.165f, -0.08f}, {0.168f, 0}, {0.14f, 0.08f}}, Sides());
    }
    return mesh.Take();
}

MeshData FigureModel::Torso() const {
    const float chest = ShoulderWidth(), waist = look.slim ? 0.145f : 0.172f;
    // Follows the straight side of the torso between waist and chest, so it only fits heights from
    // 0.14 to 0.38. The stripes stay within that and sit 0.005 outside the surface.
    const auto radiusAt = [&](float y) { return Lerp(waist, chest, InverseLerp(0.14f, 0.38f, y)); };
    MeshBuilder mesh;
    mesh.Paint(look.top).Push({}, {}, {1, 1, kChestDepth});
    mesh.Lathe({{0.175f, 0.02f}, {waist, 0.14f}, {chest, 0.38f}, {chest - 0.02f, 0.47f}, {0.05f, kTorsoLength}},
               Sides());
    mesh.Paint(look.trim);
    for (const float y : {0.2f, 0.31f}) {
        if (look.stripes) mesh.Lathe({{radiusAt(y) + 0.005f, y}, {radiusAt(y + 0.05f) + 0.005f, y + 0.05f}}, Sides());
    }
    mesh.Pop().Paint(look.trim);

    if (look.jacket) {
        const auto row = [&](float y, float halfWidth, float radius) {
            // The flattening has been popped by now, so the chest's depth is applied by hand. The
            // extra 0.007 puts the shirt in front of the torso and of the stripes, which stand out
            // by only 0.005 times 0.68.
            const float z = radius * kChestDepth + 0.007f;
            return std::vector<Vec3>{{halfWidth, y, z - 0.004f}, {0, y, z}, {-halfWidth, y, z - 0.004f}};
        };
        mesh.Grid({row(0.02f, 0.035f, 0.175f), row(0.14f, 0.02f, waist), row(0.38f, 0.05f, chest),
                   row(0.47f, 0.06f, chest - 0.02f), row(0.51f, 0.05f, 0.09f)});
    }
    if (closeUp) mesh.Torus({0, kTorsoLength - 0.005f, 0}, 0.062f, 0.02f, 12, 5);
    if (look.backpack) {
        mesh.Paint(*look.backpack).BevelledBox({0, 0.29f, -0.18f}, {0.27f, 0.34f, 0.15f}, 0.04f, Shading::Smooth);
        mesh.BothSides([&] {
            if (closeUp)
                mesh.Tube({{0.1f, 0.44f, -0.13f}, {0.1f, 0.505f, 0}, {0.105f, 0.43f, 0.11f}, {0.12f, 0.2f, 0.085f}},
                          0.016f);
        });
    }
    return mesh.Take();
}

// `from` and `to` are distances down from the joint, hence the minus signs; the outline runs from
// the bottom up. It ends in a cap above `from` that fills the joint when it bends: for a radius of
// 0.06, the tip is 0.045 higher. Close-ups also get a closed lower end and a rounder cap.
void FigureModel::AddLimb(MeshBuilder& mesh, Color color, float from, float to, float fromRadius,
                          float toRadius) const {
    std::vector<Vec2> profile{{toRadius, -to}, {fromRadius, -from}};
    if (closeUp) {
        profile.insert(profile.begin(), {0, -to - 0.004f});
        profile.push_back({fromRadius * 0.72f, -from + fromRadius * 0.55f});
    }
    profile.push_back({0, -from + fromRadius * 0.75f});
    mesh.Paint(color).Lathe(profile, closeUp ? 10 : 5);
}

MeshData FigureModel::UpperArm() const {
    MeshBuilder mesh;
    AddLimb(mesh, look.top, 0, look.longSleeves ? kUpperArm : 0.14f, 0.06f, 0.053f);
    // The skin starts 0.02 above the sleeve's end and is thinner than the sleeve, so the hem
    // covers its top.
    if (!look.longSleeves) AddLimb(mesh, look.skin, 0.12f, kUpperArm, 0.046f, 0.043f);
    return mesh.Take();
}

MeshData FigureModel::Forearm() const {
    MeshBuilder mesh;
    // With a sleeve the forearm starts at 0.052, against 0.053 at the end of the upper arm; bare,
    // both are 0.043. Changing one means changing the other. The hand reaches up to 0.21, just
    // inside the cuff at 0.22.
    const float sleeve = look.longSleeves ? 0.009f : 0;
    AddLimb(mesh, look.longSleeves ? look.top : look.skin, 0, kForearm - 0.05f, 0.043f + sleeve, 0.035f + sleeve);
    mesh.Paint(look.skin).Sphere({0, -kForearm, 0}, {0.04f, 0.06f, 0.05f}, closeUp ? 10 : 4);
    return mesh.Take();
}

MeshData FigureModel::Thigh() const {
    MeshBuilder mesh;
    // Shorts take both branches, with the skin starting well inside the cloth. A skirt takes only
    // the second: its hem hangs 0.29 below this joint, lower than where the skin starts.
    if (look.legs != Legs::Skirt)
        AddLimb(mesh, look.bottom, 0, look.legs == Legs::Shorts ? 0.26f : kThigh, 0.086f, 0.072f);
    if (look.legs != Legs::Trousers) AddLimb(mesh, look.skin, 0.15f, kThigh, 0.066f, 0.056f);
    return mesh.Take();
}

MeshData FigureModel::Shin() const {
    MeshBuilder mesh;
    const bool clothed = look.legs == Legs::Trousers;
    AddLimb(mesh, clothed ? look.bottom : look.skin, 0, kShin - 0.07f, clothed ? 0.071f : 0.056f,
            clothed ? 0.06f : 0.042f);
    mesh.Paint(look.shoes);
    if (closeUp) {
        mesh.BevelledBox({0, -kShin + 0.06f, 0.045f}, {0.125f, 0.1f, 0.25f}, 0.04f, Shading::Smooth);
        // The sole's centre is half its height of 0.032 above the end of the shin, so its
        // underside is exactly at the ground when the figure stands straight.
        mesh.Paint(Color::Hex(0xE9E6E0)).BevelledBox({0, -kShin + 0.016f, 0.047f}, {0.128f, 0.032f, 0.255f}, 0.012f);
    } else {
        mesh.Block({0, -kShin, 0.04f}, {0.12f, 0.09f, 0.25f}, {0.85f, 0.7f});
    }
    return mesh.Take();
}

MeshData FigureModel::Head() const {
    MeshBuilder mesh;
    mesh.Paint(look.skin);
    if (closeUp) mesh.Cylinder({0, -0.02f, 0}, {0, 0.08f, 0}, 0.05f);
    // The neck has to come before this push, as it is placed from the joint. Everything after it
    // is measured from the middle of the head and narrowed with it.
    mesh.Push(kHeadCenter, {}, {0.95f, 1, 0.95f}).Sphere({}, Vec3{kHeadRadius}, closeUp ? 18 : 8);
    AddFace(mesh);
    AddHair(mesh);
    AddHat(mesh);
    return mesh.Take();
}

void FigureModel::AddFace(MeshBuilder& mesh) const {
    if (!closeUp) {
        mesh.Paint(kInk).BothSides([&] { mesh.Panel(OnFace(0.06f, 0), {0.03f, 0.045f}, OnFace(0.06f, 0)); });
        return;
    }
    mesh.Paint(look.skin.Shaded(0.93f)).Sphere(OnFace(0, -0.035f), {0.02f, 0.02f, 0.022f}, 8);
    mesh.Paint(Color::Hex(0xA8403C));
    mesh.Tube({OnFace(-0.045f, -0.074f), OnFace(-0.022f, -0.09f), OnFace(0, -0.094f), OnFace(0.022f, -0.09f),
               OnFace(0.045f, -0.074f)},
              0.0065f);
    mesh.BothSides([&] {
        mesh.Paint(look.skin).Sphere({kHeadRadius, -0.015f, 0}, {0.02f, 0.038f, 0.028f}, 8);
        // Turning by 20 degrees makes the eye follow the curve of the head, as its centre is about
        // 21 degrees off the middle. The brow and moustache use head coordinates again, so this
        // frame is popped before them.
        mesh.Push(OnFace(0.063f, 0.002f), Euler(0, 20, 0));
        mesh.Paint(kWhite).Sphere({0, 0, -0.003f}, {0.029f, 0.032f, 0.01f}, 10);
        // The front of the iris is at 0.011 and that of the white at 0.007, which keeps the iris
        // visible.
        mesh.Paint(kInk, 0.4f).Sphere({-0.003f, -0.001f, 0.003f}, {0.017f, 0.021f, 0.008f}, 10);
        if (look.glasses) mesh.Push({0, 0, 0.014f}, Euler(90, 0, 0)).Torus({}, 0.046f, 0.006f, 14, 4).Pop();
        mesh.Pop();
        if (look.glasses) mesh.Tube({OnFace(0, 0.012f, 0.012f), OnFace(0.022f, 0.01f, 0.016f)}, 0.005f);
        mesh.Paint(look.hairColor).Tube({OnFace(0.036f, 0.053f), OnFace(0.064f, 0.06f), OnFace(0.092f, 0.05f)}, 0.007f);
        if (look.moustache) mesh.Sphere(OnFace(0.027f, -0.063f), {0.034f, 0.015f, 0.016f}, 8);
    });
}

/// A shell over the top of the head, tipped back by `tilt`, that reaches `depth` degrees down from its crown.
void FigureModel::AddDome(MeshBuilder& mesh, float radius, float tilt, float depth) const {
    const int steps = closeUp ? 7 : 3;
    std::vector<Vec2> profile;
    // Goes from the rim to the crown, as outlines run upwards. Close-ups first add a ring just
    // inside the head, which gives the rim a visible thickness.
    for (int step = steps; step >= 0; --step) {
        const float angle = depth * kDegToRad * static_cast<float>(step) / static_cast<float>(steps);
        if (step == steps && closeUp) profile.push_back(Vec2{std::sin(angle), std::cos(angle)} * (kHeadRadius - 0.01f));
        profile.push_back(Vec2{std::sin(angle), std::cos(angle)} * radius);
    }
    mesh.Push({}, Euler(-tilt, 0, 0)).Lathe(profile, closeUp ? 18 : 8).Pop();
}

void FigureModel::AddHair(MeshBuilder& mesh) const {
    const int sides = closeUp ? 12 : 5;
    const bool covered = look.hat != Hat::None && look.hat != Hat::Headband;
    mesh.Paint(look.hairColor, 0.1f);
    // Tilted by 98 degrees, the dome faces backwards and starts 50 degrees from the top, which
    // leaves the crown bare. Under a hat it reaches further round the sides.
    if (look.hair == Hair::Bald) return AddDome(mesh, kHeadRadius + 0.012f, 98, 48 + (covered ? 25 : 0));
    // Tipped back by 36, the rim is 92 - 36 = 56 degrees from the top at the forehead and 128 at
    // the nape. Hats need a larger radius than this shell, or the hair shows through.
    AddDome(mesh, kHeadRadius + 0.016f, 36, 92);
    if (closeUp && !covered)
        mesh.Push({0.03f, 0.125f, 0.105f}, Euler(38, 0, -14)).Sphere({}, {0.11f, 0.04f, 0.06f}, sides).Pop();

    // Spikes would pierce a hat, so spiky hair under one is left as the plain shell. A headband
    // doesn't count as covering.
    if (look.hair == Hair::Spiky && !covered) {
        for (const Vec3& root :
             {Vec3{0, 0.15f, 0.07f}, {-0.07f, 0.15f, 0.04f}, {0.07f, 0.15f, 0.02f}, {0, 0.16f, -0.04f}}) {
            mesh.Cone(root, root * 1.5f + Vec3{0, 0.02f, 0.02f}, 0.06f, 0, 5);
        }
    } else if (look.hair == Hair::Bob || look.hair == Hair::Long) {
        const float length = look.hair == Hair::Bob ? 0.16f : 0.26f;
        // The top stays at 0.13 for either length, while the bottom is at -0.23 for a bob and
        // -0.43 for long hair.
        mesh.Sphere({0, 0.11f - length, -0.075f}, {0.205f, length + 0.02f, 0.135f}, sides);
    } else if (look.hair == Hair::Ponytail) {
        mesh.Push({0, -0.03f, -0.23f}, Euler(16, 0, 0)).Sphere({}, {0.06f, 0.16f, 0.06f}, sides).Pop();
    } else if (look.hair == Hair::Bun) {
        mesh.Sphere({0, 0.19f, -0.09f}, Vec3{0.08f}, sides);
    }
}

void FigureModel::AddHat(MeshBuilder& mesh) const {
    mesh.Paint(look.hatColor, look.hat == Hat::HardHat || look.hat == Hat::Helmet ? 0.5f : 0);
    switch (look.hat) {
        case Hat::None:
            break;
        case Hat::FlatCap:
            mesh.Push({0, 0.145f, 0.015f}, Euler(4, 0, 0)).Sphere({}, {0.185f, 0.065f, 0.205f}, Sides()).Pop();
            // A flat cap is a wide, flattened crown on top of the ordinary cap's dome and peak.
            [[fallthrough]];
        case Hat::Cap:
            AddDome(mesh, kHeadRadius + 0.024f, 14, 76);
            mesh.Sphere({0, 0.092f, 0.18f}, {0.115f, 0.014f, 0.11f}, Sides());
            break;
        case Hat::HardHat:
            AddDome(mesh, kHeadRadius + 0.035f, 8, 74);
            mesh.Push({0, 0.07f, 0.015f}, Euler(-8, 0, 0)).Sphere({}, {0.225f, 0.016f, 0.25f}, Sides()).Pop();
            break;
        case Hat::Helmet:
            AddDome(mesh, kHeadRadius + 0.045f, 30, 92);
            break;
        case Hat::Headband:
            // The band's outer edge is at 0.188, beyond the hair's radius of about 0.178 at this
            // height, so it shows over the hair.
            mesh.Push({0, 0.07f, -0.008f}, Euler(-12, 0, 0)).Torus({}, 0.168f, 0.02f, Sides() + 4, 5).Pop();
            break;
    }
}

}  // namespace tarnhill
