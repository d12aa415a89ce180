#pragma once

#include <deque>
#include <map>

#include "engine/input/Key.h"
#include "playtest/driver/Hands.h"

namespace tarnhill {

class Steering;

/// The test driver's hands on a keyboard, as a person's are: a key goes down 0.3 s after the driver saw what called
/// for it, and no key is held, or left up between two presses, for less than 0.1 s. They reach the controls only
/// through the keys shown on them, and they know the wheel only from the screen and from what they did.
class KeyHands : public Hands {
public:
    static constexpr float kReactionSeconds = 0.3f;
    static constexpr float kShortestPress = 0.1f;

    ~KeyHands() override;

    /// Sends the keys whose time has come.
    void BeginFrame() override;
    bool Tap(SceneObject* control) override;
    void TurnWheelTo(float share) override;
    void LetGo() override;

private:
    bool PutFootOn(Pedal pedal) override;
    bool LiftFoot(Pedal pedal) override;

    /// What the driver has decided to hold, from when.
    struct Intent {
        float at = 0;
        std::map<Key, bool> keys;
    };

    /// Holds or lets go of `key` from now, unless its last change is too recent.
    bool Decide(Key key, bool held);
    bool IsDecided(Key key) const;
    /// Where the wheel will be, in degrees, when what has been decided so far has been done. The driver knows how
    /// fast a key turns the wheel at the speed that the car goes.
    float WheelWhenDone(const Steering& wheel, float speed) const;

    std::map<Key, bool> decided;
    std::map<Key, float> changedAt;  ///< When each key was last decided down or up.
    std::map<Key, float> tapEnds;
    std::deque<Intent> waiting;  ///< Decided, and not yet done.
    std::map<Key, bool> sent;    ///< What the game has been told.
    float decidingAt = 0;        ///< Real seconds, of the frame whose decisions are being made.
    float tapsBusyUntil = 0;
};

}  // namespace tarnhill
