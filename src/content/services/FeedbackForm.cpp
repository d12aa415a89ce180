/*
 * Builds the feedback popup and connects its widgets to the `FeedbackScript` on its root, which
 * keeps references to them. Later and the back key share one action, `HideFeedBackPanel`, while
 * Submit calls `feedback`. The root is made inactive before the script is added, and the caller
 * gets it back in that state.
 */
#include "content/services/FeedbackForm.h"

#include "content/theme/Controls.h"
#include "engine/input/BackKeyCapture.h"
#include "game/services/feedback/FeedbackScript.h"

namespace tarnhill {
namespace {

constexpr int kLongestFeedback = 400;

}  // namespace

SceneObject& AddFeedbackForm(SceneObject& parent) {
    using namespace Theme;
    const BuildScope building;
    const Popup popup = AddPopup(parent, "FeedbackPanel", "Feedback.Title", {780, 560});
    MakeCanvas(popup.root, kOrderDialog).SetActive(false);
    auto& form = popup.root.Add<FeedbackScript>();
    const Action later = Call(form, &FeedbackScript::HideFeedBackPanel);
    popup.root.Add<BackKeyCapture>(later);

    form.Choose = Vantrel::LocalisableText::CreateLocalised("Feedback.Choose");
    // The two lists share one line of the 780-wide popup: 36 + 344 on either side leaves 20
    // between them. They end 74 below the header, and the text field starts at 92.
    form.age = AddDropdown(popup.panel, "AgeGroup", TopLeft(36, kPopupHeader + 14, 344, 60));
    form.gender = AddDropdown(popup.panel, "Gender", TopRight(36, kPopupHeader + 14, 344, 60));
    form.feedbackText =
        AddInputField(popup.panel, "FeedbackText", "Feedback.Prompt", Fill(36, 134, 36, kPopupHeader + 92), true);
    form.feedbackText->characterLimit = kLongestFeedback;

    SceneObject& row = AddRow(popup.panel, "Buttons", BottomBand(32, kButtonHeight), 24);
    AddSecondaryButton(row, "FeedbackLater", "Feedback.Later", Sized(280, kButtonHeight), later);
    Button& submit = AddButton(row, "FeedbackSubmit", "Feedback.Submit", Sized(280, kButtonHeight),
                               Call(form, &FeedbackScript::feedback), kAmber);
    // The form sets the face's colour to white, more or less faded, so the hue has to be in the gradient.
    submit.Owner().Require<Image>().gradient = Gradient{Lerp(kAmber, kWhite, 0.3f), kAmber};
    // White adds no shade of its own while the button is disabled, so only the form's fade shows.
    submit.disabledTint = kWhite;
    form.submitButton = submit;
    form.SubmitButtonText = submit.Owner().Find("Label")->Require<Text>();
    form.SubmitButtonText->shadowColor = kClear;
    return popup.root;
}

}  // namespace tarnhill
