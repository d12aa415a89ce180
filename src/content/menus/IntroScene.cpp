/*
 * Builds the opening scene: the title with its tap prompt, a hidden question about leaving and a
 * consent popup. `Intro` is created first because the title and the exit panel bind their buttons
 * to its methods. The consent popup hangs on a root of its own and goes through the dialog parts
 * instead, with `ShowQelGDPRPopup` on that root.
 */
#include "content/dialogs/Dialogs.h"
#include "content/menus/MenuScenes.h"
#include "content/theme/Motion.h"
#include "content/theme/Theme.h"
#include "engine/core/Scenes.h"
#include "engine/device/Device.h"
#include "game/menus/startup/Intro.h"
#include "game/menus/startup/StartupPopups.h"
#include "game/state/ServiceSettings.h"

namespace tarnhill {
namespace {

using namespace Theme;
using Vantrel::DialogResultType;

void AddTitle(SceneObject& canvas, Intro& intro) {
    AddBackdrop(canvas);
    AddLogo(canvas, Top(0, 70, 800, 275), 1.25f).Add<Bob>().period = 3.2f;
    // The car drives in from 500 units to the left of its resting place.
    AddPicture(canvas, "Car", "theme/learner_car", Bottom(-380, 44, 300, 160))
        .Owner()
        .Add<Entrance>(1.f, Vec2{-500, 0})
        .duration = 0.9f;

    Image& prompt = AddShape(canvas, "Prompt", Bottom(40, 56, 420, 76), kGlass, Image::kRound);
    prompt.borderWidth = 3;
    prompt.Owner().Add<Pulse>();
    AddLabel(prompt.Owner(), "Label", "Intro.TapToContinue", Fill(24, 4, 24, 4), kHeading.In(kWhite).OfSize(34));
    AddLabel(canvas, "Version", Literal("v" + Device::AppVersion()), BottomRight(16, 4, 120, 26),
             kCaption.In(kWhite).AlignRight());
    // The prompt above is just a picture. This separate button takes the tap, and Enter and Space
    // do the same.
    BindKeys(MakeButton(AddGroup(canvas, "TapToContinue"), Call(intro, &Intro::TapToContinue)),
             {Key::Enter, Key::Space});
}

void AddExitPanel(SceneObject& canvas, Intro& intro) {
    // There is no close action, so the player leaves the question through its buttons.
    const Popup popup = AddPopup(canvas, "ExitPanel", "Intro.Exit.Title", {660, 420}, {}, kOrange);
    AddLabel(popup.panel, "Question", "Intro.Exit.Question", TopBand(kPopupHeader + 12, 84, 40), kBody.OfSize(29));
    AddButton(popup.panel, "ExitAdvert", "Intro.Exit.Advert", Bottom(0, 142, 544, 68),
              Call(intro, &Intro::StaticExitAd), kPurple, "sports_esports");
    SceneObject& answers = AddRow(popup.panel, "Buttons", BottomBand(34, kButtonHeight), 24);
    AddSecondaryButton(answers, "ExitYes", "Button.Yes", Sized(260, kButtonHeight), Call(intro, &Intro::ExitGameYes));
    AddButton(answers, "ExitNo", "Button.No", Sized(260, kButtonHeight), Call(intro, &Intro::ExitGameNo));
    popup.root.SetActive(false);
    // The screen gets the root, not the inner panel, so switching it shows or hides the whole
    // popup.
    intro.exitGamePanel = popup.root;
    intro.exitAdvertPage = ServiceSettings::Address("otherGameStorePage");
}

void AddConsentPopup(SceneObject& root) {
    const Dialogs::Parts parts = Dialogs::MakeFrame(root, "Consent.Title", {780, 500});
    auto& consent = root.Add<ShowQelGDPRPopup>();
    consent.siteAddress = ServiceSettings::Address("makerSite");
    // The lower inset of 84 keeps the text clear of the links, which reach up to 12 + 56 = 68.
    AddLabel(parts.content, "Explanation", "Consent.Text", Fill(10, 84, 10, 0), kBody);
    SceneObject& links = AddRow(parts.content, "Links", BottomBand(12, 56), 20);
    // The two links call the component and carry no dialog result, so reading a document does not
    // answer the popup. Accept is the sole answer.
    AddSecondaryButton(links, "TermsOfService", "Consent.Terms", Sized(320, 56),
                       Call(consent, &ShowQelGDPRPopup::TermsOfService), "description");
    AddSecondaryButton(links, "PrivacyPolicy", "Consent.Privacy", Sized(320, 56),
                       Call(consent, &ShowQelGDPRPopup::PrivacyPolicy), "privacy_tip");
    BindKeys(Dialogs::AddAnswer(parts, "Accept", "Consent.Accept", DialogResultType::Ok), {Key::Enter});
}

}  // namespace

void BuildIntro(Scene& scene) {
    Dialogs::AddDialogManager(scene);
    SceneObject& canvas = AddCanvas(scene);
    auto& intro = canvas.Add<Intro>();
    AddTitle(canvas, intro);
    // Follows the title so that the panel lies above the button that takes the taps.
    AddExitPanel(canvas, intro);
    AddConsentPopup(scene.Add("ConsentPopup"));
}

}  // namespace tarnhill
