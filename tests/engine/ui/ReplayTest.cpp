/*
 * Checks that drawing with replayed recordings gives the same picture as drawing everything again.
 * Batches are flattened into a Picture or a plain list of corners, and frames drawn with replay on
 * are compared with a drawing without replay, with a fresh copy of the canvas or with an earlier
 * run. Three frames are drawn before a change, so that it meets recordings already in use. The
 * last test works on a bare DrawList, to show which state a recording depends on.
 */
#include "InterfaceTest.h"
#include "engine/assets/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/system/Files.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

#include <functional>

using namespace engine;

namespace {

// All that the device would be given, in a form that compares.
struct Picture {
    // Per corner: position, uv, mask uv and texture slot, then the colour, all in drawing order.
    std::vector<float> corners;
    std::vector<const Texture*> textures;

    bool operator==(const Picture&) const = default;
};

void AppendCorner(std::vector<float>& corners, const ScreenVertex& corner) {
    corners.insert(corners.end(), {corner.position.x, corner.position.y, corner.uv.x, corner.uv.y,
                                   corner.maskUv.x, corner.maskUv.y, corner.textureSlot});
    corners.insert(corners.end(), corner.color.begin(), corner.color.end());
}

// In the order in which they were given.
std::vector<float> CornersOf(const Batches& batches) {
    std::vector<float> corners;
    // Reads the vertices themselves, not the indices, so that what is drawn later into a list
    // stands behind what was drawn before. That lets one drawing be compared with the start of a
    // longer one.
    for (const ScreenVertex& corner : batches.Vertices()) {
        AppendCorner(corners, corner);
    }
    return corners;
}

// Resolves the indices, so the result tells what is drawn in which order and not how the vertices
// happen to be stored.
Picture PictureOf(const Batches& batches) {
    Picture picture;
    const std::vector<ScreenVertex> vertices = batches.Vertices();
    for (const Batch& batch : batches.All()) {
        picture.textures.insert(picture.textures.end(), batch.textures.begin(),
                                batch.textures.begin() + batch.textureCount);
        picture.textures.push_back(batch.mask);
        std::vector<std::uint32_t> indices;
        batch.AppendIndices(indices);
        for (const std::uint32_t index : indices) {
            AppendCorner(picture.corners, vertices.at(index));
        }
    }
    return picture;
}

// All sprites made here share the white texture, so they differ only by uv and size. The trim
// covers the whole size, so nothing is cut from the edges.
Sprite SpriteOver(Rect uv, Vec2 size) {
    return Sprite({.address = "test/part",
                   .texture = Texture::White(),
                   .uv = uv,
                   .size = size,
                   .trim = {{}, size}});
}

// Scene is not derived from the fixture and cannot use its protected Box; inside ReplayTest the
// fixture's own is found first.
Object& Box(Object& parent, Vec2 size, Vec2 at = {}) {
    Object& box = parent.AddChild("Box");
    box.GetTransform().SetSize(size);
    box.GetTransform().SetPosition(at);
    return box;
}

// A group, a mask and, inside it, a bar, a label and a picture that reaches beyond it.
struct Scene {
    // Members are built in the order of their declaration: the sprites first, then each parent
    // before what is put into it. The picture spans -350 to -150, so the mask, which begins at
    // -300, cuts 50 off its left side.
    explicit Scene(Object& canvas)
        : group(Box(canvas, {800, 800}).Add<CanvasGroup>()),
          mask(Box(group.Owner(), {600, 600}).Add<RectMask>()),
          picture(Box(mask.Owner(), {200, 200}, {-250, 100}).Add<Image>(spriteA)),
          bar(Box(mask.Owner(), {300, 40}, {0, -100}).Add<Image>()),
          label(Box(mask.Owner(), {400, 100}, {0, -200}).Add<Text>("Hello")) {
        bar.SetFillMode(FillMode::FromLeft);
        bar.SetFillAmount(0.5f);
    }

    const Sprite spriteA = SpriteOver({{0, 0}, {0.5f, 1}}, {64, 64});
    const Sprite spriteB = SpriteOver({{0.5f, 0}, {1, 1}}, {64, 32});
    CanvasGroup& group;
    RectMask& mask;
    Image& picture;
    Image& bar;
    Text& label;
};

class ReplayTest : public InterfaceTest {
protected:
    // The mode is shared by all lists, so a test that left it changed would alter the tests that
    // run after it.
    ~ReplayTest() override { DrawList::SetReplayMode(usualMode); }

