/*
 * Shows a modal dialog and closes it again. Show finds the parts, resets the state, fills in texts
 * and buttons and only then activates Target. The ways to close all end in DoneFinished, which
 * runs the callback while the dialog is still up, then hides it and shows the dialog to swap to,
 * if there is one. The flags shown and closing together guard this path: a close request counts
 * only while the first is set and the second is not.
 */
#include "framework/ui/dialogs/DialogInstance.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/ObjectHelper.h"
#include "framework/ui/dialogs/DialogManager.h"
#include "framework/ui/dialogs/UIHelper.h"
#include "framework/ui/localisation/LocaliseText.h"

namespace tarnhill::Vantrel {

namespace {

struct StandardButton {
    const char* objectName;
    const char* labelKey;
    DialogResultType answer;
};

// Custom and Text both give an empty list; SetupButtons makes the buttons of Text from the
// caller's labels.
std::vector<StandardButton> StandardButtons(DialogButtonsType type) {
    constexpr StandardButton kOk{"OkButton", "Button.Ok", DialogResultType::Ok};
    constexpr StandardButton kCancel{"CancelButton", "Button.Cancel", DialogResultType::Cancel};
    constexpr StandardButton kYes{"YesButton", "Button.Yes", DialogResultType::Yes};
    constexpr StandardButton kNo{"NoButton", "Button.No", DialogResultType::No};
    switch (type) {
        case DialogButtonsType::Ok:
            return {kOk};
        case DialogButtonsType::OkCancel:
            return {kOk, kCancel};
        case DialogButtonsType::Cancel:
            return {kCancel};
        case DialogButtonsType::YesNo:
            return {kYes, kNo};
        default:
            return {};
    }
}

// With no key and no literal the result stays empty, which is how the callers know to hide an
// element or keep the template's title.
std::optional<std::string> Resolve(const std::optional<std::string>& literal, const std::string& key) {
    return key.empty() ? literal : GlobalLocalisation::GetText(key);
}

/// Switches off the element's own localisation, which would put the template's text back.
void Write(Text* element, const std::string& text) {
    if (!element) return;
    if (auto* own = element->Sibling<LocaliseText>()) own->SetEnabled(false);
    element->text = text;
}

}  // namespace

void DialogInstance::OnCreate() {
    ResolveParts();
    // A dialog whose Target is already active in the scene counts as open without a call to Show,
    // so its buttons can close it.
    shown = Target && Target->ActiveSelf();
}

void DialogInstance::OnStart() {
    if (ShowOnStart) Show();
}

// Fills only what is still unset, so parts assigned beforehand win and repeated calls change
// nothing. The order matters: Content is sought inside Target, and the animator on Content.
void DialogInstance::ResolveParts() {
    if (!Target) Target = Owner().ChildCount() == 1 ? &Owner().Child(0) : Owner().FindDescendant("Dialog");
    if (!Content && Target) Content = Target->FindDescendant("Content");
    if (!ContentAnimator && Content) ContentAnimator = Content->Get<Animator>();
}

// Showing -----------------------------------------------------------------------------------------------------------

void DialogInstance::Show(DialogOptions options) {
    ResolveParts();
    doneCallback = std::move(options.doneCallback);
    destroyOnClose = options.destroyOnClose;
    // Done and SwapTo set no answer of their own, so a dialog closed through them reports Ok.
    result = DialogResultType::Ok;
    shown = true;
    // Also a signal to DoneFinished: when a callback calls Show, this cleared flag tells it to
    // leave the dialog open.
    closing = false;
    if (DialogManager::IsActive()) DialogManager::Instance()->NoteShown(*this);
    FillElements(options);
    SetupButtons(options);
    Target->SetActive(true);
}

void DialogInstance::FillElements(const DialogOptions& options) {
    const auto element = [this](std::string_view name) {
        return ObjectHelper::GetChildComponentOnNamedObject<Text>(Owner(), name, true);
    };
    const auto writeOrHide = [&](std::string_view name, const std::optional<std::string>& text) {
        UIHelper::SetChildActive(Owner(), name, text.has_value());
        if (text) Write(element(name), *text);
    };

    if (const auto title = Resolve(options.title, options.titleKey)) Write(element("ph_Title"), *title);
    UIHelper::SetChildActive(Owner(), "ph_Image", static_cast<bool>(options.sprite));
    if (options.sprite) UIHelper::SetSpriteOnChildObject(Owner(), "ph_Image", options.sprite, true);
    writeOrHide("ph_Text", Resolve(options.text, options.textKey));
    writeOrHide("ph_Text2", Resolve(options.text2, options.text2Key));
}

void DialogInstance::SetupButtons(const DialogOptions& options) {
    // A dialog that lives in its scene still has the buttons of its last showing.
    for (const auto& button : std::exchange(shownButtons, {})) ObjectHelper::SafeSetActive(button, false);
    // Made buttons belong to one showing and are destroyed, whereas prebuilt ones are merely
    // hidden. Emptying the list also restarts the numbering at "TextButton0".
    for (const auto& button : std::exchange(textButtons, {})) {
        if (ObjectHelper::SafeSetActive(button, false)) button->Destroy();
    }

    const auto addTextButton = [this](const LocalisableText& label, std::function<void()> onClick) {
        if (SceneObject* button = CreateTextButton(label)) {
            button->Require<Button>().onClick.Subscribe(this, std::move(onClick));
        }
    };
    const auto prebuilt = [this](const StandardButton& button) { return Owner().FindDescendant(button.objectName); };

    const std::vector<StandardButton> wanted = StandardButtons(options.dialogButtons);
    // All or nothing: if YesNo is wanted and the template has only "YesButton", both buttons are
    // made from TextButtonTemplate. An empty list counts as all prebuilt, and the loop then does
    // nothing.
    const bool allPrebuilt = std::ranges::all_of(wanted, prebuilt);
    for (const StandardButton& button : wanted) {
        if (!allPrebuilt) {
            // The button is captured by copy because the list it comes from is gone when the click
            // arrives.
            addTextButton(LocalisableText::CreateLocalised(button.labelKey),
                          [this, button] { CloseWith(button.answer); });
        } else if (SceneObject* object = prebuilt(button); !object->ActiveSelf()) {
            object->SetActive(true);
            // Only buttons switched on here are remembered, so one that the template already shows
            // is not hidden at the next Show.
            shownButtons.push_back(object);
        }
    }
    if (options.dialogButtons != DialogButtonsType::Text) return;
    for (int i = 0; i < std::ssize(options.buttonText); ++i) {
        // The position of the label becomes the custom result: a click on the third label reports
        // 2.
        addTextButton(options.buttonText[i], [this, i] { DoneCustom(i); });
    }
}

SceneObject* DialogInstance::CreateTextButton(const LocalisableText& text) {
    const SceneObject* place = Owner().FindDescendant("TextButton");
    if (!place || !TextButtonTemplate) {
        Log::Error("The dialog {} has no TextButton", Owner().name);
        return nullptr;
    }
    // The new button becomes a sibling of the "TextButton" object, which itself stays as it is.
    SceneObject& button = Instantiate(TextButtonTemplate, place->Parent());
    button.name = "TextButton" + std::to_string(textButtons.size());
    Write(button.GetInChildren<Text>(Search::All), text.GetValue());
    button.SetActive(true);
    textButtons.push_back(&button);
    return &button;
}

// Closing -----------------------------------------------------------------------------------------------------------

void DialogInstance::CloseWith(DialogResultType answer) {
    // Checked before the answer is stored, so a second click, or a click made from within the
    // callback, cannot overwrite the first answer.
    if (!IsOpen()) return;
    result = answer;
    Done();
}

void DialogInstance::DoneCustom(int index) {
    // CloseWith checks too, but by then the custom index would already have been replaced.
    if (!IsOpen()) return;
    resultCustom = index;
    CloseWith(DialogResultType::Custom);
}

void DialogInstance::SwapTo(DialogInstance* other) {
    if (!IsOpen()) return;
    swapTo = other;
    Done();
}

void DialogInstance::Done() { DoneFinished(); }

void DialogInstance::DoneFinished() {
    if (!IsOpen()) return;
    closing = true;
    // Taken out of the member before it runs, so a callback that calls Show can store a new
    // callback without its being wiped afterwards.
    if (const auto callback = std::exchange(doneCallback, nullptr)) {
        Log::Guarded("a dialog's callback", [&] { callback(*this); });
    }
    // Still true means that nobody reopened the dialog, and closing goes on. If the callback
    // called Show, the flag is already false, and hiding Target now would undo that showing.
    const bool shownAgainByCallback = !std::exchange(closing, false);
    if (shownAgainByCallback) return;

    Target->SetActive(false);
    if (destroyOnClose) Owner().Destroy();
    // Cleared before the next dialog is shown, so that NoteShown finds this one closed and drops
    // it from the manager's list.
    shown = false;
    if (const Ref<DialogInstance> next = std::exchange(swapTo, nullptr)) next->Show();
}

}  // namespace tarnhill::Vantrel
