in vec2 picturePoint;
in vec4 tint;

out vec4 result;

#ifdef TEXTURED
uniform sampler2D picture;
#endif

void main() {
#ifdef TEXTURED
    result = tint * texture(picture, picturePoint);
#else
    result = tint;
#endif
}
