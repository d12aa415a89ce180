/*
 * Builds the settings pages for controls, sound, language and tutorials. A page gets a game
 * component such as `ControlSelect` or `SoundControl`, on itself or on its grid, and then the
 * widgets; their events are subscribed to that component's methods, and most of the widgets are
 * also stored in its fields. Language comes in two forms, flag buttons that the chooser makes from
 * a template and toggles made here, which share the grid and the face of the cards.
 */
#include "content/settings/SettingPages.h"

#include "content/theme/Controls.h"
#include "content/theme/Feedback.h"
#include "engine/ui/Layout.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/level/hud/UIManager.h"
#include "game/menus/settings/ControlSelect.h"
#include "game/menus/settings/LanguageChoosers.h"
#include "game/menus/settings/SettingsHelpers.h"
#include "game/menus/settings/SoundControl.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

namespace {

using namespace Theme;
namespace GlobalLocalisation = Vantrel::GlobalLocalisation;

constexpr float kWellRadius = 18;
constexpr Vec2 kLanguageCell{282, 120};
/// The engine's slider spans the levels at which it can be heard.
constexpr float kQuietestEngine = -40;

SceneObject& AddWell(SceneObject& parent, std::string name, const Place& place) {
    return AddShape(parent, std::move(name), place, kMist, kWellRadius).Owner();
}

/// A frame around a card, for the one that is chosen.
SceneObject& AddChosenFrame(SceneObject& card) {
    // Fills the whole card, so it must be added before the card's contents or it would cover them.
    Image& frame = AddShape(card, "Chosen", Fill(), Color::Hex(0xD3E9FF), kWellRadius);
    frame.borderWidth = 5;
    frame.borderColor = kBlue;
    return frame.Owner();
}

Toggle& AddToggleCard(SceneObject& parent, std::string name, const Place& place, ToggleGroup& group) {
    SceneObject& card = AddWell(parent, std::move(name), place);
    auto& toggle = card.Add<Toggle>();
    GiveFeedback(toggle, 0.97f);
    toggle.group = group;
    // The frame shows only while the toggle is on. Callers add the icon, flag or text afterwards,
    // on top of it.
    toggle.onLook = AddChosenFrame(card);
    return toggle;
}

// `name` serves three times: "Music" gives the row "MusicRow", the text "Options.Music" and the
// slider "Music". The label ends at 74 + 290 = 364 and the slider takes 480 + 20 = 500, so they
// overlap in a row narrower than 864.
Slider& AddSliderRow(SceneObject& page, const std::string& name, const char* icon, const Place& place, Color color) {
    SceneObject& row = AddWell(page, name + "Row", place);
    AddIcon(row, icon, Left(18, 0, 42, 42), color);
    AddLabel(row, "Label", "Options." + name, Left(74, 0, 290, 60), kLabel.AlignLeft());
    return AddSlider(row, name, Right(20, 0, 480, 60), 0, color);
}

// Controls --------------------------------------------------------------------------------------------------------

struct SteeringCard {
    const char* name;
    std::vector<const char*> pictures;
};

/// A small screen with the steering on one side and the pedals on the other, in both layouts.
void AddLayoutPreview(SceneObject& card, const SteeringCard& steering, ControlSelect& select) {
    Image& screen = AddShape(card, "Preview", TopBand(14, 112, 14), kWhite, 12);
    screen.gradient = Gradient{Color::Hex(0x7CC4FF), Color::Hex(0x4A6290)};
    const float size = steering.pictures.size() > 1 ? 56 : 92;
    // Both layouts are drawn on the same screen, -1 being the one with the steering on the left.
    // Their pictures go into separate lists, which is how `ControlSelect` can tell the layouts
    // apart.
    for (const float side : {-1.f, 1.f}) {
        auto& pictures = side < 0 ? select.LeftHandControlImages : select.RightHandControlImages;
        // Centres the steering 64 from the middle. Two pictures of 56 on the left stand at -64 -
        // 28 = -92 and at -36, while a single one stands at -64.
        float x = side * 64 - size / 2 * static_cast<float>(steering.pictures.size() - 1);
        for (const char* path : steering.pictures) {
            pictures.push_back(AddPicture(screen.Owner(), "Steering", path, Bottom(x, 10, size, size)));
            x += size;
        }
        // The pedals take the other side, with the brake to the left of the gas in both layouts:
        // 48 and 96 when the steering is on the left, -96 and -48 when it is on the right.
        pictures.push_back(AddPicture(screen.Owner(), "Brake", "hud/pedal_brake", Bottom(-side * 72 - 24, 10, 48, 48)));
        pictures.push_back(AddPicture(screen.Owner(), "Gas", "hud/pedal_gas", Bottom(-side * 72 + 24, 10, 44, 72)));
    }
}

void AddSteeringChoice(SceneObject& page, ControlSelect& select) {
    // The order matters: the chosen index is cast straight to `ControlType`, so the cards must
    // follow the values of that enum.
    const SteeringCard cards[] = {
        {"Wheel", {"hud/wheel"}}, {"Buttons", {"hud/steer_left", "hud/steer_right"}}, {"Tilt", {"hud/tilt"}}};
    SceneObject& row = AddRow(page, "Steering", TopBand(0, 176));
    for (const SteeringCard& steering : cards) {
        SceneObject& card = AddWell(row, std::string("SteerBy") + steering.name, Sized(282, 176));
        MakeSegment(card).selectedLook = AddChosenFrame(card);
        AddLayoutPreview(card, steering, select);
        AddLabel(card, "Label", std::string("Options.") + steering.name, BottomBand(8, 38, 14));
    }
    select.ControlsTypePanel = row.Add<SegmentedControl>();
    select.ControlsTypePanel->onValueChanged.Subscribe(
        &select, [&select](int index) { select.SelectControlType(static_cast<ControlType>(index)); });
}

Toggle& AddSwitch(SceneObject& row, const std::string& name) {
    SceneObject& well = AddWell(row, name + "Row", Sized(282, 112));
    AddLabel(well, "Label", "Options." + name, Fill(18, 8, 118, 8), kLabel.OfSize(23).AlignLeft());
    return AddToggle(well, name, Right(16, 0, 96, 52));
}

// Sound -----------------------------------------------------------------------------------------------------------

class FollowEngineVolume : public Component {
    // Takes up the current volume whenever the slider is enabled. It does so without notifying,
    // because a notification would run the handler from `AddSound` and send the value back as if
    // the player had moved the slider.
    void OnEnable() override { Owner().Require<Slider>().SetValueWithoutNotify(QelGameConstants::EngineVolume); }
};

// Language --------------------------------------------------------------------------------------------------------

Sprite FlagOf(const std::string& language) { return Sprite::Load("flags/" + ToLower(language)); }

/// Returns the flag.
Image& AddLanguageFace(SceneObject& card) {
    Image& flag = AddShape(card, "Flag", Left(20, 0, 84, 56), kWhite, 8);
    flag.shadowColor = kNavy.WithAlpha(0.3f);
    flag.shadowOffset = {0, -1};
    flag.shadowBlur = 4;
    AddLabel(card, "Name", Literal(), Right(12, -20, 152, 28), kCaption.OfSize(19).AlignLeft());
    // The text starts empty, and `NameInOwnWords` looks it up by this object name to fill it.
    AddLabel(card, "OwnName", Literal(), Right(12, 14, 152, 40), kLabel.AlignLeft());
    return flag;
}

/// A player must be able to find their language whichever is set, so each card also names it in its own words.
class NameInOwnWords : public Component {
    void OnStart() override {
        // This waits for the start because the grid gets the component before its cards. A card
        // must be named after its language, since that name selects the translation and is shown
        // itself when there is none.
        for (SceneObject* card : Owner().Children()) {
            card->Find("OwnName")->Require<Text>().text =
                GlobalLocalisation::GetText("Language.LocalisedName", card->name).value_or(card->name);
        }
    }
};

SceneObject& AddLanguageGrid(SceneObject& page) {
    SceneObject& grid = AddGrid(page, "Languages", Fill(), 3, kLanguageCell);
    grid.Add<NameInOwnWords>();
    return grid;
}

// Serves as the builder of the chooser's button template, so it doesn't know the language and
// leaves the flag without a sprite; the sprites are given to the chooser instead. The tags mark
// the two parts that differ from card to card or with the choice.
void BuildFlagButton(SceneObject& card) {
    SetPlace(card, Sized(kLanguageCell.x, kLanguageCell.y));
    AddWell(card, "Well", Fill());
    MakeSegment(card);
    AddChosenFrame(card).tag = "highlight";
    AddLanguageFace(card).Owner().tag = "flag";
}

// Tutorials -------------------------------------------------------------------------------------------------------

struct TutorialPage {
    std::string topic;
    std::vector<const char*> pictures;
};

void AddTutorialPage(SceneObject& parent, const TutorialPage& tutorial) {
    // The side insets of 92 leave room for the arrow buttons, and the 28 below for the dots, which
    // reach up to 2 + 16 = 18. Inside, the title ends at 208 + 46 = 254 and the text starts at
    // 256.
    SceneObject& page = AddGroup(parent, tutorial.topic, Fill(92, 28, 92, 0));
    Image& field = AddShape(page, "Field", TopBand(0, 200), kWhite, kWellRadius);
    field.gradient = Gradient{Color::Hex(0x8FD0FF), Color::Hex(0x3F86DB)};
    SceneObject& row = AddRow(field.Owner(), "Pictures", Fill(), 36);
    for (const char* path : tutorial.pictures) AddPicture(row, "Picture", path, Sized(170, 150));
    AddLabel(page, "Title", "Tutorial." + tutorial.topic + ".Title", TopBand(208, 46), kHeading);
    AddLabel(page, "Text", "Tutorial." + tutorial.topic + ".Text", Fill(0, 4, 0, 256), kBody).verticalAlign =
        VerticalAlign::Top;
}

}  // namespace

