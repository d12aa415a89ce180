#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Pointer.h"

namespace tarnhill {
class Image;
class Text;
}  // namespace tarnhill

namespace tarnhill::Vantrel {

/// Follows the state of the button on its object.
class SyncState : public Component, public PointerHandler {
public:
    bool IsInteractable = true;
    bool IsPointerOver = false;
    bool IsPointerDown = false;
    bool IsSelected = false;

    void OnPointerEnter(const PointerEvent&) override { Set(IsPointerOver, true); }
    void OnPointerExit(const PointerEvent&) override { Set(IsPointerOver, false); }
    void OnPointerDown(const PointerEvent&) override { Set(IsPointerDown, true); }
    void OnPointerUp(const PointerEvent&) override { Set(IsPointerDown, false); }
    void OnSelect() override { Set(IsSelected, true); }
    void OnDeselect() override { Set(IsSelected, false); }

protected:
    virtual void StateChanged() = 0;
    void OnCreate() override;
    /// The colour for the present state.
    Color Choose(Color normal, Color disabled, Color highlighted, Color pressed) const;

private:
    void OnFrame() override;
    void Set(bool& flag, bool value);
};

/// The normal colour is the one that the first image starts with.
class SyncStateImageColors : public SyncState {
public:
    Color DisabledColor = kWhite;
    Color HighlightedColor = kWhite;
    Color PressedColor = kWhite;
    std::vector<Ref<Image>> Images;

private:
    void OnCreate() override;
    void StateChanged() override;

    Color normalColor;
};

/// Colours the texts below the button, and the shadows and outlines of those that have them.
class SyncStateTextColors : public SyncState {
public:
    Color DisabledTextColor, HighlightedTextColor, PressedTextColor;
    Color DisabledShadowColor, HighlightedShadowColor, PressedShadowColor;
    Color DisabledOutlineColor, HighlightedOutlineColor, PressedOutlineColor;

private:
    void OnCreate() override;
    void StateChanged() override;

    std::vector<Ref<Text>> texts, shadowed, outlined;
    Color normalTextColor, normalShadowColor, normalOutlineColor;
};

}  // namespace tarnhill::Vantrel
