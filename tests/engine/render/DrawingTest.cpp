/*
 * Puts small scenes of boxes and panels in front of a camera, draws them with the real renderer
 * and compares colours read back from the screen with those that the scene should show. The
 * fixture supplies the camera and lighting that the tests share, and helpers put meshes into the
 * scene. A check goes from a point in the world through the camera's projection to one pixel of a
 * freshly drawn frame. Reading a point therefore costs a whole frame, and the tests about
 * building, dropping or keeping meshes, textures and shadows count on that: the order of their
 * reads is part of what they test.
 */
#include <atomic>
#include <thread>

#include "engine/core/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace tarnhill {
namespace {

// Channels of exactly 0 or 1 come back unchanged from a screen that stores few bits per channel,
// so unlit surfaces in these three can be compared with EXPECT_EQ. The grey is for surfaces that
// light may brighten or darken, which are compared with a tolerance.
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f};

/// A camera that looks down on the origin from the south, and the pictures that it takes.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        // The camera member is already made here, because member initialisers run before this
        // body. It looks down at about 39 degrees (8 up, 10 back), so both the tops and the south
        // sides of things show.
        camera.Owner().SetPosition({0, 8, -10});
        camera.Owner().LookAt({});
        // With a plain colour behind the scene and no fog, empty places read as kBlack and
        // distance does not tint what is drawn.
        camera.clear = Camera::Clear::Color;
        lighting.fog = false;
    }

    // The builder comes by non-const reference, which a bare temporary could not bind to. A chain
    // such as MeshBuilder().Box(...) fits because its last call hands back a reference to the
    // builder, which lives until the full expression ends.
    static MeshRenderer& Add(MeshBuilder& shape, MaterialPtr material) {
        return SceneObject::Create("Thing").Add<MeshRenderer>(shape.Build(), std::move(material));
    }
    static MeshRenderer& AddFloor(MaterialPtr material, float size = 60) {
        return Add(MeshBuilder().Panel({}, Vec2{size}, kUp), std::move(material));
    }

    /// Draws a frame and gives the colour where a point of the world shows.
    Color Seen(Vec3 point) {
        // The frame comes first, so that changes made since the last call show and the screen has
        // its current size when it is read. The point has to lie in view, as nothing here checks
        // the pixel against the edges of the bitmap.
        GetEngine().Draw();
        const Bitmap screen = Graphics::ReadScreen();
        const Vec3 pixel = camera.WorldToScreenPoint(point);
        // The camera counts y from the bottom and the bitmap counts rows from the top. On a screen
        // 240 high, y = 10.7 is cut to 10 and becomes row 229.
        return screen.At(static_cast<int>(pixel.x), screen.height - 1 - static_cast<int>(pixel.y));
    }

    // Both are references to objects that live elsewhere: the camera belongs to its scene object,
    // and the lighting is the one in current use, so a change to either takes effect at the next
    // draw.
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    Lighting& lighting = RenderSettings::CurrentLighting();
};

TEST_F(DrawingTest, ThingsShowWhereTheCameraSaysAtEveryQualityAndResolution) {
    Add(MeshBuilder().Box({4, 0, 3}, Vec3{1}), Material::Unlit(kRed.WithAlpha(0)));
    // The scale acts about the object's origin, so the panel built at x = 4 shows at x = -4.
    // Mirroring also reverses the winding of its corners, and a renderer that ignored this would
    // cull the front as if it were the back.
    Add(MeshBuilder().Panel({4, 0, 0}, Vec2{1}, -kForward), Material::Unlit(kGreen)).Owner().SetLocalScale({-1, 1, 1});
    // Seen gets its pixel from the camera after drawing, so a camera that disagreed with the
    // chosen resolution about the size of the screen would read the wrong place.
    for (auto [quality, width] : {std::pair{6, 0}, {7, 320}, {8, 0}, {8, 320}}) {
        RenderSettings::Get().qualityLevel = quality;
        RenderSettings::Get().resolutionWidth = width;
        EXPECT_EQ(Seen({4, 0, 3}), kRed) << "an opaque material ignores alpha";
        EXPECT_EQ(Seen({-4, 0, 0}), kGreen) << "a mirrored object keeps its front";
        EXPECT_EQ(Seen({-4, 0, 3}), kBlack);
    }
}

TEST_F(DrawingTest, SmoothEdgesShowTheMeanOfTheSamplesThatEachPixelCovers) {
    // A white panel turned half a right angle, so that its edges cross pixels at every share.
    Add(MeshBuilder().Panel({}, Vec2{6}, -kForward), Material::Unlit(kWhite)).Owner().SetRotation(Euler(0, 0, 45));
    // Seen head on, the square is a diamond whose left and right corners lie 3 * sqrt(2), about
    // 4.24, from the middle. The row read below runs through both.
    camera.Owner().SetPose({{0, 0, -10}, {}});
    GetEngine().Draw();
    const Bitmap screen = Graphics::ReadScreen();
    int partlyCovered = 0;
    for (int x = 0; x < screen.width; ++x) {
        const float red = screen.At(x, screen.height / 2).r;
        // Pixels wholly inside or outside say nothing about smoothing. The rest must hold 0.25,
        // 0.5 or 0.75: a share of 0.6 would give 2.4, which is 0.4 from a whole number, and fail.
        if (red == 0 || red == 1) continue;
        ++partlyCovered;
        // Each of the four samples of a pixel is black or white.
        EXPECT_NEAR(red * 4, std::round(red * 4), 0.02f) << "at x = " << x;
    }
    // Without smoothing the loop would skip each pixel and pass without checking anything, so at
    // least one mixed pixel is required.
    EXPECT_GT(partlyCovered, 0) << "the edges are smoothed";
}

