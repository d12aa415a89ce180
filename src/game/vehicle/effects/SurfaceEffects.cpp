/*
 * Changes surfaces by writing to materials, lights and global shader values. Texture scrolling,
 * the sprite sheet, the flicker and the touch-driven colours work frame by frame, whereas garage
 * paints, the material swap and the shader values are set once at start. The components are
 * independent of each other; the two that place whole materials share one helper.
 */
#include "game/vehicle/effects/SurfaceEffects.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderSettings.h"

namespace tarnhill {
namespace {

void SetFirstMaterial(Renderer& renderer, MaterialPtr material) {
    // A renderer without materials gets a slot first, as an empty list has no front to assign.
    if (renderer.materials.empty()) renderer.materials.emplace_back();
    renderer.materials.front() = std::move(material);
}

}  // namespace

void AnimatedTextures::OnFrame() {
    Owner().Require<Renderer>().OwnMaterial().textureOffset = Vec2{uvAnimationSpeedX, uvAnimationSpeedY} * Time::Now();
}

void DriftingTexture::OnFrame() {
    // Kept within one width, where a float is precise.
    const Vec2 offset = speed * Time::Now();
    // Taking off the floor, not a truncated value, keeps negative speeds in range as well: -0.3
    // becomes 0.7.
    if (material) material->textureOffset = offset - Vec2{std::floor(offset.x), std::floor(offset.y)};
}

void Tiled_Texture_Animation::OnStart() {
    mStartWait = mWaitBeforeStart;
    _size = 1.f / Vec2{_uvTieX, _uvTieY};
    _myRenderer = Sibling<Renderer>();
    // OnFrame uses the renderer unchecked, so it must not run without one.
    if (!_myRenderer) return SetEnabled(false);
    Material& material = _myRenderer->OwnMaterial();
    material.textureScale = _size;
    // Texture height counts from the bottom, so the top row of a sheet with two rows starts at 1 -
    // 0.5 = 0.5.
    material.textureOffset = {0, 1 - _size.y};
    mMaxFrames = _uvTieX * _uvTieY;
    if (mLoopStartFrame >= mMaxFrames) {
        Log::Info("mLoopStartFrame error!!");
        mLoopStartFrame = 0;
    }
}

void Tiled_Texture_Animation::OnFrame() {
    if (mStartWait > 0 && (mStartWait -= Time::Delta()) >= 0) return;
    // The clock only tells when to step, not which frame to show: 1.25 s at 10 a second on 8
    // frames is slot 12 % 8 = 4. However long a frame took, the sheet moves on by one picture.
    const int slot = static_cast<int>(Time::SinceSceneLoad() * _fps) % mMaxFrames;
    if (std::exchange(mLastCntr, slot) == slot) return;

    // On a sheet of 4 by 2, frame 0 gives column 0 and iY 1, an offset of (0, 0.5). Frame 5 gives
    // column 1 and iY 0, an offset of (0.25, 1), which on a repeating texture is the bottom row.
    const int iX = mFrameCntr % _uvTieX, iY = (mFrameCntr / _uvTieX + 1) % _uvTieY;
    _myRenderer->OwnMaterial().textureOffset = Vec2{0, 1} + Vec2{iX, -iY} * _size;
    if (++mFrameCntr == mMaxFrames) mFrameCntr = mLoopStartFrame;
}

void LightFlashing::OnStart() {
    mLight = Sibling<Light>();
    glowRenderer = mGlow->Require<Renderer>();
    // The timer is set only with a light present, because OneLightChange uses it unchecked.
    if (mLight && !useSmooth) Every(time, time, [this] { OneLightChange(); });
}

void LightFlashing::OneLightChange() { mLight->intensity = Random().Range(min, max); }

void LightFlashing::OnFrame() {
    if (!mLight) return;
    if (useSmooth) mLight->intensity = Lerp(mLight->intensity, Random().Range(min, max), Time::Delta() * smoothTime);
    // The glow never fades out: its alpha runs from 0.5 at `min` to 1 at `max`.
    glowRenderer->OwnMaterial().color.a = InverseLerp(min, max, mLight->intensity) * 0.5f + 0.5f;
}

void ColorChanger::OnFrame() {
    if (Input::TouchCount() == 0) colorChanged = false;
    // The flag clears only when all fingers are off the screen, so lifting one of four and putting
    // it back doesn't step again.
    if (Input::TouchCount() < 4 || std::exchange(colorChanged, true)) return;
    myMaterial->color = myColors.at(curColor);
    curColor = (curColor + 1) % myColors.size();
}

void GarageColors::OnStart() {
    // One index serves all four lists, which makes the paints match. The other lists must be at
    // least as long as the first, or at() throws.
    const int index = Random().Range(0, static_cast<int>(garage1Colors.size()));
    const auto paint = [index](SceneObject& garage, const std::vector<MaterialPtr>& colors) {
        SetFirstMaterial(garage.Require<Renderer>(), colors.at(index));
    };
    paint(*garage1, garage1Colors);
    paint(*garage2, garage2Colors);
    paint(*garage3, garage3Colors);
    paint(*garage4, garage4Colors);
}

void MaterialHack::OnStart() {
    const auto putOn = [this](Renderer* renderer, const char* complaint) {
        if (renderer) return SetFirstMaterial(*renderer, m);
        Log::Warning("{}\"{}\" has none", complaint, Owner().name);
    };
    putOn(Sibling<Projector>(), "No projector found. Error: ");
    putOn(Sibling<MeshRenderer>(), "No mesh renderer found. Error: ");
}

void UNOShaderData::OnStart() {
    RenderSettings::Get().globalColors["_UNOShaderShadowColor"] = UNOShaderShadowColor;
    RenderSettings::Get().globalFloats["_UNOShaderLightmapOpacity"] = UNOShaderLightmapOpacity;
}

}  // namespace tarnhill
