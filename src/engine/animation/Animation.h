#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace tarnhill {

/// Plays one of its named clips at a time, with no state machine.
class Animation : public Component {
public:
    bool playOnEnable = true;  ///< Starts the first clip.
    bool useRealTime = false;

    void AddClip(std::string name, AnimationClip clip);
    /// The first clip when `name` is empty. False for an unknown clip.
    bool Play(std::string_view name = {});
    void Stop() { playing = -1; }
    bool IsPlaying() const { return playing >= 0; }
    /// 1 is the clip's own pace; a negative speed plays a looping clip backwards.
    void SetSpeed(std::string_view name, float speed);
    float Speed(std::string_view name) const;

private:
    struct State {
        std::string name;
        AnimationClip clip;
        float speed = 1;
    };

    void OnEnable() override;
    void OnFrame() override;
    int IndexOf(std::string_view name) const;

    std::vector<State> states;
    int playing = -1;
    float time = 0;
};

}  // namespace tarnhill