TEST_F(DrawingTest, AStreamedMeshIsDroppedOnlyWhileUnseenAndThenBuiltAgain) {
    // The counter is shared rather than a captured local, because the scene still holds the mesh,
    // and with it the building function, when this body ends.
    const auto builds = std::make_shared<int>(0);
    const MeshPtr mesh = Mesh::Streamed(Bounds::FromCenter({}, Vec3{2}), [builds] {
        ++*builds;
        return MeshBuilder().Box({}, Vec3{2}).Take();
    });
    SceneObject::Create("Thing").Add<MeshRenderer>(mesh, Material::Unlit(kRed));
    // The first frame builds the mesh. The trim after it finds the mesh just shown and keeps it,
    // so the second pass still counts 1. The third pass trims once more with no frame since the
    // last trim, which drops the mesh, and drawing it again makes the count 2.
    for (int expectedBuilds : {1, 1, 2}) {
        if (expectedBuilds == 2) Mesh::TrimStreamed(0);  // As if a frame had passed without it.
        EXPECT_EQ(Seen({}), kRed);
        EXPECT_EQ(*builds, expectedBuilds);
        Mesh::TrimStreamed(0);
    }
}

TEST_F(DrawingTest, AMeshThatIsOnlyDrawnLetsGoOfItsDataButKeepsItsBoundsAndPicture) {
    const MeshPtr mesh = Mesh::DrawOnly(MeshBuilder().Box({3, 0, 0}, Vec3{2}).Take());
    SceneObject::Create("Thing").Add<MeshRenderer>(mesh, Material::Unlit(kRed));
    // The second frame is the telling one: by then the data are gone from memory, and the picture
    // has to come from what the first frame put on the card.
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(Seen({3, 0, 0}), kRed);
    EXPECT_EQ(mesh->GetBounds().Center(), (Vec3{3, 0, 0}));
    // Reading and editing both have to throw, as an empty mesh handed back instead would look like
    // a valid one.
    EXPECT_THROW(mesh->Data(), std::logic_error);
    EXPECT_THROW(mesh->Edit(), std::logic_error);
}

TEST_F(DrawingTest, ALazyMeshLetsGoOfItsDataOnceDrawnAndBuildsItAgainWhenReadUntilEdited) {
    const auto builds = std::make_shared<int>(0);
    const MeshPtr mesh = Mesh::Lazy(Bounds::FromCenter({3, 0, 0}, Vec3{2}), [builds] {
        ++*builds;
        return MeshBuilder().Box({3, 0, 0}, Vec3{2}).Take();
    });
    SceneObject::Create("Thing").Add<MeshRenderer>(mesh, Material::Unlit(kRed));
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(Seen({3, 0, 0}), kRed);
    EXPECT_EQ(*builds, 1);
    // Reading the data after drawing runs the building function a second time. The box has 12
    // triangles, two for each of its six sides.
    EXPECT_EQ(mesh->Data().TriangleCount(), 12);
    EXPECT_EQ(*builds, 2) << "the copy in memory was let go once the mesh was on the card";

    // The edit works on the copy that the read above brought back, so the count stays 2. It moves
    // the box from x = 2..4 to x = -4..-2, which puts the greatest x at -2. From here on the
    // building function no longer describes the mesh, so running it again would undo the edit.
    for (Vertex& vertex : mesh->Edit().vertices) vertex.position.x -= 6;
    EXPECT_EQ(Seen({-3, 0, 0}), kRed);
    EXPECT_EQ(Seen({3, 0, 0}), kBlack);
    EXPECT_LT(mesh->Data().ComputeBounds().max.x, 0) << "the edit is kept rather than built over";
    EXPECT_EQ(*builds, 2);
}

TEST_F(DrawingTest, AMeshWithMoreCornersThanSixteenBitsCanNumberShowsItsLastFaces) {
    MeshBuilder shape;
    // Out of sight, enough boxes to take the corners past 65536; the one drawn last sits in view.
    for (int box = 0; box < 2800; ++box) shape.Box({0, -90, 0}, Vec3{0.1f});
    // With 24 corners to a box, 2801 boxes have 67224. The last box then starts at corner 67200,
    // which 16 bits would wrap to 1664, a corner of a tiny box out of sight, and the view would
    // stay black. The assertion stops the test if the builder ever makes too few corners for this
    // to matter.
    ASSERT_GT(shape.Box({3, 0, 0}, Vec3{2}).Data().vertices.size(), 65536);
    Add(shape, Material::Unlit(kRed));
    EXPECT_EQ(Seen({3, 0, 0}), kRed);
}

TEST_F(DrawingTest, AMaterialFirstDrawnAfterTheCompilerWasLetGoStillShows) {
    Add(MeshBuilder().Box({3, 0, 0}, Vec3{2}), Material::Unlit(kRed));
    EXPECT_EQ(Seen({3, 0, 0}), kRed);
    // The frame linked programs and let the compiler go; this one needs a program of its own.
    Add(MeshBuilder().Box({-3, 0, 0}, Vec3{2}), Material::Unlit(kGreen, Texture::White()));
    // White times green is still green, so the texture changes which program is needed but not the
    // colour expected. The first box is read again to show that its earlier program still works.
    EXPECT_EQ(Seen({-3, 0, 0}), kGreen);
    EXPECT_EQ(Seen({3, 0, 0}), kRed);
}

