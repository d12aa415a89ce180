#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace tarnhill {

class Animator;
class Image;

/// An older level button that shows the progress stored under "Level" + its number. Its object is named after the
/// number.
class SelectLevelButtons : public Component {
public:
    /// The stored values. Each star adds one to `kOpen`.
    enum Progress { kClosed, kOpen };

    int myButtonNumber = 1;
    Sprite star;  ///< A won one.
    Ref<Image> star1, star2, star3;
    Ref<SceneObject> locksprite, text;

    static std::string ProgressKey(int number) { return "Level" + std::to_string(number); }
    /// The scene says which level the loading screen leads to.
    void TaskOnClick();

private:
    void OnEnable() override { BeckonIfUnplayed(); }
    void OnStart() override;
    int StoredProgress() const;
    void BeckonIfUnplayed();

    Ref<Animator> _anim;
};

/// An older level button that its scene locks or unlocks. Its object's name is letters followed by the level's number.
class LevelStatus : public Component {
public:
    int stars = 0;
    std::array<Ref<SceneObject>, 3> star;
    Sprite StarON, StarOff;
    Ref<SceneObject> LockImg;  ///< The child "lock", from the start on.
    int CurrentLevelNumber = 0;

    /// A level without stars keeps its colour and its animation.
    void Unlock();
    void Lock();

private:
    void OnStart() override;
    void SetOpen(bool open);
    void Dim();
};

}  // namespace tarnhill
