#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"

namespace tarnhill {

/// Holds the car slots of a level. The player's car is placed at slot 0.
class AllCarsContainer : public Component {
public:
    static inline Ref<AllCarsContainer> instance;
    /// Height of each slot above slot 0; further slots have none.
    static constexpr std::array<float, 11> positionOffsets{0, 0, 0.13f, 0.11f, 0, 0, 0, 0, 0.13f, 0, 0};

    std::vector<Ref<SceneObject>> allCars;

private:
    void OnCreate() override;
};

/// Moves its object to one of the descendants of `SpawnPositions`, chosen at random.
class AdjustPosition : public Component {
public:
    static inline Ref<AdjustPosition> instance;

    Ref<SceneObject> SpawnPositions;
    float posy = 0.15f;  ///< Added to the height when the object starts.

    /// The object itself when there is no point to choose.
    SceneObject& GetRandomSpawnPoint() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    std::vector<Ref<SceneObject>> SpawnPoints;
};

}  // namespace tarnhill
