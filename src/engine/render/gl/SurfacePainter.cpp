#include "engine/render/gl/SurfacePainter.h"

#include <GLES3/gl3.h>

#include <glm/matrix.hpp>

#include "engine/render/Light.h"
#include "engine/render/gl/Sky.h"

namespace tarnhill {
namespace {

/// One bit for each of `kFeatureNames`, then how many lamps reach.
enum Feature : unsigned {
    kLit = 1 << 0,
    kTextured = 1 << 1,
    kCutout = 1 << 2,
    kBillboard = 1 << 3,
    kShadowed = 1 << 4,
    kShiny = 1 << 5,
    kWeathered = 1 << 6,
    kLamps = 1 << 7,
    kSnowy = 1 << 8,
};
constexpr const char* kFeatureNames[] = {"LIT",   "TEXTURED",  "CUTOUT", "BILLBOARD", "SHADOWED",
                                         "SHINY", "WEATHERED", "LIGHTS", "SNOWY"};
constexpr unsigned kLampCountShift = std::size(kFeatureNames);

/// Whether the program of `features` lights by the uniform `lit`; the others always light.
bool SwitchesLight(unsigned features) { return !(features & (kShadowed | kShiny | kWeathered | kLamps)); }

/// The features of `variant` that its program is linked with, so that variants that differ only in the vertex stage
/// or in a count share one: each program costs about a megabyte and a link the first time that it is seen. The lamps
/// that reach are a count in the shader's uniforms. Unlit surfaces are lit ones with lighting switched off, and halos
/// are switched on in the plain textured program; the few corners of those that don't need it pay for the work
/// switched off. Pixels are never given work to switch off: a software rasteriser does it all the same.
unsigned ProgramOf(unsigned variant) {
    unsigned features = (variant & ((1u << kLampCountShift) - 1)) | kLit;
    if ((features & ~kBillboard) == (kLit | kTextured)) features |= kBillboard;
    return features;
}

int LampCountOf(unsigned variant) { return int(variant >> kLampCountShift); }

enum TextureUnit { kPictureUnit, kShadowUnit, kNoiseUnit };

constexpr float kShinyDistance = 30;  ///< Beyond this, reflections for each vertex look as good.

std::string DefinesOf(unsigned variant) {
    std::string defines;
    for (std::size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
        if (variant >> bit & 1) defines += std::string(kFeatureNames[bit]) + ' ';
    }
    return defines;
}

bool IsSpot(const Light& light) { return light.kind == Light::Kind::Spot && light.spotAngle <= 150; }

Bounds ReachOf(const Light& light) {
    const SceneObject& lamp = light.Owner();
    if (!IsSpot(light)) return Bounds::FromCenter(lamp.Position(), Vec3{light.range * 2});
    const float half = light.range * std::sin(light.spotAngle * kDegToRad / 2);
    return Bounds{{-half, -half, 0}, {half, half, light.range}}.Transformed(Compose(lamp.Position(), lamp.Rotation()));
}

Vec4 ConeOf(const Light& light) {
    if (light.kind == Light::Kind::Point) return {0, 0, 0, 1};
    const float rim = std::cos(light.spotAngle * kDegToRad / 2);
    const float sharpness = 1.25f / std::max(1 - rim, 1e-4f);
    return Vec4(light.Owner().Forward(), -rim) * sharpness;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void BindTo(TextureUnit unit, unsigned texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glActiveTexture(GL_TEXTURE0);
}

void SetFrame(GlProgram& program, const Mat4& frame) {
    const Vec3 x(frame[0]), y(frame[1]), z(frame[2]);
    const float handedness = Sign(Dot(Cross(x, y), z));
    program.Set("model", frame);
    program.Set("normalModel", Mat4(glm::mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * handedness));
    glFrontFace(handedness > 0 ? GL_CW : GL_CCW);
}

/// What the surface shader needs to work out how steeply a plane's depth changes from pixel to pixel: for a
/// perspective view the change across and down, divided by the plane's distance from the eye and by the cosine of the
/// angle between its normal and the view's right or up; an orthographic one's needs the cosine with the view's forward
/// in place of the distance. `w` is 1 for an orthographic view.
Vec4 DepthSlope(const Camera& camera) {
    const Mat4 projection = camera.ProjectionMatrix();
    // The picture may have fewer pixels than the screen that the camera's size is measured on.
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const Vec2 pixels = glm::max(Vec2(viewport[2], viewport[3]), Vec2{1});
    // Depth in the buffer's range of 0 to 1 is half the projection's.
    const float depthScale = camera.orthographic ? projection[2][2] / 2 : std::abs(projection[3][2]) / 2;
    return {2 / (projection[0][0] * pixels.x), 2 / (projection[1][1] * pixels.y), depthScale,
            camera.orthographic ? 1 : 0};
}

/// What a whole shadow takes from the sunlight: the way from white to the shadow's colour, as far as its strength and
/// the game's opacity for it go. Each pixel would otherwise multiply them and mix towards the colour itself.
Vec3 ShadowTint(const Lighting& lighting, const RenderSettings& settings) {
    // Either global left out reads as zero, as the shader's uniforms did.
    const auto color = settings.globalColors.find("_UNOShaderShadowColor");
    const auto opacity = settings.globalFloats.find("_UNOShaderLightmapOpacity");
    const Color shadow = color == settings.globalColors.end() ? Color{0, 0, 0, 0} : color->second;
    const float strength = lighting.shadowStrength * (opacity == settings.globalFloats.end() ? 0 : opacity->second);
    return (Vec3{1} - Vec3{shadow.r, shadow.g, shadow.b}) * strength;
}

/// Whether `next` goes on where `run` ends, so that one call can draw both.
bool Continues(const Surface& run, const Surface& next) {
    return next.mesh == run.mesh && next.frame == run.frame && next.material == run.material &&
           next.variant == run.variant && next.firstIndex == run.firstIndex + run.indexCount;
}

}  // namespace

SurfacePainter::SurfacePainter(const View& seen, const ShadowMap* shadowMap) : view(seen), shadows(shadowMap) {
    ChooseLamps();
    BindTo(kShadowUnit, shadows ? shadows->DepthTexture() : 0);
    if (view.lighting.wetness > 0 || view.lighting.snow > 0) BindTo(kNoiseUnit, Sky::Noise().GlName());
}

void SurfacePainter::ChooseLamps() {
    std::vector<Light*> lights = Light::All();
    std::erase_if(lights, [&](const Light* light) {
        return light->intensity <= 0 || light->range <= 0 || !view.frustum.Intersects(ReachOf(*light));
    });
    std::ranges::stable_sort(lights, {},
                             [&](const Light* light) { return Distance(light->Owner().Position(), view.eye); });
    lights.resize(std::min(lights.size(), kMaxLamps));
    // Lamps are lost in daylight.
    const float visibility = Lerp(0.15f, 1, view.lighting.night);
    for (const Light* light : lights) {
        const Color color = light->color.Shaded(light->intensity * visibility);
        lamps.places.emplace_back(light->Owner().Position(), 1 / (light->range * light->range));
        lamps.cones.push_back(ConeOf(*light));
        lamps.colors.emplace_back(color.r, color.g, color.b, 1);
        lamps.reaches.push_back({ReachOf(*light), light->Owner().Position(), light->Owner().Forward()});
        Reach& reach = lamps.reaches.back();
        if (IsSpot(*light)) {
            reach.cosine = std::cos(light->spotAngle * kDegToRad / 2);
            reach.sine = std::sin(light->spotAngle * kDegToRad / 2);
        }
    }
    for (auto* values : {&lamps.places, &lamps.cones, &lamps.colors}) values->resize(kMaxLamps);
}

bool SurfacePainter::Reach::Touches(const Bounds& bounds) const {
    if (!box.Overlaps(bounds)) return false;
    // A spot lights nothing outside its cone. Seen from the apex, a ball round the bounds lies wholly outside when it
    // is farther from the cone's side than its radius.
    const Vec3 offset = bounds.Center() - apex;
    const float along = Dot(offset, direction), across = Length(offset - direction * along);
    return across * cosine - along * sine <= Length(bounds.Extents());
}

unsigned SurfacePainter::VariantFor(const Material& material, const Bounds& bounds, bool receivesShadows,
                                    bool holdsWeather) const {
    unsigned variant = 0;
    if (material.texture) variant |= material.blend == Blend::Cutout ? kTextured | kCutout : kTextured;
    if (material.billboard) variant |= kBillboard;
    if (!material.lit) return variant;

    variant |= kLit;
    const float distance = view.DistanceTo(bounds);
    if (shadows && receivesShadows && distance < RenderSettings::Get().shadowDistance && shadows->Covers(bounds)) {
        variant |= kShadowed;
    }
    if (material.gloss > 0 && distance < kShinyDistance) variant |= kShiny;
    if (material.weathered && holdsWeather && (view.lighting.wetness > 0 || view.lighting.snow > 0))
        variant |= view.lighting.snow > 0 ? kWeathered | kSnowy : kWeathered;
    // The nearer lamps that don't reach add exactly nothing, so the loop goes as far as the farthest that does.
    for (std::size_t i = lamps.reaches.size(); i-- > 0;) {
        if (lamps.reaches[i].Touches(bounds)) return variant | kLamps | unsigned(i + 1) << kLampCountShift;
    }
    return variant;
}

GlProgram& SurfacePainter::Use(unsigned variant) {
    const unsigned features = ProgramOf(variant);
    GlProgram*& program = prepared[features];
    const bool isNew = !program;
    if (isNew) program = &GlProgram::Get("surface", DefinesOf(features));
    program->Use();
    if (isNew) SetViewUniforms(*program);
    if (features & kLamps) program->Set("lampCount", LampCountOf(variant));
    return *program;
}

void SurfacePainter::SetViewUniforms(GlProgram& program) const {
    const Lighting& lighting = view.lighting;
    const RenderSettings& settings = RenderSettings::Get();
    Sky::SetUniforms(program, lighting);
    program.Set("viewProjection", view.viewProjection);
    program.Set("eye", view.eye);
    program.Set("viewRight", view.right);
    program.Set("viewUp", view.up);
    program.Set("viewForward", view.forward);
    program.Set("depthSlope", DepthSlope(view.camera));
    program.Set("skyAmbient", lighting.skyAmbient);
    program.Set("groundAmbient", lighting.groundAmbient);
    program.Set("night", lighting.night);
    program.Set("wetnessAndSnow", Vec2{lighting.wetness, lighting.snow});
    program.Set("dampness", Dampness());
    program.Set("shadowMap", kShadowUnit);
    program.Set("noise", kNoiseUnit);
    if (shadows) {
        program.Set("worldToShadow", shadows->WorldToTexture());
        program.Set("shadowTexel", shadows->TexelSize());
        program.Set("shadowFade", 5 / settings.shadowDistance);
        program.Set("shadowTint", ShadowTint(lighting, settings));
    }
    glUniform4fv(program.Location("lampPlace"), kMaxLamps, &lamps.places[0].x);
    glUniform4fv(program.Location("lampCone"), kMaxLamps, &lamps.cones[0].x);
    glUniform4fv(program.Location("lampColor"), kMaxLamps, &lamps.colors[0].x);
    for (const auto& [name, color] : settings.globalColors) program.Set(name, color);
    for (const auto& [name, value] : settings.globalFloats) program.Set(name, value);
}

float SurfacePainter::Dampness() const {
    constexpr float kWetShade = 0.25f;
    return 1 - kWetShade * view.lighting.wetness;
}

void SurfacePainter::SetMaterial(GlProgram& program, const Material& material, unsigned variant) const {
    const Lighting& lighting = view.lighting;
    const bool adds = material.blend == Blend::Additive;
    // The shader darkens what can get wet; rain darkens a weathered wall as much.
    const bool isDampWall = material.weathered && (variant & kLit) && !(variant & kWeathered);
    const Color color = isDampWall ? material.color.Shaded(Dampness()) : material.color;
    program.Set("materialColor", color.WithAlpha(material.color.a * (material.nightOnly ? lighting.night : 1)));
    program.Set("finish", Vec2{material.gloss, material.emission});
    const Color fog = adds ? kBlack : lighting.horizonColor;
    program.Set("fog", Vec3{fog.r, fog.g, fog.b});
    // A range of zero leaves a material without haze clear, for a multiplication less in each pixel.
    const bool hazes = material.fog && lighting.fog;
    program.Set("fogRange",
                hazes ? Vec2{1, -lighting.fogStart} / std::max(view.reach - lighting.fogStart, 1.f) : Vec2{0});
    program.Set("covers", adds ? 0.f : 1.f);
    program.Set("blended", material.IsBlended() ? 1.f : 0.f);
    const unsigned features = ProgramOf(variant);
    if (SwitchesLight(features)) program.Set("lit", material.lit ? 1.f : 0.f);
    if (features & kBillboard) program.Set("billboard", material.billboard ? 1.f : 0.f);
    if (material.texture) {
        program.Set("uvScaleAndOffset", Vec4(material.textureScale, material.textureOffset));
        glBindTexture(GL_TEXTURE_2D, material.texture->GlName());
    }
    Switch(GL_BLEND, material.IsBlended());
    Switch(GL_CULL_FACE, !material.doubleSided);
    Switch(GL_DEPTH_TEST, material.depthTest);
    // Each layer comes forward by a fifth of its depth's slope and 8 steps of the depth buffer.
    program.Set("decalOffset", Vec2{0.2f, 8} * float(material.decalLayer));
    glDepthMask(!material.IsBlended());
}

void SurfacePainter::Draw(std::span<const Surface> surfaces) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    GlProgram* program = nullptr;
    Surface last{};
    for (std::size_t i = 0; i < surfaces.size();) {
        Surface run = surfaces[i];
        for (++i; i < surfaces.size() && Continues(run, surfaces[i]); ++i) run.indexCount += surfaces[i].indexCount;
        const bool switches = !program || run.variant != last.variant;
        if (switches) program = &Use(run.variant);
        if (switches || run.material != last.material) SetMaterial(*program, *run.material, run.variant);
        if (switches || run.frame != last.frame) SetFrame(*program, *run.frame);
        run.mesh->Draw(run.firstIndex, run.indexCount);
        last = run;
    }
    for (GLenum capability : {GL_BLEND, GL_CULL_FACE}) glDisable(capability);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

}  // namespace tarnhill
