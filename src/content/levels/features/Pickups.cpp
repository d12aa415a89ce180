// Things to collect along the way.

#include "content/levels/Features.h"
#include "content/pickups/PickupModels.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "game/level/pickups/Collectibles.h"
#include "game/state/ScoreManager.h"

namespace tarnhill::Features {
namespace {

// Both pickups are built here. `take` receives the rule volume, not the model, and runs after the
// unlock sound has been started. The volume is returned so that the caller can add the component
// that belongs to its kind.
SceneObject& AddPickup(Course& course, const AssetField& feature, PickupLook look,
                       std::function<void(SceneObject&)> take) {
    feature.AllowOnly({"type", "where"});
    SceneObject& pickup = AddRuleVolume(course.Owner(), "Pickup", course.Locate(feature["where"]).pose, {1.6f, 1.6f});
    AddPickupModel(pickup, look).SetPosition(course.Locate(feature["where"]).pose.position + kUp * 1.1f);
    pickup.Add<CarEvent>().entered = [&pickup, take] {
        AudioSource::PlayDetached(Sounds::Unlock());
        take(pickup);
    };
    return pickup;
}

void Blueprint(Course& course, const AssetField& feature) {
    const auto take = [](SceneObject& pickup) {
        // The collector is added after AddPickup has returned, so it is looked up when the car
        // enters rather than captured when the handler is made.
        pickup.Require<BlueprintCollector>().CollectBluePrint();
        pickup.SetActive(false);
    };
    AddPickup(course, feature, PickupLook::Blueprint, take).Add<BlueprintCollector>();
}

/// A level has at most one, which carries the level's number.
void GoldenKey(Course& course, const AssetField& feature) {
    // The volume is not needed here: taking the key adds one to the balance, while the number set
    // below comes from the level's file.
    const auto take = [](SceneObject&) { ScoreManager::UpdateKeysBalance(1); };
    AddPickup(course, feature, PickupLook::Key, take).Add<KeyPickup>().myNumber = course.file.number;
}

}  // namespace

void RegisterPickups() { Register({{"blueprint", Blueprint}, {"key", GoldenKey}}); }

}  // namespace tarnhill::Features
