#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/state/catalogue/CarProperties.h"

namespace tarnhill {

/// The older bookkeeping of the stars that unlock each car. Kept across scene loads.
class CarAndLevelUnlockManager : public Component {
public:
    static inline Ref<CarAndLevelUnlockManager> instance;
    static constexpr int kNoHigherStars = 10000;

    std::string subHeader;
    std::vector<Vec3> minMaxStarForCars;  ///< For each car, its lower threshold in x and its upper one in y.
    std::vector<carUnlockStats> carStats;
    std::vector<int> carStars = std::vector<int>(32);

    /// Cars are no longer unlocked by stars, so the latest is always the first.
    static int GetLatestUnlockedCar2() { return 0; }
    int GetLatestUnlockedCar() const;
    /// The nearest of `carStars` at or below these stars, else 0.
    int GetNextLowerStars(int currentStars) const;
    /// The nearest above them, else `kNoHigherStars`.
    int GetNextHigherStars(int currentStars) const;
    void CheckIfLevelIsAlreadyUnlocked();
    void CheckIfCarIsAlreadyUnlocked() { subHeader.clear(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
};

struct PragmaData {
    std::string name;
    bool val = false;
};

/// A data asset of named switches.
struct Pragmas {
    std::vector<PragmaData> pData;
};

}  // namespace tarnhill