void SettingPages::AddControls(SceneObject& page) {
    auto& select = page.Add<ControlSelect>();
    select.OnDriveControlChanged.Subscribe(&select, [] {
        // The page can be open when there is no `UIManager`, and then there are no driving
        // controls to update.
        if (UIManager::ui) UIManager::ui->UpdateDrive();
    });
    AddSteeringChoice(page, select);

    SceneObject& switches = AddRow(page, "Switches", TopBand(192, 112));
    select.FlipToggle = AddSwitch(switches, "Side");
    select.FlipToggle->onValueChanged.Subscribe(&select, std::bind_front(&ControlSelect::SelectDrivingType, &select));
    select.ManualToggle = AddSwitch(switches, "Manual");
    select.ManualToggle->onValueChanged.Subscribe(&select,
                                                  std::bind_front(&ControlSelect::SelectManualTransmission, &select));
    AddSwitch(switches, "Abs").Owner().Add<ABSToggle>();

    Slider& sensitivity = AddSliderRow(page, "Sensitivity", "tune", BottomBand(0, 80), kBlue);
    sensitivity.wholeNumbers = true;
    sensitivity.onValueChanged.Subscribe(&select, std::bind_front(&ControlSelect::SelectSteeringSensitivity, &select));
    // This save waits for the release, so a drag doesn't ask for it at every step.
    sensitivity.onRelease.Subscribe(&sensitivity, Stored::Save);
    select.SteerSensitivity = sensitivity;
}

