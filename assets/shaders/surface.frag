#define VARYING in
#include "surface.glsl"

uniform sampler2D picture;
uniform vec3 fog;       // The haze's colour, or black for added light.
uniform vec2 fogRange;  // Scale and offset that take depth to 0..1; zero for a material without haze.
uniform float covers;   // 1 for an alpha blend, 0 for added light.
uniform float blended;  // 1 where alpha counts, 0 for an opaque surface.

out vec4 pixel;

#ifdef SHADOWED
uniform highp sampler2DShadow shadowMap;
uniform float shadowFade;  // 5 / the shadows' reach in metres, worked out once rather than for each pixel.
uniform vec3 shadowTint;   // What a whole shadow takes from the sunlight, worked out once too.

// The share of the sunlight that arrives. Shadows fade out with distance and towards the edge of the map.
vec3 SunShare() {
    vec2 offCenter = abs(shadowPoint.xy - 0.5);
    float presence = clamp(min(5.0 - depth * shadowFade, 10.0 - 20.0 * max(offCenter.x, offCenter.y)), 0.0, 1.0);
    return 1.0 - (1.0 - texture(shadowMap, shadowPoint)) * presence * shadowTint;
}
#endif

#ifdef LIGHTS
const int kMaxLamps = 3;
uniform vec4 lampPlace[kMaxLamps];  // Position, and 1 / range².
uniform vec4 lampCone[kMaxLamps];   // The dot product with (direction to the point, 1) is 0 on the cone's rim.
uniform vec4 lampColor[kMaxLamps];
// How many of the lamps, nearest first, can reach what is drawn: 1 to kMaxLamps. A count rather than a variant for
// each, so that one program serves them all.
uniform int lampCount;

vec3 LampLight() {
    vec3 sum = vec3(0.0);
    // Tested at the end: a software rasteriser runs the body of a loop once more, with every pixel masked off, to find
    // that all are done, so a test at the top would cost a lamp more.
    int i = 0;
    do {
        vec3 ray = worldPoint - lampPlace[i].xyz;
        float squared = dot(ray, ray);
        ray *= inversesqrt(squared);
        float reach = max(1.0 - squared * lampPlace[i].w, 0.0);
        float cone = clamp(dot(vec4(ray, 1.0), lampCone[i]), 0.0, 1.0);
        // Generous at grazing angles, or a headlight would hardly show on the road.
        float facing = clamp(0.8 - 2.0 * dot(ray, worldNormal), 0.0, 1.0);
        sum += lampColor[i].rgb * (reach * reach * cone * cone * facing);
    } while (++i < lampCount);
    // Levels off, so that a pale pavement doesn't burn out.
    return sum * (1.0 / (1.0 + 0.5 * sum.g));
}
#endif

#ifdef WEATHERED
uniform sampler2D noise;
uniform vec2 wetnessAndSnow;
uniform float dampness;  // The share of its colour that a wet surface keeps.

// Darkens or whitens `base`, and gives how strongly the water on it mirrors the sky.
float Weather(inout vec3 base) {
    // The whole normal is read, as the shiny and lamp-lit variants read it, so that all three pass the same values to
    // the pixels: a software rasteriser compiles a triangle set-up for each set of values that a program reads.
    float level = clamp(normalize(worldNormal).y * 2.5 - 1.0, 0.0, 1.0);
    float patches = textureLod(noise, worldPoint.xz * 0.03, 0.0).r;
    // Dark grey is road, which traffic keeps half clear.
    float road = clamp(4.2 - 6.0 * base.g - 30.0 * abs(base.g - 0.5 * (base.r + base.b)), 0.0, 1.0);
    // So is yellow paint, or the centre line would be lost.
    road = max(road, clamp(6.0 * (min(base.r, base.g) - base.b) - 2.2, 0.0, 1.0));
#ifdef SNOWY
    float cover = mix(0.78 + 0.3 * patches, clamp(patches * 1.1 - 0.3, 0.04, 0.5), road);
    base = mix(base, vec3(0.94, 0.96, 1.0), min(cover, 1.0) * level * wetnessAndSnow.y);
#endif
    base *= dampness;
    float grazing = clamp(1.0 - (eye.y - worldPoint.y) / max(depth, 0.1), 0.0, 1.0);
    float puddle = clamp(patches * 7.0 - 3.6, 0.0, 1.0) * road;
    return wetnessAndSnow.x * level * grazing * grazing * (0.08 + 0.16 * road + 0.22 * puddle);
}
#endif

void main() {
    vec4 surface = color;
    vec4 texel = vec4(1.0);
#ifdef TEXTURED
    texel = texture(picture, uv);
#ifdef CUTOUT
    if (texel.a < 0.5) discard;
    texel /= texel.a;
#endif
    surface.rgb *= texel.rgb;
#endif

#ifdef DETAILED
    vec3 incoming = light;
#ifdef SHADOWED
    incoming += sunlight * SunShare();
#endif
#ifdef LIGHTS
    incoming += LampLight();
#endif
#ifdef WEATHERED
    float mirrored = Weather(surface.rgb);
    surface.rgb = mix(surface.rgb * incoming, horizonColor.rgb, mirrored);
#else
    surface.rgb *= incoming;
#endif
#ifdef SHINY
    surface.rgb = Polished(surface.rgb, normalize(worldNormal), normalize(worldPoint - eye), finish.x);
#endif
#elif defined(SHADOWED)
    surface.rgb += sunlight * texel.rgb * SunShare();
#endif

    float haze = clamp(depth * fogRange.x + fogRange.y, 0.0, 1.0);
    // With `blended` 0 this is exactly the opaque colour, at full alpha.
    float alpha = mix(1.0, texel.a, blended);
    pixel = vec4(mix(surface.rgb, fog * alpha, haze), alpha * covers) * mix(1.0, surface.a, blended);
}
