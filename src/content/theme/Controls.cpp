/*
 * Assembles the interface's switches, sliders, segment rows, scrolling lists, dropdowns and text
 * fields from the theme's shapes, labels and icons. A builder adds an element below the parent,
 * attaches the engine's control, and hands it references to the parts it has to show, move or fill
 * in. The references go in before a starting value or list of options, which relies on them. The
 * caller gets the control itself and reaches the element through its owner.
 */
#include "content/theme/Controls.h"

#include "content/theme/Feedback.h"
#include "engine/ui/Layout.h"

namespace tarnhill::Theme {
namespace {

constexpr Color kTrack = Color::Hex(0xC3D1E8);
constexpr float kFieldRadius = 16;

Image& AddKnob(SceneObject& parent, const Place& place) {
    Image& knob = AddShape(parent, "Knob", place, kPaper, Image::kRound);
    knob.shadowColor = kNavy.WithAlpha(0.35f);
    knob.shadowOffset = {0, -2};
    knob.shadowBlur = 5;
    return knob;
}

SceneObject& AddField(SceneObject& parent, std::string name, const Place& place) {
    Image& field = AddShape(parent, std::move(name), place, kMist, kFieldRadius);
    field.borderWidth = 2;
    field.borderColor = kTrack;
    return field.Owner();
}

/// On an icon to the left of a centred label: moves it up to the first letter, whatever the language.
class StayBesideLabel : public Component {
public:
    Ref<Text> label;

private:
    void OnLateFrame() override {
        const float room = label->GetRect().Size().x;
        // Text and width can both change later, with the language or the layout, so both are
        // compared before the label is measured again.
        if (label->text == measuredText && room == measuredRoom) return;
        measuredText = label->text;
        measuredRoom = room;
        // Half the spare width lies before a centred text: with 200 of room and a text 120 wide,
        // the icon moves 40 to the right. A text wider than the room gives 0.
        Owner().SetLocalPosition(kRight * (std::max(room - label->PreferredSize().x, 0.f) / 2));
    }

