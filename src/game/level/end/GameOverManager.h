#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "framework/ui/localisation/LocalisableText.h"

namespace tarnhill {

class Button;
class RawImage;
class Text;

/// Runs the scene "GameOver", the last stop of every level, from what the level left in `QelGameConstants`.
class GameOverManager : public Component {
public:
    Ref<SceneObject> WinPanel, LosePanel;
    Ref<Button> NextLevelButton, ReplayLevelWin, ReplayLevelLoseButton;
    Ref<Text> WinStarText, WinMessageText, LoseText;
    std::array<Vantrel::LocalisableText, 3> WinStarMessages, WinMessages;  ///< For one, two and three stars.
    Vantrel::LocalisableText LoseMessage, PedestrainLoseMessage, FreeDriveLoseMessage, TrainsLoseMessage;
    Ref<SceneObject> FeedbackPanel;

    /// The cross-promotion panel, which every so often takes the place of an interstitial.
    Ref<SceneObject> WispPanel;
    Ref<RawImage> wispRawImage;
    Ref<Text> wispButtonText;
    std::string wispClickURL;
    std::string wispType;

    void Replay();
    void NextLevel();
    void OpenLevelSelect();
    void OpenHome();
    void OpenFreeGifts();
    void FeedbackButton();

    /// Takes the next cached promotion; false when there is none or its picture can't be read.
    bool LoadWisp();
    /// Follows the promotion's link.
    void Wisp();
    /// Doesn't hide the panel itself.
    void WispClose();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void ShowPromotionOrAdvert();
    void ShowWin();
    void ShowLoss();
    void ShowButtons(bool mayGoOn);
    void LogWisp(const std::string& action) const;
};

}  // namespace tarnhill
