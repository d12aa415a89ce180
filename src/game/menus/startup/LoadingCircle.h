#pragma once

#include <string>

#include "engine/core/Component.h"

namespace tarnhill {

class Image;
class Text;

/// The boot progress bar. It eases towards a target that rises as the services come up, then opens the title.
/// Kept across scene loads until the title has loaded.
class LoadingCircle : public Component {
public:
    static inline Ref<LoadingCircle> instance;

    Ref<Text> loadingPercentage;
    Ref<Image> LoadingBarFill;
    float loadIncrementValue = 0.35f;
    std::string SceneToLoad = "Intro";

    float loadedTo() const { return target; }
    void UpdateLoadedTo() { target = Clamp01(target + loadIncrementValue); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    float target = 0.35f;
    float t = 0;  ///< The progress shown.
    bool startLoadingAnim = false;
};

}  // namespace tarnhill
