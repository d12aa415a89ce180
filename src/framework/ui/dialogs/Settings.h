#pragma once

#include "framework/core/Singleton.h"
#include "framework/ui/dialogs/DialogInstance.h"

namespace tarnhill {
class Dropdown;
class Slider;
}  // namespace tarnhill

namespace tarnhill::Vantrel {

/// The framework's settings dialog, on the same object as its `DialogInstance`. It drives the descendants
/// "MusicSlider", "SfxSlider" and "LanguageDropdown", those that exist.
class Settings : public Singleton<Settings> {
public:
    virtual void Show();
    /// The music follows its slider at once, and goes back unless the dialog closes with Ok.
    void MusicVolumeChanged();
    void LanguageChanged(int index);

protected:
    void GameSetup() override;
    virtual void DoneCallback(DialogInstance& closed);

private:
    void FillLanguages();

    Ref<Slider> musicSlider;
    Ref<Slider> effectsSlider;
    Ref<Dropdown> languageDropdown;
    float musicVolumeWhenShown = 1;
};

}  // namespace tarnhill::Vantrel
