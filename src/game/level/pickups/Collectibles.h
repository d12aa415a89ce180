#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/vehicle/CarTrigger.h"

namespace tarnhill {

/// A blueprint that can be taken once in each level that has it. The scene calls `CollectBluePrint` and hides it.
class BlueprintCollector : public Component {
public:
    /// Raised for each blueprint taken; the challenges count it.
    static Event<>& OnCollected();

    void CollectBluePrint();

private:
    void OnCreate() override;
    void OnStart() override;
    std::string FlagKey() const;

    std::string id;  ///< Made from its position.
};

/// A turning key that is taken once for good. (`Key` is the keyboard's.)
class KeyPickup : public CarTrigger {
public:
    int myNumber = 0;
    float speed = 10;  ///< Degrees a second.

private:
    void OnStart() override;
    void OnFrame() override { Owner().Rotate(kUp * (speed * Time::Delta())); }
    void OnCarEnter(Collider& body) override;
    std::string FlagKey() const { return "key" + std::to_string(myNumber); }
};

}  // namespace tarnhill
