#include "engine/render/gl/ProgramBinary.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PerLaunch.h"
#include "engine/storage/Files.h"

namespace tarnhill {
namespace {

PerLaunch<std::string> folder;
/// Whether this launch has said that it can't keep binaries.
PerLaunch<bool> hasWarned{false};

/// A file is the magic line, a checksum of all that follows it, the binary's format, the length of the key, the key
/// and the driver's binary. Native byte order: the file never leaves the device.
constexpr std::string_view kMagic = "GL program binary 1\n";

/// FNV-1a. It names the file and finds damage; the key itself is compared in full, so a clash costs nothing but a
/// compile.
std::uint64_t Hash(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    return hash;
}

template <class T>
void Put(std::string& bytes, T value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

/// Takes a `T` from the front of `bytes`; nothing when they are too short.
template <class T>
std::optional<T> Take(std::string_view& bytes) {
    if (bytes.size() < sizeof(T)) return std::nullopt;
    T value;
    std::memcpy(&value, bytes.data(), sizeof value);
    bytes.remove_prefix(sizeof value);
    return value;
}

/// The driver's vendor, renderer, version and binary formats; empty where it offers no format, and so no binaries.
std::string Driver() {
    GLint count = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &count);
    if (count <= 0) return {};
    std::vector<GLint> formats(count);
    glGetIntegerv(GL_PROGRAM_BINARY_FORMATS, formats.data());
    std::string driver;
    for (const GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
        const auto* text = reinterpret_cast<const char*>(glGetString(name));
        driver += std::string(text ? text : "") + '\n';
    }
    for (const GLint format : formats) driver += fmt::format("{:x} ", format);
    return driver + '\n';
}

}  // namespace

void ProgramBinary::SetFolder(std::string path) { folder = std::move(path); }

ProgramBinary::ProgramBinary(std::string_view vertexSource, std::string_view fragmentSource) {
    if (folder->empty()) return;
    const std::string driver = Driver();
    if (driver.empty()) return;
    // The sources hold no NUL, so the stages can't trade lines and still match.
    key = driver + std::string(vertexSource) + '\0' + std::string(fragmentSource);
    path = fmt::format("{}/{:016x}.bin", *folder, Hash(key));
}

unsigned ProgramBinary::Load() const {
    if (path.empty()) return 0;
    const std::optional<std::string> file = Files::Read(path);
    if (!file || !file->starts_with(kMagic)) return 0;
    std::string_view rest = std::string_view(*file).substr(kMagic.size());
    const auto checksum = Take<std::uint64_t>(rest);
    // A file cut short or damaged goes no further: another driver might take its binary and crash on it.
    if (!checksum || *checksum != Hash(rest)) return 0;
    const auto format = Take<std::uint32_t>(rest);
    const auto keySize = Take<std::uint32_t>(rest);
    if (!format || !keySize || rest.size() <= *keySize || rest.substr(0, *keySize) != key) return 0;
    rest.remove_prefix(*keySize);

    const GLuint program = glCreateProgram();
    glProgramBinary(program, *format, rest.data(), static_cast<GLsizei>(rest.size()));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    glDeleteProgram(program);
    return 0;
}

void ProgramBinary::PrepareToKeep(unsigned program) const {
    if (!path.empty()) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
}

void ProgramBinary::Keep(unsigned program) const {
    if (path.empty()) return;
    GLint size = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &size);
    if (size <= 0) return;
    std::string binary(size, '\0');
    GLsizei written = 0;
    GLenum format = 0;
    glGetProgramBinary(program, size, &written, &format, binary.data());
    if (written <= 0) return;
    binary.resize(written);

    std::string body;
    Put<std::uint32_t>(body, format);
    Put<std::uint32_t>(body, key.size());
    body += key;
    body += binary;
    std::string file(kMagic);
    Put(file, Hash(body));
    file += body;
    std::error_code error;
    std::filesystem::create_directories(*folder, error);
    // Written whole under another name and then renamed, so that a crash never leaves half a file to be read.
    if (!Files::Write(path, file) && !std::exchange(*hasWarned, true)) {
        Log::Warning("compiled shaders can't be kept in {}", *folder);
    }
}

}  // namespace tarnhill
