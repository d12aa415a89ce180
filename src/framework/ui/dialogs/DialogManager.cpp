/*
 * Builds dialogs from templates under its own object and keeps a list of the shown ones, oldest
 * first. The Show family creates a dialog and opens it in one call, while the Create family
 * returns it unopened for the caller to show. Every DialogInstance reports back through NoteShown
 * when it opens, however it was made. The list is pruned only at that moment, so Count and Topmost
 * test each entry again.
 */
#include "framework/ui/dialogs/DialogManager.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "framework/core/GameManager.h"
#include "framework/core/preferences/PreferencesFactory.h"

namespace tarnhill::Vantrel {

namespace {

constexpr const char* kDefaultTemplate = "GeneralMessage";

bool IsOpen(const Ref<DialogInstance>& dialog) { return dialog && dialog->IsShown(); }

// Replaces whatever title key and button choice the caller passed; a literal title loses as well,
// since a key goes before it.
DialogOptions WithOkAndTitle(DialogOptions options, std::string titleKey) {
    options.titleKey = std::move(titleKey);
    options.dialogButtons = DialogButtonsType::Ok;
    return options;
}

}  // namespace

DialogInstance& DialogManager::Show(const std::string& templateName, DialogOptions options) {
    DialogInstance& dialog = Create(templateName);
    // Set after the caller's options arrive, so a false passed in has no effect.
    options.destroyOnClose = true;
    dialog.Show(std::move(options));
    return dialog;
}

DialogInstance& DialogManager::ShowInfo(DialogOptions options) {
    return Show({}, WithOkAndTitle(std::move(options), "GeneralMessage.Info.Title"));
}

DialogInstance& DialogManager::ShowError(DialogOptions options) {
    return Show({}, WithOkAndTitle(std::move(options), "GeneralMessage.Error.Title"));
}

DialogInstance* DialogManager::ShowOnce(const std::string& dialogKey, const std::string& templateName,
                                        DialogOptions options) {
    const std::string shownKey = "GeneralMessage." + dialogKey;
    if (PreferencesFactory::GetInt(shownKey) != 0) return nullptr;
    // The flag is saved before the dialog opens, so the message counts as shown even if the game
    // ends while it is still up.
    PreferencesFactory::SetFlag(shownKey);
    PreferencesFactory::Save();
    return &Show(templateName, std::move(options));
}

DialogInstance& DialogManager::Create(const std::string& templateName) {
    // An empty name becomes an empty template, which the other overload replaces with the default.
    // A name that loads nothing ends there too.
    return Create(templateName.empty() ? Template{} : LoadTemplate(templateName));
}

DialogInstance& DialogManager::Create(const Template& dialogTemplate) {
    SceneObject& root = Instantiate(dialogTemplate ? dialogTemplate : LoadTemplate(kDefaultTemplate), &Owner());
    if (Canvas* canvas = root.GetInChildren<Canvas>(Search::All); canvas && UiCamera) canvas->worldCamera = UiCamera;
    DialogInstance& dialog = root.Require<DialogInstance>();
    dialog.ResolveParts();  // Its `OnCreate` is still to come when the caller is a builder.
    return dialog;
}

DialogInstance& DialogManager::CreateWithContent(const DialogRecipe& recipe) {
    DialogInstance& dialog = recipe.dialogTemplate ? Create(recipe.dialogTemplate) : Create(recipe.templateName);
    Template content = recipe.contentTemplate;
    if (!content && !recipe.contentTemplateName.empty())
        content = LoadTemplate("Content/" + recipe.contentTemplateName);
    if (content) {
        // Create has already run ResolveParts, so Content is filled in if the template has one. A
        // recipe with content needs a dialog template that does.
        dialog.CustomContentItem = Instantiate(content, &*dialog.Content);
        if (recipe.contentSiblingIndex != -1) dialog.CustomContentItem->SetSiblingIndex(recipe.contentSiblingIndex);
    }
    if (recipe.animationController && dialog.ContentAnimator)
        dialog.ContentAnimator->SetController(recipe.animationController);
    return dialog;
}

Template DialogManager::LoadTemplate(const std::string& name) const {
    for (const DialogTemplateOverride& entry : DialogTemplateOverrides) {
        // An entry with a path but no template is passed over, so the entries present by default
        // change nothing until a value is assigned. Content is looked up here as well, under
        // "Content/" and its name.
        if (entry.Path == name && entry.Value) return entry.Value;
    }
    return GameManager::LoadTemplateResource("Dialog/" + name);
}

void DialogManager::NoteShown(DialogInstance& dialog) {
    // The dialog's own entry goes too, so showing it again moves it to the end. From A, B, C with
    // B closed, showing A leaves C, A.
    std::erase_if(dialogs, [&](const auto& other) { return !IsOpen(other) || other.Get() == &dialog; });
    dialogs.push_back(&dialog);
}

int DialogManager::Count() const { return static_cast<int>(std::ranges::count_if(dialogs, IsOpen)); }

DialogInstance* DialogManager::Topmost() const {
    // Searched from the back, because the newest showing is last.
    const auto last = std::find_if(dialogs.rbegin(), dialogs.rend(), IsOpen);
    return last == dialogs.rend() ? nullptr : last->Get();
}

}  // namespace tarnhill::Vantrel
