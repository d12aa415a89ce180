#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/PerLaunch.h"

/// Triggers for a city that is built as a chain of sections, each a scene, rather than loaded whole.
namespace tarnhill {

struct SceneLoad;

/// Brings the day city and its road signs in, or takes them away, as the player's car passes.
class SeamlessLevelManager : public Component {
public:
    bool createCity = false;
    bool createRoadSigns = false;
    bool destroyCity = false;
    bool destroyRoadSigns = false;
    /// In place of all that, replaces the loaded scenes with the day city and the scene at `fadeBuildPosition`.
    bool isFade = false;
    int fadeBuildPosition = 140;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void Fade(const Collider& car) const;

    /// Keeps triggers that start together from each adding a tunnel.
    static inline PerLaunch<std::shared_ptr<SceneLoad>> tunnelLoad;
};

/// Swaps one section for the next, behind a short overlay, when the player's car drives through.
class CityGate : public Component {
public:
    /// Either may be empty.
    std::string levelToLoad, levelToUnload;
    bool tunnelLoaded = false;  ///< The four-finger shortcut has been used.

private:
    void OnTriggerEnter(Collider& other) override;
    void OnFrame() override;

    bool HasSectionToLoad() const;
    void SwapSections() const;
    void ShowOverlay();
};

}  // namespace tarnhill
