#include "playtest/ScreenReader.h"

#include "content/theme/Palette.h"
#include "engine/core/Strings.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementTree.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace tarnhill::ScreenReader {
namespace {

constexpr float kFaint = 0.25f;  // What is more transparent than this neither shows nor covers.

std::vector<VisibleElement> Elements() {
    std::vector<VisibleElement> elements;
    for (const Canvas* canvas : Canvas::Sorted()) {
        if (!canvas->worldSpace) VisitElements(*canvas, [&](const VisibleElement& each) { elements.push_back(each); });
    }
    return elements;
}

bool IsInView(const VisibleElement& element, Vec2 point) {
    return Rect{{}, Screen::Size()}.Contains(point) && (!element.clip || element.clip->Contains(point));
}

bool IsSeen(const VisibleElement& element, const Graphic* graphic) {
    return graphic && graphic->Enabled() && graphic->color.a * element.tint.a > kFaint;
}

bool Covers(const VisibleElement& element, Vec2 point) {
    const auto* graphic = element.object->Get<Graphic>();
    return IsSeen(element, graphic) && graphic->raycastTarget && IsInView(element, point) &&
           element.frame.Contains(point);
}

std::string Wording(const Text& text) { return ReplaceAll(text.PlainText(), "\n", " "); }

/// Tries the middle first, then the four quarters.
void FindWayIn(const VisibleElement& element, Control& control) {
    const auto* selectable = control.object->Get<Selectable>();
    control.obstacle = "is disabled";
    if (selectable && !selectable->IsInteractable()) return;
    control.obstacle = "is off screen";
    for (Vec2 share : {Vec2{0.5f, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}}) {
        const Vec2 point = control.area.min + control.area.Size() * share;
        if (!IsInView(element, point)) continue;
        if (EventSystem::PressTarget(point) == control.object) {
            control.point = point;
            return;
        }
        const SceneObject* cover = EventSystem::Raycast(point);
        control.obstacle = cover ? "is covered by " + cover->Path() : "takes no touches";
    }
}

bool LooksLikeKey(const std::string& text) {
    const auto isKeyCharacter = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_'; };
    return text.size() > 4 && std::isupper(static_cast<unsigned char>(text.front())) && !text.ends_with('.') &&
           Contains(text, ".") && std::ranges::all_of(text, isKeyCharacter);
}

void FindTextFaults(const Text& text, std::vector<std::string>& faults) {
    const auto report = [&](const char* fault) {
        faults.push_back(text.Owner().Path() + " " + fault + ": \"" + Wording(text) + "\"");
    };
    if (text.Overflows()) report("is clipped");
    if (text.HasMissingGlyph()) report("lacks a glyph");
    if (LooksLikeKey(text.text)) report("shows a key");
}

void FindControlsUnderBanner(std::vector<std::string>& faults) {
    const auto isBanner = [](const SceneObject& object) {
        return object.GetInParent<Canvas>()->sortingOrder == Theme::kOrderBanner;
    };
    const std::vector<VisibleElement> elements = Elements();
    const auto banner = std::ranges::find_if(
        elements, [&](const VisibleElement& each) { return isBanner(*each.object) && each.object->Get<Graphic>(); });
    if (banner == elements.end()) return;
    for (const Control& control : Controls()) {
        const bool isWholeScreen = control.area.Size().x > Screen::Size().x / 2;
        if (control.point && !isWholeScreen && !isBanner(*control.object) &&
            control.area.Overlaps(banner->frame.ScreenRect())) {
            faults.push_back(control.object->Path() + " lies under the banner");
        }
    }
}

}  // namespace

bool Control::IsCalled(std::string_view label) const {
    return object->name == label || std::ranges::any_of(captions, [&](const std::string& caption) {
               return ToUpper(caption) == ToUpper(label);
           });
}

std::vector<Control> Controls() {
    std::vector<Control> controls;
    for (const VisibleElement& element : Elements()) {
        if (!element.object->Get<PointerHandler>()) continue;
        Control& control = controls.emplace_back(Control{element.object, {}, element.frame.ScreenRect()});
        for (const Text* text : element.object->GetAllInChildren<Text>()) {
            if (text->face != FontFace::Icons && !text->text.empty()) control.captions.push_back(Wording(*text));
        }
        FindWayIn(element, control);
    }
    return controls;
}

std::vector<Text*> VisibleTexts() {
    const std::vector<VisibleElement> elements = Elements();
    std::vector<Text*> texts;
    for (auto element = elements.begin(); element != elements.end(); ++element) {
        auto* text = element->object->Get<Text>();
        const Vec2 middle = element->frame.ScreenRect().Center();
        if (!IsSeen(*element, text) || text->text.empty() || !IsInView(*element, middle)) continue;
        if (std::none_of(element + 1, elements.end(), [&](const auto& later) { return Covers(later, middle); })) {
            texts.push_back(text);
        }
    }
    return texts;
}

bool Shows(std::string_view words) {
    return std::ranges::any_of(VisibleTexts(), [&](const Text* text) {
        return text->face != FontFace::Icons && Contains(Wording(*text), words);
    });
}

std::vector<std::string> Faults() {
    std::vector<std::string> faults;
    for (const Text* text : VisibleTexts()) FindTextFaults(*text, faults);
    FindControlsUnderBanner(faults);
    return faults;
}

std::string Describe() {
    std::string lines;
    for (const Text* text : VisibleTexts()) {
        if (text->face != FontFace::Icons) lines += "text     " + text->Owner().name + ": " + Wording(*text) + "\n";
    }
    for (const Control& control : Controls()) {
        if (control.point) lines += "control  " + control.object->name + ": " + Join(control.captions, " | ") + "\n";
    }
    return lines;
}

}  // namespace tarnhill::ScreenReader
