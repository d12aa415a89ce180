#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerLaunch.h"

/// The ways in which the older screens move through a list.
namespace tarnhill {

class Button;
class RectTransform;

/// Shows one of several panels at a time. Each panel's animator slides it in and out.
class LevelSelectionAnim : public Component {
public:
    static constexpr float kSlideSeconds = 0.3f;
    static inline PerLaunch<bool> canSwitch{true};     ///< No slide is running.
    static inline PerLaunch<bool> swipeenable{false};  ///< Set when a slide ends.

    std::vector<Ref<SceneObject>> panels;
    int currentPanel = 0;
    int panelNum = 0;  ///< Moves on even when a running slide keeps the panel from following.
    Ref<Button> left, right;
    /// The first one set chooses the key that holds the opening panel.
    bool isBasement = false, isCartest = false, isCity = false, isSnow = false, isRain = false, isRoadSigns = false,
         isNewCity1 = false, isNewCity2 = false, isNewCity3 = false;

    void OpenPanel(int n);
    void Leftbutton();
    void RightBtn();
    void buttonEnable();
    Routine HidePanel(int n);

private:
    void OnEnable() override;
    void OnDisable() override;
    std::string OpeningPanelKey() const;
    void EndSlide();
    int LastPanel() const { return static_cast<int>(panels.size()) - 1; }

    Ref<SceneObject> leaving;  ///< The panel that is sliding out.
};

/// Eases a rectangle to the snap point nearest to where the player let go.
class Snap : public Component {
public:
    Ref<RectTransform> scroller;
    std::vector<float> snapPoints;  ///< Values of its x.
    std::vector<float> distances;
    int index = -1;
    float snapSpeed = 10;

private:
    void OnStart() override { distances.resize(snapPoints.size()); }
    void OnFrame() override;
    void ChooseNearest();
};

/// Keeps the content of the scroll view on its object between its first and its last button.
class ScrollLimiter : public Component {
public:
    int buttonSize = 1920;
    int numberOfButtons = 5;

private:
    void OnStart() override;
    void OnFrame() override;

    int mValue = 0;  ///< The length of all buttons.
    Ref<RectTransform> cont;
};

}  // namespace tarnhill
