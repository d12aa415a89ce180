/*
 * Runs the free-drive stars from spawn to payout. A trigger that travels with the car gathers
 * nearby spawn points; a timer picks one and puts a star in an unused slot. The star sinks until
 * it is close to the ground, shows itself, and is destroyed by its timer or by the car, which also
 * earns coins. The amount passes to the coin text through `FreeDriveCoinValue`.
 */
#include "game/level/pickups/Stars.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/Layers.h"
#include "game/level/GamePlayManager.h"
#include "game/state/GameConstants.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {

using Qel = QelGameConstants;

void StarSpawner::OnStart() {
    const auto seconds = static_cast<float>(*Qel::starRespawnTime);
    Every(seconds, seconds, [this] { SpawnRandomStar(); });
}

void StarSpawner::OnFrame() {
    if (!target && PlayerCar()) target = PlayerCar()->Owner();
    // The parent moves, which carries this trigger along; a car heading of 90 degrees gives it 0.
    if (target) Owner().Parent()->SetPose({target->Position(), Euler(target->EulerAngles() - kUp * 90.f)});
}

void StarSpawner::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tags::kStar)) stars.emplace_back(other.Owner());
}

void StarSpawner::OnTriggerExit(Collider& other) { std::erase(stars, &other.Owner()); }

void StarSpawner::SpawnRandomStar() {
    if (!stars.empty()) SpawnAt(Random().Pick(stars)->Position());
}

void StarSpawner::SpawnRandomStarOld() {
    if (stars.empty()) return;
    const SceneObject* lastStarSpawner = stars.front();
    const SceneObject* point = Random().Pick(stars);
    // The first point in the list is skipped, so a list of one spawns nothing.
    if (point != lastStarSpawner)
        SpawnAt(point->Position() + Vec3{Random().Range(-range, range), 1, Random().Range(-range, range)});
}

void StarSpawner::SpawnAt(Vec3 position) {
    const auto slot = std::ranges::find_if(spawnedStars, [](const SceneObject* star) { return !star; });
    // The number of slots caps the stars: with none empty, this round is skipped.
    if (slot != spawnedStars.end()) *slot = Instantiate(starToSpawn, {position, {}});
}

void StarObj::OnPhysicsStep() {
    const bool landed = Physics::Raycast({Owner().Position(), -Owner().Up()}, starSpawnHeightFromGround).has_value();
    if (!landed)
        Owner().SetPosition(Owner().Position() - Owner().Up() * (static_cast<float>(moveSpeed) * Time::Delta()));
    myStar->SetActive(landed);
}

void StarPickup::OnCreate() {
    After(static_cast<float>(*Qel::starSelfDestructTime), [this] { Owner().Parent()->Destroy(); });
}

void StarPickup::OnCarEnter(Collider& body) {
    Log::Debug("{}", body.Owner().name);
    ++GameConstants::collectedStars;
    Owner().Parent()->Destroy();
    // The parent is still used after `Destroy`, which relies on destruction being deferred;
    // switching it off takes the star away at once.
    Owner().Parent()->SetActive(false);

    const int coins = Random().Range(*Qel::freeDriveStartCoins, *Qel::freeDriveEndCoins);
    // Stored before the animation starts, because that reads its number from here.
    Qel::FreeDriveCoinValue = coins;
    ScoreManager::UpdateCoinBalance(coins);
    Qel::CoinsEarned += coins;
    if (FreeDriveCoin::instance) FreeDriveCoin::instance->PlayCoinAnimation();
    if (GamePlayManager* level = GamePlayManager::gameManager) {
        ++level->starCollectedInFreeDrive;
        level->totalFreeDriveCoinsEarned += coins;
    }
}

void FreeDriveCoin::OnStart() {
    // The first one to start keeps the role, and payouts play on it.
    if (!instance) instance = this;
    myText->SetEnabled(false);
}

void FreeDriveCoin::PlayCoinAnimation() {
    myText->text = Vantrel::GlobalLocalisation::FormatTextOrKey("FreeDrive.Coins", {*Qel::FreeDriveCoinValue});
    myAnimator->SetTrigger("FreeDriveCoinTake");
}

}  // namespace tarnhill
