/*
 * Writes the number of stars into the label, and hides the label when the rating button reports
 * being hidden or the stored car is unlocked.
 */
#include "game/garage/widgets/StarsRequired.h"

#include "engine/ui/Text.h"
#include "game/services/rating/RateUs.h"
#include "game/state/Setting.h"

namespace tarnhill {

void StarsRequired::OnCreate() {
    RateUsButton::OnHidden().Subscribe(this, [this] { Owner().SetActive(false); });
}

void StarsRequired::OnEnable() {
    if (isCar4 && Stored::Read("car4", false)) Owner().SetActive(false);
}

void StarsRequired::OnStart() {
    Owner().Child(0).Require<Text>().text = std::to_string(starsRequiredForThisCar);
    OnEnable();
}

}  // namespace tarnhill
