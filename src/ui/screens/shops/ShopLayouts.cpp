/*
 * Builds the object trees of the two shops and of the next-house dialog, and hands the parts that
 * change later to the popup components. The two shops share BuildShop and differ in title, tone
 * and row template. Each builder adds its popup to the root first, because the helpers hang their
 * parts under it and fill in its fields.
 */
#include "ui/screens/shops/ShopLayouts.h"

#include "data/content/ContentKeys.h"
#include "foundation/localization/LocalizationKeys.h"
#include "ui/kit/Kit.h"
#include "ui/main/FrameView.h"
#include "ui/main/HudCounters.h"
#include "ui/screens/shops/BuyNewHousePopup.h"
#include "ui/screens/shops/HousePopup.h"
#include "ui/screens/shops/SkillPopup.h"
#include "ui/screens/shops/StreamerProfile.h"
#include "ui/screens/shops/ToggleMaxUpgrade.h"

using namespace kit;
namespace Keys = LocalizationKeys;

namespace {

constexpr float RowHeight = 176.0f;

// The counters stand where the main screen has them.
void AddTopBar(UpgradeShop& shop) {
    constexpr float Height = 260.0f;
    auto& bar = Box(shop, "TopBar", Top().Wide(Height));
    // The offset equals the bar's own height, enough to cover the whole of it.
    SlidesIn(bar, {0.0f, Height});
    shop.streamerProfile =
        BuildStreamerProfile(Box(bar, "Profile", TopLeft(20, 24).Size(420, 132)));
    BuildCoinCounter(bar, TopLeft(462, 32).Size(284, 76));
    shop.frameView = BuildViewerCounter(bar, TopLeft(20, 176).Size(344, 64));
}

// The caller supplies only the row's name and builder in rows; the height, gap and padding are set
// here, so both lists are spaced alike.
void BuildShop(UpgradeShop& shop, const std::string& title, Tone tone, ListOptions rows) {
    // The list's well ends a little above the panel that makes way for the banner.
    constexpr float WellFoot = 14.0f;
    // The room is the difference between the two frame heights plus the well's foot. Heights of
    // 1500 and 1300 would give 200 + 14 = 214.
    const auto sheet =
        Sheet(shop, {.title = title,
                     .height = shop.frameNoBannerHeight,
                     .tone = tone,
                     .bannerRoom = shop.frameNoBannerHeight - shop.frameBannerHeight + WellFoot});
    AddTopBar(shop);

    // Under the title, and above the room that the banner may take.
    auto& panel =
        Box(sheet.panel, "FrameBanner", Top().Wide(shop.frameBannerHeight).Pivot(0.5f, 1));
    // Moved behind its siblings, so that what the sheet has already put in the panel is drawn over
    // it.
    panel.SetAsFirstSibling();
    Hem(sheet.panel);
    shop.frameBanner = panel;
    auto& well = Well(panel, "Well", Fill(24, WellFoot, 24, 92));
    rows.itemHeight = RowHeight;
    rows.gap = 10.0f;
    rows.padding = engine::Margins::Symmetric(10.0f, 10.0f);
    // The options are moved into the list, so rows must not be read after this.
    shop.mLoopListView = List(well, "List", std::move(rows), Fill(0, 3, 0, 3));
    // Hangs on the sheet's panel and not on the inner one, so it is not tied to the height that
    // changes for the banner.
    shop.toggleMaxUpgrade = BuildToggleMaxUpgrade(sheet.panel, TopLeft(22, -30));
}

} // namespace

void BuildHousePopup(engine::Object& root) {
    BuildShop(root.Add<HousePopup>(), Keys::UI::HouseUpgradeTitle, Tone::Buy,
              {.itemName = HousePopup::RowTemplate, .item = BuildItemHouse});
}

void BuildSkillPopup(engine::Object& root) {
    BuildShop(root.Add<SkillPopup>(), Keys::UI::SkillUpgradeTitle, Tone::Skill,
              {.itemName = SkillPopup::RowTemplate, .item = BuildItemSkill});
}

void BuildBuyNewHousePopup(engine::Object& root) {
    auto& popup = root.Add<BuyNewHousePopup>();
    const auto card =
        Dialog(popup, {.title = Keys::UI::BuyNewHouseTitle, .tone = Tone::Buy, .gap = 24});
    Label(card, "Prompt", Keys::UI::BuyNewHousePrompt);

    auto& frame = Shape(card, "Preview", "kit/rounded", color::Ink, Size(660));
    popup.imageRoom = Picture(frame, "Picture", "", Fill(10));
    auto& plate = Pill(frame, "NamePlate", Bottom(28).Wide(80, 28));
    popup.textRoomName =
        Label(plate, "Name", "", style::Light.Sized(42).Heavy(), Fill(24, 0, 24, 0));
    // The pictures start at house 2, so house 2 is at index 0 and house 5 at index 3. Code that
    // picks one has to subtract 2.
    for (int house = 2; house <= ContentKeys::HouseCount; ++house) {
        popup.sprites.push_back("previews/house_" + std::to_string(house));
    }

    Label(card, "UpgradeHint", Keys::UI::BuyNewHouseUpgradeHint, style::Caption.Wrapped());
    // Left empty here, like the room's name and picture, for the popup to fill in.
    popup.textDependency =
        Label(card, "Hint", "", style::Heading.Sized(40).Wrapped().Colored(color::Pink));

    const auto buy = PriceButton(card, "Buy", Size(500, 150));
    popup.btnBuy = buy;
    popup.textCountCoin = buy.label;
    // Placed beside the price under the same parent and hidden at first, so that either of the two
    // can stand on the button.
    popup.textFree = Hidden(Label(*buy.label->Owner().Parent(), "Free", Keys::Common::ActionFree,
                                  style::Outlined.Sized(52)));
    buy.button.onClick.Add({&popup, &BuyNewHousePopup::_OnBuy});
}
