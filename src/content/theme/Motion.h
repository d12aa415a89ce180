#pragma once

#include "engine/core/Component.h"

/// Small animations for interface elements. They run in real time, so also while the game is paused.
namespace tarnhill::Theme {

/// Plays each time its object is activated: the element fades in as it grows, or slides, into place.
class Entrance : public Component {
public:
    float fromScale = 0.85f;
    Vec2 fromOffset;
    float delay = 0;
    float duration = 0.22f;

    Entrance() = default;
    explicit Entrance(float scale, Vec2 offset = {}, float wait = 0)
        : fromScale(scale), fromOffset(offset), delay(wait) {}
    /// True while any entrance is playing.
    static bool AnyPlaying();

private:
    void OnEnable() override;
    Routine Play();
    void Show(float progress);
};

/// Swells and shrinks to draw the eye.
class Pulse : public Component {
public:
    float amount = 0.06f;
    float period = 1.1f;

private:
    void OnFrame() override;
    void OnDisable() override;
};

/// Turns clockwise.
class Spin : public Component {
public:
    float degreesPerSecond = 20;

    Spin() = default;
    explicit Spin(float speed) : degreesPerSecond(speed) {}

private:
    void OnFrame() override;
};

/// Floats to and fro.
class Bob : public Component {
public:
    Vec2 reach{0, 6};
    float period = 2;

private:
    void OnFrame() override;
};

}  // namespace tarnhill::Theme
