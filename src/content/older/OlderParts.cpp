/*
 * Builds the shared pieces of the older menus: the frame with its title bar, the cards, the
 * question popups and the star or lock display on a card. AddFeature ties these together: it
 * builds three hidden popups and a ChapterStatus, then lets a click on the card choose between
 * opening the feature, offering to unlock it and saying that it is locked. The popups are handed
 * back through the references in Feature, which the click handler goes on using after the build.
 */
#include "content/older/OlderParts.h"

#include "content/garage/GarageEntry.h"
#include "content/older/OlderScreens.h"
#include "engine/core/Strings.h"
#include "game/menus/older/ChapterWidgets.h"
#include "game/menus/older/OlderScreen.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill::OlderParts {

using namespace Theme;

namespace {

// The stars are children of the "Status" shape, so it has to exist before them. The lock, the
// missing star and the toast start hidden, while the status shape and its star start visible.
ChapterStatus& AddStatus(SceneObject& card) {
    auto& status = card.Add<ChapterStatus>();
    status.lockImage = AddPicture(card, "Lock", Art::kLock, TopRight(8, 8, 52, 52)).Owner();
    status.lockStatus = AddShape(card, "Status", Bottom(0, 12, 150, 40), kGlass, Image::kRound).Owner();
    status.starImage = AddPicture(*status.lockStatus, "Star", Art::kStar, Left(8, 0, 30, 30)).Owner();
    status.lockStar = AddPicture(*status.lockStatus, "MissingStar", Art::kEmptyStar, Left(8, 0, 30, 30)).Owner();
    status.toast = AddShape(card, "Toast", Top(0, -48, 180, 42), kNavy, Image::kRound).Owner();
    status.lockcondition = {AddLabel(*status.lockStatus, "Stars", Literal(), Fill(42, 2, 12, 2), kLabel.In(kWhite)),
                            AddLabel(*status.toast, "Requirement", Literal(), Fill(4), kLabel.In(kWhite))};
    for (SceneObject* lock : {status.lockImage, status.lockStar, status.toast}) lock->SetActive(false);
    return status;
}

// Fills the three Refs that `feature` refers to; its constness doesn't protect them, as they live
// outside the struct. The answer name "Unlock" is also a lookup key, by which AddFeature finds
// that button.
void AddFeaturePopups(SceneObject& canvas, const Feature& feature) {
    feature.locked = AddQuestion(canvas, feature.name + "Locked", feature.title, "Older.Locked", Art::kLock,
                                 {{"Later", "Menu.Later", feature.closeLocked}});
    feature.unlockable =
        AddQuestion(canvas, feature.name + "Unlockable", feature.title, "Older.Unlockable", Art::kKey,
                    {{"Later", "Menu.Later", feature.closeUnlockable}, {"Unlock", "Older.Unlock", feature.unlock}});
    feature.congratulations =
        AddQuestion(canvas, feature.name + "Congratulations", feature.title, "Older.Unlocked", Art::kStar,
                    {{"Later", "Menu.Later", feature.closeCongratulations}, {"DriveNow", "Mode.Drive", feature.drive}});
}

}  // namespace

TitleBar AddFrame(SceneObject& canvas, Words title, Action onBack) {
    // From here the names "LevelSelect" and "GameOver" lead to the older screens, until "Intro" or
    // "Menu" loads.
    EnterOlderFlow();
    AddBackdrop(canvas, Backdrop::DimmedTown);
    const TitleBar bar = AddTitleBar(canvas, std::move(title), std::move(onBack));
    BindKeys(*bar.back, {Key::Escape});
    return bar;
}

