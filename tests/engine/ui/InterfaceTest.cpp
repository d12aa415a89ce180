/*
 * Drives the interface through engine frames and checks what a player would see and touch. A test
 * places boxes on one canvas, feeds fingers, keys or text through InputFeed, advances with Step or
 * Draw, and then reads the log of button events, the state of a control or the pixels of the
 * screen. Input fed between two steps arrives in the same frame, so where the steps fall is part
 * of what is tested. Boxes are measured from the bottom left while bitmap rows count from the top,
 * hence the flipped y in pixel reads.
 */
#include <atomic>
#include <cmath>
#include <thread>

#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InterfaceRenderer.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace tarnhill {
namespace {

/// The screen is 1280 by 720 unless a test changes it, so a canvas unit is a pixel.
class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() { AddCanvas(); }

    // Loads a scene with one canvas and keeps a Ref to its object. A test that calls Relaunch has
    // to call this again before it adds boxes, because the Ref points into the scene from before.
    void AddCanvas() {
        LoadScene([this](Scene& scene) { canvas = scene.Add("Canvas").Add<Canvas>().Owner(); });
    }
    // With the anchor at {0, 0}, `corner` is the lower left of the box, measured from the lower
    // left of the parent: corner {200, 0} and size {100, 100} cover x from 200 to 300.
    static SceneObject& AddBox(SceneObject& parent, Vec2 corner, Vec2 size) {
        SceneObject& box = parent.AddChild("Box");
        RectTransform::Of(box).Place({0, 0}, corner, size);
        return box;
    }
    /// It notes its presses, releases and clicks in `events`.
    Button& AddButton(SceneObject& parent, const std::string& name, Vec2 corner) {
        auto& button = AddBox(parent, corner, {100, 100}).Add<Button>();
        // The name is captured by value because the handlers run after this call has returned. A
        // completed click on a button named "a" logs "+a-a!a".
        button.onPress.Subscribe(&subscriptions, [=, this] { events += "+" + name; });
        button.onRelease.Subscribe(&subscriptions, [=, this] { events += "-" + name; });
        button.onClick.Subscribe(&subscriptions, [=, this] { events += "!" + name; });
        return button;
    }
    // With no frames the finger goes down and up before any step, so both fall into one frame, and
    // the loop that divides by `frames` is skipped. `to` matters only when there are frames to
    // move in.
    void Swipe(Vec2 from, Vec2 to, int frames = 0) {
        InputFeed::FingerDown(0, from);
        for (int frame = 1; frame <= frames; ++frame) {
            // The step comes before the move, so the press gets a frame of its own. From x 50 to
            // 300 in 3 frames the finger moves to about 133, 217 and 300, and the last move shares
            // its frame with the release.
            Step();
            InputFeed::FingerMove(0, Lerp(from, to, static_cast<float>(frame) / frames));
        }
        InputFeed::FingerUp(0);
        Step(2);
    }
    void Tap(Vec2 point) { Swipe(point, point); }
    // Empties the log as it is read, so the next expectation sees just the events that came after
    // this one.
    std::string TakeEvents() { return std::exchange(events, {}); }

    Ref<SceneObject> canvas;
    std::string events;
};

TEST_F(InterfaceTest, TheReferenceAreaFitsEveryScreenShape) {
    // The reference is 1280 by 720, and the canvas grows along one axis to match the screen's
    // shape. 1024 by 768 is taller in proportion, so the width stays and the height becomes 960;
    // 2520 by 1080 is wider, so the height stays and the width becomes 1680.
    for (const auto& [screen, expected] :
         {std::pair<Vec2, Vec2>{{1024, 768}, {1280, 960}}, {{2520, 1080}, {1680, 720}}}) {
        settings.window.width = static_cast<int>(screen.x);
        settings.window.height = static_cast<int>(screen.y);
        Relaunch();
        AddCanvas();
        RectTransform& corner = RectTransform::Of(canvas->AddChild("Corner"));
        // Anchored at {1, 1} with no offset, the box has its upper right corner on that of the
        // canvas, so its maximum in pixels must be the screen size itself.
        corner.Place({1, 1}, {}, {100, 100});
        EXPECT_LT(Distance(RectTransform::Of(*canvas).Size(), expected), 0.01f);
        EXPECT_LT(Distance(corner.ScreenRect().max, screen), 0.01f);
        // A canvas unit is 1024 / 1280 = 0.8 pixels on the first screen and 2520 / 1680 = 1.5 on
        // the second, so 100 units come out as 80 and 150 pixels.
        EXPECT_NEAR(corner.ScreenRect().Size().x, 100 * screen.x / expected.x, 0.01f);
    }
}

