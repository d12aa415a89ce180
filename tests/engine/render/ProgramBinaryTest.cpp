/*
 * Checks that linked GL programs are kept on disk and taken up again only when file and sources
 * match. GlProgram::Link leaves a file in the cache's folder of programs, and ProgramBinary::Load
 * gives a program from it, or 0 where it has none that fits. The tests tell programs apart by the
 * pixels they paint, not by their names in GL. All of this needs a context, so each launch ends by
 * making sure of one.
 */
#include <GLES3/gl3.h>

#include "engine/device/Window.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/ProgramBinary.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace tarnhill {
namespace {

// One triangle with corners at (-1, -1), (3, -1) and (-1, 3) covers the whole picture, and as they
// come from gl_VertexID no vertex buffer is needed.
constexpr std::string_view kVertex = R"(#version 300 es
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}
)";

/// A fragment program whose picture shows its `SHADE` and its uniform.
std::string Fragment(std::string_view shade) {
    // GLSL ES takes #version only on the first line, so the define follows it. The shade is part
    // of the text, which makes each shade another source.
    return "#version 300 es\nprecision highp float;\n#define SHADE " + std::string(shade) + R"(
uniform vec4 tint;
out vec4 colour;
void main() { colour = tint * vec4(gl_FragCoord.xy / 8.0, SHADE, 1.0); }
)";
}

// Matches the 8.0 in Fragment, so that the colour runs from 0.5 / 8 to 7.5 / 8 across the picture.
constexpr int kSide = 8;

/// A launch whose programs are kept in a folder of its own.
class ProgramBinaryTest : public EngineTest {
protected:
    // The member cache is made before this body runs, so its path can be used here.
    ProgramBinaryTest() { Launch(cache.Path()); }

    void Launch(const std::string& cacheFolder) {
        settings.cacheFolder = cacheFolder;
        Relaunch();
        Window::EnsureContext();
    }

    std::string Folder() const { return cache.Path() + "/programs"; }
    /// The only kept file.
    std::string File() const {
        const std::vector<std::string> names = Files::List(Folder());
        // ASSERT can't be used in a function that returns a value, so an empty list is caught once
        // more below.
        EXPECT_EQ(names.size(), 1u);
        return names.empty() ? "" : Folder() + "/" + names.front();
    }

    /// The pixels that `program` paints over a small picture with its tint at half green.
    static std::vector<std::uint8_t> Paint(unsigned program) {
        GLuint framebuffer = 0, picture = 0;
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &picture);
        glBindRenderbuffer(GL_RENDERBUFFER, picture);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kSide, kSide);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, picture);
        glViewport(0, 0, kSide, kSide);
        // Left-over depth or blending state would change the pixels, which are compared byte for
        // byte.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glUseProgram(program);
        // Uniforms go to the program in use and start at zero after a link or a load, so the tint
        // is set on each call.
        glUniform4f(glGetUniformLocation(program, "tint"), 1, 0.5f, 1, 1);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        std::vector<std::uint8_t> pixels(4 * kSide * kSide);
        glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &picture);
        return pixels;
    }

    TempFolder cache;
};

TEST_F(ProgramBinaryTest, AKeptProgramPaintsAsTheCompiledOneDid) {
    const std::string fragment = Fragment("0.25");
    ASSERT_EQ(ProgramBinary(kVertex, fragment).Load(), 0u) << "nothing kept yet";
    const std::vector<std::uint8_t> compiled = Paint(GlProgram::Link(std::string(kVertex), fragment, "test"));
    // 0.9375 × 0.5 × 255 = 119.5, rounded to 120.
    EXPECT_EQ(compiled[4 * (kSide * kSide - 1) + 1], 120) << "the last pixel, at 15/16 of the width, tinted half";

    const unsigned kept = ProgramBinary(kVertex, fragment).Load();
    ASSERT_NE(kept, 0u);
    EXPECT_EQ(Paint(kept), compiled);
    EXPECT_EQ(Paint(GlProgram::Link(std::string(kVertex), fragment, "test")), compiled);
    EXPECT_EQ(Files::List(Folder()).size(), 1u) << "linked from the kept file, which stays";
}

