/*
 * Reads the current screen as a player would: which texts can be seen, which controls can be
 * pressed and what is wrong with either. Everything starts from one list of interface elements in
 * drawing order, where a later element lies over an earlier one. Controls are probed through the
 * event system for a point that reaches them, and texts count as visible when nothing later covers
 * their middle. On top of this the fault search looks for clipped or untranslated texts and for
 * notices that hide something the player needs. Nothing is cached between calls, so the results
 * hold for the current frame alone.
 */
#include "playtest/ScreenReader.h"

#include <regex>
#include <set>
#include <unordered_map>

#include "content/theme/Palette.h"
#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementTree.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "framework/ui/localisation/LocalisationData.h"
#include "game/garage/showroom/GarageBackButtonFunction.h"
#include "game/level/LevelSupport.h"
#include "game/level/guidance/Pointers.h"
#include "game/level/hud/UIManager.h"

namespace tarnhill::ScreenReader {
namespace {

constexpr float kFaint = 0.25f;  // What is more transparent than this neither shows nor covers.

// The index in this list is used as the drawing order everywhere below, so the order of the
// canvases must be kept. Canvases in the world are left out.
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

// The element's own alpha and the inherited tint multiply: 0.5 under a tint of 0.5 gives 0.25,
// which is not above the limit and counts as unseen. A null graphic is unseen as well.
bool IsSeen(const VisibleElement& element, const Graphic* graphic) {
    return graphic && graphic->Enabled() && graphic->color.a * element.tint.a > kFaint;
}

// Something that takes no touches doesn't count as a cover, even if it is drawn on top.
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
        // For a control from x = 100 to 300 this tries 200 first and then 150 and 250, so one that
        // is partly covered can still be pressed.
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

// "Language.LocalisedName" passes. "Loading..." fails for its final dot, "1.5km" for its first
// character, and a sentence for its spaces.
bool LooksLikeKey(const std::string& text) {
    // The parameter is unsigned because `std::isalnum` is undefined for negative values, which the
    // bytes of non-English text can have.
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

/// A text in English, filled in or not, that reads otherwise in the current language: a pattern for it in capitals
/// with its key.
struct EnglishText {
    std::regex pattern;
    std::string key;
};

std::string Flattened(std::string text) { return ReplaceAll(ReplaceAll(ToUpper(text), "\\n", " "), "\n", " "); }

std::vector<EnglishText> EnglishTexts() {
    namespace Localisation = Vantrel::GlobalLocalisation;
    const std::string& language = Localisation::Language();
    Vantrel::LocalisationData* table = Localisation::LocalisationData();
    // In English there is nothing to find, and without a table there is nothing to compare with.
    if (language == "English" || !table) return {};
    static const std::regex placeholder(R"(\{[^}]*\})");
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    static const std::regex word("[A-Za-z]{3,}");
    std::vector<EnglishText> texts;
    for (const Vantrel::LocalisationEntry& entry : table->Entries()) {
        // The language list shows each language by its own name, English too.
        if (entry.Key == "Language.LocalisedName") continue;
        const std::optional<std::string> english = table->GetText(entry.Key, "English");
        if (!english) continue;
        const std::string flat = Flattened(*english);
        // A text that reads the same in both languages can't be told apart on the screen. One with
        // no translation falls back to the English and is skipped in the same way.
        if (Flattened(table->GetText(entry.Key, language).value_or(*english)) == flat) continue;
        std::string pattern;
        std::string words;
        // The -1 asks for the pieces between the placeholders. "LEVEL {0} OF {1}" gives "LEVEL "
        // and " OF ", and from them the pattern "LEVEL .+ OF .+".
        std::sregex_token_iterator piece(flat.begin(), flat.end(), placeholder, -1), end;
        for (bool first = true; piece != end; ++piece, first = false) {
            // The fixed pieces are escaped, so that a bracket or a question mark in a text matches
            // itself. A text that starts with a placeholder has an empty first piece, so its
            // pattern begins with ".+" as it should.
            pattern += (first ? "" : ".+") + std::regex_replace(piece->str(), special, R"(\$&)");
            words += piece->str();
        }
        // The iterator yields no empty piece after a final placeholder, so its ".+" has to be
        // added here.
        if (flat.ends_with("}")) pattern += ".+";
        // Without a word of three letters the pattern would match far too much: "{0}/{1}" becomes
        // ".+/.+", which fits any fraction or score.
        if (std::regex_search(words, word)) texts.push_back({std::regex(pattern), entry.Key});
    }
    return texts;
}

void FindEnglish(const std::vector<Text*>& shown, std::vector<std::string>& faults) {
    // The settings screen's button to the achievements reads the same in every language.
    static const std::set<std::string> kSameInEveryLanguage = {"ACHIEVEMENTS"};
    const std::vector<EnglishText> english = EnglishTexts();
    for (const Text* text : shown) {
        const std::string flat = Flattened(text->PlainText());
        // Texts in the icon font are symbols and not words, so they have no language.
        if (text->face == FontFace::Icons || kSameInEveryLanguage.contains(flat)) continue;
        // The whole text has to match, not a part of it, and only the first fitting key is
        // reported.
        const auto match = std::ranges::find_if(
            english, [&](const EnglishText& each) { return std::regex_match(flat, each.pattern); });
        if (match != english.end())
            faults.push_back(text->Owner().Path() + " shows the English of " + match->key + ": \"" + Wording(*text) +
                             "\"");
    }
}

struct Area {
    std::string name;
    Rect rect;       ///< Screen pixels.
    int drawn = -1;  ///< Place in the interface's drawing order; -1 for the world, which is drawn before it.
};

/// Each element's place in the drawing order.
using DrawingOrder = std::unordered_map<const SceneObject*, int>;

// Objects that aren't in the list get -1, the same place as the world, so any notice counts as
// drawn over them.
int PlaceIn(const DrawingOrder& order, const SceneObject& object) {
    const auto place = order.find(&object);
    return place == order.end() ? -1 : place->second;
}

// The root counts as within itself.
bool IsWithin(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        if (each == &root) return true;
    }
    return false;
}

/// What comes up without being asked for: the banner advert, the achievement notice, a toast and the HUD's messages.
std::vector<const SceneObject*> NoticeRoots() {
    std::vector<const SceneObject*> roots;
    for (const Canvas* canvas : Canvas::Sorted()) {
        // The banner's canvas is a notice as a whole, but of the alert canvas only the toast is:
        // the rest of it isn't treated as one.
        if (canvas->sortingOrder == Theme::kOrderBanner) roots.push_back(&canvas->Owner());
        if (const SceneObject* toast = canvas->Owner().Find("Toast");
            toast && canvas->sortingOrder == Theme::kOrderAlert)
            roots.push_back(toast);
    }
    // There may be no HUD, and a HUD may lack some of these panels.
    if (const UIManager* hud = UIManager::ui) {
        for (const Ref<SceneObject>& panel : {hud->notificationPanel, hud->rewardPenaltyNotification,
                                              hud->leftBlinkersNotification, hud->rightBlinkersNotification}) {
            if (panel) roots.push_back(panel);
        }
    }
    return roots;
}

/// The element's rectangle and, where it casts one, its shadow's.
std::vector<Rect> DrawnArea(const VisibleElement& element) {
    const Rect rect = element.frame.ScreenRect();
    const auto* image = element.object->Get<Image>();
    // Shadows get a lower limit than other graphics, 0.25 / 4 = 0.0625, so a fairly faint one
    // still adds to the area.
    if (!image || image->shadowColor.a * element.tint.a <= kFaint / 4) return {rect};
    const float scale = element.object->GetInParent<Canvas>()->ScaleFactor();
    const Vec2 offset = image->shadowOffset * scale;
    const float blur = image->shadowBlur * scale;
    // The shadow is moved by its offset and then grown by the blur on every side. With edges at
    // 100 and 200, an offset of 4 and a blur of 10 it reaches from 94 to 214.
    return {rect, {rect.min + offset - blur, rect.max + offset + blur}};
}

/// Each notice on the screen, as the box around what is seen of it.
std::vector<Area> Notices(const std::vector<VisibleElement>& elements) {
    std::vector<Area> notices;
    for (const SceneObject* root : NoticeRoots()) {
        // The box stays empty while nothing of the notice is seen, so a hidden panel yields no
        // notice at all.
        std::optional<Rect> box;
        int drawn = -1;
        for (int place = 0; place < std::ssize(elements); ++place) {
            const VisibleElement& each = elements[place];
            if (!IsSeen(each, each.object->Get<Graphic>()) || !IsWithin(*each.object, *root)) continue;
            // The first element seen is the lowest one, so whatever is drawn after it is taken to
            // lie over the notice.
            if (!box) drawn = place;
            for (const Rect& rect : DrawnArea(each)) {
                box = box ? Rect{glm::min(box->min, rect.min), glm::max(box->max, rect.max)} : rect;
            }
        }
        if (box) notices.push_back({root->Path(), *box, drawn});
    }
    return notices;
}

/// The square that the navigation arrow stays within, however it turns about its pivot.
std::optional<Area> NavigationArrow() {
    const Compass* compass = Scenes::FindComponent<Compass>();
    const Camera* camera = Camera::Main();
    if (!compass || !compass->Owner().ActiveInHierarchy() || !camera) return {};
    const Vec3 pivot = compass->Owner().Position();
    // The greatest distance from the pivot to a corner of any mesh's box. Turning about the pivot
    // doesn't change it, so one measurement covers all directions.
    float reach = 0;
    for (const MeshRenderer* renderer : compass->Owner().GetAllInChildren<MeshRenderer>()) {
        const Bounds local = renderer->mesh->GetBounds();
        // The three bits of the number choose the larger or smaller x, y and z. Corner 5, binary
        // 101, is the largest x, the smallest y and the largest z.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{(corner & 1 ? local.max : local.min).x, (corner & 2 ? local.max : local.min).y,
                             (corner & 4 ? local.max : local.min).z};
            reach = std::max(reach, Distance(pivot, Vec3(renderer->Owner().LocalToWorld() * Vec4(point, 1))));
        }
    }
    const Vec2 centre(camera->WorldToScreenPoint(pivot));
    // The reach is laid off along the camera's up direction, so its projection gives the radius in
    // pixels whichever way the camera is turned.
    const float radius = Length(Vec2(camera->WorldToScreenPoint(pivot + camera->Owner().Up() * reach)) - centre);
    return Area{"the navigation arrow", {centre - radius, centre + radius}};
}

