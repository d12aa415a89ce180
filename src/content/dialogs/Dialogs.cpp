/*
 * Builds dialogs as trees of scene objects around a DialogInstance. MakeFrame makes the hidden
 * popup with its title, content and row of buttons; MakeMessage fills the content with a column of
 * texts and pictures; AddAnswer ties a button to the way the dialog closes. The ready dialogs are
 * registered as templates that run these steps when one is built. Two small components keep panel
 * and buttons at the right size while a dialog is shown.
 */
#include "content/dialogs/Dialogs.h"

#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/input/BackKeyCapture.h"
#include "engine/ui/Layout.h"

namespace tarnhill::Dialogs {

using namespace Theme;
using Vantrel::DialogInstance;
using Vantrel::DialogResultType;

namespace {

constexpr float kPadding = 28;
constexpr float kFooter = kButtonHeight + 2 * kPadding;
constexpr float kHeader = kPopupHeader + 14;
constexpr float kMessageWidth = 720;
constexpr float kTextWidth = kMessageWidth - 2 * kPadding - 24;
constexpr float kLeastContentHeight = 96;
constexpr float kMostPanelHeight = 580;  ///< Clear of the banner advert.
constexpr float kMostTextHeight = 220;
constexpr float kMostButtonWidth = 260;

/// Keeps a message's panel as tall as what it shows. Texts that are too long for that shrink instead.
class FitPanelToContent : public Component {
public:
    Ref<SceneObject> content;

private:
    void OnEnable() override { Fit(); }
    void OnLateFrame() override { Fit(); }

    void Fit() {
        std::vector<Text*> texts;
        float textHeight = 0;
        for (SceneObject* child : content->Children()) {
            Text* text = child->Get<Text>();
            if (!text || !child->ActiveSelf()) continue;
            // Starts again from the preferred height at each call, so the shrinking below doesn't
            // add up from frame to frame. The layout group is asked afterwards because its answer
            // depends on these heights.
            text->GetRect().sizeDelta.y = std::min(text->PreferredSize(kTextWidth).y + 2, kMostTextHeight);
            textHeight += text->GetRect().sizeDelta.y;
            texts.push_back(text);
        }
        const float contentHeight = content->Require<LayoutGroup>().PreferredSize({kTextWidth, 0}).y;
        const float height = kHeader + std::max(contentHeight, kLeastContentHeight) + kFooter;
        const float excess = std::max(0.f, height - kMostPanelHeight);
        // The texts share the excess in proportion to their height: 100 too many on texts of 400
        // leaves each at 75%. Pictures and icons keep their size. Without texts the loop is empty,
        // so there is no division by zero.
        for (Text* text : texts) text->GetRect().sizeDelta.y *= 1 - excess / textHeight;
        RectTransform::Of(Owner()).sizeDelta.y = height - excess;
    }
};

/// Narrows the buttons of a row until they all fit.
class FitButtonsToRow : public Component {
    void OnEnable() override { Fit(); }
    void OnLateFrame() override { Fit(); }

