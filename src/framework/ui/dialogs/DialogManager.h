#pragma once

#include <string>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/ui/dialogs/DialogInstance.h"

namespace tarnhill {
struct AnimatorController;
class Camera;
}  // namespace tarnhill

namespace tarnhill::Vantrel {

struct DialogTemplateOverride {
    std::string Path;
    Template Value;
};

/// The parts from which `DialogManager::Create` puts a dialog together. A template wins over the name beside it.
struct DialogRecipe {
    Template dialogTemplate;
    std::string templateName;
    Template contentTemplate;
    std::string contentTemplateName;
    /// The content's place among the children of the dialog's `Content`; -1 is last.
    int contentSiblingIndex = -1;
    std::shared_ptr<const AnimatorController> animationController;
};

/// Makes dialogs from the templates registered as "Dialog/" + name, and counts the open ones. Every scene that shows
/// dialogs needs one. An empty or unknown template name gives "GeneralMessage".
class DialogManager : public Singleton<DialogManager> {
public:
    Ref<Camera> UiCamera;
    std::vector<DialogTemplateOverride> DialogTemplateOverrides{{"GeneralMessage"}, {"GameFeedbackDialog"}};

    /// The dialog is destroyed when it closes.
    DialogInstance& Show(const std::string& templateName, DialogOptions options = {});
    /// These supply the title and an Ok button: `ShowInfo({.text = "Saved"})`.
    DialogInstance& ShowInfo(DialogOptions options);
    DialogInstance& ShowError(DialogOptions options);
    /// Null when a dialog with this key has been shown before on this device.
    DialogInstance* ShowOnce(const std::string& dialogKey, const std::string& templateName, DialogOptions options);

    /// A dialog that is not shown yet.
    DialogInstance& Create(const std::string& templateName = {});
    DialogInstance& Create(const Template& dialogTemplate);
    DialogInstance& CreateWithContent(const DialogRecipe& recipe);
    Template LoadTemplate(const std::string& name) const;

    /// The number of open dialogs.
    int Count() const;
    /// The dialog opened last among those still open, or null.
    DialogInstance* Topmost() const;
    static bool IsAnyDialogOpen() { return IsActive() && Instance()->Count() > 0; }

private:
    friend class DialogInstance;
    void NoteShown(DialogInstance& dialog);

    std::vector<Ref<DialogInstance>> dialogs;
};

}  // namespace tarnhill::Vantrel
