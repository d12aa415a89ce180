// What the sky and lit surfaces share.

uniform vec3 toSun;
uniform vec4 sunColor;
uniform vec4 zenithColor;
uniform vec4 horizonColor;

// The clear sky's colour in a direction with this upward component.
vec3 SkyColor(float up) {
    float haze = 1.0 - clamp(up * 1.5, 0.0, 1.0);
    return mix(zenithColor.rgb, horizonColor.rgb, haze * haze * haze);
}