TEST_F(DrawingTest, ShadowsFollowTheirCastersWhetherStaticOrNot) {
    // The light travels one across for each one down, so a caster centred 3 above the floor throws
    // its shadow 3 further along x. The box at x = 0 shades x = 3, and once moved to x = -7 it
    // shades x = -4.
    lighting.sunDirection = {1, -1, 0};
    AddFloor(Material::Lit(kGrey));
    const float sunny = Seen({3, 0, 0}).r;
    // A static box is moved and hidden just like the other, so a shadow kept for static things has
    // to be redone when either happens.
    for (bool isStatic : {false, true}) {
        MeshRenderer& box = Add(MeshBuilder().Box({0, 3, 0}, Vec3{2}), Material::Lit());
        box.isStatic = isStatic;
        EXPECT_LT(Seen({3, 0, 0}).r, sunny - 0.1f);
        box.Owner().SetPosition({-7, 0, 0});
        EXPECT_NEAR(Seen({3, 0, 0}).r, sunny, 0.01f);
        EXPECT_LT(Seen({-4, 0, 0}).r, sunny - 0.1f);
        // This also clears the scene for the second pass, whose own box would otherwise share the
        // floor with this one's shadow.
        box.SetEnabled(false);
        EXPECT_NEAR(Seen({-4, 0, 0}).r, sunny, 0.01f);
    }
}

TEST_F(DrawingTest, AShadowTakesTheColourAndStrengthThatTheGameGivesIt) {
    lighting.sunDirection = {1, -1, 0};
    AddFloor(Material::Lit(kGrey));
    const Color sunny = Seen({3, 0, 0});
    Add(MeshBuilder().Box({0, 3, 0}, Vec3{2}), Material::Lit());
    RenderSettings& render = RenderSettings::Get();
    // Taken before any shadow colour is set, this is the full black shadow that the tinted and
    // weakened ones are measured against.
    const Color black = Seen({3, 0, 0});
    EXPECT_LT(black.g, sunny.g - 0.1f);
    render.globalColors["_UNOShaderShadowColor"] = kRed;
    const Color red = Seen({3, 0, 0});
    EXPECT_NEAR(red.r, sunny.r, 0.01f) << "a red shadow keeps all the sun's red";
    EXPECT_NEAR(red.g, black.g, 0.01f);
    // Green shows the strength, since a red shadow holds back green just as a black one does. If
    // the sunny green were 0.6 and the shaded one 0.2, half strength should give 0.4, and strength
    // 0 the full 0.6.
    render.globalFloats["_UNOShaderLightmapOpacity"] = 0.5f;
    EXPECT_NEAR(Seen({3, 0, 0}).g, (sunny.g + black.g) / 2, 0.02f) << "half as strong";
    render.globalFloats["_UNOShaderLightmapOpacity"] = 0;
    EXPECT_NEAR(Seen({3, 0, 0}).g, sunny.g, 0.01f);
}

TEST_F(DrawingTest, KeptShadowsComeBackWhereMovingThingsCoveredThem) {
    lighting.sunDirection = {1, -1, 0};
    AddFloor(Material::Lit(kGrey));
    const float sunny = Seen({3, 0, 0}).r;
    // The static caster's shadow is the one to be kept. Drawing it alone first gives the shade
    // that must come back unchanged after the movers have been drawn over it.
    Add(MeshBuilder().Box({0, 3, 0}, Vec3{2}), Material::Lit()).isStatic = true;
    const float shaded = Seen({3, 0, 0}).r;
    ASSERT_LT(shaded, sunny - 0.1f);
    // Enough movers, over the kept shadow and beside it, to fill more than one row of what is copied aside.
    std::vector<MeshRenderer*> movers;
    // Eight columns from x = -12 to 9 and five rows from z = -6 to 6. Mover 20 sits at x = 0, z =
    // 0, right on the static box, and mover 17 at x = -9 shades the point x = -6, which is read
    // below.
    for (int i = 0; i < 40; ++i) {
        movers.push_back(&Add(MeshBuilder().Box({0, 3, 0}, Vec3{2.5f}), Material::Lit()));
        movers.back()->Owner().SetPosition({(i % 8) * 3.f - 12, 0, (i / 8) * 3.f - 6});
    }
    // The colour is not needed, but the frame is: it draws the movers' shadows over the kept one,
    // so that there is something to restore.
    Seen({3, 0, 0});
    // The rows now start at z = 6, and boxes 2.5 deep reach down to 4.75, so no mover shades z = 0
    // any more. Mover 20 now shades x = 3, z = 12, the point that must be sunny again once the
    // movers are hidden.
    for (MeshRenderer* mover : movers) mover->Owner().SetPosition(mover->Owner().Position() + Vec3{0, 0, 12});
    EXPECT_NEAR(Seen({3, 0, 0}).r, shaded, 0.01f);
    EXPECT_NEAR(Seen({-6, 0, 0}).r, sunny, 0.01f) << "a mover's shadow stays where it was";
    for (MeshRenderer* mover : movers) mover->SetEnabled(false);
    EXPECT_NEAR(Seen({3, 0, 0}).r, shaded, 0.01f);
    EXPECT_NEAR(Seen({3, 0, 12}).r, sunny, 0.01f);
}

