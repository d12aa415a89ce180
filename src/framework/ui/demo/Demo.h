#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Template.h"
#include "framework/ui/dialogs/Settings.h"

namespace tarnhill {
class CanvasGroup;
class Text;
}  // namespace tarnhill

/// Components that show the framework working on its own.

namespace tarnhill::Vantrel {

/// Steps its object's rigid body by the arrow keys while the level runs.
class Movement : public Component {
    void OnFrame() override;
};

/// Scatters as many coins over the screen as the level's third star takes.
class SpawnCoins : public Component {
public:
    Template CoinsTemplate;

private:
    void OnStart() override;
};

/// A presentation of pages that turn by themselves.
class Demo : public Component {
public:
    static constexpr const char* kPlaybackSpeedKey = "Vantrel.Demo.PlaybackSpeed";

    std::vector<Ref<CanvasGroup>> Pages;
    Ref<Text> ProgressText;
    AudioClipPtr ClickAudioClip;
    float PlaybackSpeed = 30;  ///< Seconds a page.

    void NextPage();
    void PreviousPage();
    void ShowOnlineTutorials();
    void ShowStorePage();
    void ShowExtras();

private:
    void OnStart() override;
    void OnFrame() override;
    void Click() const;
    void Turn(int step);
    void ShowProgress() const;
    Routine Fade(int page, float delay, float from, float to);

    int pageIndex = 0;
    float autoCounter = 0;
};

/// The settings dialog with a slider "PlaybackSpeedSlider" for the presentation.
class CustomSettings : public Settings {
public:
    Ref<Vantrel::Demo> Demo;

    void Show() override;

private:
    void DoneCallback(DialogInstance& closed) override;

    Ref<Slider> playbackSpeedSlider;
};

}  // namespace tarnhill::Vantrel
