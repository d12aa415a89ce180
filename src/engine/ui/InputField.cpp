/*
 * Edits a string at its end while focused. A click starts the focus; Enter on a single line,
 * deselection or disabling ends it. Every change of text passes through `SetText`, which applies
 * the limit, updates the display and then tells listeners.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace tarnhill {
namespace {

constexpr float kCaretPeriod = 1;

}  // namespace

void InputField::SetText(std::string text) {
    std::u32string characters = DecodeUtf8(text);
    // Counts code points, not bytes, so the cut can't split a UTF-8 sequence.
    if (characterLimit > 0 && std::ssize(characters) > characterLimit) characters.resize(characterLimit);
    const std::string before = std::exchange(value, EncodeUtf8(characters));
    Refresh();
    if (value != before) onValueChanged.Raise(value);
}

void InputField::OnCreate() { Refresh(); }

void InputField::OnFrame() {
    if (!focused) return;
    const bool enter = Keyboard::WentDown(Key::Enter);
    std::u32string characters = DecodeUtf8(value);
    for (char32_t typed : DecodeUtf8(Keyboard::TypedText())) {
        if (typed == '\b' && !characters.empty()) characters.pop_back();
        // Drops control characters, so Enter adds a line only through the check below.
        if (typed >= ' ') characters += typed;
    }
    if (enter && multiLine) characters += '\n';
    // Runs even when nothing was typed, because its `Refresh` makes the caret blink. It comes
    // before the focus ends, so `onEndEdit` gets the final text.
    SetText(EncodeUtf8(characters));
    if (enter && !multiLine) SetFocused(false);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    SetFocused(false);
}

void InputField::OnPointerClick(const PointerEvent&) { SetFocused(IsInteractable()); }
void InputField::OnDeselect() { SetFocused(false); }

void InputField::SetFocused(bool focus) {
    // Several paths may end the same edit; only the first raises `onEndEdit`.
    if (std::exchange(focused, focus) == focus) return;
    Keyboard::SetTextEntry(focused);
    Refresh();
    if (!focused) onEndEdit.Raise(value);
}

void InputField::Refresh() {
    if (placeholder) placeholder->SetActive(value.empty() && !focused);
    if (!textComponent) return;
    const bool caret = focused && Repeat(Time::RealNow(), kCaretPeriod) < kCaretPeriod / 2;
    textComponent->richText = false;
    textComponent->text = caret ? value + "|" : value;
}

}  // namespace tarnhill
