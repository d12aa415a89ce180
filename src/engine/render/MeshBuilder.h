#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace tarnhill {

enum class Shading { Flat, Smooth };
/// Which ends of a solid are closed: leave open an end that another solid covers, or that rests on the ground.
enum class Caps { Both, From, To, Neither };

/// Models a mesh from simple shapes. Each shape takes the current brush and transform:
///
///     MeshBuilder tree;
///     tree.Paint(kBark).Cylinder({0, 0, 0}, {0, 2, 0}, 0.2f);
///     tree.Paint(kLeaves).Sphere({0, 3, 0}, Vec3{1.5f}, 7, Shading::Flat);
///     block.Append(tree.Data(), Compose(position, Euler(0, heading, 0)));
class MeshBuilder {
public:
    // Brush and transform -----------------------------------------------------------------------------------------

    /// Sets the vertex colour, and the gloss and night glow that go with it (see `Vertex`).
    MeshBuilder& Paint(Color color, float gloss = 0, float glow = 0);
    /// The material slot that the following shapes go into.
    MeshBuilder& Slot(int slot);
    /// The part of the texture that `Quad`, `Panel` and `Disc` show. Other shapes show its centre.
    MeshBuilder& Uv(const Rect& region);
    /// Saves brush and transform, then places the following shapes in a frame within the current one. A mirroring
    /// scale keeps faces pointing outwards.
    MeshBuilder& Push(Vec3 position = {}, Quat rotation = {}, Vec3 scale = Vec3{1});
    MeshBuilder& Push(const Mat4& frame);
    MeshBuilder& Pop();
    /// Runs `model` twice: as it is and mirrored in the plane x = 0.
    template <class Model>
    MeshBuilder& BothSides(Model&& model) {
        for (float side : {1.f, -1.f}) {
            Push({}, {}, {side, 1, 1});
            model();
            Pop();
        }
        return *this;
    }

    // Flat shapes, seen from one side. Corners run clockwise as seen from there ---------------------------------

    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
    /// Bottom left, top left, top right, bottom right.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// A simple polygon, convex or not, with corners in either order, seen from the side that `facing` points to.
    MeshBuilder& Polygon(const std::vector<Vec3>& corners, Vec3 facing = kUp);
    /// A rectangle seen from the side that `facing` points to. Its height runs upwards, or along z when it lies flat.
    MeshBuilder& Panel(Vec3 center, Vec2 size, Vec3 facing);
    MeshBuilder& Disc(Vec3 center, float radius, Vec3 facing = kUp, int sides = 12);
    /// A level strip along `path`, seen from above, between two offsets to the right of it. The texture's u runs
    /// across it, and v counts metres along it.
    MeshBuilder& Ribbon(const std::vector<Vec3>& path, float leftOffset, float rightOffset);
    /// A square that always faces the camera; for a slot whose material is `Material::Halo`.
    MeshBuilder& Halo(Vec3 center, float radius);

    // Solids --------------------------------------------------------------------------------------------------

    MeshBuilder& Box(Vec3 center, Vec3 size);
    /// A box with no underside, standing on the point `base`; its top is `topScale` times as wide and deep.
    MeshBuilder& Block(Vec3 base, Vec3 size, Vec2 topScale = Vec2{1});
    /// A box whose edges are cut back by `bevel`: 44 triangles.
    MeshBuilder& BevelledBox(Vec3 center, Vec3 size, float bevel, Shading shading = Shading::Flat);
    /// A box from one point to another; `section` is its width and height.
    MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 section);
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int sides = 8, Shading shading = Shading::Smooth,
                          Caps caps = Caps::Both);
    /// Pointed when `toRadius` is 0, else cut off.
    MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius = 0, int sides = 8,
                      Shading shading = Shading::Smooth, Caps caps = Caps::Both);
    MeshBuilder& Sphere(Vec3 center, Vec3 radii, int sides = 10, Shading shading = Shading::Smooth);
    /// A ring around the y axis through `center`.
    MeshBuilder& Torus(Vec3 center, float radius, float tubeRadius, int sides = 16, int tubeSides = 6);
    /// Raises a ground plan of (x, z) corners from `bottom` to `top`. It has no underside.
    MeshBuilder& Prism(const std::vector<Vec2>& plan, float bottom, float top);
    /// Sweeps a flat polygon along `direction` and closes both ends.
    MeshBuilder& Extrude(const std::vector<Vec3>& polygon, Vec3 direction);
    /// Turns a profile of (radius, y) points about the y axis. A profile that runs upwards faces outwards.
    MeshBuilder& Lathe(const std::vector<Vec2>& profile, int sides = 12, Shading shading = Shading::Smooth);
    /// Skins closed rings of equal point counts, facing outwards whichever way they run. `caps` closes the first ring
    /// (`From`), the last (`To`) or both.
    MeshBuilder& Loft(const std::vector<std::vector<Vec3>>& rings, Shading shading = Shading::Smooth,
                      Caps caps = Caps::Both);
    /// A round pipe along `path`.
    MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, int sides = 6);
    /// Sweeps an open profile of (right, up) offsets along `path`: kerbs, barriers, rails. A profile that runs from
    /// left to right faces up.
    MeshBuilder& Sweep(const std::vector<Vec3>& path, const std::vector<Vec2>& profile);
    /// An open surface through rows of equal point counts. It faces up when the points run along +x and the rows
    /// along +z.
    MeshBuilder& Grid(const std::vector<std::vector<Vec3>>& rows, Shading shading = Shading::Smooth);

    // Anything else -------------------------------------------------------------------------------------------

    /// Adds a transformed copy of another mesh, slot for slot, with its colours multiplied by `tint`.
    MeshBuilder& Append(const MeshData& other, const Mat4& frame = Mat4{1}, Color tint = kWhite);
    /// How many corners the current slot holds, to mark where the next shape begins.
    std::size_t Mark() const;
    /// Two convex solids in the current slot, the first drawn from mark `first` and the second from mark `second` on:
    /// each leaves out its faces that lie wholly inside the other, which can neither be seen nor change a shadow.
    MeshBuilder& LeaveOutOverlap(std::size_t first, std::size_t second);
    /// A vertex with the current brush and transform, for `AddTriangle`.
    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv);
    std::uint32_t AddVertex(Vec3 position, Vec3 normal) { return AddVertex(position, normal, state.uv.Center()); }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    MeshData& Data() { return data; }
    /// These leave the builder empty.
    MeshData Take();
    MeshPtr Build() { return Mesh::Create(Take()); }

private:
    struct State {
        Mat4 frame{1};
        Mat4 normalFrame{1};
        bool mirrored = false;
        Color color = kWhite;
        float gloss = 0;
        float glow = 0;
        int slot = 0;
        Rect uv{{0, 0}, {1, 1}};
    };

    void Skin(const std::vector<std::vector<Vec3>>& rows, bool closed, Shading shading);

    MeshData data;
    State state;
    std::vector<State> saved;
};

}  // namespace tarnhill
