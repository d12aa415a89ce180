/*
 * Keeps the clips in a list with the index of the playing one, -1 for none, and each frame passes
 * `AnimationClip::Advance` the stretch of time just played, counted in clip lengths.
 */
#include "engine/animation/Animation.h"

namespace tarnhill {

void Animation::AddClip(std::string name, AnimationClip clip) {
    states.push_back({std::move(name), std::move(clip)});
    // A clip added after `OnEnable` would miss its start, as `Play` found an empty list then.
    if (states.size() == 1 && IsActiveAndEnabled() && playOnEnable) Play();
}

int Animation::IndexOf(std::string_view name) const {
    const auto found = name.empty() ? states.begin() : std::ranges::find(states, name, &State::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

bool Animation::Play(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) return false;
    playing = index;
    time = 0;
    return true;
}

void Animation::SetSpeed(std::string_view name, float speed) {
    if (const int index = IndexOf(name); index >= 0) states[index].speed = speed;
}

float Animation::Speed(std::string_view name) const {
    const int index = IndexOf(name);
    return index < 0 ? 0 : states[index].speed;
}

void Animation::OnEnable() {
    if (playOnEnable) Play();
}

void Animation::OnFrame() {
    if (playing < 0) return;
    const State& current = states[playing];
    const float seconds = (useRealTime ? Time::RealDelta() : Time::Delta()) * current.speed;
    // A frame of 0.1 s adds 0.05 to a clip of 2 s. A clip without length jumps straight to its
    // end.
    const float from = std::exchange(time, current.clip.length > 0 ? time + seconds / current.clip.length : 1);
    // Cleared before `Advance`, so that an event of the ending clip can call `Play` and have it
    // last.
    if (!current.clip.loop && time >= 1) playing = -1;
    current.clip.Advance(Owner(), from, time);
}

}  // namespace tarnhill
