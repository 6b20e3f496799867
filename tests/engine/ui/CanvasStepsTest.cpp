/*
 * Checks that a canvas which keeps its list of drawing steps still draws like one that has none
 * yet. Batches are flattened into a Picture, which compares by value; the test applies a chain of
 * changes to one tree and, after each, compares the next frame with that of a fresh copy. The
 * changes build on one another, so their order is part of the test.
 */
#include "InterfaceTest.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

#include <functional>

using namespace engine;

namespace {

// All that the device would be given, in a form that compares.
struct Picture {
    // One corner after another in drawing order, each as position, uv, mask uv, texture slot and
    // colour.
    std::vector<float> corners;
    // For each batch its textures, then its mask. They compare by address, so equal pictures must
    // share the very same textures.
    std::vector<const Texture*> textures;

    bool operator==(const Picture&) const = default;
};

void AppendCorner(std::vector<float>& corners, const ScreenVertex& corner) {
    corners.insert(corners.end(), {corner.position.x, corner.position.y, corner.uv.x, corner.uv.y,
                                   corner.maskUv.x, corner.maskUv.y, corner.textureSlot});
    corners.insert(corners.end(), corner.color.begin(), corner.color.end());
}

// Follows the indices instead of copying the vertices, so corners are compared in the order in
// which they are drawn, and a corner used by several triangles appears once for each use.
Picture PictureOf(const Batches& batches) {
    Picture picture;
    const std::vector<ScreenVertex>& vertices = batches.Vertices();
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

class CanvasStepsTest : public InterfaceTest {
protected:
    // Hides the fixture's function of the same name; without the qualifier the call would find
    // this one again.
    static Picture Drawn(Object& canvasObject) {
        return PictureOf(InterfaceTest::Drawn(canvasObject));
    }
};

} // namespace

// A canvas lists the steps of its branch again only when the branch has changed, so each change
// must show in the next frame as it does in a canvas that draws the branch for the first time.
TEST_F(CanvasStepsTest, AChangeInTheTreeShowsInTheNextFrameAsInAFreshCanvas) {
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
    // Taller than the mask on its parent, 400 against 200, so disabling the mask later changes the
    // picture.
    picture(middle, {100, 400}, {50, 0}, Color::Hex(0x0000FF));
    Object& inner = Box(middle, {100, 100}, {-50, -50});
    Canvas& nested = inner.Add<Canvas>();
    picture(inner, {60, 60}, {0, 0}, Color::Hex(0xFFFF00));
    Object& right = Box(canvas, {200, 200}, {300, 0});
    right.Add<Image>().SetColor(Color::Hex(0x00FFFF));
    ImageMask& imageMask = right.Add<ImageMask>(false);
    picture(right, {300, 100}, {0, 0}, Color::Hex(0xFF00FF));

    // Set by the first change and used by later ones, which therefore cannot run before it.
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
    // Lets the canvas settle into its kept steps, so that the first change too meets a listing
    // already in use.
    for (int frame = 0; frame < 3; ++frame) {
        Drawn(canvas);
    }
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        const Picture before = Drawn(canvas);
        change();
        const Picture next = Drawn(canvas);
        Drawn(canvas);
        // Switched off before the copy is made, so that the two are not active together; the copy
        // then has to be activated by itself.
        canvas.SetActive(false);
        Object& copy = NewObject("Copy").AddCopyOf(canvas);
        copy.SetActive(true);
        const Picture fresh = Drawn(copy);
        copy.Destroy();
        canvas.SetActive(true);
        // Without a visible change, the comparison below would pass even for a canvas that had
        // missed it.
        EXPECT_NE(next, before);
        EXPECT_EQ(next, fresh);
    }
}