TEST_F(DrawingTest, PicturesThatNothingShowsAreLetGoUnlessTheyAreSmall) {
    Seen({});  // The context.
    for (const auto& [width, letGo] : {std::pair{256, true}, {192, true}, {96, false}}) {
        SCOPED_TRACE(width);
        TexturePtr texture = Texture::FromSvgFile("pictures/hud/pause.svg", width);
        texture->GlName();
        // A weak pointer watches the texture without keeping it alive. After the reset below, only
        // a holder inside the engine can stop it from expiring, which is what the 96 wide picture
        // is expected to have.
        const std::weak_ptr<Texture> file = texture;
        Texture::ReleaseUnusedFiles();
        EXPECT_FALSE(file.expired()) << "shown";
        texture.reset();
        Texture::ReleaseUnusedFiles();
        EXPECT_EQ(file.expired(), letGo);
        EXPECT_EQ(Texture::FromSvgFile("pictures/hud/pause.svg", width)->Width(), width) << "painted again";
    }
}

TEST_F(DrawingTest, MarkingsWinOverTheRoadFarAwayButNotOverWhatStandsOnIt) {
    // A near plane this close leaves little depth precision far away, where the paint and the
    // floor in the same plane are hardest to tell apart. The points read lie 15, 50 and 120 ahead
    // of the camera.
    camera.nearClip = 0.1f;
    camera.Owner().SetPose({{0, 2, -100}, {}});
    const MaterialPtr paint = Material::Unlit(kGreen);
    paint->decalLayer = 1;
    Add(MeshBuilder().Panel({}, {40, 180}, kUp), paint);
    AddFloor(Material::Unlit(kRed), 900);
    Add(MeshBuilder().Block({3, 0, -80}, {1, 0.2f, 1}), Material::Unlit(kBlue));
    for (float z : {-85.f, -50.f, 20.f}) EXPECT_EQ(Seen({0, 0, z}), kGreen) << z;
    // The point is on the block's front, 0.08 above the ground. The line of sight through it meets
    // the marking only about 0.8 further on, so whatever lifts the marking above the road has to
    // be smaller than that.
    EXPECT_EQ(Seen({3, 0.08f, -80.5f}), kBlue);
}

TEST_F(DrawingTest, DecalLayersCoverEachOtherInOrderOnTheGroundAndOnWallsInEitherProjection) {
    // Each layer is one piece; those above are smaller, so that a point shows which layer wins there.
    const auto addLayers = [](Vec3 center, Vec3 normal, Vec3 across, Vec3 up) {
        const Color colors[] = {kRed, kGreen, kBlue};
        for (int layer = 0; layer < 3; ++layer) {
            const MaterialPtr paint = Material::Unlit(colors[layer]);
            paint->decalLayer = layer;
            MeshBuilder piece;
            // The halves are 40, 10 and about 5.7. A point 8 from the middle is thus on the first
            // two layers and shows green, and one 20 away is on the first alone and shows red.
            const float half = 40.f / (1 + 3 * layer);
            const auto a = piece.AddVertex(center - across * half - up * half, normal);
            const auto b = piece.AddVertex(center + across * half - up * half, normal);
            const auto c = piece.AddVertex(center + across * half + up * half, normal);
            const auto d = piece.AddVertex(center - across * half + up * half, normal);
            // Each square gets its two triangles in both windings, so that it shows whichever way
            // the given axes happen to turn it.
            piece.AddTriangle(a, c, b);
            piece.AddTriangle(a, d, c);
            piece.AddTriangle(a, b, c);
            piece.AddTriangle(a, c, d);
            Add(piece, paint);
        }
    };
    addLayers({}, kUp, kRight, kForward);
    addLayers({0, 20, 60}, -kForward, kRight, kUp);
    camera.farClip = 400;
    camera.orthographicSize = 60;
    for (bool orthographic : {false, true}) {
        // Far off and low, where the ground's depth changes steeply from pixel to pixel; or from high up.
        camera.orthographic = orthographic;
        // An orthographic view from the low place would see the ground almost edge on, so that
        // camera stands at 40 instead of 5.
        camera.Owner().SetPose({orthographic ? Vec3{0, 40, -60} : Vec3{0, 5, -50}, {}});
        camera.Owner().LookAt({0, orthographic ? 0.f : 2.f, 20});
        // The middle of each stack, where all three layers lie, and the band where only the first two do.
        EXPECT_EQ(Seen({0, 0, 0}), kBlue) << orthographic;
        EXPECT_EQ(Seen({0, 0, 8}), kGreen) << orthographic;
        EXPECT_EQ(Seen({0, 0, 20}), kRed) << orthographic;
        EXPECT_EQ(Seen({0, 20, 60}), kBlue) << orthographic;
        EXPECT_EQ(Seen({7, 20, 60}), kGreen) << orthographic;
        EXPECT_EQ(Seen({20, 20, 60}), kRed) << orthographic;
    }
}