TEST_F(InterfaceTest, APictureHasFewerPixelsOnlyOnAScreenSmallerThanTheReference) {
    // At a scale of 3 the 40 units need 120 pixels. The smaller screens reduce that by 640 / 1280
    // = 0.5 and 960 / 1280 = 0.75, giving 60 and 90, while the larger screen leaves it at 120
    // instead of raising it to 180.
    for (const auto& [screen, pixelsAcross] :
         {std::pair<glm::ivec2, int>{{640, 360}, 60}, {{960, 720}, 90}, {{1920, 1080}, 120}}) {
        settings.window.width = screen.x;
        settings.window.height = screen.y;
        Relaunch();
        const Sprite sprite = Sprite::FromSvg("<svg viewBox='0 0 40 20'><rect width='40' height='20'/></svg>", {}, 3);
        EXPECT_EQ(sprite.texture->Width(), pixelsAcross) << screen.x;
        // The size in canvas units must not follow the pixel count, or layouts would change with
        // the screen.
        EXPECT_EQ(sprite.Size(), Vec2(40, 20)) << screen.x;
    }
}

TEST_F(InterfaceTest, APictureShownSmallerThanItsTextureIsPaintedForItsSizeAndKeptWhileShown) {
    auto& backdrop = AddBox(*canvas, {0, 0}, {640, 360}).Add<Image>();
    backdrop.sprite = Sprite::Load("theme/town", {}, 1);
    GetEngine().Draw();
    // A large picture that nothing holds is freed at the next frame, to be painted again at the one after.
    const std::weak_ptr<Texture> painted = backdrop.sprite.TextureFor({640, 360});
    ASSERT_EQ(painted.lock()->Width(), 800);
    ASSERT_GT(backdrop.sprite.texture->Width(), 800);
    GetEngine().Draw();
    EXPECT_FALSE(painted.expired());
}

TEST_F(InterfaceTest, PicturesFirstShownTogetherArePaintedOnOtherThreadsAndShowAtOnce) {
    // The painting functions hold their own share of the counter, so it lives as long as the
    // textures that may still call them.
    const auto paintedElsewhere = std::make_shared<std::atomic<int>>(0);
    const auto addPicture = [&](Vec2 corner, Color colour) {
        auto& image = AddBox(*canvas, corner, {100, 100}).Add<RawImage>();
        image.texture = Texture::Lazy(8, 8, [=, main = std::this_thread::get_id()] {
            // Painting on the main thread adds nothing, so the final count of 2 requires both
            // pictures to have been painted elsewhere.
            if (std::this_thread::get_id() != main) ++*paintedElsewhere;
            return Bitmap(8, 8, colour);
        });
    };
    addPicture({0, 0}, {1, 0, 0});
    addPicture({200, 0}, {0, 1, 0});
    // The colours are checked in the very first frame, which therefore has to wait for the
    // painting, and again in the second, where a repeated painting would push the count past 2.
    for (int frame = 0; frame < 2; ++frame) {
        GetEngine().Draw();
        const Bitmap screen = Graphics::ReadScreen();
        EXPECT_EQ(screen.At(50, Screen::Height() - 50), (Color{1, 0, 0}));
        EXPECT_EQ(screen.At(250, Screen::Height() - 50), (Color{0, 1, 0}));
    }
    EXPECT_EQ(*paintedElsewhere, 2) << "each once, on another thread";
}

TEST_F(InterfaceTest, AFittedRowFollowsItsActiveChildrenAtOnce) {
    SceneObject& row = AddBox(*canvas, {0, 0}, {0, 50});
    row.Add<HorizontalLayoutGroup>().spacing = 10;
    row.Add<ContentSizeFitter>().horizontal = true;
    SceneObject& first = AddBox(row, {}, {30, 50});
    const RectTransform& second = RectTransform::Of(AddBox(row, {}, {60, 50}));
    // The first child covers 0 to 30 and the spacing adds 10. No frame is run anywhere in this
    // test, so the layout has to be up to date whenever it is read.
    EXPECT_FLOAT_EQ(second.ScreenRect().min.x, 40);
    first.SetActive(false);
    // The hidden child gives up its spacing along with its width, which leaves 60 and not 70.
    EXPECT_FLOAT_EQ(RectTransform::Of(row).Size().x, 60);
    EXPECT_FLOAT_EQ(second.ScreenRect().min.x, 0);
}

