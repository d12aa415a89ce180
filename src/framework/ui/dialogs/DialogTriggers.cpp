/*
 * Turns a start, a click or an animation's call into one request to the dialogs, the level or the
 * settings.
 */
#include "framework/ui/dialogs/DialogTriggers.h"

#include "framework/core/LevelManager.h"
#include "framework/core/ObjectHelper.h"
#include "framework/ui/dialogs/DialogManager.h"
#include "framework/ui/dialogs/Settings.h"
#include "framework/ui/dialogs/UIHelper.h"

namespace tarnhill::Vantrel {

void ShowDialogOnce::OnStart() {
    // The null returned on later starts needs no handling here.
    DialogManager::Instance()->ShowOnce(DialogKey, TemplateName,
                                        {.titleKey = TitleKey,
                                         .textKey = TextKey,
                                         .text2Key = Text2Key,
                                         .sprite = Sprite,
                                         .dialogButtons = DialogButtonsType::Ok});
}

void OnButtonClickPauseLevel::OnClick() { LevelManager::Instance()->PauseLevel(true, TimeScale); }

void OnButtonClickShowSettings::OnClick() { Settings::Instance()->Show(); }

void DialogSwap::Swap() const {
    // SwapTo ignores a Source that is not open, so a repeated click does not show Target twice.
    if (Source) Source->SwapTo(Target);
}

void DialogCallbackShowButtons::ShowDialogButtons() {
    // Without a "Panel" above this object nothing happens.
    if (SceneObject* panel = ObjectHelper::GetParentNamedObject(Owner(), "Panel"))
        UIHelper::SetChildActive(*panel, "OkButton", true);
}

}  // namespace tarnhill::Vantrel