void SettingPages::AddSound(SceneObject& page) {
    auto& sound = page.Add<SoundControl>();
    SceneObject& row = AddRow(page, "Switch", TopBand(0, 112));
    auto& group = row.Add<ToggleGroup>();
    // Makes one of the two cards of the group. `action` is a method of `SoundControl` that must
    // accept the toggle's new state, because the event also reports a toggle going off.
    const auto addCard = [&](const std::string& name, const char* icon, Color color, auto action) -> Toggle& {
        Toggle& toggle = AddToggleCard(row, name, Sized(432, 112), group);
        AddIcon(toggle.Owner(), icon, Left(56, 0, 64, 64), color);
        AddLabel(toggle.Owner(), "Label", "Options." + name, Fill(140, 8, 20, 8), kHeading.AlignLeft());
        toggle.onValueChanged.Subscribe(&sound, std::bind_front(action, &sound));
        return toggle;
    };
    sound.SoundON = addCard("SoundOn", "volume_up", kGreen, &SoundControl::SoundOn);
    sound.SoundOFF = addCard("SoundOff", "volume_off", kRed, &SoundControl::SoundOff);

    sound.MusicSlider = AddSliderRow(page, "Music", "music_note", TopBand(128, 80), kPurple);
    sound.MusicSlider->onValueChanged.Subscribe(&sound, std::bind_front(&SoundControl::MusicVolumeChanged, &sound));
    // Moving the slider passes on its value, and letting go makes a second call without one. The
    // effects slider works the same way.
    sound.MusicSlider->onRelease.Subscribe(&sound, Call(sound, &SoundControl::OnMasterVolumeChanged));
    sound.SfxSlider = AddSliderRow(page, "Effects", "campaign", TopBand(224, 80), kOrange);
    sound.SfxSlider->onValueChanged.Subscribe(&sound, std::bind_front(&SoundControl::SfxVolumeChanged, &sound));
    sound.SfxSlider->onRelease.Subscribe(&sound, Call(sound, &SoundControl::OnSfxVolumeChanged));

    Slider& engine = AddSliderRow(page, "Engine", "directions_car", TopBand(320, 80), kTeal);
    engine.minValue = kQuietestEngine;
    engine.maxValue = 0;
    engine.Owner().Add<FollowEngineVolume>();
    engine.onValueChanged.Subscribe(&sound, [&sound](float decibels) {
        // The lowest position means silence rather than a faint engine: -40 is replaced by
        // `AudioMixer::kSilence`, while -39 is passed on as it is.
        sound.EngineVolumeChanged(decibels > kQuietestEngine ? decibels : AudioMixer::kSilence);
    });
}

