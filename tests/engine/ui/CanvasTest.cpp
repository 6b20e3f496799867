/*
 * Checks how canvases take their size from the screen, how they draw lifted branches and filled
 * images, and how the debug console opens. Sizes are read from transforms, drawings from the
 * batches that a canvas yields. The starting point is the fixture's window of 540 by 960, which
 * makes the canvas 1080 by 1920.
 */
#include "InterfaceTest.h"
#include "engine/render/DrawList.h"
#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DebugConsole.h"
#include "engine/ui/Image.h"

using namespace engine;
using namespace gestures;

namespace {

class CanvasTest : public InterfaceTest {};

} // namespace

TEST_F(CanvasTest, ATallerScreenGivesATallerCanvasOfTheSameWidth) {
    Screen::SetWindowSize(360, 780);
    StepFrames();
    // The width stays 1080, so the height becomes 1080 * 780 / 360 = 2340. Matching by height
    // instead keeps 1920, and does so without another frame.
    EXPECT_NEAR(canvas.GetTransform().Size().x, 1080, 0.01);
    EXPECT_NEAR(canvas.GetTransform().Size().y, 2340, 0.01);

    canvas.Get<Canvas>()->SetMatch(1);
    EXPECT_NEAR(canvas.GetTransform().Size().y, 1920, 0.01);
}

TEST_F(CanvasTest, ACanvasIsFittedToTheScreenInEveryFrameWhileItIsARootAndOnlyThen) {
    const auto height = [](const Object& object) { return object.GetTransform().Size().y; };
    Object& inner = Box(canvas, {100, 100});
    inner.Add<Canvas>();
    // Overwritten by the next fit, which sets a root canvas back to its full height.
    canvas.GetTransform().SetSizeDelta({5, 5});
    StepFrames();
    EXPECT_NEAR(height(canvas), 1920, 0.01);
    EXPECT_EQ(height(inner), 100);

    // Out of the other canvas's branch it is a root; under a new canvas it is not.
    Object& elsewhere = NewObject("Elsewhere");
    inner.SetParent(elsewhere);
    StepFrames();
    EXPECT_NEAR(height(inner), 1920, 0.01);
    inner.GetTransform().SetSizeDelta({100, 100});
    elsewhere.Add<Canvas>();
    StepFrames();
    EXPECT_EQ(height(inner), 100);
    EXPECT_NEAR(height(elsewhere), 1920, 0.01);
    elsewhere.Get<Canvas>()->Destroy();
    StepFrames(2);
    EXPECT_NEAR(height(inner), 1920, 0.01);
}

TEST_F(CanvasTest, ALiftedBranchIsDrawnOnceAndStillFadesWithItsAncestors) {
    canvas.Add<CanvasGroup>().SetAlpha(0.5f);
    Object& lifted = Box(canvas, {100, 100});
    lifted.Add<Image>();
    lifted.Add<Canvas>(3).SetOverridesSorting(true);

    // The only graphic is in the lifted branch, so the outer canvas has nothing to draw. An alpha
    // of 0.5 arrives as 0.5 * 255, about 128.
    EXPECT_TRUE(Drawn(canvas).Vertices().empty());
    EXPECT_NEAR(Drawn(lifted).Vertices().at(0).color[3], 128, 1);
    canvas.Get<Canvas>()->SetEnabled(false);
    EXPECT_TRUE(Drawn(lifted).Vertices().empty());
}

TEST_F(CanvasTest, EveryFillCoversItsShare) {
    // The image fills the canvas, so its overdraw equals the share it covers. For the turning
    // modes too this is a share of the area, although the image is not square.
    auto& image = Box(canvas, Canvas::ReferenceSize).Add<Image>();
    image.SetFillAmount(0.375f);
    for (const FillMode mode :
         {FillMode::FromLeft, FillMode::FromRight, FillMode::FromBottom, FillMode::FromTop,
          FillMode::Grow, FillMode::Clockwise, FillMode::Anticlockwise}) {
        image.SetFillMode(mode);
        EXPECT_NEAR(Drawn(canvas).Overdraw(), 0.375, 0.001) << static_cast<int>(mode);
    }
}

TEST_F(CanvasTest, TheConsoleOpensByItsGestureAndShowsTheLogAsWritten) {
    const auto tapCornerThrice = [] {
        for (int tap = 0; tap < 3; ++tap) {
            Tap({10, 950});
        }
    };
    DebugConsole::Initialize();
    Log::Info("a <b>tag</b>");
    // The gesture is not enabled yet, so these taps must do nothing.
    tapCornerThrice();
    EXPECT_FALSE(DebugConsole::IsPanelVisible());

    DebugConsole::SetGestureEnabled(true);
    tapCornerThrice();
    ASSERT_TRUE(DebugConsole::IsPanelVisible());
    Object& panel = *Scenes::Persistent().Find("DebugConsole/Panel");
    EXPECT_EQ(panel.Find("Log/Lines")->Get<Text>()->PlainText(), "a <b>tag</b>\n");
    Tap(*panel.Find("ConsoleClose"));
    EXPECT_FALSE(DebugConsole::IsPanelVisible());
}
