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
#include "ui/screens/settings/SettingPopup.h"

#include <fmt/core.h>

using namespace engine;

namespace {

// The parameter is the window's height at a width of 540.
class LanguageListTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    LanguageListTest() { Screen::SetWindowSize(540, GetParam()); }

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

} // namespace