TEST_F(DrawingTest, CamerasStackByDepthAndDrawIntoTextures) {
    // The layers keep the three views apart. This camera draws layer 0, so the red wall on layer 5
    // can reach the screen only through the portrait's texture. It clears depth alone, which
    // leaves the blue that the backdrop, with its lower depth, has painted first.
    camera.cullingMask = MaskOf(0);
    camera.clear = Camera::Clear::DepthOnly;
    Camera& backdrop = SceneObject::Create("Backdrop").Add<Camera>();
    backdrop.depth = -1;
    backdrop.clear = Camera::Clear::Color;
    backdrop.backgroundColor = kBlue;
    backdrop.cullingMask = 0;

    // This one films a red wall in the upper half of its view.
    Camera& portrait = SceneObject::Create("Portrait").Add<Camera>();
    portrait.targetTexture = Texture::RenderTarget(32, 32);
    portrait.clear = Camera::Clear::Color;
    portrait.backgroundColor = kClear;
    portrait.cullingMask = MaskOf(5);
    // The wall spans y = 0 to 10 while the portrait camera looks out level from the origin, so red
    // fills the upper half of its picture and the clear background the lower. An upside-down
    // texture would swap the two colours read below.
    Add(MeshBuilder().Panel({0, 5, 2}, Vec2{10}, -kForward), Material::Unlit(kRed)).Owner().layer = 5;
    Add(MeshBuilder().Panel({}, Vec2{6}, -kForward), Material::Transparent(kWhite, portrait.targetTexture));

    EXPECT_EQ(Seen({0, 2, 0}), kRed);
    EXPECT_EQ(Seen({0, -2, 0}), kBlue);

    // Long enough undrawn for its picture to be let go, the portrait gets a new one when it films again.
    portrait.SetEnabled(false);
    for (int frame = 0; frame < 40; ++frame) GetEngine().Draw();
    // A new background tells a freshly filmed picture from an old one: the lower half, which let
    // the blue through before, must now be green.
    portrait.backgroundColor = kGreen;
    portrait.SetEnabled(true);
    EXPECT_EQ(Seen({0, 2, 0}), kRed);
    EXPECT_EQ(Seen({0, -2, 0}), kGreen);
}

TEST_F(DrawingTest, ATextureShownSmallShowsTheMeanOfItsTexels) {
    // Red and blue squares of one texel, on sides that halve to odd numbers along the way down.
    Bitmap checks(88, 44);
    // The sides go 88 x 44, 44 x 22, 22 x 11, 11 x 5 and so on. Any block of two by two texels
    // holds two red and two blue, so its mean is half of each, and that must survive the odd sizes
    // too.
    for (int y = 0; y < checks.height; ++y) {
        for (int x = 0; x < checks.width; ++x) checks.Set(x, y, (x + y) % 2 ? kRed : kBlue);
    }
    const TexturePtr texture = Texture::FromBitmap(std::move(checks));
    Add(MeshBuilder().Panel({}, {0.2f, 0.1f}, -kForward), Material::Unlit(kWhite, texture));
    const Color seen = Seen({});
    EXPECT_NEAR(seen.r, 0.5f, 0.05f);
    EXPECT_NEAR(seen.g, 0, 0.01f);
    EXPECT_NEAR(seen.b, 0.5f, 0.05f);
}

TEST_F(DrawingTest, WhatIsFirstShownIsMadeOnceOnOtherThreadsAndLooksAsIfMadeInPlace) {
    // The fields are atomic because the building functions may run on several threads at the same
    // time, and both meshes count into the same object.
    struct Made {
        std::atomic<int> count = 0;
        std::atomic<bool> elsewhere = false;
    };
    const auto meshes = std::make_shared<Made>();
    const auto pictures = std::make_shared<Made>();
    // The thread that runs the test is noted when the lambda is made, so a building function can
    // tell whether it runs there or on another one.
    const auto note = [main = std::this_thread::get_id()](Made& made) {
        ++made.count;
        if (std::this_thread::get_id() != main) made.elsewhere = true;
    };
    // As in the test above, but painted and built only when needed.
    const TexturePtr texture = Texture::Lazy(88, 44, [=] {
        note(*pictures);
        Bitmap checks(88, 44);
        for (int y = 0; y < checks.height; ++y) {
            for (int x = 0; x < checks.width; ++x) checks.Set(x, y, (x + y) % 2 ? kRed : kBlue);
        }
        return checks;
    });
    const MeshPtr panel = Mesh::Lazy(Bounds::FromCenter({}, {0.2f, 0.1f, 0}), [=] {
        note(*meshes);
        return MeshBuilder().Panel({}, {0.2f, 0.1f}, -kForward).Take();
    });
    SceneObject::Create("Sign").Add<MeshRenderer>(panel, Material::Unlit(kWhite, texture));
    // Seen for the first time in the same frame, so that the two are built together.
    const MeshPtr post = Mesh::Lazy(Bounds::FromCenter({3, 0, 0}, Vec3{1}), [=] {
        note(*meshes);
        return MeshBuilder().Box({3, 0, 0}, Vec3{1}).Take();
    });
    SceneObject::Create("Post").Add<MeshRenderer>(post, Material::Unlit(kGreen));
    // Behind the camera, casting no shadow: nothing asks for it.
    const auto unseen = std::make_shared<Made>();
    // The camera stands at z = -10 and looks north, so bounds around z = -30 lie behind it. The
    // bounds given up front must be enough to decide this, since asking for the corners would
    // already build the mesh.
    SceneObject::Create("Behind")
        .Add<MeshRenderer>(Mesh::Streamed(Bounds::FromCenter({0, 8, -30}, Vec3{2}),
                                          [=] {
                                              note(*unseen);
                                              return MeshBuilder().Box({0, 8, -30}, Vec3{2}).Take();
                                          }))
        .castShadows = false;

    // The second frame must find everything made, so the counts stay at two meshes and one
    // picture.
    for (int frame = 0; frame < 2; ++frame) {
        const Color seen = Seen({});
        EXPECT_NEAR(seen.r, 0.5f, 0.05f) << "every smaller size is made too";
        EXPECT_NEAR(seen.g, 0, 0.01f);
        EXPECT_NEAR(seen.b, 0.5f, 0.05f);
        EXPECT_EQ(Seen({3, 0.5f, 0}), kGreen);
    }
    EXPECT_EQ(meshes->count, 2);
    EXPECT_EQ(pictures->count, 1);
    EXPECT_TRUE(meshes->elsewhere && pictures->elsewhere);
    EXPECT_EQ(unseen->count, 0);
}