TEST_F(InterfaceTest, AClickNeedsPressAndReleaseOnTheSameReachableButton) {
    Button& button = AddButton(*canvas, "a", {0, 0});
    Tap({50, 50});
    EXPECT_EQ(TakeEvents(), "+a-a!a") << "a tap within one frame";
    // The finger is lifted at x 300, outside the button's 0 to 100, so the release is logged
    // without a click.
    Swipe({50, 50}, {300, 50}, 3);
    EXPECT_EQ(TakeEvents(), "+a-a") << "sliding off";

    auto& group = canvas->Add<CanvasGroup>();
    group.interactable = false;
    Tap({50, 50});
    // Switched on again before the cover is added, so that the second tap can be stopped by
    // nothing but the cover.
    group.interactable = true;
    // The cover is a child of the button itself. Its own canvas with a higher order still puts it
    // in front, and the tap must not pass up to the parent.
    SceneObject& cover = button.Owner().AddChild("Popup");
    cover.Add<Canvas>().sortingOrder = 1;
    cover.Add<Image>().raycastTarget = true;
    Tap({50, 50});
    EXPECT_EQ(TakeEvents(), "") << "switched off, then covered";
}

TEST_F(InterfaceTest, FingersHoldControlsIndependentlyAndEveryPressIsReleased) {
    Button& pedal = AddButton(*canvas, "a", {0, 0});
    AddButton(*canvas, "b", {200, 0});
    InputFeed::FingerDown(1, {50, 50});
    // Tap uses finger 0 while finger 1 stays on "a", so the log shows "b" pressed, released and
    // clicked with no release of "a" in between.
    Tap({250, 50});
    EXPECT_EQ(TakeEvents(), "+a+b-b!b");
    pedal.Owner().SetActive(false);
    InputFeed::FingerUp(1);
    Step();
    EXPECT_EQ(TakeEvents(), "-a") << "hidden while held";

    InputFeed::FingerDown(1, {250, 50});
    Step();
    // Finger 1 is never lifted here, so the release comes from losing the focus, and it must not
    // count as a click.
    GetEngine().SetFocused(false);
    Step();
    EXPECT_EQ(TakeEvents(), "+b-b") << "the focus is lost";
}

TEST_F(InterfaceTest, AKeyIsAFingerOnItsControlAndOtherwiseUnseen) {
    AddButton(*canvas, "a", {0, 0}).Owner().Add<KeyShortcut>(std::vector{Key::Up, Key::W});
    // Added after the button and over the same area, so it is in front and takes whatever is aimed
    // at the button.
    auto& cover = AddBox(*canvas, {0, 0}, {100, 100}).Add<Image>();
    cover.raycastTarget = true;
    InputFeed::SetKey(Key::Up, true);
    Step(2);
    EXPECT_EQ(TakeEvents(), "");
    // Up has been held since before the cover went away, and W joins it now, so both keys hold the
    // one button.
    cover.SetEnabled(false);
    InputFeed::SetKey(Key::W, true);
    Step();
    EXPECT_FALSE(Input::KeyHeld(Key::Up)) << "raw keys are for development";
    InputFeed::SetKey(Key::Up, false);
    Step();
    // Searches for the release alone and drops the rest of the log, including the press, so that
    // the last check sees just the end of the hold.
    EXPECT_EQ(TakeEvents().find("-a"), std::string::npos) << "the other key still holds it";
    InputFeed::SetKey(Key::W, false);
    Step();
    EXPECT_EQ(TakeEvents(), "-a!a");
}

TEST_F(InterfaceTest, DraggingAListCancelsTheClickCoastsAndSpringsBack) {
    SceneObject& view = AddBox(*canvas, {0, 0}, {400, 100});
    view.Add<Mask>();
    auto& scroll = view.Add<ScrollRect>();
    scroll.vertical = false;
    // The content is 600 wider than the view, so its x may rest between 0 and 400 - 1000 = -600.
    scroll.content = RectTransform::Of(AddBox(view, {0, 0}, {1000, 100}));
    AddButton(scroll.content->Owner(), "near", {300, 0});
    AddButton(scroll.content->Owner(), "clipped", {500, 0});
    // This button starts at x 500, beyond the view's 400, so the mask must keep the tap from
    // reaching it.
    Tap({550, 50});
    Swipe({350, 50}, {50, 50}, 5);
    EXPECT_EQ(TakeEvents(), "+near-near");
    // The finger itself travels 300 to the left, so anything beyond -300 is already coasting.
    EXPECT_LT(scroll.content->anchoredPosition.x, -300);
    RunFor(3);
    // After three seconds the list has to rest at its end, whatever it overshot on the way, and
    // there the normalised position is 1.
    EXPECT_NEAR(scroll.content->anchoredPosition.x, -600, 1);
    EXPECT_NEAR(scroll.NormalizedPosition().x, 1, 0.01f);
}

