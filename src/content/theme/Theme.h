#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/theme/Palette.h"
#include "content/theme/Placement.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The kit from which every screen is built. Each function adds a named child to `parent`:
///
///     using namespace Theme;
///     SceneObject& screen = AddCanvas(scene);
///     AddBackdrop(screen);
///     AddTitleBar(screen, "Shop.Title", [] { GoBack(); });
///     SceneObject& card = AddPanel(screen, "Offer", Center(0, -20, 520, 360));
///     shop.price = AddLabel(card, "Price", Literal("250"), TopBand(24, 60, 24), kHeading);
///     AddButton(card, "Buy", "Shop.Buy", Bottom(0, 28, 280, kButtonHeight), Call(shop, &Shop::Buy));
///
/// Toggles, sliders, lists and the like are in Controls.h; attention animations are in Motion.h.
namespace tarnhill {
class Scene;
}

namespace tarnhill::Theme {

using Action = std::function<void()>;

/// An action that calls a member of a component for as long as that exists: `Call(hud, &UIManager::Brake, -1.f)`.
template <class T, class Method, class... Args>
Action Call(T& component, Method method, Args... args) {
    return [target = Ref<T>(component), method, args...] {
        if (target) std::invoke(method, *target, args...);
    };
}

/// What a label says. A plain string is a localisation key, and the label follows the language.
struct Words {
    std::string text;
    bool isKey = true;

    Words(const char* key) : text(key) {}
    Words(std::string key) : text(std::move(key)) {}
};
/// A text shown as it stands, or the first text of a label that code fills in.
Words Literal(std::string text = {});

struct TextStyle {
    float size = 26;
    FontFace face = FontFace::Bold;
    Color color = kInk;
    HorizontalAlign align = HorizontalAlign::Center;
    bool outlined = false;

