/*
 * Recolours images and texts as their button changes state. Pointer and selection events, and a
 * check of `interactable` each frame, go through `Set`, which stores the flag and calls
 * `StateChanged`. The derived classes then ask `Choose` for the colours.
 */
#include "framework/ui/buttons/SyncState.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tarnhill::Vantrel {

void SyncState::OnCreate() { Set(IsInteractable, Owner().Require<Button>().interactable); }

void SyncState::OnFrame() {
    const bool interactable = Owner().Require<Button>().interactable;
    // The button is polled for this flag; comparing first avoids recolouring everything in each
    // frame.
    if (interactable != IsInteractable) Set(IsInteractable, interactable);
}

void SyncState::Set(bool& flag, bool value) {
    flag = value;
    StateChanged();
}

Color SyncState::Choose(Color normal, Color disabled, Color highlighted, Color pressed) const {
    if (!IsInteractable) return disabled;
    // A press dragged off the button no longer counts as pressed: it shows the highlighted colour
    // if the button is selected, otherwise the normal one.
    if (IsPointerOver && IsPointerDown) return pressed;
    return IsPointerOver || IsSelected ? highlighted : normal;
}

void SyncStateImageColors::OnCreate() {
    // Has to come before the base call, which already paints the images through `StateChanged`.
    if (!Images.empty()) normalColor = Images.front()->color;
    SyncState::OnCreate();
}

void SyncStateImageColors::StateChanged() {
    for (const auto& image : Images) image->color = Choose(normalColor, DisabledColor, HighlightedColor, PressedColor);
}

void SyncStateTextColors::OnCreate() {
    for (Text* text : Owner().GetAllInChildren<Text>(Search::All)) {
        texts.push_back(text);
        // Decided once, at creation: a text whose shadow is fully transparent now keeps its shadow
        // untouched later.
        if (text->shadowColor.a > 0) shadowed.push_back(text);
        if (text->outlineWidth > 0) outlined.push_back(text);
    }
    if (!texts.empty()) normalTextColor = texts.front()->color;
    if (!shadowed.empty()) normalShadowColor = shadowed.front()->shadowColor;
    if (!outlined.empty()) normalOutlineColor = outlined.front()->outlineColor;
    SyncState::OnCreate();
}

void SyncStateTextColors::StateChanged() {
    for (const auto& text : texts)
        text->color = Choose(normalTextColor, DisabledTextColor, HighlightedTextColor, PressedTextColor);
    for (const auto& text : shadowed)
        text->shadowColor = Choose(normalShadowColor, DisabledShadowColor, HighlightedShadowColor, PressedShadowColor);
    for (const auto& text : outlined)
        text->outlineColor =
            Choose(normalOutlineColor, DisabledOutlineColor, HighlightedOutlineColor, PressedOutlineColor);
}

}  // namespace tarnhill::Vantrel