    // Leaves the mode set: the overload below draws in whatever mode came last.
    Picture Drawn(ReplayMode mode, Patience patience = Patience::WaitForAll) {
        DrawList::SetReplayMode(mode);
        return Drawn(canvas, patience);
    }

    static Picture Drawn(Object& canvasObject, Patience patience = Patience::WaitForAll) {
        DrawList list;
        list.Reset(Screen::Size(), patience);
        canvasObject.Get<Canvas>()->Draw(list);
        return PictureOf(list.GetBatches());
    }

    const ReplayMode usualMode = DrawList::GetReplayMode();
};

} // namespace

// Each change is judged by a drawing without replay. The frame right after the change must equal
// it, and so must one two frames later, when recordings made since the change may be in use
// themselves.
TEST_F(ReplayTest, AChangeShowsInTheNextFrameAsIfAllWereDrawnAfresh) {
    const std::vector<std::pair<std::string, std::function<void(Scene&)>>> changes = {
        {"colour", [](Scene& s) { s.picture.SetColor(Color::Hex(0xFF3366)); }},
        {"alpha", [](Scene& s) { s.picture.SetAlpha(0.5f); }},
        {"sprite", [](Scene& s) { s.picture.SetSprite(s.spriteB); }},
        {"aspect",
         [](Scene& s) {
             // The first sprite is square like the picture's box, so keeping its aspect would
             // change nothing. This one is drawn 200 by 100.
             s.picture.SetSprite(s.spriteB);
             s.picture.SetPreservesAspect(true);
         }},
        {"size",
         [](Scene& s) {
             s.picture.GetTransform().SetSize({120, 200});
         }},
        {"additive", [](Scene& s) { s.picture.SetAdditive(true); }},
        {"fill", [](Scene& s) { s.bar.SetFillAmount(0.25f); }},
        {"fill mode", [](Scene& s) { s.bar.SetFillMode(FillMode::Clockwise); }},
        {"text", [](Scene& s) { s.label.SetText("World"); }},
        {"text colour", [](Scene& s) { s.label.SetColor(Color::Hex(0x3366FF)); }},
        {"font size", [](Scene& s) { s.label.SetFontSize(50); }},
        {"alignment", [](Scene& s) { s.label.SetAlignment(TextAlignment::Right); }},
        {"auto size", [](Scene& s) { s.label.SetAutoSize(60, 90); }},
        {"format",
         [](Scene& s) {
             TextFormat format = s.label.GetFormat();
             format.lineSpacing = 2;
             format.alignment = TextAlignment::TopLeft;
             s.label.SetFormat(format);
         }},
        {"typewriter", [](Scene& s) { s.label.SetMaxVisibleCharacters(2); }},
        {"outline", [](Scene& s) { s.label.SetOutline({.width = 3}); }},
        {"shadow",
         [](Scene& s) {
             s.label.SetShadow({.offset = {4, -4}});
         }},
        {"parent moves",
         [](Scene& s) {
             s.group.GetTransform().SetPosition({30, 0});
         }},
        {"parent turns", [](Scene& s) { s.group.GetTransform().SetRotation(10); }},
        {"parent scales", [](Scene& s) { s.group.GetTransform().SetScale(1.5f); }},
        {"moved to another parent", [](Scene& s) { s.picture.Owner().SetParent(s.group.Owner()); }},
        {"group alpha", [](Scene& s) { s.group.SetAlpha(0.5f); }},
        {"mask shrinks",
         [](Scene& s) {
             s.mask.GetTransform().SetSize({300, 600});
         }},
        {"mask softens",
         [](Scene& s) {
             s.mask.SetSoftness({40, 40});
         }},
        {"mask goes", [](Scene& s) { s.mask.SetEnabled(false); }},
        {"screen",
         [](Scene&) {
             Screen::SetWindowSize(600, 1000);
             // No frame is stepped in this test, so the canvas has to be fitted to the new window
             // by hand.
             Canvas::FitAllToScreen();
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        Scene scene(canvas);
        for (int frame = 0; frame < 3; ++frame) {
            Drawn(ReplayMode::On);
        }
        const Picture before = Drawn(ReplayMode::On);
        change(scene);
        const Picture next = Drawn(ReplayMode::On);
        Drawn(ReplayMode::On);
        const Picture steady = Drawn(ReplayMode::On);
        const Picture fresh = Drawn(ReplayMode::Off);
        // A change that shows nowhere would make the comparisons below pass without testing
        // anything.
        EXPECT_NE(fresh, before);
        EXPECT_EQ(next, fresh);
        EXPECT_EQ(steady, fresh);

        // The old scene stays under the canvas and would be drawn along with the next one. The
        // window is put back because one of the changes resizes it.
        scene.group.Owner().SetActive(false);
        Screen::SetWindowSize(540, 960);
        Canvas::FitAllToScreen();
    }
}

// With SkipWhileFadingIn a half transparent picture may be left out while its texture is not
// decoded. No setter of the graphic is called when the decoding ends, so a recording made in the
// meantime must be given up for that reason alone, or the picture would stay missing.
TEST_F(ReplayTest, AFadingPictureShowsOnceItsTextureIsDecoded) {
    Scene scene(canvas);
    const std::filesystem::path file = Files::DataFolder() / "red.png";
    Bitmap(100, 100, {255, 0, 0, 255}).SavePng(file);
    WriteAsset("red.png", Files::Read(file));
    const std::shared_ptr<Texture> texture = Texture::FromAsset(Assets::Read("red.png"));
    scene.picture.SetSprite(Sprite::FromTexture(texture));
    scene.picture.SetAlpha(0.5f);
    for (int frame = 0; frame < 3; ++frame) {
        Drawn(ReplayMode::On, Patience::SkipWhileFadingIn);
    }
    texture->FinishDecoding();
    const Picture next = Drawn(ReplayMode::On, Patience::SkipWhileFadingIn);
    EXPECT_EQ(next, Drawn(ReplayMode::Off, Patience::SkipWhileFadingIn));
    // The picture is the first graphic in the scene, so its texture leads the list. This shows
    // that it was drawn at all, which equality alone would not.
    EXPECT_EQ(next.textures.front(), texture.get());
}

// The batches read a replayed recording's corners only when the frame is sent, so a graphic
// drawn again in the same frame, and recorded anew, must not change them.
TEST_F(ReplayTest, ShapesReplayedInAFrameStayWhenTheirGraphicChangesLaterInIt) {
    Scene scene(canvas);
    DrawList::SetReplayMode(ReplayMode::On);
    for (int frame = 0; frame < 3; ++frame) {
        Drawn(canvas);
    }
    // Draws once, changes two graphics and draws again into the same list until `times` drawings
    // are made. The batches are taken at the very end, so that corners overwritten by a later
    // recording would show in the first drawing.
    const auto drawn = [&](int times) {
        DrawList list;
        list.Reset(Screen::Size(), Patience::WaitForAll);
        canvas.Get<Canvas>()->Draw(list);
        scene.picture.SetColor(Color::Hex(0xFF3366));
        scene.label.SetText("World");
        for (int time = 1; time < times; ++time) {
            canvas.Get<Canvas>()->Draw(list);
        }
        return CornersOf(list.GetBatches());
    };
    const std::vector<float> once = drawn(1);
    // Takes back the changes of the first run and lets recordings form again, so that both runs
    // begin with the same picture.
    scene.picture.SetColor(Color::White());
    scene.label.SetText("Hello");
    for (int frame = 0; frame < 3; ++frame) {
        Drawn(canvas);
    }
    const std::vector<float> thrice = drawn(3);
    // Has to stop the test on failure: std::equal is given no end for `thrice` and would read past
    // a shorter one.
    ASSERT_GT(thrice.size(), once.size());
    EXPECT_TRUE(std::equal(once.begin(), once.end(), thrice.begin()));
}

// Each change is made on top of those before it, so that the canvas copies the steps of branches
// that did not change from listings made several changes ago.
TEST_F(ReplayTest, AChangeInTheTreeShowsInTheNextFrameAsInAFreshCanvas) {
    const auto picture = [](Object& parent, Vec2 size, Vec2 at, Color color) -> Image& {
        Image& image = Box(parent, size, at).Add<Image>();
        image.SetColor(color);
        return image;
    };
    Object& left = Box(canvas, {300, 600}, {-300, 0});
    CanvasGroup& group = left.Add<CanvasGroup>();
    Object& first = picture(left, {100, 100}, {0, 200}, Color::Hex(0xFF0000)).Owner();
    Object& deep = Box(left, {300, 300}, {0, -100});
    picture(deep, {80, 80}, {0, 0}, Color::Hex(0x00FF00));
    Object& middle = Box(canvas, {200, 200});
    middle.Add<Image>().SetColor(Color::Hex(0x202020));
    RectMask& rectMask = middle.Add<RectMask>();
    picture(middle, {100, 400}, {50, 0}, Color::Hex(0x0000FF));
    Object& inner = Box(middle, {100, 100}, {-50, -50});
    Canvas& nested = inner.Add<Canvas>();
    picture(inner, {60, 60}, {0, 0}, Color::Hex(0xFFFF00));
    Object& right = Box(canvas, {200, 200}, {300, 0});
    right.Add<Image>().SetColor(Color::Hex(0x00FFFF));
    ImageMask& imageMask = right.Add<ImageMask>(false);
    picture(right, {300, 100}, {0, 0}, Color::Hex(0xFF00FF));

    // Filled in by the first change; later ones depend on it, so the order of the list is fixed.
    Object* added = nullptr;
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"graphic added deep",
         [&] {
             added = &picture(deep, {40, 40}, {100, 0}, {}).Owner();
         }},
        {"child added in a nested canvas",
         [&] {
             picture(inner, {20, 20}, {30, 30}, Color::Hex(0x808080));
         }},
        {"child deactivated", [&] { first.SetActive(false); }},
        {"child reactivated", [&] { first.SetActive(true); }},
        {"graphic added beside", [&] { added->Add<Image>().SetColor(Color::Hex(0x800000)); }},
        {"siblings reordered", [&] { right.SetAsFirstSibling(); }},
        {"deep child moved across", [&] { added->SetParent(right); }},
        {"nested canvas disabled", [&] { nested.SetEnabled(false); }},
        {"nested canvas enabled", [&] { nested.SetEnabled(true); }},
        {"nested canvas lifted", [&] { nested.SetOverridesSorting(true); }},
        {"group faded out", [&] { group.SetAlpha(0); }},
        {"group disabled", [&] { group.SetEnabled(false); }},
        {"image mask disabled", [&] { imageMask.SetEnabled(false); }},
        {"rect mask disabled", [&] { rectMask.SetEnabled(false); }},
    };
    for (int frame = 0; frame < 3; ++frame) {
        Drawn(ReplayMode::On);
    }
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        const Picture before = Drawn(ReplayMode::On);
        change();
        const Picture next = Drawn(ReplayMode::On);
        Drawn(ReplayMode::On);
        // The copy is made while the canvas is switched off, so the two are not active at once,
        // and is then activated. It is drawn in the mode set last, On, so what makes its picture
        // fresh is the new canvas, not the mode.
        canvas.SetActive(false);
        Object& copy = NewObject("Copy").AddCopyOf(canvas);
        copy.SetActive(true);
        const Picture fresh = Drawn(copy);
        copy.Destroy();
        canvas.SetActive(true);
        EXPECT_NE(next, before);
        EXPECT_EQ(next, fresh);
    }
}

