/*
 * Turns arrows towards what the player should reach next and shows brief marks. Compass follows
 * the current parking spot; DisplayPointer follows a target it is given until its time runs out.
 * In a checkpoint chain the trigger volumes report their own number to Checkpointer, which moves
 * on to the one after and turns the arrow on a timer.
 */
#include "game/level/guidance/Pointers.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/level/GamePlayManager.h"
#include "game/level/LevelSupport.h"
#include "game/level/parking/MainParker.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {
namespace {

constexpr float kCompassDepth = 1.885f;
constexpr float kCompassScale = 1.5f;
constexpr float kTurnRate = 5;  ///< The share of the remaining turn made per second.
constexpr float kPointerSeconds = 5;
constexpr float kPointingInterval = 0.05f;
constexpr float kTickSeconds = 2;

void TurnTowards(SceneObject& arrow, Vec3 direction) {
    // Slows down as it closes in: with a delta of 0.02 seconds the share is 5 * 0.02 = 0.1, so 90
    // degrees left become 81, then about 73.
    arrow.SetRotation(Slerp(arrow.Rotation(), LookRotation(direction), kTurnRate * Time::Delta()));
}

}  // namespace

void Compass::OnStart() {
    Owner().SetLocalPosition({0, arrowY, kCompassDepth});
    Owner().SetLocalScale(Vec3{kCompassScale});
}

void Compass::OnFrame() {
    const GamePlayManager* level = GamePlayManager::gameManager;
    if (!level || !level->currentParkingspot) return;
    const SceneObject& spot = *level->currentParkingspot;
    const MainParker* parker = spot.Get<MainParker>();
    // Aims at the checkpoint when the spot has one, though the distance below is to the spot
    // itself.
    const Vec3 target = parker && parker->myCheckPoint ? parker->myCheckPoint->Position() : spot.Position();

    SceneObject& arrow = Owner();
    arrow.LookAt(target + kUp * (_distance / 10));
    TurnTowards(arrow, Flat(target - arrow.Position()));
    // Drops pitch and roll, leaving the turn about the parent's up axis.
    arrow.SetLocalEulerAngles({0, arrow.LocalEulerAngles().y, 0});
    if (distance && level->myCar) _distance = Distance(level->myCar->Owner().Position(), spot.Position());
}

void DisplayPointer::OnStart() { SetShown(pointingArrows, lookat); }

void DisplayPointer::EnablePointer(SceneObject& target) {
    _object = target;
    lookat = true;
    SetShown(pointingArrows, true);
    After(kPointerSeconds, [this] {
        lookat = false;
        SetShown(pointingArrows, false);
    });
}

void DisplayPointer::OnFrame() {
    if (lookat && _object) Owner().LookAt(_object->Position());
}

void Checkpointer::OnStart() {
    arrow = Scenes::Find("CheckpointArrow");
    if (!arrow) Log::Warning("No Checkpoint Arrow found.");
    // This object comes first in the list, so that the descendant named "3" sits at index 3.
    const std::vector<SceneObject*> chain = Owner().Subtree(Search::Active);
    cp.assign(chain.begin(), chain.end());
    Every(kPointingInterval, kPointingInterval, [this] { PointAt(); });
}

void Checkpointer::SetLast(int last) {
    lookAtIndex = last + 1;
    // In a chain of four, `cp` holds five entries: passing 3 aims at index 4, while passing 4
    // gives 5, out of range, and hides the arrow.
    const bool hasNext = lookAtIndex >= 0 && lookAtIndex < std::ssize(cp);
    if (hasNext) cpPosition = cp[lookAtIndex]->Position();
    SetShown(arrow, hasNext);
}

void Checkpointer::PointAt() {
    if (arrow && lookAtIndex < std::ssize(cp)) TurnTowards(*arrow, cpPosition - arrow->Position());
}

void CheckpointCollision::OnTriggerEnter(Collider& other) {
    auto* cpr = Owner().GetInParent<Checkpointer>();
    const std::optional<int> number = ParseInt(Owner().name);
    if (cpr && number && other.HasTag(Tags::kCar)) cpr->SetLast(*number);
}

void TickmarkScript::showTickMark() {
    Owner().SetActive(true);
    // Without this an earlier call would hide the tick too soon: calls at 0 and 1.5 seconds hide
    // it at 3.5.
    hiding.Cancel();
    hiding = After(kTickSeconds, [this] { Owner().SetActive(false); });
}

}  // namespace tarnhill
