// Shared by both stages of the surface shader. It is tuned for a software rasteriser: light is worked out for each
// vertex, and a variant carries only what it needs to the pixels.
//   LIT           sun and ambient light       TEXTURED, CUTOUT   a texture, and holes in it
//   SHADOWED      reads the shadow map        LIGHTS             spot or point lights, for each pixel
//   SHINY         reflections for each pixel  WEATHERED, SNOWY   wet, and snowy too
//   BILLBOARD     halos that face the camera, where `billboard` is 1
// Unlit surfaces are drawn by the plain lit variants with `lit` 0, and halos by the plain textured one.
// Blending is a uniform rather than a variant: it costs opaque pixels a few multiplications, where a variant would cost
// another compiled program for each combination above, about a megabyte each in a software renderer.

#include "atmosphere.glsl"

#if defined(LIGHTS) || defined(SHINY) || defined(WEATHERED)
#define DETAILED
#endif
// Lighting is switched by `lit` where the pixels don't depend on it.
#if defined(LIT) && !defined(DETAILED) && !defined(SHADOWED)
#define SWITCHED
#endif

uniform vec3 eye;
uniform vec4 groundAmbient;
uniform vec2 finish;  // The material's gloss and emission.

VARYING vec4 color;   // Lit by all but `sunlight`; the bare surface colour when DETAILED.
VARYING float depth;  // Metres in front of the camera.
#ifdef TEXTURED
VARYING vec2 uv;
#endif
#ifdef SHADOWED
VARYING vec3 sunlight;
VARYING vec3 shadowPoint;
#endif
#ifdef DETAILED
VARYING vec3 light;
VARYING vec3 worldPoint;
VARYING vec3 worldNormal;
#endif

// Adds the sky, a dark ground below the horizon and the sun's highlight, as a polished surface shows them.
vec3 Polished(vec3 base, vec3 normal, vec3 fromEye, float gloss) {
    vec3 bounce = reflect(fromEye, normal);
    float grazing = 1.0 - abs(dot(fromEye, normal));
    vec3 surroundings = mix(groundAmbient.rgb * 0.3, SkyColor(bounce.y * 0.55), smoothstep(-0.12, 0.1, bounce.y));
    float highlight = max(dot(bounce, toSun), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    float mirrored = gloss * (0.14 + 0.6 * grazing * grazing * grazing);
    return mix(base, surroundings, mirrored) + sunColor.rgb * (highlight * highlight * highlight * gloss * 1.3);
}
