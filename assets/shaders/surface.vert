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

const float kMaxHaloRadius = 8.0;

vec3 WorldPosition() {
#ifdef BILLBOARD
    float radius = glowAndGloss.y * kMaxHaloRadius;
    vec3 center = (model * vec4(position - normal * radius, 1.0)).xyz;
    vec2 corner = vertexUv * 2.0 - 1.0;
    // Drawn a little nearer than it is, so that the lamp's own housing doesn't cut it.
    return center + (viewRight * corner.x + viewUp * corner.y + normalize(eye - center) * 0.6) * radius;
#else
    return (model * vec4(position, 1.0)).xyz;
#endif
}

void main() {
    vec3 world = WorldPosition();
    gl_Position = viewProjection * vec4(world, 1.0);
    depth = dot(world - eye, viewForward);
    color = materialColor * vertexColor;
#ifdef TEXTURED
    uv = vertexUv * uvScaleAndOffset.xy + uvScaleAndOffset.zw;
#endif

#ifdef LIT
    vec3 n = normalize(mat3(normalModel) * normal);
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
#endif
}
