/*
 * Checks where a dropdown's open list lies with regard to the ad banner. The first suite opens the
 * language list over a shown banner in two window heights, measures each item and picks one by its
 * position. The last test runs a game with a banner, destroys it, and checks that a dropdown in
 * the next program no longer leaves room for one.
 */
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/values/EnumNames.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/ui/UIManager.h"
#include "support/GameTest.h"
#include "ui/kit/Kit.h"
#include "ui/screens/settings/SettingPopup.h"

#include <fmt/core.h>

using namespace engine;

namespace {

// As high as the game's ad banner, in canvas units.
constexpr float BannerHeight = 140.0f;

// The parameter is the window's height at a width of 540.
class LanguageListTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    LanguageListTest() { Screen::SetWindowSize(540, GetParam()); }

    // Takes the first graphic whose object has this name. When there is none, the failure is
    // recorded and an empty rectangle returned, so the test runs on.
    static Rect BoundsOf(std::string_view name) {
        for (const Graphic* graphic : Scenes::FindAll<Graphic>()) {
            if (graphic->Owner().Name() == name) {
                return ScreenBounds(graphic->GetTransform());
            }
        }
        ADD_FAILURE() << name << " is not on screen";
        return {};
    }

    // Where a press lands, whatever covers the spot.
    void TapAt(Vec2 screenPoint) {
        // The tap command takes fractions of the window: 270 in a width of 540 becomes 0.5.
        const Vec2 fraction = Screen::ToWindow(screenPoint) / Screen::WindowSize();
        Play(fmt::format("tap {} {}", fraction.x, fraction.y));
    }
};

TEST_P(LanguageListTest, EveryLanguageLiesAboveTheBannerAndTheLastOneCanBePicked) {
    Play(R"(include setups/returning.play
            remote BannerUnlockTime 0
            include setups/launch.play
            await button AdBanner
            press Settings
            until SettingPopup
            press Language
            wait 0.3)");
    const Dropdown& list =
        *UIManager::FindPopup<SettingPopup>(PopupId::SettingPopup)->_languageDropdown;
    ASSERT_TRUE(list.IsOpen());
    // Screen y grows upwards, so max.y is the banner's upper edge and an item's min.y is its lower
    // one.
    const float bannerTop = BoundsOf("AdBanner").max.y;
    for (std::size_t index = 0; index < SettingPopup::SupportedLanguages.size(); ++index) {
        const Object& item =
            *Ref(list.Owner().Find(fmt::format("Dropdown List/Options/Item {}", index)));
        EXPECT_GE(ScreenBounds(item.GetTransform()).min.y, bannerTop) << item.Name();
    }

    TapAt(BoundsOf("Item 7").Centre());
    Play("wait 0.5");
    EXPECT_EQ(EnumName(GameLocalization::CurrentLanguage()), "Korean");
    EXPECT_FALSE(list.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, LanguageListTest, testing::Values(960, 1260));

// A whole game of its own, and then the engine with a part of the game, as the next program of a
// test run starts it.
class OneGame final : public GameTest {
public:
    using GameTest::Play;

private:
    // googletest leaves TestBody pure virtual. An empty one lets the test below create the fixture
    // as a plain object and decide when it ends.
    void TestBody() override {}
};

class OnePart final : public GamePartTest {
public:
    using GamePartTest::StepFrames;

private:
    void TestBody() override {}
};

// The room that the banner takes belongs to the game that shows it.
TEST(DropdownAfterABanner, OpensAtTheFootOfTheNextProgram) {
    Screen::SetWindowSize(540, 960);
    {
        // The inner block ends this game before the next program is created, so only state that
        // outlives a game could still push the list up.
        OneGame game;
        game.Play(R"(include setups/returning.play
                     remote BannerUnlockTime 0
                     include setups/launch.play
                     await button AdBanner)");
    }
    OnePart part;
    Object& canvas = Scenes::Active().AddChild("Canvas");
    canvas.Add<Canvas>();
    Dropdown& dropdown = kit::Dropdown(canvas, "Language", kit::Bottom(0).Size(600, 120));
    dropdown.SetOptions({"One", "Two", "Three"});
    part.StepFrames();
    dropdown.Open();

    // Starts at the top of the screen and sinks to the lowest edge of any graphic in the list.
    float foot = Screen::Size().y;
    for (const Graphic* graphic :
         Ref(dropdown.Owner().Find("Dropdown List/Options"))->GetAllInChildren<Graphic>()) {
        foot = std::min(foot, ScreenBounds(graphic->GetTransform()).min.y);
    }
    // The foot is turned from screen pixels into canvas units. A list that still kept clear of the
    // banner would end at 140 or higher.
    EXPECT_LT(foot * Canvas::ReferenceSize.x / Screen::Size().x, BannerHeight);
}

} // namespace
