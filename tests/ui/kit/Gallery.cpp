/*
 * Fills a root object handed in by the caller with one of three layouts: a page, a dialog, or a
 * sheet with a strip of cards and a long list. The dialog and the sheet add a BasePopup to that
 * root, and the caller fetches it from there to show it. One table of greetings feeds the page's
 * text wells, its dropdown and the rows of the list. Tests reach the widgets by type, path and
 * order, so moving or renaming one here can change what they find.
 */
#include "Gallery.h"

#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "foundation/localization/GameLocalization.h"
#include "ui/kit/Kit.h"

#include <array>

using namespace kit;

namespace {

struct Greeting {
    const char* language;
    const char* text;
};

// The order counts: the dropdown lists the languages as they stand here, and KitTest picks Item 7,
// counted from zero, and expects 한국어.
constexpr std::array Greetings{
    Greeting{"English", "Welcome to the stream! 💖"}, Greeting{"Deutsch", "Schön, dass du da bist!"},
    Greeting{"Français", "Ça commence bientôt !"},   Greeting{"Русский", "Добро пожаловать!"},
    Greeting{"Tiếng Việt", "Chào mừng bạn đến!"},    Greeting{"日本語", "配信へようこそ！"},
    Greeting{"简体中文", "欢迎来到直播间！"},        Greeting{"한국어", "방송에 어서 오세요!"}};

void AddStatusRows(Parent page) {
    auto& counters = Row(page, "Counters");
    Counter(counters, "Coins", "ui/coin", Flex(1.3f)).text.SetText("48,6k");
    Counter(counters, "Tickets", "ui/ticket", Flex()).text.SetText("15");
    Tag(counters, "Live", "").text.SetText("LIVE");
    RedDot(IconButton(counters, "Settings", "ui/gear"));

    auto& bars = Row(page, "Bars");
    const BarParts followers = Bar(bars, "Followers", Tone::Primary, Flex());
    followers.fill.SetFillAmount(0.6f);
    followers.text.SetText("1,2k / 2k");
    // KitTest takes this meter as the first Slider of the page and expects exactly 0.35 after a
    // drag, so it has to stay ahead of the Volume slider and keep its value.
    Meter(bars, "Loading", Tone::Coin, Flex()).SetValue(0.35f);
}

void AddGreetings(Parent panel) {
    // Two cells of 452 and a gap of 12 make 916 across; the eight greetings then fill four rows, 4
    // × 76 + 3 × 12 = 340 high.
    auto& grid = Grid(panel, "Greetings", 2, {452, 76}, {.gap = 12});
    for (const Greeting& greeting : Greetings) {
        Text(Well(grid, greeting.language), "Text", greeting.text, style::Body.OneLine().Sized(34),
             Fill(18, 0, 18, 4));
    }
}

void AddControls(Parent panel) {
    auto& fields = Row(panel, "Fields");
    // The text field test types on from this value and counts its three letters towards a limit of
    // six.
    TextField(fields, "Name", "", Flex()).SetValue("Mia");
    std::vector<std::string> languages;
    for (const Greeting& greeting : Greetings) {
        languages.emplace_back(greeting.language);
    }
    Dropdown(fields, "Language", Flex()).SetOptions(languages);

    auto& choices = Row(panel, "Choices");
    Checkbox(choices, "Check").SetOn(true);
    Switch(choices, "Off");
    const SwitchParts on = Switch(choices, "On");
    // The on look is posed by hand: the frame takes its on sprite and the knob moves to where the
    // on text stands. No state is set, so this switch only shows how the setting looks.
    on.frame.SetSprite(on.frameOn);
    on.knob.GetTransform().SetLocalPosition(on.onText.GetTransform().LocalPosition());
    Slider(choices, "Volume", Tone::Ad, Flex()).SetValue(0.6f);
}

void AddPictures(Parent page) {
    auto& row = Row(page, "Pictures", {}, Wide(170));
    auto& portrait = Shape(row, "Portrait", "kit/circle", color::Lilac, Size(160));
    // The gift is 190 wide in a circle of 160 and sits 24 off its centre, so it reaches past the
    // edge; the mask goes on the circle's own object to cut it to that shape.
    portrait.Owner().Add<engine::ImageMask>();
    Picture(portrait, "Gift", "ui/gift_box", Centre(0, -24).Size(190));

    auto& timer = Shape(row, "Timer", "kit/ring", color::Mint, Size(150));
    timer.SetFillMode(engine::FillMode::Clockwise);
    timer.SetFillAmount(0.7f);
    Text(timer, "Seconds", "42", style::Title);
    Text(Pill(row, "Pill", Size(150, 64)), "Time", "01:30", style::Light.Sized(36));

    auto& texture = Box(Glass(row, "Texture", Size(150)), "Page", Fill(16)).Add<engine::RawImage>();
    const engine::Sprite heart = engine::Sprite::Load("ui/heart");
    // A texture alone does not tell which part of it is the sprite, so the region is handed over
    // along with it.
    texture.SetTexture(heart.GetTexture());
    texture.SetUv(heart.Uv());

    auto& bubble = Bubble(row, "Bubble", Size(0, 140).Flex());
    Text(bubble, "Text", "One <color=#FF4F98>more</color> song, please!", style::Body.Sized(36),
         Fill(24, 20, 24, 12));
}

void AddButtons(Parent page) {
    auto& grid = Grid(page, "Buttons", 3, {328, 126}, {.gap = 18});
    const ButtonParts price = PriceButton(grid, "Price");
    price.label->SetText("12,75k");
    Tag(price, "Sale", "", TopRight(-10, -22).Size(124, 52)).text.SetText("-50%");
    AdButton(grid, "Ad", "Common.Action.Claim");
    TicketButton(grid, "Ticket", "").label->SetText("x1");
    Button(grid, "Collect", {.text = "x2", .icon = "ui/coin_pile", .tone = Tone::Coin});
    Button(grid, "Plain", "Common.Action.Ok", Tone::Plain);
    // Covers the disabled look together with a long price.
    const ButtonParts dear = PriceButton(grid, "TooDear");
    dear.label->SetText("999,9M");
    dear.button.SetInteractable(false);

    auto& menu = Row(page, "Menu", {.gap = 18});
    // Three tabs of 328 with two gaps of 18 take 1020, as do three cells of the button grid above,
    // so the columns line up.
    const Place tab = Size(328, 190);
    Button(menu, "Closet", {.text = "Closet", .icon = "ui/closet", .isStacked = true}, tab);
    Button(menu, "Room", {.text = "Room", .icon = "ui/room", .tone = Tone::Buy, .isStacked = true},
           tab);
    RedDot(Button(menu, "Skills",
                  {.text = "Skills", .icon = "ui/skills", .tone = Tone::Skill, .isStacked = true},
                  tab));
}

// Builds the fixed parts of a list row once; ProvideShopRow fills in what differs by index. It
// looks up "Name" and "Level/Fill" by path, so those names must change in both places.
void BuildShopRow(engine::Object& row) {
    Card(row, "Card");
    Picture(Well(row, "Well", Left(24, 4).Size(148)), "Icon", "ui/skills", Fill(14));
    Text(row, "Name", "", style::Heading.Sized(42).Left(), Top(28).Wide(60, 196, 320));
    Bar(row, "Level", Tone::Skill, Bottom(48).Wide(44, 196, 340));
    const ButtonParts buy = Button(row, "Buy", {.tone = Tone::Buy}, Right(24, 4).Size(280, 124));
    const SalePriceParts prices = SalePrices(buy);
    prices.oldPrice.SetText("3k");
    // Switched on explicitly, so that the row shows the old price beside the new one whatever
    // state SalePrices leaves it in.
    prices.oldPrice.Owner().SetActive(true);
    prices.price.SetText("1,5k");
}

// Rows are reused as the list scrolls, so whatever depends on the index has to be set again at
// each call, or a row would keep the values of its last use. The name passed to TakeItem must
// match the itemName given to List.
engine::Object* ProvideShopRow(engine::RecyclingView& list, int index) {
    // The greetings repeat every eight rows: index 11 gives step 3, the Russian text, and a fill
    // of 0.04 + 0.24 × 3 = 0.76.
    const auto step = static_cast<std::size_t>(index) % Greetings.size();
    engine::Object& row = list.TakeItem("ShopRow");
    row.Find("Name")->Get<engine::Text>()->SetText(Greetings[step].text);
    row.Find("Level/Fill")->Get<engine::Image>()->SetFillAmount(0.04f + 0.24f * step);
    return &row;
}

} // namespace