void SettingPages::AddLanguageFlags(SceneObject& page) {
    SceneObject& grid = AddLanguageGrid(page);
    auto& segments = grid.Add<SegmentedControl>();
    auto& chooser = grid.Add<CreateLanguageButtons>();
    chooser.buttonTemplate = {"Language", BuildFlagButton};
    // One sprite is added for each supported language, in the order of that list, so the position
    // of a flag is the position of its language.
    for (const std::string& language : GlobalLocalisation::SupportedLanguages()) {
        chooser.flagSprites.push_back(FlagOf(language));
    }
    segments.onValueChanged.Subscribe(&chooser, [&chooser](int) { chooser.SaveLanguageChanged(); });
}

void SettingPages::AddLanguageToggles(SceneObject& page) {
    SceneObject& grid = AddLanguageGrid(page);
    auto& group = grid.Add<ToggleGroup>();
    auto& chooser = grid.Add<ChangeLanguage>();
    for (const std::string& language : GlobalLocalisation::SupportedLanguages()) {
        Toggle& toggle = AddToggleCard(grid, language, Sized(kLanguageCell.x, kLanguageCell.y), group);
        AddLanguageFace(toggle.Owner()).sprite = FlagOf(language);
        // The index is taken before the toggle joins the list, so it is the place the toggle is
        // about to get: 0 for the first. Only a toggle going on changes the language, as the one
        // going off reports too.
        toggle.onValueChanged.Subscribe(&chooser, [&chooser, index = std::ssize(chooser.languages)](bool isOn) {
            if (isOn) chooser.ChangeLocalisation(static_cast<int>(index));
        });
        chooser.languages.push_back(toggle);
    }
}

void SettingPages::AddTutorials(SceneObject& page) {
    const TutorialPage tutorials[] = {
        {"Start", {"hud/belt_on", "hud/engine_on"}},
        {"Pedals", {"hud/wheel", "hud/pedal_brake", "hud/pedal_gas"}},
        {"Indicators", {"hud/indicator_left_lit", "lessons/indicators", "hud/indicator_right"}},
        {"Signs", {"lessons/stop", "lessons/traffic_light", "lessons/speed"}},
        {"Parking", {"lessons/first_drive", "lessons/reverse"}},
        {"Stars", {Art::kStar, Art::kCoin, Art::kXpBadge}},
    };
    auto& pager = page.Add<Tutorials>();
    for (const TutorialPage& tutorial : tutorials) {
        const auto index = static_cast<float>(pager.tutorialPages.size());
        // Centres the row of dots. With six pages the middle is 2.5, so the dots stand at -70,
        // -42, -14, 14, 42 and 70; dividing by a whole 2 would shift the row.
        const Place dot = Bottom((index - (std::size(tutorials) - 1) / 2.f) * 28, 2, 16, 16);
        // The grey dot belongs to the page and stays. The blue one added below has the same place
        // but belongs to the tutorial, so it covers the grey one only while that tutorial is
        // shown.
        AddShape(page, "Dot", dot, Color::Hex(0xC3D1E8), Image::kRound);
        SceneObject& shown = AddGroup(page, tutorial.topic + "Page");
        AddTutorialPage(shown, tutorial);
        AddShape(shown, "Dot", dot, kBlue, Image::kRound);
        // The list is still empty for the first tutorial alone, which therefore starts visible;
        // adding to the list before this line would hide them all.
        shown.SetActive(pager.tutorialPages.empty());
        pager.tutorialPages.push_back(shown);
    }
    pager.prevButton =
        AddIconButton(page, "PreviousPage", "chevron_left", Left(0, 100, kIconButtonSize, kIconButtonSize),
                      Call(pager, &Tutorials::ShowPrevTutorial));
    pager.nextButton = AddIconButton(page, "NextPage", "chevron_right", Right(0, 100, kIconButtonSize, kIconButtonSize),
                                     Call(pager, &Tutorials::ShowNextTutorial));
    // The first tutorial is showing, so there is nothing to go back to yet.
    pager.prevButton->interactable = false;
}

}  // namespace tarnhill
