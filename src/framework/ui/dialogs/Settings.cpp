/*
 * Copies the current volumes and languages into whichever controls exist when the dialog opens,
 * and commits or reverts the volumes when it closes. A music change is heard while the slider
 * moves, whereas the effects slider is read only on Ok. A language choice takes effect as soon as
 * the dropdown reports it.
 */
#include "framework/ui/dialogs/Settings.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "framework/core/GameManager.h"
#include "framework/core/ObjectHelper.h"
#include "framework/core/preferences/PreferencesFactory.h"

namespace tarnhill::Vantrel {

void Settings::GameSetup() {
    using ObjectHelper::GetChildComponentOnNamedObject;
    // The last argument includes inactive objects, so a control that is hidden during setup is
    // still found.
    musicSlider = GetChildComponentOnNamedObject<Slider>(Owner(), "MusicSlider", true);
    effectsSlider = GetChildComponentOnNamedObject<Slider>(Owner(), "SfxSlider", true);
    languageDropdown = GetChildComponentOnNamedObject<Dropdown>(Owner(), "LanguageDropdown", true);
    if (musicSlider) musicSlider->onValueChanged.Subscribe(this, [this](float) { MusicVolumeChanged(); });
    if (languageDropdown)
        languageDropdown->onValueChanged.Subscribe(this, [this](int index) { LanguageChanged(index); });
}

void Settings::Show() {
    const GameManager& game = *GameManager::Instance();
    musicVolumeWhenShown = game.BackGroundAudioVolume();
    // Filling a control must not raise its change event, which would run MusicVolumeChanged as if
    // the user had moved the slider.
    if (musicSlider) musicSlider->SetValueWithoutNotify(musicVolumeWhenShown);
    if (effectsSlider) effectsSlider->SetValueWithoutNotify(game.EffectAudioVolume());
    if (languageDropdown) FillLanguages();
    Owner().Require<DialogInstance>().Show({.doneCallback = [this](DialogInstance& closed) { DoneCallback(closed); }});
}

void Settings::FillLanguages() {
    std::vector<std::string> labels;
    int current = 0;
    for (const std::string& language : GlobalLocalisation::SupportedLanguages()) {
        // The labels added so far give the index: when the second language is the current one,
        // labels holds one entry and current becomes 1. If none matches, the first entry is
        // selected.
        if (language == GlobalLocalisation::Language()) current = static_cast<int>(labels.size());
        labels.push_back(LocalisableText::CreateLocalised("Language.LocalisedName").GetValue(language));
    }
    languageDropdown->SetOptions(std::move(labels));
    languageDropdown->SetValueWithoutNotify(current);
}

void Settings::MusicVolumeChanged() { GameManager::Instance()->SetBackGroundAudioVolume(musicSlider->Value()); }

void Settings::LanguageChanged(int index) {
    // The dropdown index works here because FillLanguages adds one label per supported language,
    // in the same order.
    GlobalLocalisation::SetLanguage(GlobalLocalisation::SupportedLanguages().at(index));
}

void Settings::DoneCallback(DialogInstance& closed) {
    GameManager& game = *GameManager::Instance();
    // Any result but Ok leaves here, before the effects volume is applied and the state is saved.
    if (closed.DialogResult() != DialogResultType::Ok) return game.SetBackGroundAudioVolume(musicVolumeWhenShown);
    if (effectsSlider) game.SetEffectAudioVolume(effectsSlider->Value());
    game.SaveState();
}

}  // namespace tarnhill::Vantrel
