/*
 * Builds the gameplay screen's objects in code and fills the GamePlayUI fields that its other
 * methods work with. BuildGamePlayUI makes the screen, then a group of controls with the bottom
 * band and both sides, and after it the top bar, the effects and the duel display. Each Add
 * function builds one region, stores its parts in the screen and ties its buttons to handlers
 * through OnClick. Order matters, since what is added later stands in front.
 */
#include "ui/main/GamePlayUI.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "ui/kit/Kit.h"
#include "ui/main/BarHype.h"
#include "ui/main/FrameView.h"
#include "ui/main/HudCounters.h"
#include "ui/main/IconWiggle.h"
#include "ui/main/UiVfxCoinPool.h"
#include "ui/main/boosters/BoostersLayout.h"
#include "ui/main/chat/ChatLayout.h"
#include "ui/main/chat/LivestreamChatPresenter.h"
#include "ui/main/gifts/GiftSlotsLayout.h"
#include "ui/main/pk/DuelLayouts.h"
#include "ui/screens/shops/StreamerProfile.h"

using namespace kit;
using engine::Object;
using engine::Sprite;

namespace {

constexpr float Margin = 20.0f;
// The two rows of counters at the top.
constexpr float TopBarHeight = 250.0f;
// Also sets how far the right side travels to leave the screen.
constexpr float SideColumnWidth = 160.0f;
constexpr float BoostersHeight = 380.0f;
// With the margin of 20 and a gap of 24, this puts DeckBottom at 240.
constexpr float MenuHeight = 196.0f;
// From the bottom: where the chat and the donation button stand, above the menu.
constexpr float DeckBottom = Margin + MenuHeight + 24.0f;
constexpr engine::Vec2 DonationSize{324.0f, 156.0f};
constexpr float NewHouseHandAngle = -145.0f;
// Four rows of one line: above a banner, a fifth would reach the idol's waist.
constexpr engine::Vec2 ChatSize{724.0f, 312.0f};

using Handler = void (GamePlayUI::*)();

// Hands the parts back, so a call can wrap the making of a button and its result can go straight
// into a field or a red dot.
ButtonParts OnClick(const ButtonParts& parts, GamePlayUI& screen, Handler handler) {
    parts.button.onClick.Add({&screen, handler});
    return parts;
}

// A square button at the side of the room, with its caption across its foot.
ButtonParts SideButton(Parent parent, std::string name, const std::string& key, std::string icon,
                       Tone tone) {
    const ButtonParts parts =
        Button(parent, std::move(name), {.icon = std::move(icon), .tone = tone}, Size(128, 136));
    parts.icon->GetTransform().Stretch(14, 18, 14, 6);
    Label(parts, "Caption", key, style::Small.Sized(size::MinText), Bottom(-10).Wide(40, -12));
    return parts;
}

// A steady loop of 34 a second, rising within 15 degrees either side of 90 and shrinking to 0.3 of
// their size. Real time keeps it going at the same pace under any time scale.
engine::ParticleSettings Embers(engine::Vec2 area) {
    return {.sprites = {Sprite::Load("fx/sparkle"), Sprite::Load("fx/dot")},
            .colors = {color::Gold, engine::Color::Hex(0xFF9A3C), color::Rose},
            .rate = 34,
            .loop = true,
            .realTime = true,
            .area = area,
            .lifetime = {0.5f, 0.9f},
            .direction = {75, 105},
            .speed = {60, 150},
            .size = {12, 30},
            .sizeOverLife = {{0, 1}, {1, 0.3f}}};
}

// Flames along the top of the meter, each flickering at its own pace.
Object& AddFlames(Parent meter, float width) {
    constexpr int FlameCount = 9;
    Object& fire = Box(meter, "Fire");
    Shape(fire, "Glow", "kit/glow", engine::Color::Hex(0xFF8A3C, 0.7f), Fill(-70, -50, -70, -60));
    for (int index = 0; index < FlameCount; ++index) {
        // Spreads the flames from 10 to 90 percent of the width. On a meter 520 wide the first is
        // centred at 52, the others follow 52 apart, and the last is at 468.
        const float x = width * (0.1f + 0.8f * static_cast<float>(index) / (FlameCount - 1));
        const float side = index % 2 == 0 ? 58.0f : 46.0f;
        auto& flame = Picture(fire, "Flame", "ui/fire",
                              BottomLeft(x - side / 2, 42).Size(side).Pivot(0.5f, 0.0f));
        // The last value runs through 0.34, 0.39, 0.44 and 0.49 and then repeats, so neighbours
        // never keep the same time.
        Pulse(flame, 0.22f, 0.34f + 0.05f * static_cast<float>(index % 4));
    }
    return fire;
}

BarHype& AddHypeMeter(Parent bar) {
    constexpr engine::Vec2 MeterSize{520.0f, 64.0f};
    Object& root = Box(bar, "Hype", TopLeft(352, 176).Size(MeterSize.x, MeterSize.y));
    auto& meter = root.Add<BarHype>();
    // The fire comes first to stay behind the frame, with only its tips showing above it. Trough
    // and fill share the same inset of 8, so the fill lies exactly over the trough.
    meter._fillFire = AddFlames(root, MeterSize.x);
    meter._fireParticleSystem = Box(root, "Embers", Top().Wide(20))
                                    .Add<engine::ParticleEmitter>(Embers({MeterSize.x - 40, 20}));
    meter._barHype = Shape(root, "Frame", "kit/bar-track");
    meter._fillHypeBg = Shape(root, "Trough", "kit/bar-skill", {0.4f, 0.34f, 0.5f}, Fill(8));
    meter._fillHype = Shape(root, "Fill", "kit/bar-coin", color::White, Fill(8));
    // Kept in a field as well as set on the fill, so that the meter can reach it later.
    meter._fillHypeMaterial = engine::Material::Create("shaders/HypeFill.glsl");
    meter._fillHype->SetMaterial(meter._fillHypeMaterial);
    meter._caption = Label(root, "Caption", "Gameplay.Hud.Hype", style::Small.Sized(36));
    return meter;
}

void AddTopBar(Parent hud, GamePlayUI& screen) {
    Object& bar = Box(hud, "TopBar", Top().Wide(TopBarHeight));
    // Starts a full bar height away, so none of the bar is in view before it slides in.
    SlidesIn(bar, {0.0f, TopBarHeight});

    screen.streamerProfile =
        BuildStreamerProfile(Box(bar, "Profile", TopLeft(Margin, 24).Size(420, 132)));
    // Its flames reach up behind the income.
    screen.barHype = AddHypeMeter(bar);
    // The claimed coins fly to this icon: OnShowVfxClaimCoin reads its position before each play.
    screen.coinIcon = BuildCoinCounter(bar, TopLeft(462, 32).Size(284, 76)).Find("Icon");
    screen.frameTicket = BuildTicketCounter(bar, TopLeft(768, 32).Size(190, 76));
    OnClick(IconButton(bar, "Settings", "ui/gear", Tone::Dark, TopRight(16, 22).Size(94, 104)),
            screen, &GamePlayUI::_OnShowSettingsPopup);

    screen.frameView = BuildViewerCounter(bar, TopLeft(Margin, 176).Size(344, 64));
}

void AddLeftSide(Parent hud, GamePlayUI& screen) {
    Object& corner = Box(hud, "QuestCorner", TopLeft(24, TopBarHeight + 20).Size(128, 136));
    // Covers the quest button alone. The gifts are built outside it, so they stay in place when
    // the hype fades the quests out.
    screen.taskCanvasGroup = corner.Add<engine::CanvasGroup>();
    const ButtonParts quests =
        SideButton(corner, "Quests", "Gameplay.Hud.Quests", "ui/quest", Tone::Skill);
    screen.btnTask = OnClick(quests, screen, &GamePlayUI::_OnShowTaskPopup);
    screen.dotRedTask = Hidden(RedDot(quests));
    screen.tweenIconTask = quests.icon->Owner().Add<IconWiggle>();

    BuildGiftSlots(Box(hud, "Gifts", TopLeft(0, 426).Size(200, 600)), screen);
}

void AddRightSide(Parent hud, GamePlayUI& screen) {
    // Comes to 220. The column is 160 wide and stands 16 from the edge, so this takes it out of
    // view with 44 to spare. The entrance and the hype use the same distance.
    constexpr float OffScreen = SideColumnWidth + 60.0f;
    Object& side = Box(hud, "RightSide", TopRight(16, TopBarHeight).Size(SideColumnWidth, 700));
    SlidesIn(side, {OffScreen, 0.0f});
    screen.frameTopRight = side;
    screen.frameTopRightHypeHideOffsetX = OffScreen;

    BuildBoosters(Box(side, "Boosters", Top().Wide(BoostersHeight)), screen);

    // Starts 392 below the column's top. Two buttons of 136 and the gap of 22 take 294, which ends
    // at 686 and fits the column's 700.
    Object& offers = Column(side, "Offers", {.gap = 22}, Top(BoostersHeight + 12).Wide());
    const ButtonParts shop = SideButton(offers, "TicketShop", "UI.Shop.Title", "ui/shop", Tone::Ad);
    const ButtonParts noAds =
        SideButton(offers, "RemoveAds", "Gameplay.Hud.NoAds", "ui/no_ads", Tone::Primary);
    screen.ticketShopButton = OnClick(shop, screen, &GamePlayUI::_OnShowTicketShop).button.Owner();
    screen.removeAdsButton =
        OnClick(noAds, screen, &GamePlayUI::_OnShowRemoveAdsPopup).button.Owner();
}

void AddChat(Parent band, GamePlayUI& screen) {
    Object& bar = Box(band, "BarChat", BottomLeft(8, DeckBottom).Size(ChatSize.x, ChatSize.y));
    screen.barChat = bar;
    // Comes to 220: in hype the chat sinks from 240 to 20 above the band's foot, into the place
    // that the menu has left.
    screen.barChatHypeHideOffsetY = DeckBottom - Margin;
    screen.canvasGroupChat = bar.Add<engine::CanvasGroup>();
    // Assigned here, so EnsureChatPresenter does not have to look it up on the bar.
    screen.chatPresenter = BuildChat(bar);
    // Across the room from the rows, above the buttons of the other corner.
    screen.chatPresenter->reactionOrigin = Box(bar, "ReactionOrigin", TopRight(-200, -44));
}

void AddDonationButton(Parent corner, GamePlayUI& screen) {
    const ButtonParts claim = Button(corner, "Donation", {.tone = Tone::Coin},
                                     Bottom().Size(DonationSize.x, DonationSize.y));
    Picture(claim.content, "Icon", "ui/coin_bag", Left(8, 2).Size(112));
    screen.textCoinDonate =
        Text(claim.content, "Amount", "0,00", style::Outlined.Sized(54), Fill(116, 48, 30, 14));
    Label(claim.content, "Caption", "Common.Action.Claim", style::Heading.Sized(30),
          Bottom(12).Wide(40, 116, 30));
    screen.btnClaimDonate = OnClick(claim, screen, &GamePlayUI::_OnShowClaimDonatePopup);
    screen.dotRedClaimDonate = Hidden(RedDot(claim));
}

// The donation button, and above it those for the next house and for a duel.
void AddRightCorner(Parent band, GamePlayUI& screen) {
    Object& corner =
        Box(band, "RightCorner", BottomRight(Margin, DeckBottom).Size(DonationSize.x, 320));
    // Holds the donation, next-house and duel buttons together, so the hype fades all three and
    // stops their presses in one go.
    screen.claimDonateCanvasGroup = corner.Add<engine::CanvasGroup>();
    AddDonationButton(corner, screen);

    // The corner is 320 high: the donation button takes 156 at the foot and this row 136 at the
    // top, which leaves 28 between them. Aligned to the right, the next-house button keeps its
    // place while the duel button beside it is hidden.
    Object& row = Row(corner, "Goals", {.gap = 36, .align = {1.0f, 0.5f}}, Top().Wide(136, 0, 12));
    const ButtonParts duel =
        Hidden(SideButton(row, "Duel", "Gameplay.Hud.Duel", "ui/duel_gloves", Tone::Alert));
    Pulse(duel);
    screen.btnPkRequest = OnClick(duel, screen, &GamePlayUI::StartPk);
    auto& tickets = Pill(duel, "Tickets", Top(-8).Size(108, 44));
    Picture(tickets, "Icon", "ui/ticket", Left(6).Size(42));
    screen.textPkTicketHud =
        Text(tickets, "Text", "0", style::Light.Sized(30).Heavy(), Fill(46, 0, 12, 0));

    const ButtonParts house =
        SideButton(row, "NewHouse", "Gameplay.Hud.NewHouse", "ui/new_house", Tone::Buy);
    screen.btnNewHouse = OnClick(house, screen, &GamePlayUI::_OnShowBuyNewHousePopup);
    screen.dotNewHouse = Hidden(RedDot(house));
    // Hidden until RefreshNewHouseHand asks for it. TryShowFreeGiftHand makes the gift's hand from
    // this one.
    screen.handNewHouse = Hidden(Hand(house, "HandNewHouse", Centre(-24, 0)));
    // Small, and from the side: a copy of it points at the first gift, right above the second.
    engine::Transform& hand = screen.handNewHouse->Find("Image")->GetTransform();
    // Set on the picture and not on the hand itself, because PlaceHandOn resets the scale and
    // angle of the copy's root. The size and tilt given here survive that, while the angle set on
    // the root below does not.
    hand.SetScale(0.62f);
    hand.SetRotation(52.0f);
    // The button stands at the screen's edge with its label under it: its hand comes from the room.
    screen.handNewHouse->GetTransform().SetRotation(NewHouseHandAngle);
}

// Gives the button's marker.
engine::Image& AddMenuButton(Parent row, std::string name, ButtonOptions options,
                             GamePlayUI& screen, Handler handler) {
    // Three buttons of 333 and two gaps of 20 make a row 1039 wide.
    options.isStacked = true;
    const ButtonParts parts = Button(row, std::move(name), options, Size(333, MenuHeight));
    return Hidden(RedDot(OnClick(parts, screen, handler)));
}

void AddMenu(Parent band, GamePlayUI& screen) {
    // The frame slides with the screen and the row for the hype, so that neither upsets the other.
    Object& frame = Box(band, "Menu", Bottom(Margin).Wide(MenuHeight, Margin));
    // The menu's top edge is at 216, so a start 240 lower keeps it wholly out of view.
    SlidesIn(frame, {0.0f, -DeckBottom});
    Object& row = Row(frame, "Buttons", {.gap = Margin}, Fill());
    screen.frameButtons = row;
    // Added to the row's height when the hype hides it. With a banner of 100 the row's top is 316
    // above the screen's foot, and the drop of 196 plus 140 clears it by 20.
    screen.hypeUiHidePadding = screen.frameBannerHeight + 2.0f * Margin;

    // Beyond marking news, these dots are how the hints find their buttons: PointAtButton takes
    // the dot's parent. A dot placed elsewhere would send the hint there.
    screen.dotRedCloset =
        AddMenuButton(row, "Closet",
                      {.key = "UI.ClosetUpgrade.Title", .icon = "ui/closet", .tone = Tone::Primary},
                      screen, &GamePlayUI::_OnShowClosetPopup);
    screen.dotRedHouse = AddMenuButton(
        row, "Room", {.key = "UI.HouseUpgrade.Title", .icon = "ui/room", .tone = Tone::Buy}, screen,
        &GamePlayUI::_OnShowHousePopup);
    screen.dotRedSkill = AddMenuButton(
        row, "Skills", {.key = "UI.SkillUpgrade.Title", .icon = "ui/skills", .tone = Tone::Skill},
        screen, &GamePlayUI::_OnShowSkillPopup);
}

// All that stands on the ad banner, and rises to make room for it.
void AddBottomBand(Parent hud, GamePlayUI& screen) {
    Object& band = Box(hud, "BottomBand");
    screen.frameBanner = band;
    AddChat(band, screen);
    AddMenu(band, screen);
    AddRightCorner(band, screen);
}

// The amounts rise to the left of the button for the next house, which stands above the donation.
void BuildCoinLabel(Object& root) {
    auto& label = root.Add<UiVfxCoinPool>();
    label.canvasGroup = root.Add<engine::CanvasGroup>();
    label.textCountCoin =
        Amount(root, "Amount", "ui/coin", style::Reward.Sized(46), Centre(-170, 120)).text;
    label.moveHeight = {300.0f, 380.0f};
}

// Coins burst from below her face, and then home in on the counter.
engine::ParticleSettings CoinShower() {
    // Does not play until Play is called. The pull is zero for the first 35 percent of a coin's
    // life and then grows to full, so a coin that lives one second flies free for 0.35 and spends
    // the rest closing in. It fades only in the last 6 percent, by when it is near the counter.
    return {.sprites = {Sprite::Load("ui/coin")},
            .burst = 22,
            .duration = 0.1f,
            .playOnEnable = false,
            .realTime = true,
            .lifetime = {0.8f, 1.25f},
            .speed = {900, 2000},
            .drag = 4.5f,
            .size = {64, 96},
            .spin = {-240, 240},
            .sizeOverLife = {{0, 0.4f}, {0.15f, 1}, {1, 0.7f}},
            .alphaOverLife = {{0.94f, 1}, {1, 0}},
            .pullOverLife = {{0.35f, 0}, {1, 1, engine::Ease::InQuad}}};
}

void AddEffects(Parent hud, GamePlayUI& screen) {
    // The parent of each effect that Spawn takes from a pool; EmojiLoop makes no reactions without
    // it.
    screen.tfVfx = Box(hud, "Effects");
    screen.ranhPrefab = BuildCoinLabel;
    screen.vfxEmojiPrefab = BuildReaction;
    // DrawReactionCount picks among these three: Dance for the hype state, Tap for a pose, Idle
    // for the rest.
    screen.countReacIdle = {0, 3};
    screen.countReacTap = {2, 5};
    screen.countReacDance = {5, 8};
    screen.vfxClaimCoin = Box(hud, "ClaimedCoins", Centre(0, -340).Size(1))
                              .Add<engine::ParticleEmitter>(CoinShower());
}

} // namespace

void BuildGamePlayUI(Object& root) {
    auto& screen = root.Add<GamePlayUI>();
    Object& hud = Box(FullScreen(screen), "Hud");
    screen.canvasGroupUi = hud.Add<engine::CanvasGroup>();

    // A new player sees the buttons and the chat only once there is a donation to claim.
    Object& controls = Box(hud, "Controls");
    // Built with presses off, so the bottom band and both sides don't react until the group is
    // switched on. The top bar is outside it and is not affected.
    screen.canvasBanner = controls.Add<engine::CanvasGroup>();
    screen.canvasBanner->SetTakesHits(false);
    AddBottomBand(controls, screen);
    AddLeftSide(controls, screen);
    AddRightSide(controls, screen);

    AddTopBar(hud, screen);
    // Added after the controls and the top bar, so coins and reactions pass in front of both.
    AddEffects(hud, screen);
    BuildDuelHud(Box(hud, "DuelHud"), screen);
}