Image& AddBalanceAndButtons(const TitleBar& bar, OlderScreen& screen, Action openGarage) {
    screen.coinBalance = AddCurrencyPill(bar.trailing, "Coins", Art::kCoin, Sized(156, 46));
    Button& garage = AddBlankButton(bar.trailing, "Garage", Sized(112, 66), std::move(openGarage), kNavy);
    MarkAsGarageEntry(garage.Owner(), "title_bar");
    AddIconButton(bar.trailing, "Settings", "settings", Sized(kIconButtonSize, 66),
                  Call(screen, &OlderScreen::OpenSettings));
    return AddPicture(garage.Owner(), "Car", "theme/learner_car", Fill(8));
}

Button& AddCard(SceneObject& parent, std::string name, Words label, std::string emblem, Color color, Action onClick) {
    Button& card = AddBlankButton(parent, std::move(name), Sized(kCardSize.x, kCardSize.y), std::move(onClick), color);
    // A slash marks a picture's path, as in "theme/learner_car"; a name without one, such as
    // "settings", is taken as an icon.
    if (Contains(emblem, "/")) {
        AddPicture(card.Owner(), "Emblem", emblem, TopBand(12, 130, 12));
    } else {
        AddIcon(card.Owner(), std::move(emblem), Top(0, 24, 112, 112));
    }
    AddLabel(card.Owner(), "Label", std::move(label), TopBand(146, 48, 10), kHeading.In(kWhite));
    return card;
}

SceneObject& AddQuestion(SceneObject& canvas, std::string name, Words title, Words text, std::string_view picture,
                         const std::vector<Answer>& answers) {
    const Popup popup = AddPopup(canvas, std::move(name), std::move(title), {700, 400});
    MakeCanvas(popup.root, kOrderPopup);
    AddPicture(popup.panel, "Picture", picture, TopLeft(40, 104, 160, 160));
    AddLabel(popup.panel, "Text", std::move(text), TopRight(36, 100, 440, 168), kBody.OfSize(28));
    SceneObject& row = AddRow(popup.panel, "Answers", BottomBand(30, kButtonHeight), 24);
    for (const Answer& answer : answers) {
        // This compares addresses, so the loop must go by reference: a copy would never be the
        // last element.
        const bool isMain = &answer == &answers.back();
        AddButton(row, answer.name, answer.label, Sized(280, kButtonHeight), answer.action, isMain ? kGreen : kSlate);
    }
    popup.root.SetActive(false);
    return popup.root;
}

void AddFeature(SceneObject& canvas, Button& card, const Feature& feature) {
    constexpr float kToastSeconds = 3;
    AddFeaturePopups(canvas, feature);
    ChapterStatus& status = AddStatus(card.Owner());
    status.key = feature.key;
    status.stars_required = status.totalStarsForThisChapter = feature.stars;
    // Capped at what the feature needs: with 20 needed, a total of 26 is stored as 20 and a total
    // of 12 as 12. The value is fixed at build time.
    status.Stars_achived = std::min(*QelGameConstants::totalStarCount, feature.stars);
    // The handler copies `feature`, but the copy still refers to the caller's three Refs, so these
    // must outlive the card. The total is read anew on each click and compared uncapped.
    card.onClick.Subscribe(&status, [&status, feature] {
        if (status.IsOpen()) return feature.open();
        if (QelGameConstants::totalStarCount >= feature.stars) return feature.unlockable->SetActive(true);
        feature.locked->SetActive(true);
        if (!status.IsToastShowing()) status.StartRoutine(status.showtoast(kToastSeconds));
    });
    // The status reads its flag only when it starts.
    feature.unlockable->FindDescendant("Unlock")->Require<Button>().onClick.Subscribe(
        &status, [&status] { status.lockImage->SetActive(false); });
}

// Sets no key and adds no click handler, so the card keeps the action it was created with. Unlike
// in AddFeature, `won` is stored as given, without a cap.
void AddStarsWon(Button& card, int won, int total) {
    ChapterStatus& status = AddStatus(card.Owner());
    status.isLicence = true;
    status.Stars_achived = won;
    status.totalStarsForThisChapter = total;
}

}  // namespace tarnhill::OlderParts
