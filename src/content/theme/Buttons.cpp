/*
 * Builds the game's buttons in layers: a blank coloured face with press feedback, then a label, an
 * icon or both on top. The variants all go through AddBlankButton and MakeButton, so a change to
 * the look or the tap sound there reaches them all. Sizes follow from the height of the button's
 * place.
 */
#include "content/sounds/Sounds.h"
#include "content/theme/Feedback.h"
#include "content/theme/Theme.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Strings.h"

namespace tarnhill::Theme {
namespace {

constexpr float kButtonRadius = 20;
constexpr float kLip = 5;

// A slash marks a picture path, such as "hud/wheel"; a plain name such as "mail" is an icon.
void AddEmblem(SceneObject& button, const std::string& icon, const Place& place) {
    if (Contains(icon, "/")) {
        AddPicture(button, "Icon", icon, place);
    } else {
        AddIcon(button, icon, place).shadowColor = kBlack.WithAlpha(0.2f);
    }
}

/// For a place whose height comes from its anchors.
float HeightOf(const Place& place) { return place.size.y > 0 ? place.size.y : kButtonHeight; }

}  // namespace

void GiveFeedback(Selectable& control, float pressedScale) {
    control.pressedScale = pressedScale;
    control.pressedTint = {0.9f, 0.9f, 0.9f, 1};
    control.disabledTint = {0.72f, 0.72f, 0.76f, 0.7f};
    // The sound is tied to the press, not the click, so it is heard even if the press does not end
    // in a click.
    control.onPress.Subscribe(&control, [] { AudioSource::PlayDetached(Sounds::Tap()); });
}

Button& MakeButton(SceneObject& element, Action onClick) {
    auto& button = element.Add<Button>();
    GiveFeedback(button);
    // An empty action is not subscribed, so a button can be made first and wired later.
    if (onClick) button.onClick.Subscribe(&button, std::move(onClick));
    return button;
}

Button& AddBlankButton(SceneObject& parent, std::string name, const Place& place, Action onClick, Color color) {
    // Low buttons get smaller corners: a height of 50 gives a radius of 15, while from about 67
    // upwards it stays at 20.
    Image& face = AddShape(parent, std::move(name), place, color, std::min(kButtonRadius, HeightOf(place) * 0.3f));
    // Gradients multiply, so the face is brightened by a factor above one.
    face.gradient = Gradient{{1.2f, 1.16f, 1.12f, 1}, {0.96f, 0.96f, 0.96f, 1}};
    face.borderWidth = 2;
    face.borderColor = kWhite.WithAlpha(0.28f);
    face.shadowColor = color.Shaded(0.62f);
    // Without blur, the darker shadow 5 units down looks like the solid lower edge of a raised
    // key.
    face.shadowOffset = {0, -kLip};
    face.shadowBlur = 0;
    return MakeButton(face.Owner(), std::move(onClick));
}

Button& AddButton(SceneObject& parent, std::string name, Words label, const Place& place, Action onClick, Color color,
                  std::string icon) {
    Button& button = AddBlankButton(parent, std::move(name), place, std::move(onClick), color);
    // Caps what the label, icon and margins are measured from, so a very tall button does not get
    // huge text. A height of 82 gives an icon of about 46, a margin of 16 and text of 32.
    const float height = std::min(HeightOf(place), 96.f);
    const float iconSize = icon.empty() ? 0 : height * 0.56f;
    const float margin = height * 0.2f;
    // The left inset makes room for the icon; without one, both sides have the same margin.
    Text& text = AddLabel(button.Owner(), "Label", std::move(label), Fill(margin + iconSize, 4, margin, 4),
                          kHeading.In(kWhite).OfSize(std::max(height * 0.39f, 20.f)));
    text.shadowColor = color.Shaded(0.55f).WithAlpha(0.8f);
    if (!icon.empty()) AddEmblem(button.Owner(), icon, Left(margin, 0, iconSize, iconSize));
    return button;
}

Button& AddSecondaryButton(SceneObject& parent, std::string name, Words label, const Place& place, Action onClick,
                           std::string icon) {
    return AddButton(parent, std::move(name), std::move(label), place, std::move(onClick), kSlate, std::move(icon));
}

Button& AddIconButton(SceneObject& parent, std::string name, std::string icon, const Place& place, Action onClick,
                      Color color) {
    Button& button = AddBlankButton(parent, std::move(name), place, std::move(onClick), color);
    // Pictures are drawn larger than icons: 76 against 62 on a button 100 high.
    const float size = HeightOf(place) * (Contains(icon, "/") ? 0.76f : 0.62f);
    AddEmblem(button.Owner(), icon, Sized(size, size));
    return button;
}

// The shortcut is added to the control's own object, beside the control.
void BindKeys(Component& control, std::vector<Key> keys) { control.Owner().Add<KeyShortcut>(std::move(keys)); }

}  // namespace tarnhill::Theme