TEST_F(InterfaceTest, TypingEditsWholeCharactersAndPressesNoShortcut) {
    AddButton(*canvas, "a", {200, 0}).Owner().Add<KeyShortcut>(std::vector{Key::W});
    auto& field = AddBox(*canvas, {0, 0}, {100, 100}).Add<InputField>();
    field.characterLimit = 3;
    Tap({50, 50});
    InputFeed::SetKey(Key::W, true);
    // The third character is typed and erased again, which makes room for the next one, and x and
    // y then exceed the limit of 3. Counting bytes would fail here, since a Cyrillic letter takes
    // two of them in UTF-8.
    InputFeed::TypeText("wдя\bюxy");
    Step();
    EXPECT_EQ(field.GetText(), "wдю");
    // W is held as well as typed, and while the field has the focus its shortcut must leave the
    // button alone.
    EXPECT_EQ(TakeEvents(), "");
    Tap({600, 600});
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(InterfaceTest, TextWrapsShrinksAndKnowsItsFaults) {
    auto& text = AddBox(*canvas, {0, 0}, {150, 40}).Add<Text>();
    text.text = "Пристегните <color=#FF0000>ремень</color> 1<2";
    // The colour tags vanish from the plain text, but the lone "<" in "1<2" opens no tag and has
    // to stay.
    EXPECT_EQ(text.PlainText(), "Пристегните ремень 1<2");
    EXPECT_FALSE(text.HasMissingGlyph());
    // Without a width the text is measured as one line; at 250 it wraps, so it must be clearly
    // taller.
    EXPECT_GT(text.PreferredSize(250).y, 1.5f * text.PreferredSize().y);
    EXPECT_TRUE(text.Overflows());
    text.bestFit = true;
    EXPECT_FALSE(text.Overflows());
    text.text = "車";
    EXPECT_TRUE(text.HasMissingGlyph());

    text.face = FontFace::Icons;
    // In the icon face the whole string names one icon, so an unknown name counts as a missing
    // glyph.
    text.text = "settings";
    EXPECT_FALSE(text.HasMissingGlyph());
    text.text = "no_such_icon";
    EXPECT_TRUE(text.HasMissingGlyph());
}

TEST_F(InterfaceTest, FillsMasksAndCornersLeaveTheirPixelsOut) {
    auto& bar = AddBox(*canvas, {0, 0}, {200, 100}).Add<Image>();
    bar.fillMethod = Image::Fill::Horizontal;
    bar.fillAmount = 0.5f;
    SceneObject& window = AddBox(*canvas, {300, 0}, {100, 100});
    window.Add<Mask>();
    AddBox(window, {0, 0}, {200, 100}).Add<Image>();
    AddBox(*canvas, {600, 0}, {100, 100}).Add<Image>().cornerRadius = Image::kRound;
    GetEngine().Draw();
    const Bitmap screen = Graphics::ReadScreen();
    // Each pair of points lies on both sides of an edge: the half-filled bar ends at 100, the mask
    // at 400. The round image has its centre at {650, 50} and a radius of 50, and {605, 5} is
    // about 64 away from it, so it stays dark.
    for (const auto& [x, y, lit] : {std::tuple{90, 50, true},
                                    {110, 50, false},
                                    {390, 50, true},
                                    {410, 50, false},
                                    {650, 5, true},
                                    {605, 5, false}}) {
        EXPECT_EQ(screen.At(x, Screen::Height() - y).r > 0.5f, lit) << x;
    }
}

TEST_F(InterfaceTest, PlainShapesAreDrawnWithTheirTextInOneBatchAndKeepTheirColourAsTheAtlasChanges) {
    constexpr Color kPanel{0.2f, 0.6f, 0.8f};
    const auto addPanel = [&](Vec2 corner) { AddBox(*canvas, corner, {200, 100}).Add<Image>().color = kPanel; };
    addPanel({0, 0});
    auto& label = AddBox(*canvas, {0, 0}, {200, 100}).Add<Text>();
    label.text = "Next";
    addPanel({300, 0});
    // Each call draws a frame and reads a point inside the second panel, which comes after the
    // text in drawing order.
    const auto panelColour = [&] {
        GetEngine().Draw();
        return Graphics::ReadScreen().At(350, Screen::Height() - 50);
    };
    const auto isPanel = [&](Color seen) {
        // Allows a little more than one step of an 8-bit channel, as the colour is rounded when it
        // is stored.
        return std::abs(seen.r - kPanel.r) < 1.5f / 255 && std::abs(seen.g - kPanel.g) < 1.5f / 255 &&
               std::abs(seen.b - kPanel.b) < 1.5f / 255;
    };
    EXPECT_TRUE(isPanel(panelColour()));
    InterfaceRenderer renderer;
    renderer.Prepare();
    // Panel, text, panel in this order would need three batches if shapes and glyphs used
    // different textures.
    EXPECT_EQ(renderer.Batches(), 1);

    // Glyphs too many for the atlas's first rows make it clear itself and then grow into a new texture.
    label.text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    label.fontSize = 190;
    // Checks several frames in a row, so that a panel that loses its colour just while the atlas
    // is changing is caught too.
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(isPanel(panelColour())) << frame;
}

TEST_F(InterfaceTest, TextThatOutgrowsTheGlyphAtlasIsDrawnWhole) {
    // Large glyphs, more than the atlas first has rows for, each in a cell of its own.
    constexpr std::string_view kLetters = "WABCDEFGHIJKLMNOPQRSTUVXYZ0123456789";
    constexpr Vec2 kCell{128, 180};
    const auto addLetter = [&](std::size_t index) {
        // Ten cells of 128 fill the width of 1280 and four rows of 180 the height of 720. Index 0
        // lands at {0, 540}, and index 35, the last, at {640, 0}.
        const Vec2 corner{float(index % 10) * kCell.x, 720 - float(index / 10 + 1) * kCell.y};
        auto& letter = AddBox(*canvas, corner, kCell).Add<Text>();
        letter.text = kLetters.substr(index, 1);
        letter.fontSize = 190;
        return corner;
    };
    // The middle of a cell, which its neighbours' glyphs don't reach.
    const auto cellOf = [&](const Bitmap& screen, Vec2 corner) {
        std::vector<bool> lit;
        for (int y = 0; y < kCell.y; ++y) {
            for (int x = 16; x < kCell.x - 16; ++x)
                lit.push_back(screen.At(int(corner.x) + x, Screen::Height() - 1 - int(corner.y) - y).r > 0.5f);
        }
        return lit;
    };
    const Vec2 first = addLetter(0);
    GetEngine().Draw();
    const std::vector<bool> alone = cellOf(Graphics::ReadScreen(), first);
    // Makes sure the letter was really drawn, since two empty cells would also compare equal
    // below.
    ASSERT_TRUE(std::ranges::count(alone, true) > 500);

    std::vector<Vec2> corners{first};
    for (std::size_t index = 1; index < kLetters.size(); ++index) corners.push_back(addLetter(index));
    GetEngine().Draw();
    const Bitmap screen = Graphics::ReadScreen();
    // The first letter was in the atlas before the others forced it to change, so a stale place in
    // the texture would show up as different pixels.
    EXPECT_EQ(cellOf(screen, first), alone);
    for (std::size_t index = 1; index < corners.size(); ++index)
        EXPECT_GT(std::ranges::count(cellOf(screen, corners[index]), true), 200) << kLetters[index];
}

TEST_F(InterfaceTest, TheGlyphAtlasGrowsOnlyForTheGlyphsInUse) {
    // A dozen large glyphs fill most of one shelf of the atlas's first rows; another dozen needs another shelf.
    constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr std::size_t kDozen = 12;
    auto& text = AddBox(*canvas, {0, 0}, {1280, 720}).Add<Text>();
    text.fontSize = 190;
    GetEngine().Draw();
    auto renderer = std::make_unique<InterfaceRenderer>();
    /// The rows after `frames` more of what is shown, and then one of `dozens` from the `dozen`th on.
    const auto rowsAfter = [&](unsigned frames, std::size_t dozen, std::size_t dozens = 1) {
        // Frames with the old text come first, because how long those glyphs have been in use
        // decides whether the atlas is cleared or grown. The renderer keeps its state between
        // calls, so the order of the calls matters.
        for (unsigned frame = 0; frame < frames; ++frame) renderer->Prepare();
        text.text = kLetters.substr(dozen * kDozen, dozens * kDozen);
        renderer->Prepare();
        return renderer->GlyphRows();
    };
    const int first = rowsAfter(0, 0);
    EXPECT_EQ(rowsAfter(60, 1), first) << "one screen's glyphs after another's";
    EXPECT_GT(rowsAfter(2, 2), first) << "glyphs that fill it again soon after it was cleared";

    renderer = std::make_unique<InterfaceRenderer>();
    EXPECT_EQ(rowsAfter(0, 0), first);
    // After 60 frames the old dozen can go, but 24 new glyphs at once don't fit the first rows, so
    // clearing alone isn't enough.
    EXPECT_GT(rowsAfter(60, 1, 2), first) << "one screen's glyphs that need more room";
}

}  // namespace
}  // namespace tarnhill
