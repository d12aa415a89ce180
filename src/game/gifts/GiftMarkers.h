#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace tarnhill {

class Image;
class Text;

/// An end screen's button to the free gift, which shows whether one is waiting or how long that will take.
class RewardButton : public Component {
public:
    Ref<SceneObject> blip;
    Ref<SceneObject> timerTextPanel;
    Ref<Text> timer;
    Sprite availableImage;  ///< Replaces the button's own picture while a gift is waiting.

    void OpenRewardScreen();

private:
    void OnCreate() override;
    void OnStart() override;
    void Refresh();

    Sprite originalImage;
};

/// Keeps its object shown for as long as a gift is waiting. Once hidden, it stays so until it is activated anew.
class FreeGiftBlip : public Component {
public:
    void UpdateBlip();

private:
    void OnEnable() override;
    void OnDisable() override { CancelTimers(); }
};

}  // namespace tarnhill
