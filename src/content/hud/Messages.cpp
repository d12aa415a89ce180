/*
 * Builds the two message panels and the revive popup, and ties them to the UIManager through its
 * fields and events. The instructor's notes and the reward banner share one place and one helper,
 * which hides each panel when its own "ended" event fires. The "shown" events are used here for
 * sound and, in the banner, for layout. The localised texts are stored in the UIManager up front,
 * before either panel is added.
 */
#include "content/hud/HudParts.h"
#include "content/sounds/Sounds.h"
#include "content/theme/Motion.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/localisation/LocalisableText.h"
#include "game/level/guidance/SceneHelpers.h"
#include "game/level/hud/RevivePopUp.h"
#include "game/level/hud/UIManager.h"

namespace tarnhill {
namespace {

using namespace Theme;
using Vantrel::LocalisableText;

/// Under the car, between the wheel and the pedals, where it hides neither signs nor traffic lights.
constexpr Place kMessagePlace = Bottom(0, 8, 604, 100);
constexpr Place kPortraitPlace = BottomLeft(10, 8, 96, 96);
// The portrait ends at 10 + 96 = 106, which leaves 8 units before the text.
constexpr float kTextIndent = 114;

/// A hidden panel that slides in when shown, and goes away on `ended`.
SceneObject& MakeMessagePanel(Image& background, Event<>& ended) {
    // The background picture is itself the panel, so the portrait and the texts hang on it and
    // vanish with it.
    SceneObject& panel = background.Owner();
    HudParts::AddInstructor(panel, kPortraitPlace);
    panel.Add<Entrance>(1.f, Vec2{0, -24});
    auto& hide = panel.Add<HideNotification>();
    ended.Subscribe(&hide, Call(hide, &HideNotification::HideNotificationPanel));
    panel.SetActive(false);
    return panel;
}

void AddInstructorPanel(SceneObject& screen, UIManager& hud) {
    Image& paper = AddShape(screen, "Notification", kMessagePlace, kPaper.WithAlpha(0.95f), 22);
    paper.shadowColor = kBlack.WithAlpha(0.25f);
    hud.notificationPanel = MakeMessagePanel(paper, hud.NotificationEnded);
    hud.notificationTextCenter =
        AddLabel(paper.Owner(), "Message", Literal(), Fill(kTextIndent, 8, 18, 8), kLabel.OfSize(23).AlignLeft());
    // `last` lives on in the handler between calls, and exchange stores the new message while it
    // returns the old one. The sequence A, A, B, A therefore sounds three times. A message that
    // returns after the panel has closed stays silent if no other came in between.
    hud.NotificationShown.Subscribe(&hud, [last = std::string()](const std::string& message) mutable {
        // Some messages are repeated in every physics step.
        if (std::exchange(last, message) != message) AudioSource::PlayDetached(Sounds::Message());
    });
}

void AddBanner(SceneObject& screen, UIManager& hud) {
    // One banner serves rewards and penalties, so the UIManager gets both pictures and both text
    // colours to choose from. The banner itself starts with the reward picture.
    hud.rewardSprite = Sprite::Load("hud/banner_reward");
    hud.penaltySprite = Sprite::Load("hud/banner_penalty");
    hud.rewardTextColor = kInk;
    hud.penaltyTextColor = kWhite;
    Image& background = AddPicture(screen, "Banner", "hud/banner_reward", kMessagePlace);
    background.fit = Image::Fit::Stretch;
    SceneObject& banner = MakeMessagePanel(background, hud.BannerEnded);
    hud.rewardPenaltyNotification = banner;
    hud.rewardPenaltyNotificationImage = background;
    Text& reason = AddLabel(banner, "Reason", Literal(), Fill(), kHeading.OfSize(25).AlignLeft());
    hud.rewardText = reason;
    hud.coinsRewardText =
        AddLabel(banner, "Amount", Literal(), Fill(kTextIndent, 14, 20, 58), kLabel.OfSize(22).AlignLeft());
    // The place is set at every showing, because the banner may switch between the two layouts. In
    // the panel's height of 100, the reason gets 100 - 40 - 8 = 52 beside an amount, and 80 for a
    // penalty. A reward of 0 isn't negative, so it takes the reward layout and sound.
    hud.BannerShown.Subscribe(&reason, [&reason](int reward, const std::string&) {
        // A penalty has no amount line, so its reason takes the whole height.
        SetPlace(reason.Owner(), Fill(kTextIndent, reward < 0 ? 12 : 40, 20, 8));
        AudioSource::PlayDetached(reward < 0 ? Sounds::Penalty() : Sounds::Reward());
    });
}

}  // namespace

void HudParts::AddMessages(SceneObject& screen, UIManager& hud) {
    hud.SeatBeltIndicatorText = LocalisableText::CreateLocalised("Hud.SeatBeltPenalty");
    hud.SeatBeltNotificationText = LocalisableText::CreateLocalised("Hud.SeatBeltReminder");
    hud.WatchOutIndicatorText = LocalisableText::CreateLocalised("Hud.WatchOut");
    hud.OneMoreCrashNotificationText = LocalisableText::CreateLocalised("Hud.OneMoreCrash");
    hud.CoinsAdded = LocalisableText::CreateLocalised("Hud.CoinsAdded");
    AddInstructorPanel(screen, hud);
    AddBanner(screen, hud);
}

void HudParts::AddReviveOffer(SceneObject& screen, UIManager& hud) {
    const Popup popup = AddPopup(screen, "Revive", "Revive.Title", {620, 500}, {}, kRed);
    hud.revivePanel = popup.root;
    auto& countdown = popup.root.Add<RevivePopUp>();
    countdown.ReviveDuration = 8;

    // Two copies of one ring lie on top of each other. At a fill of 0 the upper, grey one covers
    // nothing and the amber ring is whole; the more RingFill is filled, the less amber remains in
    // view.
    Image& track = AddPicture(popup.panel, "Countdown", "hud/ring", Top(0, 104, 150, 150));
    track.color = kAmber;
    Image& used = AddPicture(track.Owner(), "Used", "hud/ring", Fill());
    used.color = kMist;
    used.fillMethod = Image::Fill::Radial;
    used.fillAmount = 0;
    countdown.RingFill = used;
    countdown.CounterText = AddLabel(track.Owner(), "Seconds", Literal(), Fill(28), kDisplay.OfSize(68));

    AddLabel(popup.panel, "Offer", "Revive.Offer", TopBand(266, 84, 36), kBody.OfSize(27));
    BindKeys(AddButton(popup.panel, "WatchVideo", "Revive.Watch", BottomRight(28, 36, 310, 88),
                       Call(hud, &UIManager::WatchAd), kGreen, "ondemand_video"),
             {Key::Enter});
    BindKeys(AddSecondaryButton(popup.panel, "NoThanks", "Revive.Decline", BottomLeft(28, 42, 234, kButtonHeight),
                                Call(hud, &UIManager::NoThanksOnRevive)),
             {Key::Escape});
    // The popup waits hidden; `hud.revivePanel` is the root that has to be activated to show the
    // offer.
    popup.root.SetActive(false);
}

}  // namespace tarnhill
