layout(location = 0) in vec4 clipPosition;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 premultipliedColor;

out vec2 picturePoint;
out vec4 tint;

void main() {
    gl_Position = clipPosition;
    picturePoint = uv;
    tint = premultipliedColor;
}
