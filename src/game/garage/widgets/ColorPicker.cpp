/*
 * Reads the colour of the image's pixel under a screen point. Presses and drags go through OnClick
 * to Pick, and the marker moves when Pick accepts the point.
 */
#include "game/garage/widgets/ColorPicker.h"

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tarnhill {

void ColorPicker::OnStart() { Pick(pickerObj->ScreenCenter()); }

void ColorPicker::OnPointerDown(const PointerEvent& event) {
    OnEnter();
    OnClick(event.position);
}

void ColorPicker::OnClick(Vec2 pointer) {
    if (isDraggable && Pick(pointer)) pickerObj->SetScreenPosition(pointer);
}

bool ColorPicker::Pick(Vec2 screenPoint) {
    const Image& field = Owner().Require<Image>();
    const Rect area = field.GetRect().ScreenRect();
    if (!area.Contains(screenPoint)) return false;
    const Texture& texture = *field.sprite.texture;
    // The point's share of the rectangle gives the pixel: halfway across a texture 200 wide is x =
    // 100.
    const glm::ivec2 at = (screenPoint - area.min) / area.Size() * Vec2{texture.Width(), texture.Height()};
    const Color pixel = texture.GetPixel(at.x, at.y);
    // With a tolerance of 10, an alpha of 245 passes and 244 leaves the earlier colour.
    if (RoundToInt(pixel.a * 255) < 255 - alphaTolerancy) return false;
    pickedColor = pixel;
    return true;
}

void Demo1::OnFrame() {
    const Color color = cPicker->pickedColor;
    Owner().Require<Image>().color = color;
    Owner().GetInChildren<Text>()->text = "R " + FloatToString(color.r * 255) + "\nG " + FloatToString(color.g * 255) +
                                          "\nB " + FloatToString(color.b * 255);
}

}  // namespace tarnhill
