#pragma once

#include <functional>
#include <string>

#include "content/theme/Theme.h"
#include "framework/ui/dialogs/DialogManager.h"

/// The framework's dialogs in the game's theme, and the kit for defining more. A scene that shows any of them needs
/// `AddDialogManager`. A message with a look of its own:
///
///     Dialogs::Register("QuitPopup", [](SceneObject& root) {
///         Dialogs::MakeMessage(root, {.title = "Quit.Title", .icon = "logout", .fixedText = "Quit.Question"});
///     });
///     ...
///     DialogManager::Instance()->Show("QuitPopup", {.doneCallback = ..., .dialogButtons = DialogButtonsType::YesNo});
///
/// For a free layout start from `MakeFrame`; for a dialog that lives in a scene call either on `scene.Add(name)`.

namespace tarnhill::Dialogs {

/// Registers "GeneralMessage", "GameFeedbackDialog" and "NoInternetPopup".
void RegisterDialogs();
/// Makes a template known to `DialogManager` by name.
void Register(const std::string& name, std::function<void(SceneObject& root)> build);
/// In a scene added over one that has a manager already, this one removes itself.
Vantrel::DialogManager& AddDialogManager(Scene& scene);

struct Parts {
    Vantrel::DialogInstance& dialog;
    SceneObject& panel;    ///< Its top `Theme::kPopupHeader` units hold the title, "ph_Title".
    SceneObject& content;  ///< "Content": the room between the title and the buttons.
    SceneObject& buttons;  ///< "Buttons": the row along the bottom edge, where `Show` puts the buttons it is asked for.
};

/// Makes `root` a hidden dialog: a canvas above the popups, a scrim, and a panel of this size with a title.
/// Name the texts that `Show` fills in "ph_Text" and "ph_Text2", and its picture "ph_Image"; it hides those not given.
Parts MakeFrame(SceneObject& root, Theme::Words title, Vec2 size, Color headerColor = Theme::kBlue);

struct MessageLook {
    Theme::Words title = Theme::Literal();  ///< Stays when `Show` is given none.
    Color color = Theme::kBlue;
    /// A Material icon, or a picture's path (one with a "/"), shown above the text.
    std::string icon = {};
    /// The key of a text that is always shown, above those given to `Show`.
    std::string fixedText = {};
};
/// A frame that lines up an icon, "ph_Image", "ph_Text" and "ph_Text2" and grows to hold those that are shown.
Parts MakeMessage(SceneObject& root, const MessageLook& look = {});

/// Adds a button of the dialog's own, for `DialogButtonsType::Custom`, that closes it with this answer.
Button& AddAnswer(const Parts& parts, std::string name, Theme::Words label, Vantrel::DialogResultType answer,
                  Color color = Theme::kGreen, std::string icon = {});

}  // namespace tarnhill::Dialogs
