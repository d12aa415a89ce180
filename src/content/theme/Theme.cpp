/*
 * Builds the interface's object trees, from bare canvases and rows up to popups, title bars and
 * the logo. The larger pieces are put together from the smaller ones, and elements get their
 * rectangle from a `Place` through AddGroup and SetPlace. Text passes through AddLabel, where the
 * `isKey` flag of its `Words` decides whether it follows the language. Builders return the part a
 * caller is likely to change later, which may be an inner one, such as a bar's fill or a pill's
 * amount.
 */
#include "content/theme/Theme.h"

#include "content/theme/Motion.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Layout.h"
#include "framework/ui/localisation/LocaliseText.h"

namespace tarnhill::Theme {
namespace {

constexpr float kSmallestText = 12;
constexpr float kOutlinePerSize = 0.075f;

/// An icon whose size comes from its anchors shrinks from this to fit.
constexpr float kLargestIcon = 240;

// Mixes towards a white of the same alpha, so the lighter end is no more opaque than the colour
// itself.
Gradient Sheen(Color color) { return {Lerp(color, kWhite.WithAlpha(color.a), 0.22f), color}; }

template <class Group>
SceneObject& AddLine(SceneObject& parent, std::string name, const Place& place, float spacing, Vec2 alignment) {
    SceneObject& line = AddGroup(parent, std::move(name), place);
    auto& layout = line.Add<Group>();
    layout.spacing = spacing;
    layout.childAlignment = alignment;
    return line;
}

}  // namespace

// Without the key flag AddLabel attaches no LocaliseText, so names, numbers and icon names stay as
// written in any language.
Words Literal(std::string text) {
    Words words(std::move(text));
    words.isKey = false;
    return words;
}

SceneObject& AddCanvas(Scene& scene, std::string name, int sortingOrder) {
    return MakeCanvas(scene.Add(std::move(name)), sortingOrder);
}

SceneObject& MakeCanvas(SceneObject& object, int sortingOrder) {
    object.Add<Canvas>().sortingOrder = sortingOrder;
    RectTransform::Of(object);
    return object;
}

void SetPlace(SceneObject& element, const Place& place) {
    RectTransform& rect = RectTransform::Of(element);
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.sizeDelta = place.size;
    // Fixed boxes turn and swell about their centres, whichever corner they are placed by.
    rect.pivot = {0.5f, 0.5f};
    // Moving the pivot to the centre would shift the box, so the position makes up for it.
    // TopLeft(10, 20, 100, 40) has pivot (0, 1) and position (10, -20), which becomes (10 + 50,
    // -20 - 20) = (60, -40). Places made by Fill already have a central pivot and stay unchanged.
    rect.anchoredPosition = place.position + (rect.pivot - place.pivot) * place.size;
}

SceneObject& AddGroup(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& element = parent.AddChild(std::move(name));
    SetPlace(element, place);
    return element;
}

SceneObject& AddRow(SceneObject& parent, std::string name, const Place& place, float spacing, float align) {
    return AddLine<HorizontalLayoutGroup>(parent, std::move(name), place, spacing, {align, 0.5f});
}

SceneObject& AddColumn(SceneObject& parent, std::string name, const Place& place, float spacing, float align) {
    // Here 1 aligns to the top and 0 to the bottom; in a row 1 is the right and 0 the left.
    return AddLine<VerticalLayoutGroup>(parent, std::move(name), place, spacing, {0.5f, align});
}

SceneObject& AddGrid(SceneObject& parent, std::string name, const Place& place, int columns, Vec2 cellSize,
                     float spacing) {
    SceneObject& grid = AddGroup(parent, std::move(name), place);
    auto& layout = grid.Add<GridLayoutGroup>();
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = columns;
    layout.cellSize = cellSize;
    layout.spacing = Vec2{spacing};
    return grid;
}

Image& AddShape(SceneObject& parent, std::string name, const Place& place, Color color, float radius) {
    auto& shape = AddGroup(parent, std::move(name), place).Add<Image>();
    shape.color = color;
    shape.cornerRadius = radius;
    return shape;
}

SceneObject& AddPanel(SceneObject& parent, std::string name, const Place& place, Color color) {
    Image& panel = AddShape(parent, std::move(name), place, color, kPanelRadius);
    panel.gradient = Gradient{kWhite, Color::Hex(0xEFF4FC)};
    panel.shadowColor = kScrim.WithAlpha(0.3f);
    panel.shadowOffset = {0, -7};
    panel.shadowBlur = 16;
    // Takes the touches that land on the panel, so they don't reach controls behind it.
    panel.raycastTarget = true;
    return panel.Owner();
}

SceneObject& AddScrim(SceneObject& parent, std::string name) {
    Image& scrim = AddShape(parent, std::move(name), Fill(), kScrim, 0);
    scrim.raycastTarget = true;
    return scrim.Owner();
}

SceneObject& AddBackdrop(SceneObject& parent, Backdrop kind) {
    Image& backdrop = AddShape(parent, "Backdrop", Fill(), kWhite, 0);
    backdrop.raycastTarget = true;
    if (kind == Backdrop::Plain) {
        backdrop.gradient = Gradient{Color::Hex(0x3DA5FA), Color::Hex(0x1B54B8)};
        // Returns before the town picture is loaded, which this kind doesn't need.
        return backdrop.Owner();
    }
    backdrop.sprite = Sprite::Load(Art::kTown, {}, 1);
    backdrop.sprite.texture->mipmaps = false;
    backdrop.fit = Image::Fit::Cover;
    backdrop.GetRect().pivot.y = 0;  // A wide screen loses sky, not road.
    if (kind == Backdrop::DimmedTown) backdrop.gradient = Gradient{Color::Hex(0x5C8FD6), Color::Hex(0x35518F)};
    return backdrop.Owner();
}

Popup AddPopup(SceneObject& parent, std::string name, Words title, Vec2 size, Action onClose, Color headerColor) {
    SceneObject& root = AddGroup(parent, std::move(name));
    // A starting scale of 1 makes the scrim fade without growing, since a smaller one would bare
    // the screen's edges. The panel does grow.
    AddScrim(root).Add<Entrance>(1.f);
    SceneObject& panel = AddPanel(root, "Panel", Center(0, -8, size.x, size.y));
    panel.Add<Entrance>();

    Image& header = AddShape(panel, "Header", TopBand(8, kPopupHeader - 16, 8), kWhite, kPanelRadius - 7);
    header.gradient = Sheen(headerColor);
    // The side margin of 56 clears the close button, which reaches 62 - 16 = 46 into the panel.
    Text& heading =
        AddLabel(panel, "Title", std::move(title), TopBand(12, kPopupHeader - 24, 56), kHeading.In(kWhite).OfSize(34));
    heading.shadowColor = headerColor.Shaded(0.6f);
    // Without a close action there is no button, and the caller has to provide another way out.
    if (onClose) AddIconButton(panel, "Close", "close", TopRight(-16, -16, 62, 62), std::move(onClose), kRed);
    return {root, panel, heading};
}

TitleBar AddTitleBar(SceneObject& parent, Words title, Action onBack) {
    constexpr float kSideWidth = 400;
    SceneObject& bar = AddGroup(parent, "TitleBar", TopBand(0, kTitleBarHeight));
    // With a back button the title starts at 24 + 72 + 16 = 112 and is 304 wide; without one it
    // starts at 24 and is 392 wide. Either way it ends at 416.
    const float indent = onBack ? kMargin + kIconButtonSize + 16 : kMargin;
    // Stays null in the returned bar when there is no back action.
    Button* back = nullptr;
    if (onBack) {
        back = &AddIconButton(bar, "Back", "arrow_back", Left(kMargin, 0, kIconButtonSize, 66), std::move(onBack));
    }
    Text& heading = AddLabel(bar, "Title", std::move(title), Left(indent, 0, kSideWidth + 16 - indent, 76),
                             kTitle.Outlined().AlignLeft());
    return {bar, back, heading, AddRow(bar, "Trailing", Right(kMargin - 6, 0, kSideWidth, 72), 10, 1)};
}

Text& AddLabel(SceneObject& parent, std::string name, Words words, const Place& place, TextStyle style) {
    SceneObject& element = AddGroup(parent, std::move(name), place);
    auto& label = element.Add<Text>();
    label.text = words.text;
    label.face = style.face;
    label.fontSize = style.size;
    label.color = style.color;
    label.align = style.align;
    // The style's size is an upper limit: a text too long for its box shrinks, but not below
    // kSmallestText.
    label.bestFit = true;
    label.minFontSize = kSmallestText;
    if (style.outlined) {
        // Grows with the text, but not below 2: size 108 gives 8.1, while size 20 would give 1.5
        // and gets 2.
        label.outlineWidth = std::max(style.size * kOutlinePerSize, 2.f);
        label.outlineColor = label.shadowColor = kNavy;
        label.shadowOffset = {0, -label.outlineWidth};
    }
    // An empty key has nothing to look up, so such a label is left for code to fill.
    if (words.isKey && !words.text.empty()) element.Add<Vantrel::LocaliseText>(words.text);
    return label;
}

Text& AddIcon(SceneObject& parent, std::string icon, const Place& place, Color color) {
    const bool isFixed = place.anchorMin == place.anchorMax;
    // A fixed box gives its shorter side as the font size. In a stretched place `size` holds the
    // margins as negative numbers, so it can't serve, and the label's best fit shrinks the icon
    // from the largest size instead.
    const float size = isFixed ? std::min(place.size.x, place.size.y) : kLargestIcon;
    return AddLabel(parent, "Icon", Literal(std::move(icon)), place, {size, FontFace::Icons, color});
}

Image& AddPicture(SceneObject& parent, std::string name, std::string_view path, const Place& place) {
    auto& picture = AddGroup(parent, std::move(name), place).Add<Image>();
    // An empty path leaves the picture without a sprite, for the caller to set later.
    if (!path.empty()) picture.sprite = Sprite::Load(path);
    picture.fit = Image::Fit::Contain;
    return picture;
}

SceneObject& AddLogo(SceneObject& parent, const Place& place, float scale) {
    // Scales offsets and sizes alike. At scale 1 the parts' boxes span 648 by 210, from -320 to
    // 328 across. The scale is not taken from `place`, so a caller has to choose the two to match.
    const auto at = [scale](float x, float y, float w, float h) {
        return Center(x * scale, y * scale, w * scale, h * scale);
    };
    SceneObject& logo = AddGroup(parent, "Logo", place);
    Image& plate = AddShape(logo, "Plate", at(88, -52, 440, 56), kWhite, 16 * scale);
    plate.gradient = Sheen(kRed);
    plate.borderWidth = 4 * scale;
    plate.borderColor = plate.shadowColor = kNavy;
    plate.shadowOffset = {0, -5 * scale};
    plate.shadowBlur = 0;
    AddLabel(logo, "Trade", Literal("DRIVING SCHOOL"), at(104, -52, 380, 48), kHeading.In(kWhite).OfSize(37 * scale));
    AddPicture(logo, "Emblem", Art::kLogo, at(-215, 0, 210, 210));
    AddLabel(logo, "Name", Literal("Tarnhill"), at(108, 36, 440, 130), kDisplay.OfSize(108 * scale).Outlined())
        .gradient = Gradient{Color::Hex(0xFFF6B8), Color::Hex(0xFFB000)};
    return logo;
}

Text& AddCurrencyPill(SceneObject& parent, std::string name, std::string_view picture, const Place& place,
                      Action onTap) {
    Image& pill = AddShape(parent, std::move(name), place, kGlass, Image::kRound);
    pill.borderWidth = 2;
    pill.borderColor = kWhite.WithAlpha(0.35f);
    const float height = place.size.y;
    // Stays 0 without a tap action, which gives the amount the room. At a height of 50 the disc is
    // 31 wide and covers 8 to 39 from the right, and the amount ends at 31 + 12 = 43, 4 short of
    // it.
    const float plus = onTap ? height * 0.62f : 0;
    AddPicture(pill.Owner(), "Picture", picture, Left(-4, 0, height + 2, height + 2));
    if (onTap) {
        Image& disc = AddShape(pill.Owner(), "Plus", Right(height * 0.16f, 0, plus, plus), kGreen, Image::kRound);
        AddIcon(disc.Owner(), "add", Sized(plus * 0.85f, plus * 0.85f));
        // The whole pill is the button, not just the small disc.
        MakeButton(pill.Owner(), std::move(onTap));
    }
    Text& amount = AddLabel(pill.Owner(), "Amount", Literal("0"), Fill(height, 2, plus + height * 0.24f, 2),
                            kHeading.In(kWhite).OfSize(height * 0.52f));
    amount.wrap = false;
    return amount;
}

Image& AddProgressBar(SceneObject& parent, std::string name, const Place& place, Color color, Color track) {
    Image& well = AddShape(parent, std::move(name), place, track, Image::kRound);
    // The inset is 14% of the height, at most 5: a bar 20 high gets 2.8. A vertically stretched
    // place can have a negative height, which clamps to 0.
    Image& fill = AddShape(well.Owner(), "Fill", Fill(Clamp(place.size.y * 0.14f, 0, 5)), color, Image::kRound);
    fill.gradient = Gradient{kWhite, Color::Hex(0xDADADA)};
    fill.fillMethod = Image::Fill::Horizontal;
    fill.fillAmount = 0;
    // Returns the fill, not the well, so that the caller can set `fillAmount` directly.
    return fill;
}

SceneObject& AddStars(SceneObject& parent, std::string name, const Place& place, int won) {
    SceneObject& row = AddRow(parent, std::move(name), place, place.size.y * 0.04f);
    for (int star = 1; star <= 3; ++star) {
        SceneObject& socket = AddGroup(row, "Star" + std::to_string(star), Sized(place.size.y, place.size.y));
        AddPicture(socket, "NotWon", Art::kEmptyStar, Fill());
        // The won star lies over the empty one and is merely switched off, so it can be activated
        // later. With `won` at 2, stars 1 and 2 show; 0 shows none, and 3 or more shows all.
        AddPicture(socket, "Won", Art::kStar, Fill()).Owner().SetActive(star <= won);
    }
    return row;
}

SceneObject& AddBadge(SceneObject& parent, std::string name, std::string mark) {
    Image& dot = AddShape(parent, std::move(name), TopRight(-8, -8, 32, 32), kRed, Image::kRound);
    dot.borderWidth = 3;
    AddLabel(dot.Owner(), "Mark", Literal(std::move(mark)), Fill(3), kHeading.In(kWhite).OfSize(19));
    // The pulse swells the badge about its centre, thanks to the pivot SetPlace chose, though it
    // is placed by its corner.
    dot.Owner().Add<Pulse>().amount = 0.12f;
    return dot.Owner();
}

}  // namespace tarnhill::Theme
