#pragma once

#include <array>
#include <vector>

#include "engine/core/Template.h"
#include "game/vehicle/CarTrigger.h"

/// The stars of the free drive.
namespace tarnhill {

class Animator;
class Text;

/// A volume whose parent travels with the car. It keeps up to three stars on the points tagged "Star" inside it.
class StarSpawner : public Component {
public:
    Template starToSpawn;
    float range = 0.3f;  ///< The scatter of `SpawnRandomStarOld`.

    void SpawnRandomStar();
    /// Never uses the first point, and puts the star a little off its own.
    void SpawnRandomStarOld();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SpawnAt(Vec3 position);

    Ref<SceneObject> target;
    std::vector<Ref<SceneObject>> stars;  ///< The points in the volume.
    std::array<Ref<SceneObject>, 3> spawnedStars;
};

/// The root of a star: it sinks, unseen, until it hovers over the ground.
class StarObj : public Component {
public:
    float starSpawnHeightFromGround = 1;
    int moveSpeed = 1;
    Ref<SceneObject> myStar;

private:
    void OnCreate() override { myStar->SetActive(false); }
    void OnPhysicsStep() override;
};

/// The volume under a `StarObj` that pays when the car drives through. Left alone, the star goes after a while.
class StarPickup : public CarTrigger {
    void OnCreate() override;
    void OnCarEnter(Collider& body) override;
};

/// Flashes what the last star paid.
class FreeDriveCoin : public Component {
public:
    static inline Ref<FreeDriveCoin> instance;
    Ref<Animator> myAnimator;  ///< With the trigger "FreeDriveCoinTake", whose clip shows the text.
    Ref<Text> myText;

    void PlayCoinAnimation();

private:
    void OnStart() override;
};

}  // namespace tarnhill
