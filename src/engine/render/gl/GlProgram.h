#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace tarnhill {

/// A linked shader program. It needs the OpenGL context and, like the context, lasts as long as the process.
class GlProgram {
public:
    /// The program of "shaders/<name>.vert" and "shaders/<name>.frag", built on first use. Both get the version line
    /// (300 es, or the one that a file begins with), high precision and a #define for each blank-separated word of
    /// `defines`; a line `#include "file"` brings in another file of that folder. Linked from the binary that an
    /// earlier run kept of the same text where there is one (`ProgramBinary`). Throws `AssetError` with the compiler's
    /// message.
    static GlProgram& Get(std::string_view name, std::string_view defines = {});
    /// The name of a new program of these complete sources, linked as `Get` links them; `name` stands for them in an
    /// error.
    static unsigned Link(const std::string& vertexSource, const std::string& fragmentSource, const std::string& name);
    /// If programs were linked since the last call, lets the driver free what its compiler keeps for the next shader.
    /// A later link builds that again, in a few milliseconds.
    static void ReleaseCompiler();

    void Use() const;
    /// -1 for a uniform that the program doesn't have; setting such a uniform does nothing.
    int Location(std::string_view uniform);

    /// These set a uniform of this program, which must be in use.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, Vec2 value);
    void Set(std::string_view uniform, Vec3 value);
    void Set(std::string_view uniform, Vec4 value);
    void Set(std::string_view uniform, Color value);
    void Set(std::string_view uniform, const Mat4& value);

private:
    explicit GlProgram(unsigned linked) : program(linked) {}

    unsigned program;
    std::map<std::string, int, std::less<>> locations;
};

}  // namespace tarnhill