/// Whatever the player needs to see or reach: controls, the driving readouts, the navigation arrow and the garage's
/// category strip.
std::vector<Area> Way(const DrawingOrder& order) {
    std::vector<Area> way;
    for (const Control& control : Controls()) {
        // A control that fills the screen, such as a "tap anywhere", is covered by anything.
        const bool isWholeScreen = control.area.Size().x > Screen::Size().x / 2;
        // The buttons of a notice belong to the notice, so they aren't something that it, or
        // another one, could be in the way of.
        const bool isNotice = std::ranges::any_of(
            NoticeRoots(), [&](const SceneObject* root) { return IsWithin(*control.object, *root); });
        if (control.point && !isWholeScreen && !isNotice)
            way.push_back({control.object->Path(), control.area, PlaceIn(order, *control.object)});
    }
    if (UIManager::ui && IsShown(UIManager::ui->onScreenUIPanel)) {
        // The readouts aren't controls, so the loop above misses them and they are found by name
        // in the HUD's panel.
        for (const char* readout : {"Speedometer", "Health", "Tally"}) {
            SceneObject* object = UIManager::ui->onScreenUIPanel->Find(readout);
            if (object && object->ActiveInHierarchy())
                way.push_back({readout, RectTransform::Of(*object).ScreenRect(), PlaceIn(order, *object)});
        }
    }
    if (std::optional<Area> arrow = NavigationArrow()) way.push_back(*arrow);
    const auto* garage = Scenes::FindComponent<GarageBackButtonFunction>();
    if (garage && garage->CarCategoryScrollPanel && garage->CarCategoryScrollPanel->ActiveInHierarchy()) {
        SceneObject& strip = *garage->CarCategoryScrollPanel;
        way.push_back({"the category strip", RectTransform::Of(strip).ScreenRect(), PlaceIn(order, strip)});
    }
    return way;
}

