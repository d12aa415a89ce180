#pragma once

#include "game/menus/navigation/BackButton.h"

namespace tarnhill {

namespace Vantrel {
class DialogInstance;
}

/// Closes whatever is open over the garage, one thing at each press, and then leaves.
class GarageBackButtonFunction : public BackButtonFunction {
public:
    Ref<SceneObject> CarCustomizePanel;
    Ref<SceneObject> CarCategoryScrollPanel, FadePanel;  ///< Give way to the customising panel.
    Ref<Vantrel::DialogInstance> notEnoughpopup;

    void GoBack() override;
    void ShowCustomizePanel(bool shown);
};

}  // namespace tarnhill