TEST_F(DrawingTest, AMeshOrPictureThatCantBeMadeFailsOnlyTheFrameThatFirstShowsIt) {
    const auto broken = [] { return AssetError("pictures/broken.svg: no such thing"); };
    // The return type has to be written out: a lambda that only throws would otherwise be taken to
    // return nothing and could not serve to build a mesh.
    const MeshPtr mesh = Mesh::Lazy(Bounds::FromCenter({}, Vec3{2}), [=]() -> MeshData { throw broken(); });
    auto& renderer = SceneObject::Create("Thing").Add<MeshRenderer>(mesh, Material::Unlit(kRed));
    EXPECT_THROW(GetEngine().Draw(), AssetError);
    // This is a second frame, and it must not throw: the failed mesh is left empty rather than
    // tried again.
    EXPECT_EQ(Seen({}), kBlack) << "it stays empty";

    // A sound mesh replaces the broken one, so the next failure can come only from the picture.
    renderer.mesh = MeshBuilder().Box({}, Vec3{2}).Build();
    renderer.materials[0] = Material::Unlit(kWhite, Texture::Lazy(4, 4, [=]() -> Bitmap { throw broken(); }));
    EXPECT_THROW(GetEngine().Draw(), AssetError);
    EXPECT_NO_THROW(GetEngine().Draw());
}

TEST_F(DrawingTest, BlendedSurfacesGoBySortingOrderThenDistance) {
    // Both floors have full alpha, so whichever is drawn last hides the other. From far to near,
    // the upper red one comes last. A higher sorting order then puts the lower green one last,
    // which works only if the upper floor has not blocked it by depth, and the sorting layer
    // finally outranks the order.
    MeshRenderer& upper = AddFloor(Material::Transparent(kRed));
    upper.Owner().SetPosition(kUp);
    MeshRenderer& lower = AddFloor(Material::Transparent(kGreen));
    EXPECT_EQ(Seen({}), kRed);
    lower.sortingOrder = 1;
    EXPECT_EQ(Seen({}), kGreen);
    upper.sortingLayerName = "Foreground";
    EXPECT_EQ(Seen({}), kRed);
}

TEST_F(DrawingTest, LayersAreCulledByDistanceAndLargeMeshesPieceByPiece) {
    MeshBuilder row;
    for (int i = 0; i < 400; ++i) row.Box({0, 0, i * 2.f - 20}, Vec3{1});
    Add(row, Material::Unlit(kRed)).Owner().layer = 3;
    // The box at z = 70 is about 80 from the camera, inside the limit of 100. The row runs on to z
    // = 778 as a single mesh of 4800 triangles, and fewer than 1200 may be drawn, so its far
    // pieces must be culled on their own.
    camera.layerCullDistances[3] = 100;
    EXPECT_EQ(Seen({0, 0, 70}), kRed);
    EXPECT_LT(Graphics::LastFrame().triangles, 100 * 12);
    // The limit becomes 40, which drops the box 80 away but keeps the one at the origin, about 13
    // away.
    camera.cullDistanceMultiplier = 0.4f;
    EXPECT_EQ(Seen({0, 0, 70}), kBlack);
    EXPECT_EQ(Seen({}), kRed);
}

TEST_F(DrawingTest, EachOfManyReflectedThingsShowsWhereItIsAndFollowsWhenMovedOrHidden) {
    // Each renderer is drawn twice, once mirrored, and every surface keeps a pointer to its own placement.
    camera.reflectedLayers = MaskOf(0);
    std::vector<SceneObject*> boxes;
    for (int i = 0; i < 35; ++i) {
        boxes.push_back(&Add(MeshBuilder().Box({}, Vec3{1}), Material::Unlit(kRed)).Owner());
        boxes.back()->SetPosition({(i % 7 - 3) * 1.5f, 0, (i / 7) * 1.5f - 1.5f});
    }
    // One frame serves all the points given, where Seen would draw anew for each. The half added
    // to a point's height puts it on the top face of a box.
    const auto shown = [&](const std::vector<Vec3>& points) {
        GetEngine().Draw();
        const Bitmap screen = Graphics::ReadScreen();
        std::vector<Color> colors;
        for (Vec3 point : points) {
            const Vec3 pixel = camera.WorldToScreenPoint(point + kUp * 0.5f);
            colors.push_back(screen.At(static_cast<int>(pixel.x), screen.height - 1 - static_cast<int>(pixel.y)));
        }
        return colors;
    };
    std::vector<Vec3> places;
    for (const SceneObject* box : boxes) places.push_back(box->Position());
    EXPECT_EQ(shown(places), std::vector<Color>(places.size(), kRed));

    // The first box goes from the front row to z = 6, behind the last row at 4.5. Its old place
    // must turn black, while its neighbour, places[1], stays as it was.
    const Vec3 before = places[0], after{-4.5f, 0, 6};
    boxes[0]->SetPosition(after);
    boxes.back()->SetActive(false);  // At the back, with nothing behind it.
    EXPECT_EQ(shown({before, after, places.back(), places[1]}), (std::vector<Color>{kBlack, kRed, kBlack, kRed}));
}

