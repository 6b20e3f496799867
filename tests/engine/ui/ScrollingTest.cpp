/*
 * Feeds simulated presses, moves and wheel turns to a scroll view that shares its window with a
 * list of recycled rows, and reads the scroll offset after simulated time has passed. The fixture
 * wires window, content and list together, and each test then calls Fill, which creates the rows.
 * Settings such as the columns are made before Fill, so that the first layout uses them.
 */
#include "InterfaceTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingView.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using namespace gestures;

namespace {

// A window 400 high on 100 rows of 100, each a button named after its index.
class ScrollingTest : public InterfaceTest {
protected:
    ScrollingTest() {
        scroll.viewport = viewport;
        scroll.content = Box(viewport, {400, 0});
        // Anchored and pivoted at the middle of its top edge, the content keeps its first row at
        // the top of the window while its height grows downwards.
        scroll.content->GetTransform().SetAnchor({0.5f, 1.0f});
        scroll.content->GetTransform().SetPivot({0.5f, 1.0f});
        list.scrollView = scroll;
        list.AddTemplate("Row", [this](Object& row) {
            row.Add<HitArea>();
            row.Add<Button>().onClick.Add(Callback<>::Unowned([this] { ++clicks; }));
        });
    }

    void Fill(int count = 100) {
        list.Initialize(count, [](RecyclingView& view, int index) {
            Object& row = view.TakeItem("Row");
            // A taken row may have shown another index before, so its name is set on each call.
            row.SetName(std::to_string(index));
            return &row;
        });
    }

    // Members are initialised in this order, so the window must stand before the scroll view, the
    // list and the middle, which are made from it.
    Object& viewport = Target(canvas, {400, 400});
    ScrollView& scroll = viewport.Add<ScrollView>();
    RecyclingView& list = viewport.Add<RecyclingView>();
    const Vec2 middle = PointOn(viewport);
    int clicks = 0;
};

} // namespace

TEST_F(ScrollingTest, ADragScrollsInsteadOfClickingAndAFlickGlidesToRest) {
    Fill();
    Tap(middle);
    EXPECT_EQ(clicks, 1);

    Press(middle);
    MoveTo(middle + Vec2{0, 90}, 6);
    // Read before the release, as the glide goes on from here and must add more than 200 to it.
    const float released = scroll.Offset();
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(released, 150, 1);

    StepSeconds(4);
    const float resting = scroll.Offset();
    EXPECT_GT(resting, released + 200);
    StepSeconds(1);
    // Exact equality shows that the glide has ended and does not creep on by tiny steps.
    EXPECT_EQ(scroll.Offset(), resting);
}

TEST_F(ScrollingTest, APullBeyondTheStartIsResistedAndSpringsBack) {
    Fill();
    Press(middle);
    MoveTo(middle - Vec2{0, 200}, 10);
    EXPECT_LT(scroll.Offset(), -50);
    EXPECT_GT(scroll.Offset(), -200);
    Release();
    StepSeconds(1.5);
    EXPECT_EQ(scroll.Offset(), 0);
}

TEST_F(ScrollingTest, TheWheelStopsAtTheEndAndDoesNothingWhileLocked) {
    // Six rows of 100 in a window of 400 leave 600 - 400 = 200 to scroll, the offset expected at
    // the end.
    Fill(6);
    MoveTo(middle);
    scroll.SetEnabled(false);
    Input::FeedWheel({0, -5});
    StepSeconds(1);
    EXPECT_EQ(scroll.Offset(), 0);

    scroll.SetEnabled(true);
    Input::FeedWheel({0, -5});
    StepSeconds(1);
    EXPECT_EQ(scroll.Offset(), 200);
}

TEST_F(ScrollingTest, AListReusesItsRowsAndARefreshLeavesAHeldRowAlone) {
    Fill();
    list.MoveToItem(50);
    EXPECT_EQ(list.ShownItem(0), nullptr);
    EXPECT_EQ(list.ShownItem(52)->Name(), "52");
    // Four rows fill the window, so the count must stay near that even after a jump over fifty
    // rows.
    EXPECT_LE(scroll.content->ChildCount(), 5);

    Object* held = list.ShownItem(51);
    Press(PointOn(*held));
    list.RefreshShownItems();
    EXPECT_EQ(list.ShownItem(51), held);
    EXPECT_TRUE(held->Get<Button>()->IsPressed());

    // Two rows are shorter than the window, so the offset has to fall from row 50 back to 0.
    list.SetItemCount(2, false);
    EXPECT_EQ(scroll.Offset(), 0);
    EXPECT_EQ(scroll.content->GetAllInChildren<Button>().size(), 2U);
}

TEST_F(ScrollingTest, GridCellsShareTheWidthInsidePaddingAndSpacing) {
    list.columns = 3;
    list.spacing = {20, 10};
    list.padding = {10, 0, 50, 5};
    Fill();
    // Item 5 is the third cell of the second row. Its width is (400 - 10 - 50 - 2 * 20) / 3 = 100,
    // its right edge lies 50 inside the window, and its top lies 5 + 100 + 10 = 115 below the
    // window's.
    const Rect cell = list.ShownItem(5)->GetTransform().WorldBounds();
    const Rect view = viewport.GetTransform().WorldBounds();
    EXPECT_NEAR(cell.Width(), 100, 0.01);
    EXPECT_NEAR(view.max.x - cell.max.x, 50, 0.01);
    EXPECT_NEAR(view.max.y - cell.max.y, 115, 0.01);
}
