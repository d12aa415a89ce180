#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace tarnhill {

class Button;
class InputField;
class Text;

/// Sends "screen_button_tap" as `LogButtonTap` does, but with the source before the button.
void LogTapFrom(const std::string& source, const std::string& button);

/// Steps through pages with two buttons.
class Tutorials : public Component {
public:
    std::vector<Ref<SceneObject>> tutorialPages;
    Ref<Button> prevButton, nextButton;
    int counter = 0;  ///< The page on show.

    void ShowNextTutorial();
    void ShowPrevTutorial();

private:
    void ShowPage();
};

/// Shows and edits the player's variable "PlayerName".
class SetPlayername : public Component {
public:
    Ref<InputField> _playerName;
    Ref<Text> DisplayName;

    void OnEndEdit(const std::string& name);
    /// Takes the field's text, or "Name" when that is empty.
    void OnEndEdit();

private:
    void OnEnable() override;
};

/// Gives the image on its object one of its pictures, at random.
class SetRandomImages : public Component {
public:
    std::vector<Sprite> _imageList;

private:
    void OnStart() override;
};

/// Writes the achievements button's caption.
class SettingsGameCenterAchievementsText : public Component {
public:
    Ref<Text> text;

private:
    void OnStart() override;
};

}  // namespace tarnhill