TEST_F(DrawingTest, FacesTurnedAwayAreLeftOutUnlessTheirMaterialShowsBothSides) {
    MeshBuilder boxes;
    // The whole-number division picks the row: box 37 is at x = 7 * 2 - 9 = 5 and z = 3 * 2 = 6.
    for (int i = 0; i < 100; ++i) boxes.Box({i % 10 * 2.f - 9, 0.5f, i / 10 * 2.f}, Vec3{1});
    MeshRenderer& field = Add(boxes, Material::Unlit(kRed));
    Add(MeshBuilder().Panel({0, 2, -3}, Vec2{1}, kForward), Material::Unlit(kGreen)).materials[0]->doubleSided = true;
    EXPECT_EQ(Seen({1, 1, 0}), kRed);
    EXPECT_EQ(Seen({0, 2, -3}), kGreen) << "its back shows";
    EXPECT_LT(Graphics::LastFrame().triangles, 100 * 12 * 3 / 4) << "undersides and far sides stay out";
    // Mirroring reverses the winding. If the choice of pieces or faces ignored that, the boxes
    // would show their insides or vanish.
    field.Owner().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Seen({-1, 1, 0}), kRed) << "mirrored, as before";
}

TEST_F(DrawingTest, AtNightOnlyLampsAndGlowingSurfacesAreBright) {
    // With no sun and no ambient light, anything bright has to come from a lamp or from a glow.
    // The painted box stays black until night is set to 1, so its glow depends on the night as
    // well.
    lighting.sunColor = lighting.skyAmbient = lighting.groundAmbient = kBlack;
    AddFloor(Material::Lit(kGrey));
    Add(MeshBuilder().Paint(kGreen, 0, 1).Box({-5, 1, 0}, Vec3{1}), Material::Lit());
    EXPECT_EQ(Seen({-5, 1, 0}), kBlack);

    lighting.night = 1;
    SceneObject& lamp = SceneObject::Create("Lamp");
    // The lamp points straight down from a height of 4. The top of the second box is 1 aside and 3
    // below it, about 18 degrees off its axis, while the origin is 45 degrees off and must stay
    // black.
    lamp.SetPose({{4, 4, 0}, Euler(90, 0, 0)});
    lamp.Add<Light>();
    Add(MeshBuilder().Box({5, 0.5f, 0}, Vec3{1}), Material::Lit(kGrey));
    EXPECT_EQ(Seen({-5, 1, 0}), kGreen);
    EXPECT_GT(Seen({4, 0, 0}).r, 0.3f);
    EXPECT_GT(Seen({5, 1, 0}).r, 0.1f) << "inside the cone, off its axis";
    EXPECT_EQ(Seen({0, 0, 0}), kBlack);
}

TEST_F(DrawingTest, LitAndUnlitSurfacesDrawnTogetherInTheDarkKeepTheirOwnLook) {
    lighting.sunColor = lighting.skyAmbient = lighting.groundAmbient = kBlack;
    const MaterialPtr litPicture = std::make_shared<Material>(Material{.color = kGreen, .texture = Texture::White()});
    // Lit and unlit, each with and without a texture. The white texture leaves the colour alone,
    // so black or green shows just whether a surface was treated as lit, even with its neighbours
    // drawn in the same frame.
    const std::pair<MaterialPtr, Color> cases[] = {{Material::Lit(kGreen), kBlack},
                                                   {Material::Unlit(kGreen), kGreen},
                                                   {litPicture, kBlack},
                                                   {Material::Unlit(kGreen, Texture::White()), kGreen}};
    for (int i = 0; i < 4; ++i)
        Add(MeshBuilder().Box({i * 2.5f - 4, 1, 0}, Vec3{1}), cases[i].first).receiveShadows = false;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Seen({i * 2.5f - 4, 1, 0}), cases[i].second) << i;
}

TEST_F(DrawingTest, ALampLightsPlainShinyAndWetSurfacesAlikeThoughANearerLampReachesNone) {
    lighting.sunColor = lighting.skyAmbient = lighting.groundAmbient = kBlack;
    lighting.night = lighting.wetness = 1;
    // The nearer lamp hangs between the eye and the floor, too weak to reach it; the farther one shines down on it.
    SceneObject& nearer = SceneObject::Create("Lamp");
    // The lamp is close to the line from the eye to the origin, yet 5 above the floor with a range
    // of 1. Choosing lamps by their distance from the eye alone would favour it over the one that
    // lights the floor.
    nearer.SetPosition({0, 5, -6});
    Light& bulb = nearer.Add<Light>();
    bulb.kind = Light::Kind::Point;
    bulb.range = 1;
    SceneObject& farther = SceneObject::Create("Lamp");
    farther.SetPose({{4, 4, 0}, Euler(90, 0, 0)});
    farther.Add<Light>();
    for (const MaterialPtr& material : {Material::Lit(kGrey), Material::Lit(kGrey, 0.5f), Material::Ground(kGrey)}) {
        MeshRenderer& floor = AddFloor(material);
        // Out of both lamps' reach, drawn before the floor with the same material.
        MeshRenderer& box = Add(MeshBuilder().Box({-6, 1, 0}, Vec3{1}), material);
        EXPECT_GT(Seen({4, 0, 0}).r, Seen({-3, 0, 0}).r + 0.2f) << "gloss " << material->gloss;
        // The next floor lies in the same plane, so this one has to go before the next material is
        // tried.
        floor.SetEnabled(false);
        box.SetEnabled(false);
    }
}

