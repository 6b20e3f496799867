/*
 * Checks what the renderer puts on the screen by reading pixels back. A test builds objects in the
 * scene, or a Sketch that fills the draw list by hand, then captures a frame and compares points
 * or whole bitmaps with colours worked out beforehand. A capture draws the scene as it stands at
 * that moment, so a test can change a renderer and look again at once. Where pixels can't tell,
 * tests count triangles, draw calls, texture bytes or logged errors.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/system/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/values/Random.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace std::literals;

namespace {

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};
constexpr Rect WholeTexture{{0, 0}, {1, 1}};

Sprite Solid(Pixel color) {
    return Sprite::FromTexture(Texture::FromBitmap(Bitmap(100, 100, color)));
}

// Draws whatever a test likes, in screen pixels.
class Sketch final : public Drawable {
public:
    explicit Sketch(std::function<void(DrawList&)> draw) : _draw(std::move(draw)) {}

    void Draw(DrawList& list) override {
        // Set before each drawing, so that a test's coordinates don't depend on a view set for
        // something drawn earlier.
        list.SetView({});
        _draw(list);
    }

private:
    std::function<void(DrawList&)> _draw;
};

class RendererTest : public EngineTest {
protected:
    // Row 0 is the top of the picture, but y = 0 is the bottom of the screen: in a shot 960 rows
    // high, y = 150 is read from row 809. The 1 keeps y = 0 on the last row instead of one past
    // it.
    static Pixel At(const Bitmap& shot, Vec2 screenPoint) {
        return shot.At(FloorToInt(screenPoint.x), shot.height - 1 - FloorToInt(screenPoint.y));
    }

    static Pixel Centre() { return At(Renderer::Capture(), Screen::Size() / 2); }

    Camera& camera = NewObject("Camera").Add<Camera>();
};

TEST(ScreenTest, TheViewportIsACentredPortrait) {
    // A window 960 high gets a viewport 960 * 9 / 16 = 540 wide, which starts at (1920 - 540) / 2
    // = 690. One 360 wide gets 360 * 21 / 9 = 840 of height, which leaves 80 above and below. The
    // first window lies between these two shapes and is used whole.
    const std::pair<Vec2, Rect> cases[] = {
        {{540, 1100}, {{0, 0}, {540, 1100}}},
        {{1920, 960}, {{690, 0}, {1230, 960}}},
        {{360, 1000}, {{0, 80}, {360, 920}}},
    };
    for (const auto& [window, viewport] : cases) {
        Screen::SetWindowSize(RoundToInt(window.x), RoundToInt(window.y));
        EXPECT_EQ(Screen::Viewport(), viewport);
        // Window y grows downwards and screen y upwards, so the viewport's minimum is its top left
        // corner, at full height on the screen.
        EXPECT_EQ(Screen::FromWindow(viewport.min), (Vec2{0, viewport.Height()}));
    }
}

TEST_F(RendererTest, SpritesAndCanvasesShareOneSortingOrder) {
    auto& idol = NewObject().Add<SpriteRenderer>(Solid(Red), 47);
    Object& shop = NewObject();
    shop.Add<Canvas>(50);
    shop.Add<Image>(Solid(Green));
    StepFrames();
    EXPECT_EQ(Centre(), Green);
    idol.SetSortingOrder(66);
    EXPECT_EQ(Centre(), Red);
    idol.SetEnabled(false);
    EXPECT_EQ(Centre(), Green);
}

TEST_F(RendererTest, EqualOrdersFollowTheTreeAndNotTheOrderOfEnabling) {
    Object& parent = NewObject();
    Object& first = parent.AddChild("First");
    Object& second = parent.AddChild("Second");
    // Enabled in the order green, red, blue, but drawn parent first and then each child with its
    // descendants: blue, red, green. The centre shows the one drawn last.
    second.Add<SpriteRenderer>(Solid(Green));
    first.AddChild("Deeper").Add<SpriteRenderer>(Solid(Red));
    parent.Add<SpriteRenderer>(Solid(Blue));
    EXPECT_EQ(Centre(), Green);
    first.SetAsLastSibling();
    EXPECT_EQ(Centre(), Red);
    second.SetParent(first);
    EXPECT_EQ(Centre(), Green);
    // A moved child becomes the last of its new parent, so green again comes after the whole
    // branch of First.
    second.SetParent(parent);
    EXPECT_EQ(Centre(), Green);
    second.SetAsFirstSibling();
    EXPECT_EQ(Centre(), Red);
    first.SetActive(false);
    EXPECT_EQ(Centre(), Green);
}

TEST_F(RendererTest, ADrawableThatFailsIsNamedAndTheRestAreDrawn) {
    // Stands before the red sprite in the tree, so a red centre shows that drawing goes on after
    // the exception.
    NewObject().Add<Sketch>([](DrawList&) { throw std::runtime_error("no paint"); });
    NewObject().Add<SpriteRenderer>(Solid(Red));
    EXPECT_EQ(Centre(), Red);
    EXPECT_EQ(TakeErrors("Sketch] Uncaught exception: no paint"), 1);
}

TEST_F(RendererTest, APictureThatIsNotDecodedYetIsLeftOutOfTheWindowOnlyWhileItFadesIn) {
    const auto load = [] {
        return Sprite::FromTexture(Texture::FromAsset(Assets::Read("red.png")));
    };
    const std::filesystem::path file = Files::DataFolder() / "red.png";
    Bitmap(100, 100, Red).SavePng(file);
    WriteAsset("red.png", Files::Read(file));

    auto& picture = NewObject().Add<SpriteRenderer>(load());
    EXPECT_EQ(Renderer::Prepare().triangles, 2);
    EXPECT_EQ(Centre(), Red);

    picture.SetSprite(load());
    picture.SetColor(Color::White().WithAlpha(0.5f));
    // The opaque picture above was counted although it was new; at half alpha it is left out here.
    // Capture() still shows it, as 255 * 0.5 over black, about 128.
    EXPECT_EQ(Renderer::Prepare().triangles, 0);
    EXPECT_NEAR(Centre().r, 128, 1);
}

TEST_F(RendererTest, ASpriteIsUprightAndWhereATurnedCameraSaysItIs) {
    Bitmap picture(100, 100, Blue);
    std::fill_n(picture.pixels.begin(), 50 * 100, Red);
    Object& object = NewObject();
    object.Add<SpriteRenderer>(Sprite::FromTexture(Texture::FromBitmap(picture)));
    object.GetTransform().SetPosition({2, 1});
    camera.GetTransform().SetPosition({1, 1});
    // The object is one unit to the right of the camera. With the camera turned a quarter to the
    // left, it appears one unit, 96 pixels, straight below the centre.
    camera.GetTransform().SetRotation(90);

    EXPECT_LT((camera.WorldToScreen({2, 1}) - Vec2{270, 480 - 96}).Length(), 0.01f);
    const Bitmap shot = Renderer::Capture();
    // The first 50 rows are the picture's top, so red lies 0.4 above the middle in the world,
    // whichever way the camera is turned. 0.6 below is already past the edge.
    EXPECT_EQ(At(shot, camera.WorldToScreen({2, 1.4f})), Red);
    EXPECT_EQ(At(shot, camera.WorldToScreen({2, 0.6f})), Blue);
    EXPECT_EQ(At(shot, camera.WorldToScreen({2, 0.4f})), Black);
}

TEST_F(RendererTest, BatchingKeepsTheOrderOfWhatOverlaps) {
    constexpr int Step = 20;
    std::vector<Pixel> colors;
    std::vector<Sprite> sprites;
    // Nine sprites, one to a colour, so that neighbours in the list mostly differ and drawing
    // equal ones together means moving them past others.
    for (std::uint8_t level = 10; level < 100; level += 10) {
        sprites.push_back(Solid(colors.emplace_back(Pixel{level, 0, 0, 255})));
    }
    std::vector<std::pair<Rect, int>> shapes;
    // Corners and sizes are whole steps of 20, so no edge runs through the inside of a grid cell
    // and one sample speaks for the whole cell. The upper bound is left out, as the index into the
    // sprites relies on, so sides are 20 to 100 pixels long.
    const auto steps = [](int min, int max) {
        return static_cast<float>(Random::Range(min, max) * Step);
    };
    for (int i = 0; i < 400; ++i) {
        const Vec2 corner{steps(0, 27), steps(0, 48)};
        shapes.emplace_back(Rect{corner, corner + Vec2{steps(1, 6), steps(1, 6)}},
                            Random::Range(0, static_cast<int>(sprites.size())));
    }
    NewObject().Add<Sketch>([&](DrawList& list) {
        for (const auto& [rect, kind] : shapes) {
            list.AddSprite({}, sprites[kind], rect, {});
        }
    });

    const Bitmap shot = Renderer::Capture();
    for (Vec2 point{1, 1}; point.y < Screen::Size().y; point.y += Step) {
        for (point.x = 1; point.x < Screen::Size().x; point.x += Step) {
            Pixel expected = Black;
            for (const auto& [rect, kind] : shapes) {
                // No early exit: a later shape covers an earlier one, so the last that contains
                // the point decides.
                expected = rect.Contains(point) ? colors[kind] : expected;
            }
            ASSERT_EQ(At(shot, point), expected) << point.x << ", " << point.y;
        }
    }
    EXPECT_LE(Renderer::Measure().drawCalls, 30);
}

TEST_F(RendererTest, ARunOfSpritesDrawsAndBatchesAsTheSpritesOneByOne) {
    const Sprite red = Solid(Red);
    const Sprite green = Solid(Green);
    const Sprite blue = Solid(Blue);
    // The first two share a shape in a run, which joins the call of the little green square
    // before it; the screen cuts the first, and a clip the last.
    const std::vector<std::pair<const Sprite*, Rect>> sprites{{&red, {{-25, -25}, {50, 50}}},
                                                              {&red, {{220, 430}, {270, 480}}},
                                                              {&green, {{25, 25}, {75, 75}}},
                                                              {&red, {{35, 35}, {60, 60}}}};
    const Rect clipped{{350, 525}, {450, 575}};
    bool isRun = false;
    const auto addToRun = [](DrawList::SpriteRun& run, const Sprite& sprite, const Rect& rect) {
        const SpritePatches patches = sprite.Patches(rect);
        run.Add({}, sprite.GetTexture().get(), {patches.begin(), patches.end()}, Color::White(),
                false);
    };
    NewObject().Add<Sketch>([&](DrawList& list) {
        list.AddSprite({}, blue, {{}, Screen::Size()}, {});
        list.AddSprite({}, green, {{450, 50}, {455, 55}}, {});
        if (isRun) {
            // The run ends with this block, before the list takes the next sprite.
            DrawList::SpriteRun run(list);
            for (const auto& [sprite, rect] : sprites) {
                addToRun(run, *sprite, rect);
            }
        } else {
            for (const auto& [sprite, rect] : sprites) {
                list.AddSprite({}, *sprite, rect, {});
            }
        }
        // Only the background lies under it, though it lies between sprites of the run.
        list.AddSprite({}, blue, {{100, 150}, {200, 400}}, {.color = Color::Black()});
        list.PushClip({}, {{300, 500}, {400, 600}});
        if (isRun) {
            DrawList::SpriteRun run(list);
            addToRun(run, red, clipped);
        } else {
            list.AddSprite({}, red, clipped, {});
        }
        list.Pop();
    });

    // The picture and the count are both taken before the flag changes, for the drawable reads it
    // by reference on each drawing.
    const Bitmap oneByOne = Renderer::Capture();
    const int callsOneByOne = Renderer::Measure().drawCalls;
    isRun = true;
    const Bitmap run = Renderer::Capture();
    EXPECT_EQ(Renderer::Measure().drawCalls, callsOneByOne);
    EXPECT_TRUE(run.pixels == oneByOne.pixels);
    // (30, 30) has green over the first red, and (40, 40) the small red over that green. (425,
    // 550) lies in the last sprite but right of its clip's edge at 400, so the background shows.
    const std::pair<Vec2, Pixel> expected[] = {
        {{10, 10}, Red},    {{30, 30}, Green},   {{40, 40}, Red},
        {{250, 450}, Red},  {{150, 250}, Black}, {{375, 550}, Red},
        {{425, 550}, Blue}, {{452, 52}, Green},  {{500, 900}, Blue}};
    for (const auto& [point, pixel] : expected) {
        EXPECT_EQ(At(run, point), pixel) << point.x << ", " << point.y;
    }
}

TEST_F(RendererTest, ClipsFadeAndMasksShapeUntilTheyArePopped) {
    Bitmap lowerHalf(100, 100, Black);
    // Empties the upper half. Stretched over y from 100 to 300, the mask therefore lets things
    // through from 100 to 200. Its own black doesn't tint the red quad.
    std::fill_n(lowerHalf.pixels.begin(), 50 * 100, Pixel{});
    const Sprite mask = Sprite::FromTexture(Texture::FromBitmap(lowerHalf));
    NewObject().Add<Sketch>([&](DrawList& list) {
        // The sides fade over 40 pixels, so x = 120, which is 20 in from the edge, comes out at
        // half strength.
        list.PushClip({}, {{100, 0}, {300, 960}}, {40, 0});
        list.PushMask({}, mask, {{0, 100}, {540, 300}});
        list.AddQuad({}, {{0, 0}, {540, 960}}, WholeTexture, {.color = {1, 0, 0, 1}});
        list.Pop();
        list.Pop();
        // Lies outside both the clip and the mask, so it can be seen only if both pops took
        // effect.
        list.AddQuad({}, {{0, 0}, {10, 10}}, WholeTexture, {.color = {0, 0, 1, 1}});
    });
    const Bitmap shot = Renderer::Capture();
    EXPECT_EQ(At(shot, {200, 150}), Red);
    EXPECT_NEAR(At(shot, {120, 150}).r, 128, 5);
    for (const Vec2 outside : {Vec2{90, 150}, Vec2{200, 250}, Vec2{200, 90}}) {
        EXPECT_EQ(At(shot, outside), Black);
    }
    EXPECT_EQ(At(shot, {5, 5}), Blue);
}

TEST_F(RendererTest, ATextureCanBeReplacedBetweenFrames) {
    const std::shared_ptr<Texture> video = Texture::FromBitmap(Bitmap(100, 100, Red));
    NewObject().Add<SpriteRenderer>(Sprite::FromTexture(video));
    EXPECT_EQ(Centre(), Red);
    // The new picture has another size, yet the sprite made from the old one must still cover the
    // centre.
    video->SetPixels(Bitmap(3, 7, Green));
    EXPECT_EQ(Centre(), Green);
    EXPECT_EQ(Texture::FromBytes("no picture"), nullptr);
}

TEST_F(RendererTest, TexturesOfFewerBytesAPixelReadAsTheirPictures) {
    // Red, four pixels square, without alpha, its samples said to have five, six and five bits.
    constexpr std::string_view Opaque16 =
        "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x04\0\0\0\x04\x08\x02\0\0\0\x26\x93\x09\x29"
        "\0\0\0\x03sBIT\x05\x06\x05\x33\x0B\x8D\x80\0\0\0\x10IDAT\x78\xDA\x63\xFC\xCF\x80\0"
        "\x4C\x0C\x44\x71\0\x33\xD1\x01\x07\xD2\x85\x91\x37\0\0\0\0IEND\xAE\x42\x60\x82"sv;
    // The view knows its length, so the zero bytes within the picture are written too; a plain C
    // string would end at the first.
    WriteAsset("opaque.png", std::string(Opaque16));
    std::size_t bytes = Texture::TotalBytes();
    const std::shared_ptr<Texture> opaque = Texture::FromAsset(Assets::Read("opaque.png"));
    EXPECT_EQ(opaque->Format(), TextureFormat::Rgb565);
    EXPECT_EQ(Texture::TotalBytes() - bytes, 4U * 4U * 2U);
    Object& backdrop = NewObject();
    backdrop.Add<SpriteRenderer>(Sprite::FromTexture(opaque));
    // Four pixels times 25 make the hundred that the other sprites have. The backdrop stays
    // beneath the next texture.
    backdrop.GetTransform().SetScale(25);
    EXPECT_EQ(Centre(), Red);

    // Alpha alone, which reads as white of that alpha.
    bytes = Texture::TotalBytes();
    const auto glyphs = std::make_shared<Texture>(100, 100, TextureFormat::Alpha8);
    EXPECT_EQ(Texture::TotalBytes() - bytes, 100U * 100U);
    // Alpha 128 over the red backdrop leaves red at 255 and lifts green and blue from 0 to about
    // 128.
    glyphs->SetPixels(0, 0, Bitmap(100, 100, {255, 255, 255, 128}));
    NewObject().Add<SpriteRenderer>(Sprite::FromTexture(glyphs));
    const Pixel blend = Centre();
    EXPECT_EQ(blend.r, 255);
    EXPECT_NEAR(blend.g, 128, 1);
    EXPECT_NEAR(blend.b, 128, 1);
}

TEST_F(RendererTest, AnOverrideChangesOneRendererAndNotItsMaterial) {
    WriteAsset("Paint.glsl", R"(
        uniform float _Amount = 0.0;
        uniform vec4 _Color = vec4(0.0, 1.0, 0.0, 1.0); // Green.
        #pragma plain_when_zero _Amount
        vec4 Shade() { return _Color; })");
    const std::shared_ptr<Material> material = Material::Create("Paint.glsl");
    auto& renderer = NewObject().Add<SpriteRenderer>(Solid(Red));
    renderer.SetMaterial(material);
    EXPECT_TRUE(material->HasProperty("_Amount"));
    EXPECT_FALSE(material->HasProperty("_Other"));
    EXPECT_EQ(Centre(), Red);

    renderer.Overrides().SetFloat("_Amount", 1);
    EXPECT_EQ(Centre(), Green);
    EXPECT_EQ(material->GetFloat("_Amount"), 0);
    // The override covers _Amount alone, so a later change to the material's colour still reaches
    // this renderer.
    material->SetColor("_Color", {0, 0, 1, 1});
    EXPECT_EQ(Centre(), Blue);
}

TEST_F(RendererTest, PackagedShadersCompileAndABrokenOneIsReportedOnce) {
    // Written before the listing, so that the loop picks it up with the packaged shaders.
    WriteAsset("shaders/Broken.glsl", "vec4 Shade() { return nonsense; }");
    for (const std::string& address : Assets::List("shaders")) {
        auto& renderer = NewObject().Add<SpriteRenderer>(Solid(Red));
        renderer.SetMaterial(Material::Create(address));
        // A shader that is passed over at zero would never be put to use here without this.
        renderer.Overrides().SetFloat(renderer.GetMaterial()->GetShader()->PlainWhenZero(), 1);
    }
    Renderer::Capture();
    Renderer::Capture();
    EXPECT_EQ(TakeErrors("shaders/Broken.glsl"), 1);
}

} // namespace
