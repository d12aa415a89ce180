/*
 * Turns a look into a tree of jointed parts and poses it through the joints' local transforms.
 * Build hangs the parts from one scaled body object and keeps references to the joints. Strike
 * then overwrites the hips' position and the joints' rotations from one posture, so no pose
 * depends on the one before.
 */
#include "content/figures/Figure.h"

#include "content/figures/FigureModel.h"
#include "engine/render/Renderer.h"

namespace tarnhill {

Figure& Figure::Build(SceneObject& root, const FigureLook& look, Detail detail) {
    using namespace FigureSize;
    const FigureModel model{look, detail == Detail::CloseUp};
    const MaterialPtr material = Material::Lit();
    const auto addPart = [&](SceneObject& parent, const char* name, Vec3 joint,
                             MeshData (FigureModel::*shape)() const) {
        SceneObject& part = parent.AddChild(name, joint);
        // The shape is made on demand, after Build may have returned, so the inner lambda copies
        // the model and the member pointer; references to these locals would dangle.
        part.Add<MeshRenderer>(Mesh::Lazy(Bounds::FromCenter({}, Vec3{1.2f}), [=] { return (model.*shape)(); }),
                               material);
        return &part;
    };

    Figure& figure = root.Add<Figure>();
    SceneObject& body = root.AddChild("Body");
    body.SetLocalScale(Vec3{look.height / kHeight});
    // The hip height of 0.85 is the 0.04 down to the thigh joint plus 0.39 of thigh and 0.42 of
    // shin, which puts the soles at zero.
    figure.hips = addPart(body, "Hips", {0, kHipHeight, 0}, &FigureModel::Hips);
    figure.torso = addPart(*figure.hips, "Torso", {}, &FigureModel::Torso);
    figure.head = addPart(*figure.torso, "Head", {0, kTorsoLength, 0}, &FigureModel::Head);
    for (const int side : {0, 1}) {
        const float x = side == 0 ? -1.f : 1.f;
        const Vec3 shoulder{x * (model.ShoulderWidth() + 0.025f), kTorsoLength - 0.085f, 0};
        figure.arms[side] = addPart(*figure.torso, "Arm", shoulder, &FigureModel::UpperArm);
        figure.forearms[side] = addPart(*figure.arms[side], "Forearm", {0, -kUpperArm, 0}, &FigureModel::Forearm);
        figure.thighs[side] = addPart(*figure.hips, "Thigh", {x * 0.088f, -0.04f, 0}, &FigureModel::Thigh);
        figure.shins[side] = addPart(*figure.thighs[side], "Shin", {0, -kThigh, 0}, &FigureModel::Shin);
    }
    figure.rightHand = figure.forearms[1]->AddChild("Hand", {0, -kForearm, 0});
    figure.Strike({});
    return figure;
}

void Figure::Strike(const Posture& posture) {
    hips->SetLocalPosition(posture.shift + kUp * FigureSize::kHipHeight);
    hips->SetLocalRotation(AngleAxis(posture.turn, kUp));
    torso->SetLocalRotation(AngleAxis(posture.lean, kRight));
    head->SetLocalEulerAngles({posture.nod, posture.glance, 0});
    for (const int side : {0, 1}) {
        const float outwards = side == 0 ? -1.f : 1.f;
        // Applied from right to left: the twist comes first, while the arm still hangs along the
        // up axis, then the swing, then the spread. `outwards` mirrors the left arm, so equal
        // values pose both sides alike.
        arms[side]->SetLocalRotation(AngleAxis(outwards * posture.armSpread[side], kForward) *
                                     AngleAxis(-posture.armSwing[side], kRight) *
                                     AngleAxis(outwards * posture.armTwist[side], kUp));
        forearms[side]->SetLocalRotation(AngleAxis(-posture.elbow[side], kRight));
        thighs[side]->SetLocalRotation(AngleAxis(-posture.legSwing[side], kRight));
        shins[side]->SetLocalRotation(AngleAxis(posture.knee[side], kRight));
    }
}

}  // namespace tarnhill