    void Fit() {
        // Hidden buttons take no share but get the new width too. In a row of 660 with a spacing
        // of 20, three buttons get 206.7 each, while two would get 320 and stop at 260. The lower
        // bound of 1 on the divisor covers an empty row.
        const auto shown = static_cast<float>(std::ranges::count_if(Owner().Children(), &SceneObject::ActiveSelf));
        const float gaps = (shown - 1) * Owner().Require<LinearLayoutGroup>().spacing;
        const float share = (RectTransform::Of(Owner()).Size().x - gaps) / std::max(shown, 1.f);
        for (SceneObject* button : Owner().Children())
            RectTransform::Of(*button).sizeDelta.x = std::min(share, kMostButtonWidth);
    }
};

constexpr Place kButtonPlace = Sized(kMostButtonWidth, kButtonHeight);

void BuildTextButton(SceneObject& root) {
    SetPlace(root, kButtonPlace);
    auto& face = root.Add<Image>();
    face.color = kBlue;
    face.cornerRadius = 20;
    face.shadowColor = kBlue.Shaded(0.62f);
    face.shadowOffset = {0, -6};
    face.shadowBlur = 0;
    MakeButton(root);
    AddLabel(root, "Label", Literal(), Fill(14, 4, 14, 4), kHeading.In(kWhite));
}

void AddStandardButtons(const Parts& parts) {
    // The entries are built from left to right, which sets the order in the row: Cancel and No
    // come before Ok and Yes. They start hidden, so a dialog with buttons of its own shows none of
    // them.
    const Button* buttons[] = {
        &AddAnswer(parts, "CancelButton", "Button.Cancel", DialogResultType::Cancel, kSlate),
        &AddAnswer(parts, "NoButton", "Button.No", DialogResultType::No, kSlate),
        &AddAnswer(parts, "OkButton", "Button.Ok", DialogResultType::Ok),
        &AddAnswer(parts, "YesButton", "Button.Yes", DialogResultType::Yes),
    };
    for (const Button* button : buttons) button->Owner().SetActive(false);
    AddGroup(parts.buttons, "TextButton").SetActive(false);
    parts.dialog.TextButtonTemplate = {"TextButton", BuildTextButton};
}

void AddEmblem(SceneObject& content, const std::string& icon, Color color) {
    if (Contains(icon, "/")) {
        AddPicture(content, "Emblem", icon, Sized(260, 150));
    } else {
        Image& disc = AddShape(content, "Emblem", Sized(112, 112), Lerp(kWhite, color, 0.16f), Image::kRound);
        AddIcon(disc.Owner(), icon, Sized(68, 68), color);
    }
}

/// Takes a button of the dialog's own away when the dialog is shown with standard ones.
class HideWithStandardButtons : public Component {
    // Reads the siblings at the moment this button is enabled, so the standard ones must have been
    // switched on by then. The three names have to exist in the same row, as AddStandardButtons
    // makes them; the result of Find is used unchecked. Nothing here switches the button on again.
    void OnEnable() override {
        for (const char* name : {"OkButton", "CancelButton", "YesButton"}) {
            if (Owner().Parent()->Find(name)->ActiveSelf()) Owner().SetActive(false);
        }
    }
};

void BuildFeedbackDialog(SceneObject& root) {
    const Parts parts = MakeMessage(root, {.title = "GameFeedback.RateTitle", .color = kPurple});
    // The texts are already in the column, so the stars are moved to the front to stand above
    // them.
    AddStars(parts.content, "Stars", Sized(280, 84), 3).SetSiblingIndex(0);
    Button& later = AddAnswer(parts, "LaterButton", "GameFeedback.Later", DialogResultType::Custom, kSlate);
    Button& rate = AddAnswer(parts, "RateButton", "GameFeedback.Rate", DialogResultType::Ok);
    for (Button* own : {&later, &rate}) own->Owner().Add<HideWithStandardButtons>();
}

}  // namespace

Parts MakeFrame(SceneObject& root, Words title, Vec2 size, Color headerColor) {
    MakeCanvas(root, kOrderDialog);
    const Popup popup = AddPopup(root, "Dialog", std::move(title), size, {}, headerColor);
    popup.root.SetActive(false);
    popup.title.Owner().name = "ph_Title";

    SceneObject& content = AddGroup(popup.panel, "Content", Fill(kPadding, kFooter, kPadding, kHeader));
    // Real time keeps the content moving while the game's time is stopped.
    content.Add<Animator>().useRealTime = true;
    SceneObject& buttons = AddRow(popup.panel, "Buttons", BottomBand(kPadding + 4, kButtonHeight, kPadding), 20);
    buttons.Add<FitButtonsToRow>();

    // Holds references, so the group and the row must exist first. AddStandardButtons needs these
    // parts, hence its place at the end.
    const Parts parts{root.Add<DialogInstance>(), popup.panel, content, buttons};
    parts.dialog.Target = popup.root;
    AddStandardButtons(parts);
    return parts;
}

Parts MakeMessage(SceneObject& root, const MessageLook& look) {
    const Parts parts = MakeFrame(root, look.title, {kMessageWidth, kMostPanelHeight}, look.color);
    // The column follows the order of the calls below: emblem, fixed text, picture, then the two
    // texts.
    parts.content.Add<VerticalLayoutGroup>().spacing = 14;
    const Place line = Sized(kTextWidth, 40);
    if (!look.icon.empty()) AddEmblem(parts.content, look.icon, look.color);
    if (!look.fixedText.empty()) AddLabel(parts.content, "Message", look.fixedText, line, kLabel.OfSize(28));
    AddPicture(parts.content, "ph_Image", "", Sized(260, 130));
    AddLabel(parts.content, "ph_Text", Literal(), line, kLabel.OfSize(28));
    AddLabel(parts.content, "ph_Text2", Literal(), line, kBody.OfSize(26));
    // Fit reads `content` as soon as the panel is enabled, so it has to be set before that. The
    // popup is still off here, which leaves time for it.
    parts.panel.Add<FitPanelToContent>().content = parts.content;
    return parts;
}

Button& AddAnswer(const Parts& parts, std::string name, Words label, DialogResultType answer, Color color,
                  std::string icon) {
    DialogInstance& dialog = parts.dialog;
    // Indexed by the value of DialogResultType, so the entries must keep the order of that enum,
    // and a new result needs an entry here. Custom answers all pass 0, so two custom buttons in
    // one dialog can't be told apart by their result.
    const Action answers[] = {Call(dialog, &DialogInstance::DoneOk), Call(dialog, &DialogInstance::DoneCancel),
                              Call(dialog, &DialogInstance::DoneYes), Call(dialog, &DialogInstance::DoneNo),
                              Call(dialog, &DialogInstance::DoneCustom, 0)};
    return AddButton(parts.buttons, std::move(name), std::move(label), kButtonPlace, answers[static_cast<int>(answer)],
                     color, std::move(icon));
}

void Register(const std::string& name, std::function<void(SceneObject& root)> build) {
    // The prefix is part of the template's name; callers leave it out, as in "GeneralMessage" for
    // "Dialog/GeneralMessage".
    Resources::RegisterTemplate("Dialog/" + name, std::move(build));
}

Vantrel::DialogManager& AddDialogManager(Scene& scene) {
    return scene.Add("DialogManager").Add<Vantrel::DialogManager>();
}

void RegisterDialogs() {
    Register("GeneralMessage", [](SceneObject& root) { MakeMessage(root, {.title = "GeneralMessage.Info.Title"}); });
    Register("GameFeedbackDialog", BuildFeedbackDialog);
    Register("NoInternetPopup", [](SceneObject& root) {
        const Parts parts =
            MakeMessage(root, {.title = "NoInternetPopup.Title", .color = kOrange, .icon = "signal_wifi_off"});
        // The back key gives the same answer as the Ok button.
        parts.panel.Add<BackKeyCapture>(Call(parts.dialog, &DialogInstance::DoneOk));
    });
}

}  // namespace tarnhill::Dialogs