void BuildGalleryPage(engine::Object& root) {
    root.GetTransform().Stretch();
    Shape(root, "Wall", "", engine::Color::Hex(0x4E2F96));
    Shape(root, "Floor", "kit/fade", engine::Color::Hex(0xB06BB5));
    auto& page = Column(root, "Page", {.gap = 26}, Fill(30));
    AddStatusRows(page);
    // Extra room for the ribbon, which stands out 58 beyond the top of the panel below.
    Space(page, 30);

    auto& panel = Panel(page, "Panel");
    ArrangeInColumn(panel, {.gap = 18, .padding = {52, 56, 52, 104}});
    // Floating keeps the ribbon out of the panel's column, so it can sit on the edge at a place of
    // its own and takes no slot among the greetings and fields.
    Ribbon(panel, "Title", "", Tone::Primary, Top(-58).Floating()).text.SetText("Ringlight");
    AddGreetings(panel);
    AddControls(panel);

    AddPictures(page);
    AddButtons(page);
    // A child of the root rather than of the page, so the column does not place it.
    Hand(root, "Hand", Bottom(250, 110));
}

void BuildGalleryDialog(engine::Object& root) {
    const PopupParts card = Dialog(root.Add<BasePopup>(),
                                   {.title = "Content.Gift.X4TapIncome.Title", .tone = Tone::Coin});
    auto& stage = Box(card, "Stage", Size(420, 320));
    Shine(stage, "Shine", Size(520));
    Bob(Picture(stage, "Icon", "ui/coin_chest", Size(280)));
    // The label starts empty because its text needs an argument, the time, which goes through
    // GameLocalization and not through the label's own text.
    GameLocalization::SetText(Label(card, "Description", ""),
                              "Content.Gift.X4TapIncome.Description", "02:00");
    Amount(card, "Amount", "ui/coin").text.SetText("+12,5k");
    auto& buttons = Row(card, "Buttons");
    AdButton(buttons, "Ad", "Common.Action.Claim", Flex());
    TicketButton(buttons, "Ticket", "Common.Action.Claim", Flex());
    TextButton(card, "Later", "Common.Action.Later");
}

