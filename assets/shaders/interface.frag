in vec2 picturePoint;
in vec4 tint;

out vec4 result;

uniform sampler2D picture;

void main() {
    result = tint * texture(picture, picturePoint);
}
