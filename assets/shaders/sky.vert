// At the far plane; the corners are on the screen, from -1 to 1.

uniform vec3 viewForward;
uniform vec3 toRightEdge;
uniform vec3 toTopEdge;

layout(location = 0) in vec2 corner;

out vec3 viewRay;

void main() {
    viewRay = viewForward + toRightEdge * corner.x + toTopEdge * corner.y;
    gl_Position = vec4(corner, 1.0, 1.0);
}
