#pragma once

#include "engine/core/Component.h"
#include "engine/core/PerLaunch.h"
#include "game/state/Experience.h"

namespace tarnhill {

class Slider;
class Text;

/// After a won level: stores the XP level, celebrates a new one with a coin bonus, and grants what it unlocks.
class InterimScreenXPManager : public Component {
public:
    static inline Ref<InterimScreenXPManager> _inst;
    /// The XP value plus 1. Kept with the rules of experience, where the level's start and end read it too.
    static inline PerLaunch<float>& xpLevelAnalytics = Experience::xpLevelAnalytics;

    Ref<SceneObject> XPPanel;
    Ref<Slider> XPFillSlider;
    Ref<Text> XPLevelText, BonusCoinsText;
    Ref<SceneObject> okButton;    ///< Collects the bonus; shown when the bar has stopped.
    Ref<SceneObject> XPBarGlow;   ///< Shown while it moves.
    int duration = 3;             ///< Seconds.
    Ref<SceneObject> interimCar;  ///< The car that the panel hid.

    void StartXPAnim();
    /// Pays once, however often it is called.
    void GiveBonus();
    void CloseXpPanel();

private:
    void OnStart() override;
    void Celebrate();
    Routine XPProgress();
    static void CheckForChapterUnlock();
    static void CheckForCarUnlock();

    float xpLevel = 0;
    int xpLevelUP = 0;  ///< The whole part of `xpLevel`.
    bool bonusDue = false;
};

/// Lets the scene restart the XP bar's animation.
class StartXPAnim : public Component {
public:
    void StartXPAnimation();
};

/// Shows the player's skill title in the text on its object.
class ShowXPSkilllevel : public Component {
    void OnEnable() override;
    void OnStart() override { OnEnable(); }
};

}  // namespace tarnhill