    constexpr TextStyle In(Color other) const { return {size, face, other, align, outlined}; }
    constexpr TextStyle OfSize(float other) const { return {other, face, color, align, outlined}; }
    constexpr TextStyle AlignLeft() const { return {size, face, color, HorizontalAlign::Left, outlined}; }
    constexpr TextStyle AlignRight() const { return {size, face, color, HorizontalAlign::Right, outlined}; }
    /// With a dark outline, to be read over a picture.
    constexpr TextStyle Outlined(Color fill = kWhite) const { return {size, face, fill, align, true}; }
};
inline constexpr TextStyle kDisplay{60, FontFace::Heavy};
inline constexpr TextStyle kTitle{40, FontFace::Heavy};
inline constexpr TextStyle kHeading{30, FontFace::Heavy};
inline constexpr TextStyle kLabel{25, FontFace::Bold};
inline constexpr TextStyle kBody{25, FontFace::Regular};
inline constexpr TextStyle kCaption{20, FontFace::Bold, kSoftInk};

/// Shared pictures, by their paths for `AddPicture` and `Sprite::Load`.
namespace Art {
inline constexpr const char* kLogo = "theme/logo";  ///< The emblem alone; `AddLogo` adds the name.
inline constexpr const char* kCoin = "theme/coin";
inline constexpr const char* kKey = "theme/key";
inline constexpr const char* kBlueprint = "theme/blueprint";
inline constexpr const char* kStar = "theme/star";
inline constexpr const char* kEmptyStar = "theme/star_empty";
inline constexpr const char* kXpBadge = "theme/xp";  ///< Its middle is free for a number.
inline constexpr const char* kGift = "theme/gift";
inline constexpr const char* kLock = "theme/lock";
inline constexpr const char* kRays = "theme/rays";  ///< A white sunburst, for behind a prize.
inline constexpr const char* kTown = "theme/town";
}  // namespace Art

// Structure -------------------------------------------------------------------------------------------------------

/// A new root object with a canvas.
SceneObject& AddCanvas(Scene& scene, std::string name = "Canvas", int sortingOrder = kOrderScreen);
/// Puts a canvas on an existing object, such as a template's root, and returns that object.
SceneObject& MakeCanvas(SceneObject& object, int sortingOrder = kOrderScreen);
void SetPlace(SceneObject& element, const Place& place);
/// An invisible element that holds others.
SceneObject& AddGroup(SceneObject& parent, std::string name, const Place& place = Fill());
/// Their children, each `Sized`, are lined up. `align` runs from 0 (left, or bottom) to 1 (right, or top).
SceneObject& AddRow(SceneObject& parent, std::string name, const Place& place, float spacing = 16, float align = 0.5f);
SceneObject& AddColumn(SceneObject& parent, std::string name, const Place& place, float spacing = 16,
                       float align = 0.5f);
SceneObject& AddGrid(SceneObject& parent, std::string name, const Place& place, int columns, Vec2 cellSize,
                     float spacing = 16);

// Surfaces --------------------------------------------------------------------------------------------------------

/// A flat rounded shape that lets touches through.
Image& AddShape(SceneObject& parent, std::string name, const Place& place, Color color, float radius = 16);
/// A raised card that stops touches.
SceneObject& AddPanel(SceneObject& parent, std::string name, const Place& place, Color color = kPaper);
/// Darkens and blocks whatever is behind it.
SceneObject& AddScrim(SceneObject& parent, std::string name = "Scrim");

enum class Backdrop {
    Town,        ///< The illustrated town.
    DimmedTown,  ///< The same under a blue veil, for busy screens.
    Plain,       ///< A blue gradient.
};
/// Covers the whole canvas and blocks what is behind it.
SceneObject& AddBackdrop(SceneObject& parent, Backdrop kind = Backdrop::Town);

struct Popup {
    SceneObject& root;   ///< Scrim and panel. Activate it to open the popup, with a short transition.
    SceneObject& panel;  ///< Named "Panel". Its top `kPopupHeader` units hold the title.
    Text& title;         ///< Named "Title".
};
inline constexpr float kPopupHeader = 84;
/// A centred popup, active at first. With `onClose` it has a button "Close" at its corner.
Popup AddPopup(SceneObject& parent, std::string name, Words title, Vec2 size, Action onClose = {},
               Color headerColor = kBlue);

struct TitleBar {
    SceneObject& root;
    Button* back;  ///< Named "Back"; absent without `onBack`.
    Text& title;
    SceneObject& trailing;  ///< A right-aligned row, 400 wide, for pills and icon buttons.
};
/// Along the top edge; it keeps clear of the banner's zone.
TitleBar AddTitleBar(SceneObject& parent, Words title, Action onBack = {});

// Texts and pictures ----------------------------------------------------------------------------------------------

/// Wraps, and shrinks to fit its place.
Text& AddLabel(SceneObject& parent, std::string name, Words words, const Place& place, TextStyle style = kLabel);
/// A Material icon by name, such as "settings", as large as its place allows.
Text& AddIcon(SceneObject& parent, std::string icon, const Place& place, Color color = kWhite);
/// Keeps the picture's proportions. An empty path leaves the sprite to code.
Image& AddPicture(SceneObject& parent, std::string name, std::string_view path, const Place& place);
/// The emblem with the game's name, 640 by 220 at a scale of 1.
SceneObject& AddLogo(SceneObject& parent, const Place& place, float scale = 1);

// Buttons ---------------------------------------------------------------------------------------------------------

/// Makes any element a button, with the pressed look and the tap sound.
Button& MakeButton(SceneObject& element, Action onClick = {});
/// A raised, coloured button with nothing on it. Its face is the `Image` on its own object.
Button& AddBlankButton(SceneObject& parent, std::string name, const Place& place, Action onClick = {},
                       Color color = kBlue);
/// The main action is green. The text is the child "Label". `icon` is a Material icon, or a picture's path (one
/// with a "/"), shown before the text as the child "Icon".
Button& AddButton(SceneObject& parent, std::string name, Words label, const Place& place, Action onClick = {},
                  Color color = kGreen, std::string icon = {});
Button& AddSecondaryButton(SceneObject& parent, std::string name, Words label, const Place& place, Action onClick = {},
                           std::string icon = {});
/// `icon` as for `AddButton`.
Button& AddIconButton(SceneObject& parent, std::string name, std::string icon, const Place& place, Action onClick = {},
                      Color color = kBlue);
/// Lets keys press a control.
void BindKeys(Component& control, std::vector<Key> keys);

// Displays --------------------------------------------------------------------------------------------------------

/// A dark pill, about 150 by 48, with a picture and an amount. Returns the amount's text, a child of the pill.
/// With `onTap` the pill is a button with a plus.
Text& AddCurrencyPill(SceneObject& parent, std::string name, std::string_view picture, const Place& place,
                      Action onTap = {});
/// Returns the fill, a child of the track; set its `fillAmount`.
Image& AddProgressBar(SceneObject& parent, std::string name, const Place& place, Color color = kGreen,
                      Color track = kGlass);
/// A row of three sockets "Star1" to "Star3", each with the children "NotWon" and "Won". The first `won` are lit.
/// The stars are as large as the place is high.
SceneObject& AddStars(SceneObject& parent, std::string name, const Place& place, int won = 0);
/// A small red dot with a mark, on the parent's top right corner, that says "something new here".
SceneObject& AddBadge(SceneObject& parent, std::string name = "Badge", std::string mark = "!");

}  // namespace tarnhill::Theme
