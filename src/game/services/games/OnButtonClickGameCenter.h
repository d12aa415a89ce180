/*
 * Leaves the offline and signed-out cases to GameServicesHelper, so the button keeps no state.
 */
#pragma once

#include "framework/ui/buttons/OnButtonClick.h"
#include "game/services/games/GameServicesHelper.h"

namespace tarnhill {

/// The achievements button.
class OnButtonClickGameCenter : public Vantrel::OnButtonClick {
public:
    void OnClick() override { GameServicesHelper::RequestAchievements(); }
};

}  // namespace tarnhill
