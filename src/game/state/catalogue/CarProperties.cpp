#include "game/state/catalogue/CarProperties.h"

#include "engine/core/Strings.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

std::string _DynamicCarProperties::DisplayName() const {
    // The default car's name is a stock number that saved games depend on.
    return _CarName == QelGameConstants::DefaultCar ? "Tarnhill Learner" : ReplaceAll(_CarName, "_", " ");
}

}  // namespace tarnhill
