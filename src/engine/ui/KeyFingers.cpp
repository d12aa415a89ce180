/*
 * Plays held keys as touches, so that elements need no separate handling for them. Each frame
 * `Update` compares the keys with the fingers it has down, then presses, moves or lifts, and
 * flushes the feed at the end. A finger remembers its shortcut and its area from the press until
 * the key is released.
 */
#include "engine/ui/KeyFingers.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementTree.h"
#include "engine/ui/EventSystem.h"

namespace tarnhill {
namespace {

constexpr int kFirstKeyFinger = 1000;

int FingerOf(Key key) { return kFirstKeyFinger + static_cast<int>(key); }

/// The element's place on the screen, as if it weren't turned.
Rect UprightArea(const SceneObject& element) {
    const ElementFrame frame = ElementFrame::Of(element);
    // The lengths of the matrix columns give the scale without the turn: a square of 100 turned by
    // 45 degrees stays 100 wide here, though its screen box is 141.
    const Vec2 half = frame.rect.Size() * 0.5f * Vec2{Length(Vec2(frame.toScreen[0])), Length(Vec2(frame.toScreen[1]))};
    const Vec2 center = frame.ScreenRect().Center();
    return {center - half, center + half};
}

}  // namespace

Vec2 KeyFingers::Finger::Position() const {
    if (!shortcut || !shortcut->gesture) return area.Center();
    // Gestures are in half sizes from the centre: (1, 0) is the middle of the right edge.
    return area.Center() + shortcut->gesture(seconds) * area.Size() * 0.5f;
}

void KeyFingers::Update() {
    for (int index = 0; index < static_cast<int>(Key::Count); ++index) {
        const auto key = static_cast<Key>(index);
        const auto finger = fingers.find(key);
        if (finger == fingers.end()) {
            // Tried again each frame while the key is held, so it can press an element that
            // appears later. Text entry blocks new presses only; fingers already down still move
            // and lift.
            if (Keyboard::IsHeld(key) && !Keyboard::IsTextEntryActive()) TryPress(key);
        } else if (!Keyboard::IsHeld(key)) {
            InputFeed::FingerUp(FingerOf(key));
            fingers.erase(finger);
        } else if (const KeyShortcut* shortcut = finger->second.shortcut.Get()) {
            finger->second.seconds += Time::RealDelta() * (shortcut->pace ? shortcut->pace() : 1);
            InputFeed::FingerMove(FingerOf(key), finger->second.Position());
        }
    }
    InputFeed::Flush();
}

void KeyFingers::TryPress(Key key) {
    for (const Canvas* canvas : Canvas::Sorted()) {
        for (KeyShortcut* shortcut : canvas->Owner().GetAllInChildren<KeyShortcut>()) {
            if (!shortcut->IsActiveAndEnabled() || std::ranges::count(shortcut->keys, key) == 0) continue;
            const Finger finger{shortcut, UprightArea(shortcut->Owner())};
            const SceneObject* hit = EventSystem::Raycast(finger.Position());
            // An element covered by another isn't pressed, and the search goes on to the next
            // shortcut for this key.
            if (!hit || !hit->IsWithin(shortcut->Owner())) continue;
            InputFeed::FingerDown(FingerOf(key), finger.Position());
            fingers[key] = finger;
            return;
        }
    }
}

}  // namespace tarnhill