void BuildGallerySheet(engine::Object& root) {
    const PopupParts sheet =
        Sheet(root.Add<BasePopup>(),
              {.title = "", .height = 1130, .tone = Tone::Skill, .dims = true, .bannerRoom = 140});
    sheet.title->SetText("Shop");

    const ScrollParts strip =
        Scroll(sheet, "Strip", {.gap = 16, .padding = engine::Margins::Symmetric(16, 0)},
               Top(10).Wide(190), engine::Axis::Horizontal);
    // Runs through the tones by number, which holds while they count up from zero and Locked is
    // the last. Tone 0 shows ui/rank_1, so a further tone also needs a picture of the next number.
    for (int tone = 0; tone <= static_cast<int>(CardTone::Locked); ++tone) {
        auto& card = Card(strip, "Rank", static_cast<CardTone>(tone), Size(170, 180));
        Picture(card, "Icon", "ui/rank_" + std::to_string(tone + 1), Fill(20));
        MakeButton(card);
    }
    // The strip ends at 10 + 190 = 200, so an inset of 210 starts the list 10 below it; the inset
    // of 140 matches the bannerRoom of the sheet. The 40 entries go five times through the
    // greetings.
    List(sheet, "List", {.itemName = "ShopRow", .item = BuildShopRow}, Fill(0, 140, 0, 210))
        .Initialize(40, &ProvideShopRow);
    Hem(sheet.panel);
}
