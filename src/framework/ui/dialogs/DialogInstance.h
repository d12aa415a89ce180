#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/ui/localisation/LocalisableObject.h"
#include "framework/ui/localisation/LocalisableText.h"

namespace tarnhill {
class Animator;
}

namespace tarnhill::Vantrel {

class DialogInstance;
class DialogManager;

/// `Custom` leaves the template's own buttons to close the dialog; `Text` makes one button of each label given.
enum class DialogButtonsType { Custom, Ok, OkCancel, Cancel, YesNo, Text };
enum class DialogResultType { Ok, Cancel, Yes, No, Custom };

/// What a dialog shows: `Show({.titleKey = "Shop.Title", .text = "Sold out", .dialogButtons = DialogButtonsType::Ok})`.
/// A key replaces the literal beside it. With no title the template's stays; an absent text or sprite is hidden.
struct DialogOptions {
    std::optional<std::string> title;
    std::string titleKey;
    std::optional<std::string> text;
    std::string textKey;
    std::optional<std::string> text2;
    std::string text2Key;
    Sprite sprite;
    /// Runs as the dialog closes, while it is still there.
    std::function<void(DialogInstance&)> doneCallback;
    /// Dialogs shown through `DialogManager` are always destroyed.
    bool destroyOnClose = false;
    DialogButtonsType dialogButtons = DialogButtonsType::Custom;
    std::vector<LocalisableText> buttonText;
};

/// The component on the root of a modal dialog. It finds its parts by name: the texts "ph_Title", "ph_Text" and
/// "ph_Text2", the image "ph_Image", the prebuilt "OkButton", "CancelButton", "YesButton" and "NoButton" (wired by
/// the template), and "TextButton", the hidden object in whose place other buttons are made.
class DialogInstance : public Component {
public:
    using DialogButtonsType = Vantrel::DialogButtonsType;
    using DialogResultType = Vantrel::DialogResultType;

    bool ShowOnStart = false;
    /// What is shown and hidden: by default the root's only child, else its descendant "Dialog".
    Ref<SceneObject> Target;
    /// Where custom content goes: by default the descendant "Content" of `Target`.
    Ref<SceneObject> Content;
    Ref<Animator> ContentAnimator;
    Ref<SceneObject> CustomContentItem;
    /// Builds a button with a text element inside it.
    Template TextButtonTemplate;

    void Show(DialogOptions options = {});
    bool IsShown() const { return shown; }
    DialogResultType DialogResult() const { return result; }
    /// The index given to `DoneCustom`.
    int DialogResultCustom() const { return resultCustom; }

    /// Each closes the dialog at once. Closing a dialog that is closed, or closing, does nothing.
    void DoneOk() { CloseWith(DialogResultType::Ok); }
    void DoneCancel() { CloseWith(DialogResultType::Cancel); }
    void DoneYes() { CloseWith(DialogResultType::Yes); }
    void DoneNo() { CloseWith(DialogResultType::No); }
    void DoneCustom(int index);
    /// These leave the result as it is.
    void Done();
    void DoneFinished();
    /// Closes this dialog and shows `other`.
    void SwapTo(DialogInstance* other);

    /// None, with an error, when the template has no "TextButton".
    SceneObject* CreateTextButton(const LocalisableText& text);

private:
    friend class DialogManager;

    void OnCreate() override;
    void OnStart() override;

    bool IsOpen() const { return shown && !closing; }
    void ResolveParts();
    void FillElements(const DialogOptions& options);
    void SetupButtons(const DialogOptions& options);
    void CloseWith(DialogResultType answer);

    bool shown = false;
    bool closing = false;
    bool destroyOnClose = false;
    DialogResultType result = DialogResultType::Ok;
    int resultCustom = -1;
    std::function<void(DialogInstance&)> doneCallback;
    Ref<DialogInstance> swapTo;
    std::vector<Ref<SceneObject>> shownButtons;
    std::vector<Ref<SceneObject>> textButtons;
};

}  // namespace tarnhill::Vantrel
