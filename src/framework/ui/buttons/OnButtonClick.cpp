/*
 * Hooks the button on the same object up to the virtual `OnClick` at start.
 */
#include "framework/ui/buttons/OnButtonClick.h"

#include "engine/ui/Button.h"

namespace tarnhill::Vantrel {

void OnButtonClick::OnStart() {
    Owner().Require<Button>().onClick.Subscribe(this, [this] { OnClick(); });
}

}  // namespace tarnhill::Vantrel
