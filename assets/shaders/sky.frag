#include "atmosphere.glsl"

uniform sampler2D noise;
uniform vec4 cloudColor;
uniform float cloudCover;
uniform float cloudDrift;
uniform float sunDisc;
uniform float stars;

in vec3 viewRay;
out vec4 pixel;

// At most one star in each cell of a grid around the viewer.
float Star(vec3 direction) {
    vec3 grid = direction * 90.0;
    vec3 seed = fract(floor(grid) * vec3(0.1031, 0.1030, 0.0973));
    seed += dot(seed, seed.yxz + 33.33);
    float chance = fract((seed.x + seed.y) * seed.z);
    vec3 offCenter = fract(grid) - 0.5;
    return max(chance * 14.0 - 13.0, 0.0) * max(1.0 - 14.0 * dot(offCenter, offCenter), 0.0) * 1.6;
}

void main() {
    vec3 direction = normalize(viewRay);
    vec3 sky = SkyColor(direction.y);
    float aboveHaze = clamp(direction.y * 9.0 - 0.25, 0.0, 1.0);
#ifdef STARS
    sky += Star(direction) * stars * aboveHaze;
#endif

#ifdef SUN
    float towardsSun = dot(direction, toSun);
    float aureole = max(towardsSun * 8.0 - 7.0, 0.0);
    float disc = clamp((towardsSun - 0.9991) * 6000.0, 0.0, 1.0);
    sky += (sunColor.rgb * (aureole * aureole * aureole * 0.6 * aboveHaze) + disc * 0.9) * sunDisc;
#endif

    vec2 overhead = direction.xz / (max(direction.y, 0.0) + 0.22);
    float density = textureLod(noise, overhead * 0.2 + cloudDrift, 0.0).r - mix(0.78, 0.25, cloudCover);
    vec3 cloud = cloudColor.rgb * (1.0 - clamp(density - 0.08, 0.0, 0.3) * 0.55);
    pixel = vec4(mix(sky, cloud, smoothstep(0.0, 0.09, density) * aboveHaze * min(cloudCover * 8.0, 0.92)), 1.0);
}
