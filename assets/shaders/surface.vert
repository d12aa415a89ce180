#define VARYING out
#include "surface.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in vec2 glowAndGloss;

uniform mat4 model;
uniform mat4 normalModel;
uniform mat4 viewProjection;
uniform mat4 worldToShadow;
uniform vec3 viewRight;
uniform vec3 viewUp;
uniform vec3 viewForward;
uniform vec4 materialColor;
uniform vec4 uvScaleAndOffset;
uniform vec4 skyAmbient;
uniform float night;
uniform float shadowTexel;  // Metres.
uniform vec2 decalOffset;    // Depth slopes and smallest depth steps to come forward by; zero but for decals.
uniform vec4 depthSlope;     // From `SurfacePainter::SetViewUniforms`.

const float kMaxHaloRadius = 8.0;

#ifdef SWITCHED
// 1 for a lit material, 0 for an unlit one, which shares the program: only this stage would differ between them, and
// each program costs about a megabyte.
uniform float lit;
#endif

#ifdef BILLBOARD
// 1 for a halo, 0 for other pieces that share the program. A switch rather than a variant of its own: another
// program would cost about a megabyte and a link when the first halo comes into view.
uniform float billboard;
#endif

vec3 WorldPosition() {
#ifdef BILLBOARD
    if (billboard > 0.5) {
        float radius = glowAndGloss.y * kMaxHaloRadius;
        vec3 center = (model * vec4(position - normal * radius, 1.0)).xyz;
        vec2 corner = vertexUv * 2.0 - 1.0;
        // Drawn a little nearer than it is, so that the lamp's own housing doesn't cut it.
        return center + (viewRight * corner.x + viewUp * corner.y + normalize(eye - center) * 0.6) * radius;
    }
#endif
    return (model * vec4(position, 1.0)).xyz;
}

// What a polygon offset of `decalOffset` would add to the depth of a plane through `world` that faces `n`, in the
// depth buffer's range of 0 to 1. It is the same at every corner of a flat piece, so the piece keeps its shape in depth.
// Decals are offset here rather than by the rasteriser so that all their layers share one program state: a software
// rasteriser compiles its triangle set-up anew for each offset.
float DecalDepthOffset(vec3 world, vec3 n) {
    vec3 facing = vec3(dot(n, viewRight), dot(n, viewUp), dot(n, viewForward));
    // How far the depth changes from one pixel to the next across the picture and down it, times the plane's distance
    // from the eye for a perspective view.
    float scale = depthSlope.z / max(abs(depthSlope.w > 0.5 ? facing.z : dot(n, world - eye)), 1e-6);
    float slope = max(abs(facing.x) * depthSlope.x, abs(facing.y) * depthSlope.y) * scale;
    // A floating-point depth buffer's smallest step beyond half way, where all but what touches the camera lies.
    const float kDepthStep = 1.0 / 16777216.0;
    // Seen edge on, a plane's slope has no bound; such a piece covers hardly a pixel.
    return min(decalOffset.x * slope + decalOffset.y * kDepthStep, 0.01);
}

void main() {
    vec3 world = WorldPosition();
    gl_Position = viewProjection * vec4(world, 1.0);
    // Both the decal's offset and the light need the normal. A software renderer runs the decal's block for every
    // corner, and with the normal worked out in each block, its compiled code for the corners cost 14% more.
    vec3 n = normalize(mat3(normalModel) * normal);
    if (decalOffset != vec2(0.0)) {
        gl_Position.z -= 2.0 * DecalDepthOffset(world, n) * gl_Position.w;
    }
    depth = dot(world - eye, viewForward);
    color = materialColor * vertexColor;
#ifdef TEXTURED
    uv = vertexUv * uvScaleAndOffset.xy + uvScaleAndOffset.zw;
#endif

#ifdef LIT
#ifdef SWITCHED
    if (lit > 0.5)
#endif
    {
        float facing = dot(n, toSun);
        float glow = max(glowAndGloss.x * night, finish.y);
        // The last factor keeps the shaded sides of a box apart.
        vec3 ambient = mix(groundAmbient.rgb, skyAmbient.rgb, n.y * 0.5 + 0.5) * (1.0 + 0.1 * min(facing, 0.0) + 0.05 * n.x * n.x);
        ambient = mix(ambient, vec3(1.05), glow);
        vec3 sun = sunColor.rgb * (clamp(facing * 1.1, 0.0, 1.0) * (1.0 - glow));
#ifdef SHADOWED
        shadowPoint = (worldToShadow * vec4(world + n * (shadowTexel * 1.5), 1.0)).xyz;
        sunlight = sun;
#else
        ambient += sun;
#endif

#ifdef DETAILED
        light = ambient;
        worldPoint = world;
        worldNormal = n;
#else
#ifdef SHADOWED
        sunlight *= color.rgb;
#endif
        color.rgb *= ambient;
#endif

#ifndef SHINY
        float gloss = min(glowAndGloss.y + finish.x, 1.0) * (1.0 - glow);
        if (gloss > 0.0) {
#ifdef DETAILED
            color.rgb = Polished(color.rgb * ambient, n, normalize(world - eye), gloss) / max(ambient, 0.05);
#else
            color.rgb = Polished(color.rgb, n, normalize(world - eye), gloss);
#endif
        }
#endif
    }
#endif
}
