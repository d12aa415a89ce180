#pragma once

#include "engine/core/Component.h"

/// The small behaviours of the HUD's scene.
namespace tarnhill {

class Button;
class Text;

/// On a pedal's button: works the pedal for as long as the button is held. The press is repeated every frame,
/// because scripted scenes let go of the pedals behind the player's back.
class HeldPedal : public Component {
public:
    bool isBrake = false;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Send(float value) const;
};

/// On the pair of steering buttons: a held button turns the car's wheels further the longer it is held, at a pace that
/// suits the speed, as the on-screen wheel's keys do; let go, the steering is straight again.
class SteeringButtons : public Component {
public:
    Ref<Button> left, right;
    float fullLock = 0;  ///< The value for the HUD's steering buttons that gives full lock.
    /// Shares of full lock a second, from the moment.
    std::function<float()> pace;

private:
    void OnFrame() override;

    float share = 0;  ///< Of full lock, positive to the right.
};

/// On the panel of controls: starts play, with the instructor's first words, when they first appear.
class StartOfPlay : public Component {
    void OnFrame() override;
};

/// Shows the one of three hints that the player has to act on next.
class FirstDriveSteps : public Component {
public:
    Ref<SceneObject> belt, engine, drive;

private:
    void OnFrame() override;
};

/// Takes in a control that the two layouts share, whenever its own layout is shown.
class ControlSocket : public Component {
public:
    Ref<SceneObject> control;

private:
    void OnFrame() override {
        if (control->Parent() != &Owner()) control->SetParent(&Owner(), false);
    }
};

/// Turns its object with the car's speed.
class SpeedNeedle : public Component {
public:
    float fullScale = 120;
    float sweep = 240;  ///< Degrees from 0 to `fullScale`, centred on upright.

private:
    void OnFrame() override;
};

/// Shows its object's children only to a player who has a keyboard.
class KeyboardOnly : public Component {
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;
};

/// What has been collected in this free drive.
class FreeDriveTally : public Component {
public:
    Ref<Text> stars, coins;

private:
    void OnFrame() override;
};

}  // namespace tarnhill