void FindCoveredWay(std::vector<std::string>& faults) {
    const std::vector<VisibleElement> elements = Elements();
    const std::vector<Area> notices = Notices(elements);
    // Collecting the way probes every control through the event system, so it is skipped when
    // there is no notice.
    if (notices.empty()) return;
    DrawingOrder order;
    for (int place = 0; place < std::ssize(elements); ++place) order.try_emplace(elements[place].object, place);
    const std::vector<Area> way = Way(order);
    for (const Area& notice : notices) {
        for (const Area& part : way) {
            // Both the order and the rectangles must fit. A notice first drawn at place 40 covers
            // an overlapping control at place 12, but not one at place 55, which lies on top of
            // it.
            if (notice.drawn > part.drawn && notice.rect.Overlaps(part.rect))
                faults.push_back(notice.name + " covers " + part.name);
        }
    }
}

}  // namespace

// The object's name has to match exactly, but a caption matches in any case, so "Back" also finds
// a button that reads "BACK".
bool Control::IsCalled(std::string_view label) const {
    return object->name == label || std::ranges::any_of(captions, [&](const std::string& caption) {
               return ToUpper(caption) == ToUpper(label);
           });
}

// Controls that can't be pressed are listed too, with their obstacle, so a caller has to check
// `point` before using it.
std::vector<Control> Controls() {
    std::vector<Control> controls;
    for (const VisibleElement& element : Elements()) {
        if (!element.object->Get<PointerHandler>()) continue;
        // The reference holds until the next `emplace_back`, which comes in the next turn, after
        // the control has been filled in.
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
        // The middle stands for the whole text: one whose edges are hidden still counts, and one
        // whose middle is hidden doesn't.
        const Vec2 middle = element->frame.ScreenRect().Center();
        if (!IsSeen(*element, text) || text->text.empty() || !IsInView(*element, middle)) continue;
        // The search starts after the text itself, because what was drawn before it can't cover
        // it.
        if (std::none_of(element + 1, elements.end(), [&](const auto& later) { return Covers(later, middle); })) {
            texts.push_back(text);
        }
    }
    return texts;
}

bool Shows(std::string_view words) {
    // Line breaks are read as spaces, so `words` may run across two lines of a text. Case matters
    // here, unlike in `IsCalled`.
    return std::ranges::any_of(VisibleTexts(), [&](const Text* text) {
        return text->face != FontFace::Icons && Contains(Wording(*text), words);
    });
}

std::vector<std::string> Faults() {
    std::vector<std::string> faults;
    // The texts are read once, so both text checks judge the same list.
    const std::vector<Text*> texts = VisibleTexts();
    for (const Text* text : texts) FindTextFaults(*text, faults);
    FindEnglish(texts, faults);
    FindCoveredWay(faults);
    return faults;
}

std::string Describe() {
    std::string lines;
    for (const Text* text : VisibleTexts()) {
        if (text->face != FontFace::Icons) lines += "text     " + text->Owner().name + ": " + Wording(*text) + "\n";
    }
    for (const Control& control : Controls()) {
        // Controls that can't be pressed are left out, and several captions of one control are
        // joined by a bar.
        if (control.point) lines += "control  " + control.object->name + ": " + Join(control.captions, " | ") + "\n";
    }
    return lines;
}

}  // namespace tarnhill::ScreenReader
