#include "playtest/driver/KeyHands.h"

#include "content/hud/HudParts.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"
#include "game/level/GamePlayManager.h"
#include "game/level/hud/UIManager.h"
#include "game/vehicle/VehicleControl.h"
#include "game/vehicle/controls/Steering.h"

namespace tarnhill {
namespace {

constexpr float kTapSeconds = 0.15f;
/// Degrees between where the wheel should be and where it is that the driver lets be.
constexpr float kWheelSlack = 3;

Key PedalKey(Pedal pedal) { return pedal == Pedal::Brake ? Key::Down : Key::Up; }

}  // namespace

KeyHands::~KeyHands() {
    for (const auto& [key, held] : sent) {
        if (held) InputFeed::SetKey(key, false);
    }
}

void KeyHands::BeginFrame() {
    const float now = Time::RealNow();
    // What was decided in the last frame joins the queue, and what was decided long enough ago is done.
    if (waiting.empty() || waiting.back().keys != decided) waiting.push_back({decidingAt, decided});
    while (!waiting.empty() && waiting.front().at + kReactionSeconds <= now + 0.001f) {
        for (const auto& [key, held] : waiting.front().keys) {
            if (sent[key] != held) InputFeed::SetKey(key, held);
            sent[key] = held;
        }
        waiting.pop_front();
    }
    decidingAt = now;
    for (auto tap = tapEnds.begin(); tap != tapEnds.end();) {
        tap = now >= tap->second && Decide(tap->first, false) ? tapEnds.erase(tap) : std::next(tap);
    }
}

bool KeyHands::Tap(SceneObject* control) {
    const KeyShortcut* shortcut = control && control->ActiveInHierarchy() ? control->Get<KeyShortcut>() : nullptr;
    // One tap at a time, and the next only once the last has shown on the screen.
    if (!shortcut || shortcut->keys.empty() || Time::RealNow() < tapsBusyUntil) return false;
    const Key key = shortcut->keys.front();
    if (!Decide(key, true)) return false;
    tapEnds[key] = Time::RealNow() + kTapSeconds;
    tapsBusyUntil = tapEnds[key] + kReactionSeconds + kShortestPress;
    return true;
}

void KeyHands::TurnWheelTo(float share) {
    const GamePlayManager* level = GamePlayManager::gameManager;
    const Steering* wheel = UIManager::ui ? UIManager::ui->steering() : nullptr;
    if (!wheel || !wheel->Owner().ActiveInHierarchy() || !level || !level->myCar) return;
    const float most = wheel->maximumSteeringAngle;
    const float speed = level->myCar->speed / VehicleControl::kSpeedPerMetrePerSecond;
    const float angle = WheelWhenDone(*wheel, speed);
    const float wanted = Clamp(share, -1, 1) * most;

    // A held key keeps turning the wheel, and a released one lets it come back, so the wheel goes to and fro
    // about where it should be.
    bool right = IsDecided(Key::Right), left = IsDecided(Key::Left);
    if (wanted > angle + kWheelSlack) {
        right = angle >= 0 || wanted > 0;
        left = false;
    } else if (wanted < angle - kWheelSlack) {
        left = angle <= 0 || wanted < 0;
        right = false;
    } else if (std::abs(wanted) < kWheelSlack) {
        right = left = false;
    }
    // Lets go of one before taking the other.
    if (!right) Decide(Key::Right, false);
    if (!left) Decide(Key::Left, false);
    if (right && !IsDecided(Key::Left)) Decide(Key::Right, true);
    if (left && !IsDecided(Key::Right)) Decide(Key::Left, true);
}

bool KeyHands::PutFootOn(Pedal pedal) { return Decide(PedalKey(pedal), true); }

bool KeyHands::LiftFoot(Pedal pedal) { return Decide(PedalKey(pedal), false); }

void KeyHands::LetGo() {
    Press(Pedal::None);
    Decide(Key::Left, false);
    Decide(Key::Right, false);
}

bool KeyHands::Decide(Key key, bool held) {
    if (IsDecided(key) == held) return true;
    const float now = Time::RealNow();
    const auto last = changedAt.find(key);
    if (last != changedAt.end() && now - last->second < kShortestPress - 0.001f) return false;
    decided[key] = held;
    changedAt[key] = now;
    return true;
}

bool KeyHands::IsDecided(Key key) const {
    const auto found = decided.find(key);
    return found != decided.end() && found->second;
}

float KeyHands::WheelWhenDone(const Steering& wheel, float speed) const {
    const float rate = HudParts::WheelKeyRate(speed);
    const float most = wheel.maximumSteeringAngle;
    const auto turn = [&](const std::map<Key, bool>& keys, float angle, float seconds) {
        const auto isHeld = [&keys](Key key) { return keys.contains(key) && keys.at(key); };
        if (seconds <= 0) return angle;
        if (isHeld(Key::Right)) return std::min(angle + rate * seconds, most);
        if (isHeld(Key::Left)) return std::max(angle - rate * seconds, -most);
        return MoveTowards(angle, 0, wheel.wheelReleasedSpeed * seconds);
    };
    // The keys that the game has now stay until the first of those waiting takes over, and so on, until what is
    // decided now is done.
    const float now = Time::RealNow();
    float angle = wheel.GetAngle() * most, from = now;
    const std::map<Key, bool>* keys = &sent;
    for (const Intent& intent : waiting) {
        angle = turn(*keys, angle, intent.at + kReactionSeconds - from);
        from = std::max(from, intent.at + kReactionSeconds);
        keys = &intent.keys;
    }
    return turn(*keys, angle, now + kReactionSeconds - from);
}

}  // namespace tarnhill
