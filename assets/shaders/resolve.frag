#version 310 es
// Averages the samples of a multisampled picture into one colour for each pixel, as a resolving blit would. The
// target has the picture's size, so a pixel's position is the texel to read.
uniform highp sampler2DMS picture;

out vec4 pixel;

void main() {
    ivec2 texel = ivec2(gl_FragCoord.xy);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < SAMPLES; ++i) sum += texelFetch(picture, texel, i);
    pixel = sum * (1.0 / float(SAMPLES));
}