    std::string measuredText;
    float measuredRoom = 0;
};

// Runs twice for a segment, once per look, so each look keeps its own ink. With neither label nor
// icon the face stays empty.
void AddSegmentFace(SceneObject& look, const SegmentOption& option, Color ink) {
    constexpr float kIconSize = 32;
    const bool hasIcon = !option.icon.empty();
    if (option.label.text.empty()) {
        if (hasIcon) AddIcon(look, option.icon, Sized(kIconSize, kIconSize), ink);
        return;
    }
    // Beside an icon the text's box starts at 32 + 18 = 50. The icon covers 10 to 42, which leaves
    // a gap of 8.
    Text& label = AddLabel(look, "Label", option.label, Fill(hasIcon ? kIconSize + 18 : 8, 2, 8, 2), kLabel.In(ink));
    if (!hasIcon) return;
    AddIcon(look, option.icon, Left(10, 0, kIconSize, kIconSize), ink).Owner().Add<StayBesideLabel>().label = label;
}

void BuildDropdownList(SceneObject& list) {
    SceneObject& panel = AddPanel(list, "Frame", Fill());
    panel.Require<Image>().cornerRadius = kFieldRadius;
    AddScrollList(panel, "Options", Fill(6), Direction::Vertical, 0, 0);
}

void BuildDropdownItem(SceneObject& row) {
    auto& toggle = row.Add<Toggle>();
    GiveFeedback(toggle, 1);
    toggle.onLook = AddShape(row, "Chosen", Fill(2), kBlue.WithAlpha(0.2f), 12).Owner();
    AddLabel(row, "Label", Literal(), Fill(16, 2, 16, 2), kLabel.AlignLeft());
}

}  // namespace

Toggle& AddToggle(SceneObject& parent, std::string name, const Place& place, bool on) {
    // Leaves 5 above and below: a switch 52 high gets a knob of 42.
    const float knob = place.size.y - 10;
    SceneObject& element = AddGroup(parent, std::move(name), place);
    auto& toggle = element.Add<Toggle>();
    GiveFeedback(toggle);
    // Off and on are two whole pictures, each with its own knob at its own end, so no knob has to
    // be moved.
    toggle.offLook = AddShape(element, "Off", Fill(), kTrack, Image::kRound).Owner();
    toggle.onLook = AddShape(element, "On", Fill(), kGreen, Image::kRound).Owner();
    AddKnob(*toggle.offLook, Left(5, 0, knob, knob));
    AddKnob(*toggle.onLook, Right(5, 0, knob, knob));
    toggle.SetIsOnWithoutNotify(on);
    return toggle;
}

Slider& AddSlider(SceneObject& parent, std::string name, const Place& place, float value, Color color) {
    constexpr float kKnobSize = 40;
    SceneObject& element = AddGroup(parent, std::move(name), place);
    auto& slider = element.Add<Slider>();
    slider.pressedTint = kWhite;
    // Half a knob stays free at either end. In a place 300 wide the track is 260, so a knob
    // centred on the track's end still lies within the place.
    SceneObject& track = AddShape(element, "Track", MiddleBand(0, 16, kKnobSize / 2), kTrack, Image::kRound).Owner();
    slider.fillRect = AddShape(track, "Fill", Fill(), color, Image::kRound).GetRect();
    Image& knob = AddKnob(track, Sized(kKnobSize, kKnobSize));
    knob.borderWidth = 6;
    knob.borderColor = color;
    slider.handleRect = knob.GetRect();
    // Follows the fill and handle assignments, so that both can take up the starting value.
    slider.SetValueWithoutNotify(value);
    return slider;
}

Segment& MakeSegment(SceneObject& element) {
    auto& segment = element.Add<Segment>();
    GiveFeedback(segment, 0.96f);
    return segment;
}

SegmentedControl& AddSegments(SceneObject& parent, std::string name, const Place& place,
                              const std::vector<SegmentOption>& options) {
    SceneObject& well = AddField(parent, std::move(name), place);
    auto& row = well.Add<HorizontalLayoutGroup>();
    row.padding = {5, 5, 5, 5};
    row.expandAlong = row.stretchAcross = true;
    for (const SegmentOption& option : options) {
        Segment& segment = MakeSegment(AddGroup(well, option.name));
        segment.normalLook = AddGroup(segment.Owner(), "Normal");
        segment.selectedLook = AddShape(segment.Owner(), "Selected", Fill(), kBlue, kFieldRadius - 4).Owner();
        AddSegmentFace(*segment.normalLook, option, kSoftInk);
        AddSegmentFace(*segment.selectedLook, option, kWhite);
    }
    // Added once the segments stand below the well.
    return well.Add<SegmentedControl>();
}

// The view is a fixed window that clips. The content inside it is sized by the fitter along the
// scrolling direction, while across it the anchors tie it to the view.
ScrollRect& AddScrollList(SceneObject& parent, std::string name, const Place& place, Direction direction, float spacing,
                          float padding) {
    const bool vertical = direction == Direction::Vertical;
    SceneObject& view = AddGroup(parent, std::move(name), place);
    view.Add<Mask>();
    SceneObject& content =
        vertical ? AddColumn(view, "Content", Fill(), spacing, 1) : AddRow(view, "Content", Fill(), spacing, 0);
    auto& line = content.Require<LinearLayoutGroup>();
    line.padding = {padding, padding, padding, padding};
    line.stretchAcross = vertical;
    auto& fitter = content.Add<ContentSizeFitter>();
    auto& scroll = view.Add<ScrollRect>();
    fitter.vertical = scroll.vertical = vertical;
    fitter.horizontal = scroll.horizontal = !vertical;

    // Ties the content to the view's top or left edge, with the pivot on that edge, so that it
    // grows downwards or to the right and its first item stays put. This must follow AddColumn or
    // AddRow, because SetPlace puts the pivot in the centre.
    RectTransform& rect = RectTransform::Of(content);
    rect.anchorMin = vertical ? Vec2{0, 1} : Vec2{0, 0};
    rect.anchorMax = vertical ? Vec2{1, 1} : Vec2{0, 1};
    rect.pivot = vertical ? Vec2{0.5f, 1} : Vec2{0, 0.5f};
    scroll.content = rect;
    return scroll;
}

Dropdown& AddDropdown(SceneObject& parent, std::string name, const Place& place, std::vector<std::string> options) {
    SceneObject& field = AddField(parent, std::move(name), place);
    auto& dropdown = field.Add<Dropdown>();
    GiveFeedback(dropdown, 1);
    // The right margin of 56 clears the arrow, which covers 12 to 50 from that edge.
    dropdown.captionText = AddLabel(field, "Caption", Literal(), Fill(20, 4, 56, 4), kLabel.AlignLeft());
    AddIcon(field, "expand_more", Right(12, 0, 38, 38), kBlue);
    dropdown.listTemplate = {"List", BuildDropdownList};
    dropdown.itemTemplate = {"Option", BuildDropdownItem};
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

InputField& AddInputField(SceneObject& parent, std::string name, Words placeholder, const Place& place,
                          bool multiLine) {
    SceneObject& field = AddField(parent, std::move(name), place);
    field.Add<Mask>();
    // Hint and entry share one box and alignment, so typed text starts where the hint stood.
    const Place inside = Fill(18, 12, 18, 12);
    Text& hint = AddLabel(field, "Placeholder", std::move(placeholder), inside, kBody.In(kSlate).AlignLeft());
    Text& entry = AddLabel(field, "Entry", Literal(), inside, kBody.AlignLeft());
    if (multiLine) hint.verticalAlign = entry.verticalAlign = VerticalAlign::Top;
    auto& input = field.Add<InputField>();
    input.pressedTint = kWhite;
    input.multiLine = multiLine;
    input.placeholder = hint.Owner();
    input.textComponent = entry;
    return input;
}

}  // namespace tarnhill::Theme
