/*
 * Swaps the current car for a lent one and notes the player's own, which GiveBack puts back and
 * then clears.
 */
#include "game/level/LentCar.h"

#include "game/state/QelGameConstants.h"
#include "game/state/Setting.h"

namespace tarnhill::LentCar {
namespace {
constexpr Setting<std::string> kOwnCar{"OwnCarWhileLent", ""};
}

void Lend(const std::string& carName) {
    // Ends an earlier loan first, or its lent car would be noted as the player's own.
    GiveBack();
    const std::string own = QelGameConstants::CurrentCar;
    QelGameConstants::PreviousSelectedCar = own;
    kOwnCar = own.empty() ? QelGameConstants::DefaultCar : own;
    QelGameConstants::CurrentCar = carName;
}

void GiveBack() {
    const std::string own = kOwnCar;
    if (own.empty()) return;
    QelGameConstants::CurrentCar = own;
    kOwnCar = std::string();
}

}  // namespace tarnhill::LentCar
