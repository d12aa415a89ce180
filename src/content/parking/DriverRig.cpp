/*
 * Supplies the figures that walk to the car, get in and get out, and the animation states that
 * drive them. Avatars are registered as separate templates under "Ingame/", while the rig itself
 * holds the character settings and, if asked for, two passengers. Both kinds of figure go through
 * BuildRigFigure and so share the same state graph.
 */
#include "content/parking/DriverRig.h"

#include "content/figures/Figure.h"
#include "content/figures/FigureClips.h"
#include "content/figures/FigureLook.h"
#include "content/sounds/Sounds.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/Renderer.h"
#include "game/Layers.h"
#include "game/level/character/CharacterBehaviours.h"
#include "game/level/character/InGameCharacterSettings.h"

namespace tarnhill {
namespace {

/// The driver is keen to get going.
constexpr float kBriskness = 1.25f;

// The way in is Idle, Walk, GetIn, Inside, moved on by the triggers "Enter" and "EnterCar"; the
// way out is GetOut, Outside. The walk cycle is shortened by the factor that raises the walking
// speed below, so steps and ground covered stay matched: a cycle of 1 s would take 0.8 s.
AnimatorControllerPtr DriverStates() {
    AnimationClip walk = FigureClips::Walk();
    walk.length /= kBriskness;
    AnimationClip getIn = FigureClips::GetIn();
    getIn.events.push_back({0.95f, [](SceneObject& figure) {
                                // The door is heard only if the figure's first mesh is enabled, so
                                // a hidden figure gets in silently. The mesh list must not be
                                // empty here.
                                const auto& meshes = figure.Require<CharacterToggleMesh>().meshes;
                                if (meshes.front()->Enabled()) AudioSource::PlayDetached(Sounds::DoorShut());
                            }});

    auto states = std::make_shared<AnimatorController>();
    states->AddState("Idle", FigureClips::Idle()).With<CharacterReturnsToPlace>().On("Enter", "Walk");
    states->AddState("Walk", std::move(walk))
        .With<RandomStateSpeed>()
        .With(CharacterWalksToDoor(FigureClips::kWalkSpeed * kBriskness))
        .With<CharacterEntryTrigger>()
        .On("EnterCar", "GetIn")
        .speedParameter = "Speed";
    states->AddState("GetIn", std::move(getIn)).With<CharacterFacesCar>().With<CharacterGettingIn>().Then("Inside");
    states->AddState("Inside").With<CharacterInGameSmb>();
    // The exit may be reached before an earlier sequence is over.
    for (AnimatorState& state : states->states) state.On("GetOut", "GetOut");
    // Added after the loop, so that neither GetOut nor Outside listens for "GetOut" and a repeated
    // trigger can't restart the exit.
    states->AddState("GetOut", FigureClips::GetOut())
        .With<CharacterFacesCar>()
        .With<CharacterGettingOut>()
        .Then("Outside");
    states->AddState("Outside").With<CharacterInGameSmb>();
    return states;
}

void BuildRigFigure(SceneObject& root, const FigureLook& look) {
    Figure::Build(root, look);
    root.Add<CharacterToggleMesh>();
    root.Add<Animator>(DriverStates());
}

void BuildRig(SceneObject& root, bool withPassengers) {
    root.layer = Layers::kCharacter;
    SceneObject& figures = root.AddChild("Figures");
    figures.Add<InGameCharacterSettings>();
    if (!withPassengers) return;
    for (float behind : {0.8f, 1.6f}) {
        BuildRigFigure(figures.AddChild("Passenger", -kForward * behind),
                       FigureLook::Townsperson(Random().Range(0, 100)));
    }
}

}  // namespace

void RegisterDriverFigures() {
    for (const std::string& name : FigureLook::AvatarNames()) {
        // The name is captured by value because the builder can run long after the loop has ended.
        Resources::RegisterTemplate("Ingame/" + name,
                                    [name](SceneObject& root) { BuildRigFigure(root, FigureLook::Named(name)); });
    }
}

Template DriverRig(bool withPassengers) {
    return {"Driver", [withPassengers](SceneObject& root) { BuildRig(root, withPassengers); }};
}

}  // namespace tarnhill
