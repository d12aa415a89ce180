#pragma once

#include <string>

#include "engine/core/Component.h"

namespace tarnhill {

class Image;
class Text;

/// Fills a bar and writes its whole percentage.
void ShowProgress(Image& bar, Text& percentage, float fill);

/// The screen before every level. Its bar grows by itself; past 70% the level starts to load.
class LoadingTips : public Component {
public:
    Ref<Text> loadingPercentage;
    Ref<Image> LoadingBarFill;

private:
    void OnStart() override;
    void OnFrame() override;
    void StartLoading();

    float t = 0;  ///< The growth factor.
    bool startLoadingAnim = false;
    Timer steps;
};

/// The older loader, kept across scene loads: its children show while it loads a scene.
class Loading : public Component {
public:
    static inline Ref<Loading> load;

    Ref<Text> loadingPercent;

    void LoadLevelWithPercentage(std::string levelName);

private:
    void OnCreate() override;
    Routine LoadAndHide(std::string levelName);
    void ShowChildren(bool shown);
};

/// The older loading picture, which outlasts the next scene load by three seconds.
class LoadingScene : public Component {
    void OnStart() override;
};

}  // namespace tarnhill