namespace {

// Draws a square in a colour of its own, which it describes but changes without noting it.
class Forgetful final : public Graphic {
public:
    // A plain public field: setting it runs no code that could note a change.
    Color hidden = Color::White();

    void Draw(DrawList& list, float opacity) override {
        Paint paint = MakePaint(opacity);
        paint.color = hidden;
        list.AddQuad(GetTransform().LocalToWorld(), GetTransform().LocalRect(), {{}, {1, 1}},
                     paint);
    }
    // Puts the colour before the inputs of the paint. This is what gives the change away: the
    // description differs although nothing was noted.
    bool DescribeDrawing(DrawInputs& inputs, float opacity) override {
        inputs << hidden;
        return DescribePaint(inputs, opacity);
    }
};

} // namespace

TEST_F(ReplayTest, ACheckedListStopsAtAGraphicThatChangedWithoutNotingIt) {
    Forgetful& forgetful = Box(canvas, {100, 100}).Add<Forgetful>();
    for (int frame = 0; frame < 3; ++frame) {
        Drawn(ReplayMode::Checked);
    }
    forgetful.hidden = Color::Hex(0xFF0000);
    // The statement runs in a child process whose error output must match the text, so the stop
    // does not end the test run itself.
    EXPECT_DEATH(Drawn(ReplayMode::Checked), "without its noting the change");
}

