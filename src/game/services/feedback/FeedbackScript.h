#pragma once

#include <string>

#include "engine/core/Component.h"
#include "framework/ui/localisation/LocalisableText.h"

namespace tarnhill {

class Button;
class Dropdown;
class InputField;
class Text;

/// The feedback form, which opens when its object is activated. It closes once the server has accepted the text;
/// after a failure it stays open with the text in place.
class FeedbackScript : public Component {
public:
    static constexpr const char* FeedbackId = "lumo_android";
    /// The form that came up last.
    static inline Ref<FeedbackScript> feedbackScript;

    std::string uploadurl;  ///< Empty for that of the service settings.
    Ref<InputField> feedbackText;
    Ref<Button> submitButton;
    Ref<Text> SubmitButtonText;
    Ref<Dropdown> age;
    Ref<Dropdown> gender;
    Vantrel::LocalisableText Choose;  ///< The first entry of both lists.

    /// The submit button's action.
    void feedback();
    /// The later button's action.
    void HideFeedBackPanel();
    void sendfeedback(const std::string& text, const std::string& gameid);
    std::string GetAge() const;
    std::string GetGender() const;

private:
    void OnCreate() override { feedbackScript = this; }
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void Clear();
    Routine Post(std::string text, std::string gameId);

    Timer posting;
};

}  // namespace tarnhill
