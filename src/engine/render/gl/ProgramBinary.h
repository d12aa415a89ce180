#pragma once

#include <string>
#include <string_view>

namespace tarnhill {

/// What the driver made of a linked program, kept in a file of the device's cache so that a later run links the
/// program from it rather than compiling its sources: that spares the compiling and the compiler's memory. A file is
/// found by the whole text of both stages as compiled and by the driver's vendor, renderer, version and binary
/// formats, so that an edited shader or an updated driver compiles afresh and never meets a stale binary.
class ProgramBinary {
public:
    /// Where this launch keeps binaries, made when one is first written. Empty, as at the start of a launch, keeps
    /// none.
    static void SetFolder(std::string folder);

    /// For the program of these two complete sources, in the current OpenGL context.
    ProgramBinary(std::string_view vertexSource, std::string_view fragmentSource);

    /// A program linked from the kept binary, or 0 when none is kept, its file is damaged or belongs to other sources
    /// or another driver, or the driver refuses it.
    unsigned Load() const;
    /// Before `program` is linked from the sources, so that the driver keeps a binary to give.
    void PrepareToKeep(unsigned program) const;
    /// Keeps the binary of `program`, just linked from the sources, in place of any earlier file. A failure only means
    /// that the next run compiles again.
    void Keep(unsigned program) const;

private:
    std::string key;   ///< The driver and the sources, which a kept binary must have been made from.
    std::string path;  ///< Empty when nothing is kept.
};

}  // namespace tarnhill
