/*
 * Checks that layout groups place and size their children within a frame, and that they notice
 * when the children change. Each test builds a small tree under the canvas, steps a frame and
 * compares exact sizes and positions, which are measured from centre to centre.
 */
#include "InterfaceTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SizeFitter.h"

using namespace engine;

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, NestedGroupsSettleInOneFrameAndFollowTheirChildren) {
    Object& column = Box(canvas, {500, 0});
    auto& layout = column.Add<ColumnLayout>();
    layout.spacing = {0, 10};
    layout.padding = Margins::All(20);
    column.Add<SizeFitter>(Fit::Height);
    Object& header = Box(column, {100, 50});

    Object& row = Box(column, {});
    row.Add<LayoutItem>().stretches = true;
    row.Add<RowLayout>();
    row.Add<SizeFitter>(Fit::Height);
    Box(row, {60, 80});
    Object& filler = Box(row, {0, 30});
    filler.Add<LayoutItem>().flex = 1;

    StepFrames();
    // The height is 20 + 50 + 10 + 80 + 20 = 180. The filler takes what padding and neighbour
    // leave of the width, 500 - 40 - 60 = 400. The row's centre lies at 90 - 20 - 50 - 10 - 40 =
    // -30.
    EXPECT_EQ(column.GetTransform().Size(), (Vec2{500, 180}));
    EXPECT_EQ(filler.GetTransform().Size(), (Vec2{400, 30}));
    EXPECT_EQ(row.GetTransform().LocalPosition(), (Vec2{0, -30}));

    header.SetActive(false);
    StepFrames();
    // The hidden header takes its spacing along: 20 + 80 + 20 = 120.
    EXPECT_EQ(column.GetTransform().Size(), (Vec2{500, 120}));
}

TEST_F(LayoutTest, AMovedChildStaysMovedUntilARebuild) {
    Object& row = Box(canvas, {300, 100});
    row.Add<RowLayout>();
    Transform& child = Box(row, {100, 100}).GetTransform();
    StepFrames();
    const Vec2 home = child.Position();

    child.SetX(900);
    // A frame alone must not undo the move.
    StepFrames();
    EXPECT_EQ(child.Position().x, 900);
    Layout::Rebuild(row);
    EXPECT_EQ(child.Position(), home);
}

TEST_F(LayoutTest, AGroupSeesAChildGainAnItemAndOthersComeAndGo) {
    Object& row = Box(canvas, {300, 100});
    row.Add<RowLayout>();
    // As many changes as the second has, so that only its place tells it from the first.
    Object& first = Box(row, {100, 100});
    first.Add<CanvasGroup>();
    Object& second = Box(row, {100, 100});
    StepFrames();

    second.Add<LayoutItem>().flex = 1;
    StepFrames();
    EXPECT_EQ(second.GetTransform().Size().x, 200);

    first.Destroy();
    StepFrames();
    StepFrames();
    EXPECT_EQ(second.GetTransform().Size().x, 300);

    // The widths become 250 and 50, so the centres lie (250 + 50) / 2 = 150 apart.
    const Object& third = Box(row, {50, 100});
    StepFrames();
    EXPECT_EQ(second.GetTransform().Size().x, 250);
    EXPECT_EQ(third.GetTransform().LocalPosition().x - second.GetTransform().LocalPosition().x,
              150);
}

TEST_F(LayoutTest, AGridCentresAShortLastRow) {
    Object& grid = Box(canvas, {200, 200});
    grid.Add<GridLayout>().columns = 2;
    Box(grid, {});
    const Transform& second = Box(grid, {}).GetTransform();
    const Transform& third = Box(grid, {}).GetTransform();
    StepFrames();
    EXPECT_EQ(second.LocalPosition(), (Vec2{50, 50}));
    // Alone in a row with room for two cells of 100, it sits at 0 instead of -50.
    EXPECT_EQ(third.LocalPosition(), (Vec2{0, -50}));
}
