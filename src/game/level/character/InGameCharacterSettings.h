#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace tarnhill {

class Animator;
class Renderer;

/// On every figure of the rig: shows or hides all of its meshes.
class CharacterToggleMesh : public Component {
public:
    std::vector<Ref<Renderer>> meshes;

    void Toggle(bool on);

private:
    void OnCreate() override;
};

/// Controls the driver rig. Its object holds the figures (the player's avatar and any passengers); the object's
/// parent is the rig root, which is moved between the start of the walk, the door and the spots.
class InGameCharacterSettings : public Component {
public:
    std::vector<Ref<Animator>> Characters;
    bool isRandomNoCharacters = false;  ///< Passengers beyond the first appear at random.
    bool isWaitingAtPark = false;       ///< While set, every figure faces the car's door.
    /// How many figures have got in, or begun to get out, in the running sequence.
    int figuresIn = 0, figuresOut = 0;

    Vec3 EntryPositionFromParking() const { return _entryPositionFromParking; }
    /// Takes the rig off the car and lets it wait at this world point.
    void SetEntryPositionFromParking(Vec3 position);
    /// Car-local.
    Vec3 ExitPositonFromParking() const;
    Vec3 GetCharacterPosition() const;
    SceneObject& RigRoot() const { return *Owner().Parent(); }

    void InitialiseCharacter();
    void EnableAnimators(bool flag);
    void ResetAnimators();
    void ToggleMesh(bool show);
    void SetStartEntryPositons();
    void SetParkingEndPositions();
    /// Hides the rig, ready for the next sequence.
    void ResetCharacter();
    void ResetCharacterDelayed(float duration);

    Routine EnableCharacters();
    Routine VehicleEnter(float delay);
    Routine VehicleExit();
    /// Called once every figure has got in, or has begun to get out.
    void GettingIn();
    void GettingOut() {}

    /// Takes the controls from the player and shows the figures.
    void StartCharacterCamera();
    /// Returns the camera behind the car after `delay` seconds, and the controls a little later.
    void StartCarCamera(float delay);
    void ShowArrow();
    void ShowHUD();
    void LevelEnd(float delay);
    /// Loads the level-complete screen.
    void CallGameOver();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void SetOnActiveCharacters(const char* parameter);

    Vec3 _entryPositionFromParking;
};

}  // namespace tarnhill