TEST_F(DrawingTest, AHaloFacesTheCameraFromAboveAndAsideWhileATexturedPanelKeepsItsPlace) {
    // The halo must turn towards the camera, but this panel must not, although it has a texture
    // too.
    Add(MeshBuilder().Panel({3, 0, 0}, Vec2{2}, kUp), Material::Unlit(kGreen, Texture::White()));
    Add(MeshBuilder().Halo({0, 1, 0}, 1), Material::Halo(kRed));
    EXPECT_GT(Seen({0, 1, 0}).r, 0.3f) << "from aside";
    EXPECT_EQ(Seen({3, 0, 0}), kGreen);
    // Straight from above, a square in an upright plane would show only its edge.
    camera.Owner().SetPose({{0, 10, 0}, Euler(90, 0, 0)});
    EXPECT_GT(Seen({0, 1, 0}).r, 0.3f) << "from above";
    EXPECT_EQ(Seen({3, 0, 0}), kGreen);
}

TEST_F(DrawingTest, RainDarkensWeatheredWallsAsWellAsTheGround) {
    AddFloor(Material::Ground(kGrey));
    Add(MeshBuilder().Panel({0, 2, 0}, Vec2{4}, -kForward), Material::Ground(kGrey));
    // The ground is read at z = -4, in front of the wall, which would hide the floor behind it.
    const Vec3 wall{0, 2, 0}, ground{0, 0, -4};
    const Color dryWall = Seen(wall), dryGround = Seen(ground);
    lighting.wetness = 1;
    const Color wetWall = Seen(wall), wetGround = Seen(ground);
    // Walking through the channels by member pointer checks that rain darkens without tinting: a
    // dry 0.4 must become 0.3 on the wall, give or take 0.02. The ground just has to get darker.
    for (float Color::*channel : {&Color::r, &Color::g, &Color::b}) {
        EXPECT_NEAR(wetWall.*channel, dryWall.*channel * 0.75f, 0.02f);
        EXPECT_LT(wetGround.*channel, dryGround.*channel);
    }
}

TEST_F(DrawingTest, DebugLinesShowForOneFrameAndOnlyWhenSwitchedOn) {
    camera.Owner().tag = Camera::kMainTag;
    DebugDraw::Line(-kRight, kRight, kRed);
    EXPECT_EQ(Seen({}), kBlack);
    // Switching on does not bring back the line asked for earlier, so it is asked for again.
    DebugDraw::SetEnabled(true);
    DebugDraw::Line(-kRight, kRight, kRed);
    // A thin line may cover only some of a pixel's samples, so a good share of red is enough.
    EXPECT_GT(Seen({}).r, 0.4f);
    Step();
    EXPECT_EQ(Seen({}), kBlack);
}

TEST_F(DrawingTest, TheSkyLeavesNoGapAboveRoofsOfEveryHeight) {
    // A ring of houses round a street-level eye, each a few degrees wide and of its own height.
    Occluders& occluders = SceneObject::Create("Houses").Add<Occluders>();
    MeshBuilder houses;
    for (int i = 0; i < 90; ++i) {
        const Vec3 base = HeadingDirection(i * 4.f) * 40.f;
        // The heights run from 4 to 19 and jump between neighbours: house 0 is 4 high and house 1,
        // at 7 * 1.5 more, is 14.5. Such steps are where a sky cut off at the roofs could leave a
        // gap.
        const Vec3 size{3, 4 + static_cast<float>(i * 7 % 11) * 1.5f, 3};
        occluders.boxes.push_back({base, size, i * 4.f});
        // The drawn houses are 0.1 larger than the boxes given as occluders, so what is taken to
        // be hidden really is covered by a wall. They are lifted by half their height because Box
        // is placed by its centre.
        houses.Push(base + kUp * (size.y / 2), Euler(0, i * 4.f, 0)).Box({}, size + 0.1f).Pop();
    }
    Add(houses, Material::Unlit(kGrey));
    AddFloor(Material::Unlit(kGrey), 200);
    camera.Owner().SetPosition({0, 2, 0});
    const Color gap{1, 0, 1};
    camera.backgroundColor = gap;
    for (float heading : {0.f, 37.f, 200.5f}) {
        camera.Owner().SetRotation(Euler(-8, heading, 0));
        // This frame fills the background with magenta. The sky frame that follows must then cover
        // all of it, and a pixel that it neither clears nor paints keeps the magenta and is
        // counted.
        camera.clear = Camera::Clear::Color;
        GetEngine().Draw();
        camera.clear = Camera::Clear::Sky;
        GetEngine().Draw();
        const Bitmap screen = Graphics::ReadScreen();
        int gaps = 0;
        for (int y = 0; y < screen.height; ++y) {
            for (int x = 0; x < screen.width; ++x) gaps += screen.At(x, y) == gap;
        }
        EXPECT_EQ(gaps, 0) << "looking towards " << heading;
    }
}

TEST_F(DrawingTest, EveryKindOfMaterialDrawsWithEveryEffectAtOnce) {
    camera.clear = Camera::Clear::Sky;
    lighting.stars = lighting.wetness = lighting.snow = 0.5f;
    for (int i = 0; i < 2; ++i) SceneObject::Create("Lamp").Add<Light>().kind = Light::Kind::Point;
    for (Blend blend : {Blend::Opaque, Blend::Cutout, Blend::Alpha, Blend::Additive}) {
        // The colour is taken afresh for each blend, after the previous floor was switched off, so
        // a difference can come only from the new floor.
        const Color before = Seen({});
        MeshRenderer& floor = AddFloor(std::make_shared<Material>(
            Material{.color = kRed, .texture = Texture::White(), .blend = blend, .gloss = 0.5f, .weathered = true}));
        EXPECT_NE(Seen({}), before);
        floor.SetEnabled(false);
    }
}

}  // namespace
}  // namespace tarnhill
