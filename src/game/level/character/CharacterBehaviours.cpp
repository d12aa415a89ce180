/*
 * Moves the figures and reports their progress as their animators enter, update and leave states.
 * On the way in, the figure is carried to the door, "EnterCar" is set close to it, and leaving the
 * getting-in state hides the figure and counts it on the rig. The last one counted makes the rig
 * return the camera to the car. Getting out shows and counts figures in the same way. Figures
 * without a rig are shown and hidden but not counted.
 */
#include "game/level/character/CharacterBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/level/character/InGameCharacterSettings.h"
#include "game/level/character/VehicleCharacterSettings.h"

namespace tarnhill {
namespace {

/// Null for a figure that is shown outside a level.
InGameCharacterSettings* RigOf(const Animator& figure) { return figure.Owner().GetInParent<InGameCharacterSettings>(); }

void ShowFigure(const Animator& figure, bool shown) {
    if (auto* meshes = figure.Sibling<CharacterToggleMesh>()) meshes->Toggle(shown);
}

/// Counts one more figure; true, and back at 0, when that was the last.
bool CountFigure(int& count, const InGameCharacterSettings& rig) {
    // Compares with the whole list, so with three figures the first two calls return false and the
    // third returns true. An entry that never reports would keep the sequence from completing.
    // Going back to 0 readies the count for the next sequence.
    if (++count < std::ssize(rig.Characters)) return false;
    count = 0;
    return true;
}

}  // namespace

void CharacterReturnsToPlace::OnStateEnter(Animator& animator) {
    // Taken on the first entry only; later entries write it back and so undo the walk.
    if (!place) place = animator.Owner().LocalPosition();
    animator.Owner().SetLocalPosition(*place);
}

void CharacterWalksToDoor::OnStateUpdate(Animator& animator) {
    if (!VehicleCharacterSettings::instance) return;
    SceneObject& figure = animator.Owner();
    const Vec3 door = VehicleCharacterSettings::instance->DoorWorldPos();
    // Aims at the door at the figure's own height, so that the figure turns without tilting.
    figure.LookAt({door.x, figure.Position().y, door.z});
    // Scaled by frame time, so the pace doesn't depend on the frame rate: pace 1.2 at "Speed" 1
    // gives 0.024 in a frame of 0.02 s.
    figure.SetPosition(MoveTowards(figure.Position(), door, pace * animator.GetFloat("Speed", 1) * Time::Delta()));
}

void CharacterFacesCar::OnStateEnter(Animator& animator) {
    if (!VehicleCharacterSettings::instance) return;
    const SceneObject& car = VehicleCharacterSettings::instance->Owner();
    SceneObject& figure = animator.Owner();
    // A figure on the car's right has a positive local x, so it looks along minus `Right`, towards
    // the car; on the left the sign flips.
    figure.SetRotation(LookRotation(Flat(car.Right()) * -Sign(car.InverseTransformPoint(figure.Position()).x)));
}

void CharacterEntryTrigger::OnStateUpdate(Animator& animator) {
    const VehicleCharacterSettings* car = VehicleCharacterSettings::instance;
    if (car && Distance(animator.Owner().Position(), car->DoorWorldPos()) < _doormaxdist)
        animator.SetTrigger("EnterCar");
}

void CharacterGettingIn::OnStateExit(Animator& animator) {
    ShowFigure(animator, false);
    if (auto* rig = RigOf(animator); rig && CountFigure(rig->figuresIn, *rig)) rig->GettingIn();
}

void CharacterGettingOut::OnStateEnter(Animator& animator) {
    ShowFigure(animator, true);
    Log::Debug("exiting character-----------------");
    if (auto* rig = RigOf(animator); rig && CountFigure(rig->figuresOut, *rig)) rig->GettingOut();
}

void CharacterInGameSmb::OnStateEnter(Animator&) {
    if (VehicleCharacterSettings::instance) VehicleCharacterSettings::instance->CheckAfterAnim();
}

void RandomStateSpeed::OnStateEnter(Animator& animator) {
    const InGameCharacterSettings* rig = RigOf(animator);
    const int count = rig ? static_cast<int>(rig->Characters.size()) : 0;
    if (count <= 1) return animator.SetFloat("Speed", 1);
    const auto found = std::ranges::find(rig->Characters, &animator, &Ref<Animator>::Get);
    int index = found == rig->Characters.end() ? -1 : static_cast<int>(found - rig->Characters.begin());
    if (reverse) index = count - index - 1;
    // With three figures, index 0 gets 1/3 + 0.5 = 0.83, while indices 1 and 2 exceed 1 and are
    // clamped to it. With `reverse`, index 0 is treated as 2 and gets 1.
    animator.SetFloat("Speed", Clamp01((index + 1.f) / count + 0.5f));
}

void CharacterIntroSmb::OnStateEnter(Animator& animator) {
    animator.SetFloat("animID", static_cast<float>(*animCounter) / (NoOfAnims - 1));
    animCounter = Random().Range(0, NoOfAnims + 1);
}

}  // namespace tarnhill