TEST_F(ProgramBinaryTest, ABinaryIsTakenOnlyForTheSourcesThatItWasMadeFrom) {
    const std::string quarter = Fragment("0.25"), half = Fragment("0.5");
    const std::vector<std::uint8_t> quarterPicture = Paint(GlProgram::Link(std::string(kVertex), quarter, "test"));
    EXPECT_EQ(ProgramBinary(kVertex, half).Load(), 0u) << "another define";
    EXPECT_EQ(ProgramBinary(quarter, kVertex).Load(), 0u) << "the stages swapped";

    const std::vector<std::uint8_t> halfPicture = Paint(GlProgram::Link(std::string(kVertex), half, "test"));
    EXPECT_NE(halfPicture, quarterPicture);
    EXPECT_EQ(Paint(ProgramBinary(kVertex, half).Load()), halfPicture);
    EXPECT_EQ(Paint(ProgramBinary(kVertex, quarter).Load()), quarterPicture);

    // A file under the name of another's, as another driver's would be: only the key inside tells them apart.
    const std::vector<std::string> files = Files::List(Folder());
    ASSERT_EQ(files.size(), 2u);
    // One file is left, with the name of one program and the content of the other, so neither may
    // load.
    ASSERT_TRUE(Files::Rename(Folder() + "/" + files[0], Folder() + "/" + files[1]));
    EXPECT_EQ(ProgramBinary(kVertex, quarter).Load() + ProgramBinary(kVertex, half).Load(), 0u);
}

TEST_F(ProgramBinaryTest, ADamagedFileIsCompiledAgainAndReplaced) {
    const std::string fragment = Fragment("0.25");
    const std::vector<std::uint8_t> compiled = Paint(GlProgram::Link(std::string(kVertex), fragment, "test"));
    const std::string good = *Files::Read(File());
    const auto flipped = [&](std::size_t at) {
        std::string bytes = good;
        bytes[at] = static_cast<char>(~bytes[at]);
        return bytes;
    };
    const std::pair<const char*, std::string> damaged[] = {
        {"empty", ""},
        {"only the magic line", good.substr(0, 20)},
        {"cut off in the binary", good.substr(0, good.size() - 1)},
        {"a byte in the middle changed", flipped(good.size() / 2)},
        {"the last byte of the binary changed", flipped(good.size() - 1)},
        {"a longer file", good + "more"},
    };
    for (const auto& [what, bytes] : damaged) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(Files::Write(File(), bytes));
        EXPECT_EQ(ProgramBinary(kVertex, fragment).Load(), 0u);
        EXPECT_EQ(Paint(GlProgram::Link(std::string(kVertex), fragment, "test")), compiled);
        // Link wrote the file again, so the next round starts from a whole one and File still
        // finds a single name.
        EXPECT_EQ(*Files::Read(File()), good) << "replaced";
    }
}

TEST_F(ProgramBinaryTest, WithNoFolderToKeepThemInProgramsAreCompiledAsBefore) {
    ASSERT_TRUE(Files::Write(cache.Path() + "/file", "not a folder"));
    for (const std::string& folder : {std::string(), cache.Path() + "/file"}) {
        SCOPED_TRACE(folder);
        Launch(folder);
        // Each launch has a shade of its own, so neither can meet a program from the other.
        const std::string fragment = Fragment(folder.empty() ? "0.5" : "0.75");
        EXPECT_FALSE(Paint(GlProgram::Link(std::string(kVertex), fragment, "test")).empty());
        EXPECT_EQ(ProgramBinary(kVertex, fragment).Load(), 0u);
    }
}

}  // namespace
}  // namespace tarnhill
