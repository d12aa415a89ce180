// One triangle that covers the view, at the far plane.

uniform vec3 viewForward;
uniform vec3 toRightEdge;
uniform vec3 toTopEdge;

out vec3 viewRay;

void main() {
    vec2 corner = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
    viewRay = viewForward + toRightEdge * corner.x + toTopEdge * corner.y;
    gl_Position = vec4(corner, 1.0, 1.0);
}