// Records one quad in the usual state, then tries to replay it in another. The states vary the
// screen, the patience, the view and the clips or masks, and only one equal to the usual may
// accept the recording.
TEST_F(ReplayTest, ARecordingIsReplayedOnlyInTheStateThatItWasMadeIn) {
    const Vec2 screen = Screen::Size();
    const Rect clip{{0, 0}, {300, 300}};
    const Sprite mask = SpriteOver({{0, 0}, {1, 1}}, {64, 64});
    const auto usual = [&](DrawList& list) {
        list.Reset(screen, Patience::WaitForAll);
        list.SetView(Affine::From({}, 0, {0.5f, 0.5f}));
        list.PushClip({}, clip);
    };
    const std::vector<std::pair<std::string, std::function<void(DrawList&)>>> states = {
        {"the same", usual},
        {"the same, reached another way",
         [&](DrawList& list) {
             list.Reset(screen, Patience::WaitForAll);
             // A wider clip is pushed and popped again, and the view is set only after it: the
             // state at the end counts, not the way to it.
             list.PushClip({}, clip.Expanded({5, 5}));
             list.Pop();
             list.SetView(Affine::From({}, 0, {0.5f, 0.5f}));
             list.PushClip({}, clip);
         }},
        {"another view",
         [&](DrawList& list) {
             usual(list);
             list.SetView({});
         }},
        {"another screen",
         [&](DrawList& list) {
             list.Reset(screen * 2, Patience::WaitForAll);
             list.SetView(Affine::From({}, 0, {0.5f, 0.5f}));
             list.PushClip({}, clip);
         }},
        {"another patience",
         [&](DrawList& list) {
             list.Reset(screen, Patience::SkipWhileFadingIn);
             list.SetView(Affine::From({}, 0, {0.5f, 0.5f}));
             list.PushClip({}, clip);
         }},
        {"a wider clip",
         [&](DrawList& list) {
             list.Reset(screen, Patience::WaitForAll);
             list.SetView(Affine::From({}, 0, {0.5f, 0.5f}));
             list.PushClip({}, clip.Expanded({5, 5}));
         }},
        {"a softer clip",
         [&](DrawList& list) {
             list.Reset(screen, Patience::WaitForAll);
             list.SetView(Affine::From({}, 0, {0.5f, 0.5f}));
             list.PushClip({}, clip, {10, 10});
         }},
        {"a mask",
         [&](DrawList& list) {
             list.Reset(screen, Patience::WaitForAll);
             list.SetView(Affine::From({}, 0, {0.5f, 0.5f}));
             list.PushMask({}, mask, clip);
         }},
        {"a further clip",
         [&](DrawList& list) {
             usual(list);
             list.PushClip({}, clip);
         }},
        {"no clip",
         [&](DrawList& list) {
             usual(list);
             list.Pop();
         }},
    };
    DrawInputs inputs;
    // The same inputs serve every attempt, so a refusal can come only from the state.
    inputs << 1;
    for (const auto& [name, state] : states) {
        SCOPED_TRACE(name);
        DrawRecording recording;
        // Enters a state in a new list and tries the replay; if that is refused, draws the quad
        // and records it. A refused attempt therefore leaves a recording of its own state behind
        // for the next one.
        const auto isReplayed = [&](const std::function<void(DrawList&)>& enter) {
            DrawList list;
            enter(list);
            if (list.Replay(recording, inputs)) {
                return true;
            }
            DrawList::Recorder recorder(list, recording);
            // Lies well inside the clip of 300 by 300, so a wider clip or the same clip twice
            // would not change its look; the replay must be refused all the same.
            list.AddQuad({}, {{10, 10}, {50, 50}}, {{}, {1, 1}}, {});
            recorder.Finish(inputs);
            return false;
        };
        DrawList::SetReplayMode(ReplayMode::On);
        // The first attempt has nothing to replay. The second may still record, so a replay is
        // required only from the third on.
        isReplayed(usual);
        isReplayed(usual);
        ASSERT_TRUE(isReplayed(usual));
        // The name decides what is expected, so renaming a state can change the test.
        EXPECT_EQ(isReplayed(state), name.starts_with("the same"));
    }
}
