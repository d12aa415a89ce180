/*
 * Turns shader files into linked programs and sets their uniforms. On the first request for a name
 * and its defines, the text of both stages is put together and handed to `Link`, which compiles
 * only if no kept binary loads. The program then stays in a map, and with it each uniform location
 * once it has been asked for.
 */
#include "engine/render/gl/GlProgram.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/core/Assets.h"
#include "engine/core/Strings.h"
#include "engine/render/gl/ProgramBinary.h"

namespace tarnhill {
namespace {

constexpr std::string_view kInclude = "#include \"";

std::string ReadSource(const std::string& file) {
    std::string source;
    // Nothing records which files were read: one included twice is pasted in twice, and includes
    // must not form a circle.
    for (const std::string& line : Split(Assets::Read("shaders/" + file), '\n')) {
        const bool includes = line.starts_with(kInclude);
        // For `#include "fog.glsl"` the last quote is at 18 and the prefix has 10 characters, so
        // the 8 between them are the name.
        source += includes ? ReadSource(line.substr(kInclude.size(), line.rfind('"') - kInclude.size())) : line + '\n';
    }
    return source;
}

constexpr std::string_view kVersion = "#version";

/// The version line, high precision and the defines, in front of `source`. A source may name a later version than
/// 300 es in its first line.
std::string WithPreamble(std::string source, std::string_view defines) {
    std::string text = "#version 300 es\n";
    // GLSL wants the version line ahead of all other code, so a source's own is moved in front of
    // the lines added here.
    if (source.starts_with(kVersion)) {
        const std::size_t lineEnd = source.find('\n') + 1;
        text = source.substr(0, lineEnd);
        source.erase(0, lineEnd);
    }
    text += "precision highp float;\nprecision highp int;\n";
    // "SIZE=4 SOFT" becomes "#define SIZE 4" and "#define SOFT"; empty defines or doubled blanks
    // add nothing.
    for (const std::string& word : Split(defines, ' ')) {
        if (!word.empty()) text += "#define " + ReplaceAll(word, "=", " ") + '\n';
    }
    return text + source;
}

/// Throws with the log of a shader or program whose `status` is false.
template <class GetValue, class GetLog>
void Require(GLuint object, GLenum status, GetValue getValue, GetLog getLog, const std::string& file) {
    GLint succeeded = 0;
    getValue(object, status, &succeeded);
    if (succeeded) return;
    // OpenGL cuts a longer log to fit, closing null included.
    char log[1024] = {};
    getLog(object, sizeof log, nullptr, log);
    throw AssetError("shaders/" + file + ": " + Trim(log));
}

void AttachStage(GLuint program, GLenum stage, const std::string& source, const std::string& file) {
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on while attached.
    Require(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, file);
}

/// Whether a program has been linked since the compiler was last released.
bool hasCompiled = false;

}  // namespace

unsigned GlProgram::Link(const std::string& vertexSource, const std::string& fragmentSource, const std::string& name) {
    const ProgramBinary binary(vertexSource, fragmentSource);
    // No program is ever named 0, so 0 means that nothing could be loaded and the sources must be
    // compiled.
    if (const GLuint kept = binary.Load()) return kept;
    const GLuint program = glCreateProgram();
    binary.PrepareToKeep(program);
    AttachStage(program, GL_VERTEX_SHADER, vertexSource, name + ".vert");
    AttachStage(program, GL_FRAGMENT_SHADER, fragmentSource, name + ".frag");
    glLinkProgram(program);
    Require(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, name);
    // Only reached once the link has succeeded, since `Require` throws otherwise.
    binary.Keep(program);
    // Not set on the early return above, so programs loaded from binaries give `ReleaseCompiler`
    // nothing to do.
    hasCompiled = true;
    return program;
}

GlProgram& GlProgram::Get(std::string_view name, std::string_view defines) {
    // Map entries never move, so the references handed out stay valid as programs are added. The
    // defines count as plain text: "A B" and "B A" make two programs.
    static std::map<std::pair<std::string, std::string>, GlProgram> programs;
    const std::pair<std::string, std::string> key(name, defines);
    auto found = programs.find(key);
    if (found == programs.end()) {
        const std::string vertex = WithPreamble(ReadSource(key.first + ".vert"), defines);
        const std::string fragment = WithPreamble(ReadSource(key.first + ".frag"), defines);
        // If `Link` throws, nothing has been stored, and the next call tries again.
        found = programs.emplace(key, GlProgram(Link(vertex, fragment, key.first))).first;
    }
    return found->second;
}

void GlProgram::ReleaseCompiler() {
    if (std::exchange(hasCompiled, false)) glReleaseShaderCompiler();
}

void GlProgram::Use() const { glUseProgram(program); }

int GlProgram::Location(std::string_view uniform) {
    auto found = locations.find(uniform);
    if (found == locations.end()) {
        const std::string name(uniform);
        // A -1 is remembered too, so a missing uniform is looked up only once.
        found = locations.emplace(name, glGetUniformLocation(program, name.c_str())).first;
    }
    return found->second;
}

// OpenGL writes to whichever program is in use, while the location comes from this one; with
// another in use, the value could land in an unrelated uniform.
void GlProgram::Set(std::string_view uniform, int value) { glUniform1i(Location(uniform), value); }
void GlProgram::Set(std::string_view uniform, float value) { glUniform1f(Location(uniform), value); }
void GlProgram::Set(std::string_view uniform, Vec2 value) { glUniform2fv(Location(uniform), 1, &value.x); }
void GlProgram::Set(std::string_view uniform, Vec3 value) { glUniform3fv(Location(uniform), 1, &value.x); }
void GlProgram::Set(std::string_view uniform, Vec4 value) { glUniform4fv(Location(uniform), 1, &value.x); }
void GlProgram::Set(std::string_view uniform, Color value) { Set(uniform, Vec4{value.r, value.g, value.b, value.a}); }

void GlProgram::Set(std::string_view uniform, const Mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace tarnhill
