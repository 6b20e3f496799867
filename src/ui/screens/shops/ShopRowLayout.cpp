/*
 * Builds the object trees of the rows of the room shop and the skill shop, and hands their parts
 * to the row components. BuildItemHouse and BuildItemSkill each add their component and pass it to
 * BuildRow, which lays down the card, the item tile and the name, then the buy frame, the level
 * text and the timer frame. The helpers fill the row's public references as they go, and connect
 * the buy button to a HoldToBuy on the row's own object. Creation order matters, since later parts
 * are drawn over earlier ones.
 */
#include "ui/screens/shops/ShopLayouts.h"

#include "engine/ui/PointerRelay.h"
#include "foundation/localization/LocalizationKeys.h"
#include "ui/kit/Kit.h"
#include "ui/screens/shops/HoldToBuy.h"
#include "ui/screens/shops/ItemHouse.h"
#include "ui/screens/shops/ItemSkill.h"
#include "ui/screens/shops/ProgressItem.h"

using namespace kit;
namespace Keys = LocalizationKeys;

namespace {

// A row is an icon, three lines of text beside it, and a button at the right end.
constexpr float TextLeft = 176.0f;
// The button takes 18 + 280 = 298 from the right end, so 18 are left between it and the text.
constexpr float TextRight = 316.0f;
// The name starts at 14 and is 52 high, so this line begins where it ends.
constexpr float SecondLine = 66.0f;
// The second line ends at 66 + 40 = 106, which leaves 6 between the two.
constexpr float ThirdLine = 112.0f;
constexpr float LineHeight = 40.0f;
// Room for the current level in the timer frame: the arrow after it starts at 176 + 140 = 316.
constexpr float LevelWidth = 140.0f;

constexpr TextStyle LevelStyle = style::Small.Left();

// What tells the two shops' rows apart.
struct RowLook {
    // Colours the progress bar alone; the buy button has Tone::Buy in both shops.
    Tone tone;
    int barSteps;
};

// The tiles of the level owned and of the level being reached. BuildItemSkill stores both in its
// row, and BuildItemHouse ignores them.
struct Tiles {
    engine::Image& current;
    engine::Image& next;
};

// Shared by the buy button and the two skip buttons, so the row's action stays in one spot
// whichever frame is shown.
Place ButtonPlace() {
    return Right(18, 4).Size(280, 128);
}

engine::Image& AddTile(Parent parent, std::string name, const Place& place) {
    return Shape(parent, std::move(name), "ui/skill/frame_default", color::White, place);
}

// Returns the text of a rate: its icon, and its figure up to `gap` before the box's right end.
engine::Text& AddRate(Parent frame, std::string name, std::string_view icon, float left,
                      float width, float gap) {
    constexpr float IconSide = 36.0f;
    auto& line = Box(frame, std::move(name), TopLeft(left, ThirdLine).Size(width, LineHeight));
    Picture(line, "Icon", icon, Left().Size(IconSide));
    // The icon and a gap of 2 take 38. That leaves 248 - 38 - 10 = 200 for the tap rate's figure
    // and 272 - 38 - 4 = 230 for the idle rate's.
    return Label(line, "Text", "", style::Caption.Sized(30).Heavy().Left(),
                 Fill(IconSide + 2, 0, gap, 0));
}

void AddPrices(ShopRow& row, const ButtonParts& buy) {
    const SalePriceParts prices = SalePrices(buy);
    row.textPriceSaleOff = prices.oldPrice;
    row.textPriceBuy = prices.price;

    auto& tag = Hidden(Picture(buy, "TagSaleOff", "ui/sale_tag", TopLeft(-30, -16).Size(90, 54)));
    Text(tag, "Text", "%", style::Small, Fill(16, 0, 0, 0));
    tag.GetTransform().SetRotation(14);
    row.tagSaleOff = tag.Owner();
}

void AddBuyButton(ShopRow& row, engine::Object& frame) {
    const auto buy = Button(frame, "Buy", {.tone = Tone::Buy}, ButtonPlace());
    row.btnBuy = buy;
    AddPrices(row, buy);
    // Shares the button's content area with the price, so the row has to show one or the other.
    row.textDependency =
        Label(buy.content, "Dependency", "", style::Small.Wrapped(), Fill(10, 6, 10, 6));
    // Stands mostly above the button: of its 40 in height, 30 lie over the top edge.
    row.textUpgradeLevel = Label(buy, "LevelCount", "", style::Small.Right().Colored(color::Gold),
                                 TopRight(10, -30).Size(210, LineHeight));

    // Lives on the row's object, not on the button, and gets both the click and the raw press and
    // release.
    auto& hold = row.Owner().Add<HoldToBuy>();
    row.holdToBuy = hold;
    buy.button.onClick.Add({&hold, &HoldToBuy::_OnButtonBuy});
    auto& pointer = buy.button.Owner().Add<engine::PointerRelay>();
    pointer.onDown.Add({&hold, &HoldToBuy::OnBuyPointerDown});
    pointer.onUp.Add({&hold, &HoldToBuy::OnBuyPointerUp});
    // Leaving the button counts as a release, so a press that slides off it ends in the same way
    // as a lifted finger.
    pointer.onExit.Add({&hold, &HoldToBuy::OnBuyPointerUp});
}

void AddBuyFrame(ShopRow& row, const RowLook& look) {
    auto& frame = Box(row, "FrameNormal");
    row.frameNormal = frame;
    const Place barPlace = Top(SecondLine).Wide(LineHeight, TextLeft, TextRight);
    // Seen while the bar is hidden, as it is for a room item that is not owned.
    Shape(frame, "NoProgress", "kit/bar-track", color::White, barPlace).SetBorderScale(2.0f);
    row.progressItem = BuildProgressItem(frame, "Progress", look.barSteps, look.tone, barPlace);
    // The idle rate reads longer than the tap rate in most languages, so it has the wider box;
    // the tap rate keeps a gap before the idle rate's icon.
    constexpr float TapWidth = 248.0f;
    row.textTapRate = AddRate(frame, "ClickIncome", "ui/tap_income", TextLeft, TapWidth, 10);
    row.textPassRate =
        AddRate(frame, "PassiveIncome", "ui/passive_income", TextLeft + TapWidth, 272, 4);
    AddBuyButton(row, frame);
}

// Returns the tile of the level that is being reached.
engine::Image& AddTimerFrame(ShopRow& row) {
    constexpr float TileSide = 112.0f;
    auto& frame = Hidden(Box(row, "FrameUpgrade"));
    row.frameUpgrade = frame;
    Picture(frame, "Arrow", "ui/arrow_right",
            TopLeft(TextLeft + LevelWidth, SecondLine).Size(LineHeight));
    // The arrow ends at 316 + 40 = 356, and this text starts 16 after it, at 372.
    row.textLevelUpgrade =
        Label(frame, "NextLevel", "", LevelStyle.Colored(color::Gold),
              TopLeft(TextLeft + LevelWidth + 56, SecondLine).Size(180, LineHeight));

    // Ends earlier than the text lines do, at 316 + 112 + 16 = 444 from the right, to leave room
    // for the tile of the next level.
    const BarParts bar = Bar(frame, "FrameBarUpdate", Tone::Coin,
                             Top(ThirdLine).Wide(LineHeight, TextLeft, TextRight + TileSide + 16));
    row.fillProgessUpgrade = bar.fill;
    row.textTimeUpgrade = bar.text;

    auto& tile = AddTile(frame, "FrameItemUpgrade", Right(TextRight, 4).Size(TileSide));
    row.iconItemUpgrade = Picture(tile, "IconItem", "", Fill(10));
    Pulse(*row.iconItemUpgrade);

    row.btnSkipUpgrade = AdButton(frame, "ButtonSkip", Keys::Common::ActionSkip, ButtonPlace());
    // Has the same place as the ad button and starts hidden, so one of the two must give way when
    // tickets can be used.
    row.btnSkipUpgradeTicket =
        Hidden(TicketButton(frame, "UseTicket", Keys::Common::ActionSkip, ButtonPlace()));
    return tile;
}

Tiles BuildRow(ShopRow& row, const RowLook& look) {
    Card(row, "Card");
    auto& tile = AddTile(row, "FrameItem", Left(16, 4).Size(144));
    row.iconItem = Picture(tile, "IconItem", "", Fill(12));
    row.lockItem = Picture(tile, "LockItemImage", "ui/lock", BottomRight(-10, -6).Size(60));
    row.textName = Label(row, "Name", "", style::Heading.Sized(40).Left(),
                         Top(14).Wide(52, TextLeft, TextRight));

    AddBuyFrame(row, look);
    // After the bar, on which it is printed.
    row.textLevel = Label(row, "Level", "", LevelStyle,
                          TopLeft(TextLeft + 16, SecondLine).Size(400, LineHeight));
    // The level text above belongs to the row and not to a frame, so it stays when the frames are
    // swapped. The timer frame is added last, over everything else.
    return {tile, AddTimerFrame(row)};
}

} // namespace

void BuildItemHouse(engine::Object& root) {
    BuildRow(root.Add<ItemHouse>(), {.tone = Tone::Buy, .barSteps = 0});
}

void BuildItemSkill(engine::Object& root) {
    auto& row = root.Add<ItemSkill>();
    const Tiles tiles = BuildRow(row, {.tone = Tone::Skill, .barSteps = 15});
    row.frameItem = tiles.current;
    row.frameItemUpgrade = tiles.next;
    // Taken from the tile as it was just built, so this must run before anything gives the tile
    // another frame.
    row.frameBgDefault = tiles.current.GetSprite();
    row.frameBgYellow = engine::Sprite::Load("ui/skill/frame_yellow");
    row.frameBgGalaxy = engine::Sprite::Load("ui/skill/frame_galaxy");
}
