/*
 * Builds the closet's objects in code and hands references to them to the popup and its
 * components. BuildClosetPopup adds the popup first, because the later steps write into its fields
 * and read its banner height and cell name. The stage with the idol comes next, then the sheet
 * with the level card and the outfit grid, then the top bar. Texts that depend on the player's
 * state are left blank here and filled in by the components.
 */
#include "ui/screens/closet/ClosetPopup.h"

#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SkeletonPlayer.h"
#include "foundation/localization/LocalizationKeys.h"
#include "ui/kit/Kit.h"
#include "ui/main/HudCounters.h"
#include "ui/screens/closet/ClosetIdolPreview.h"
#include "ui/screens/closet/ClosetInfoPanel.h"
#include "ui/screens/closet/ClosetOutfitCell.h"
#include "ui/screens/closet/ClosetPreviewAction.h"
#include "ui/screens/closet/ClosetPreviewUpgradeData.h"
#include "ui/screens/closet/ClosetTabButton.h"
#include "ui/screens/shops/StreamerProfile.h"
#include "ui/screens/shops/ToggleMaxUpgrade.h"

namespace {

using namespace kit;
using engine::Assets;
using engine::Object;
using engine::ParticleEmitter;
using engine::ParticleSettings;
using engine::Sprite;

constexpr float SheetHeight = 1040.0f;
// Below the sheet's top edge. At its shorter height the frame ends just above the ad banner.
constexpr float GridFrameTop = 196.0f;
// How far the grid's well reaches below its frame.
constexpr float WellOverhang = 3.0f;
// Above the middle of the screen, and of the background picture.
constexpr float PodiumOnScreen = 200.0f;
// The same podium measured in the picture's own space. The difference between the two, 200 - 130 =
// 70, is how far AddStage raises the picture so that they coincide.
constexpr float PodiumInPicture = 130.0f;
constexpr engine::Vec2 IdolSize{558.0f, 744.0f};
// The idol's sprite has a margin under her feet.
constexpr float IdolFeet = 0.0333f;

// Only a template: neither emitter plays when enabled, so the preview has to start them. Both wait
// the same 0.16 seconds, which makes the sparks and the ring go off together.
void BuildUpgradeLight(Object& root) {
    root.GetTransform().SetPosition({0, 480});
    root.Add<ParticleEmitter>(ParticleSettings{
        .sprites = {Sprite::Load("fx/sparkle"), Sprite::Load("fx/star")},
        .colors = {color::Gold, color::White, color::Rose, color::Sky},
        .burst = 36,
        .delay = 0.16f,
        .playOnEnable = false,
        .realTime = true,
        .radius = {260, 400},
        .lifetime = {0.7f, 1.3f},
        .speed = {500, 1300},
        .gravity = {0, -500},
        .drag = 2.5f,
        .size = {70, 150},
        .spin = {-180, 180},
    });
    // A single ring that grows from 0.3 * 1400 = 420 units to 1400 within half a second, fading
    // out as it does.
    root.AddChild("Ring").Add<ParticleEmitter>(ParticleSettings{
        .sprites = {Sprite::Load("fx/ring")},
        .colors = {color::Gold},
        .burst = 1,
        .delay = 0.16f,
        .playOnEnable = false,
        .realTime = true,
        .lifetime = {0.5f, 0.5f},
        .size = {1400, 1400},
        .sizeOverLife = {{0, 0.3f}, {1, 1, engine::Ease::OutCubic}},
        .alphaOverLife = {{0, 1}, {1, 0}},
    });
}

Object& AddHalloweenEffect(Parent stage) {
    // Hidden until ClosetPopup::SetHalloweenEffectActive shows it.
    Object& swarm = Hidden(Box(stage, "Halloween", Centre(0, 120).Size(1)));
    // Each sprite fades in over the first 15% of its life and out over the last 30%. For one that
    // lives 2.5 seconds that is about 0.38 and 0.75 seconds, so none pops in or out.
    swarm.Add<ParticleEmitter>(ParticleSettings{
        .sprites = {Sprite::Load("fx/bat_0"), Sprite::Load("fx/bat_1"), Sprite::Load("fx/ghost")},
        .burst = 4,
        .rate = 3,
        .loop = true,
        .realTime = true,
        .area = {960, 320},
        .lifetime = {2.5f, 3.5f},
        .direction = {70, 110},
        .speed = {110, 190},
        .sway = 36,
        .size = {64, 112},
        .rotation = {-14, 14},
        .alphaOverLife = {{0, 0}, {0.15f, 1}, {0.7f, 1}, {1, 0}},
    });
    return swarm;
}

ClosetIdolPreview& AddPreview(Parent stage) {
    auto& preview = Box(stage, "Preview").Add<ClosetIdolPreview>();
    // Lowers the picture by its empty margin, 744 * 0.0333 or about 25 units, so that the feet and
    // not the picture's edge meet the podium. The pivot below sits at the same height, which keeps
    // the feet in place if the picture is scaled.
    const Place standing = Bottom(-IdolSize.y * IdolFeet).Size(IdolSize.x, IdolSize.y);
    preview.previewImage = Picture(preview, "Idol", "", standing.Pivot(0.5f, IdolFeet));
    preview.upgradeAnimation =
        Assets::LoadResource<ClosetPreviewUpgradeData>("SO/ClosetPreviewUpgradeData");
    preview.upgradeMaterial = engine::Material::Create("shaders/UpgradeFlash.glsl");
    // Passed as a function and not called here; the preview builds the light from it.
    preview.upgradeLightTemplate = BuildUpgradeLight;
    return preview;
}

ClosetPreviewAction& AddAction(Parent stage) {
    const auto button =
        Button(stage, "OutfitAction", {.text = "", .tone = Tone::Buy, .textSize = 42},
               Centre(0, -64).Size(440, size::MinTouch));
    // The component lives on the button's own object, and starts hidden until RefreshPreviewAction
    // has something to offer.
    auto& action = Hidden(button.button).Owner().Add<ClosetPreviewAction>();
    action.button = button;
    action.label = button.label;
    button.label->SetWrap(true);
    button.label->GetTransform().Stretch(52, 6, 52, 6);
    // Both icons share this place, as only one is shown at a time. The badge reaches from -56 to
    // 48, and the label's inset of 52 keeps the text clear of it.
    const Place badge = Left(-56, 2).Size(104);
    action.adsIcon = Picture(button.content, "Ad", "ui/play_ad", badge).Owner();
    action.ticketIcon = Picture(button.content, "Ticket", "ui/ticket", badge).Owner();
    return action;
}

void AddStage(Object& root, ClosetPopup& popup) {
    // The order matters: RefreshClosetBackground takes index 1 for the Halloween outfit and index
    // 0 for the rest.
    popup._closetBg = {Sprite::Load("closet/background"),
                       Sprite::Load("closet/background_halloween")};
    popup._closetBgImage = Picture(root, "Background", "closet/background",
                                   Centre(0, PodiumOnScreen - PodiumInPicture));
    // Makes the picture take touches, so that they do not pass through to whatever lies behind the
    // closet.
    popup._closetBgImage->SetHitTarget(true);

    // Serves as a point and not an area: effect, idol and button are all placed relative to it, so
    // moving PodiumOnScreen moves them together with the background.
    Object& podium = Box(root, "Podium", Centre(0, PodiumOnScreen).Size(1));
    popup._halloweenEffect = AddHalloweenEffect(podium);
    popup.idolPreview = AddPreview(podium);
    popup.previewAction = AddAction(podium);
}

void AddTopBar(Object& root, ClosetPopup& popup) {
    Object& bar = Box(root, "TopBar", Top().Wide(260));
    SlidesIn(bar, {0, 280});
    popup.streamerProfile =
        BuildStreamerProfile(Box(bar, "Profile", TopLeft(20, 24).Size(420, 132)));
    BuildCoinCounter(bar, TopRight(150, 32).Size(284, 76));
    BuildTicketCounter(bar, TopLeft(28, 176).Size(220, 68));
    popup.closeButton = CloseButton(bar);
}

engine::Text& AddCaption(Parent strip) {
    return Text(strip, "Label", "", style::Light.Sized(32).Heavy(), Fill(12, 0, 12, 0));
}

void AddUpgradeButton(Parent slot, ClosetInfoPanel& panel) {
    const auto buy = Button(slot, "Upgrade", {.tone = Tone::Buy}, Size(300, 116));
    panel.upgradeButton = buy;
    const SalePriceParts prices = SalePrices(buy);
    panel.priceGroup = prices.group;
    panel.priceText = prices.price;
    // The tag is the old price's own object, so hiding it hides that text too.
    panel.saleTag = prices.oldPrice.Owner();
    panel.salePriceText = prices.oldPrice;
    // Fills the same face as the price, so the two must not be on show together.
    panel.dependencyText =
        Text(buy.content, "Dependency", "", style::Small.Sized(36).Wrapped(), Fill(18, 4, 18, 4));
    panel.levelsGainedText = Text(buy, "Levels", "", style::Small.Left().Colored(color::Gold),
                                  TopLeft(4, -28).Size(160, 44));
}

// Shares the slot with the upgrade button and starts hidden. Of the two skip buttons the ad one is
// visible at first and the ticket one is not, until the panel decides between them.
void AddTimer(Parent slot, ClosetInfoPanel& panel) {
    Object& group = Hidden(Box(slot, "Timer"));
    panel.timerGroup = group;
    const auto bar = Bar(group, "Countdown", Tone::Coin, Top(-44).Wide(48, 12));
    panel.timerFill = bar.fill;
    panel.timerText = bar.text;
    const char* skip = LocalizationKeys::Common::ActionSkip;
    panel.skipAdButton = AdButton(group, "SkipAd", skip, Bottom(-4).Size(300, size::MinTouch));
    panel.skipTicketButton =
        Hidden(TicketButton(group, "SkipTicket", skip, Size(300, size::MinTouch)));
}

void AddLevelPanel(Parent sheet, ClosetPopup& popup) {
    auto& card = Card(sheet, "Level", CardTone::Violet, Top(34).Wide(156, 32));
    auto& panel = card.Owner().Add<ClosetInfoPanel>();
    popup.infoPanel = panel;
    Picture(card, "Icon", "ui/closet", Left(30, 20).Size(96));
    panel.levelText =
        AddCaption(Pill(card, "Number", BottomLeft(16, 18).Size(124, 42), color::Violet));
    panel.outfitNameText =
        Text(card, "Outfit", "", style::Heading.Sized(42).Left(), TopLeft(152, 20).Size(350, 56));
    panel.passIncomeText =
        Text(card, "Income", "", style::Heading.Sized(36).Left().Colored(color::Green),
             TopLeft(152, 78).Size(350, 48));
    // It sits on the level card but belongs to the popup, which sets its state and handler in
    // OnFirstFrame.
    popup.toggleMaxUpgrade = BuildToggleMaxUpgrade(card, Right(358, -22).Size(150, 72));

    Object& slot = Box(card, "Offer", Right(22, 2).Size(300, 116));
    AddUpgradeButton(slot, panel);
    AddTimer(slot, panel);
}

ClosetTabButton& AddTab(Parent row, const char* name, ClosetTab kind) {
    // Four tabs of 243 with three gaps of 14 take up 1014 units, so a fifth tab or a wider gap
    // needs narrower faces.
    auto& face = Shape(row, name, "", color::White, Size(243, 84));
    auto& tab = face.Owner().Add<ClosetTabButton>();
    tab.tab = kind;
    tab.button = MakeButton(face);
    tab.background = face;
    tab.label = Text(face, "Label", "", style::Heading.Sized(38), Fill(18, 2, 18, 2));
    // Both looks are handed over here, and the tab changes between them when RefreshTabVisuals
    // tells it whether it is selected.
    tab.activeSprite = ButtonSprite(Tone::Primary);
    tab.inactiveSprite = ButtonSprite(Tone::Plain);
    return tab;
}

// The strip across the foot of a cell.
Place CaptionPlace() {
    return Bottom(14).Wide(48, 16);
}

void AddLock(Parent card, ClosetOutfitCell& cell) {
    // Condition, ad icon and lock are all children of the veil, so none of them can be seen unless
    // lockOverlay is active. That is why the cell switches the overlay on together with them.
    auto& veil = Shape(card, "Locked", "kit/rounded", color::Violet.WithAlpha(0.14f));
    cell.lockOverlay = veil.Owner();
    cell.lockLabelFrame =
        Pill(veil, "Condition", CaptionPlace(), color::Ink.WithAlpha(0.85f)).Owner();
    cell.lockLabel = AddCaption(*cell.lockLabelFrame);
    // One corner for both: the cell shows the ad icon or the lock, not the two at once.
    const Place corner = TopRight(10, 10).Size(68);
    cell.adsIcon = Picture(veil, "Ad", "ui/play_ad", corner).Owner();
    Object& lock = Box(veil, "Lock", corner);
    lock.GetTransform().SetScale(0.55f);
    lock.Add<engine::SkeletonPlayer>(Assets::Load<engine::Skeleton>("skeletons/Lock.json"))
        .realTime = true;
    cell.lockIcon = lock;
}

// The grid's list calls this to make a cell, so it must not depend on any outfit. Icon, lock and
// marks get their state in ClosetOutfitCell::Bind, which also serves cells that are used again.
void BuildOutfitCell(Object& root) {
    auto& cell = root.Add<ClosetOutfitCell>();
    cell.button = MakeButton(root);
    Card(root, "Card");
    cell.iconImage = Picture(root, "Icon", "", Top(-8).Size(200, 250));
    AddLock(root, cell);
    // The negative inset makes the outline stand out 4 units around the cell.
    cell.selectedFrame = Shape(root, "Selected", "kit/outline", color::Pink, Fill(-4)).Owner();

    // Takes the same strip as the lock's condition. They do not collide, since the mark needs an
    // unlocked outfit and the condition a locked one.
    auto& mark = Pill(root, "Equipped", CaptionPlace(), color::Green);
    cell.equippedMark = mark.Owner();
    cell.equippedLabel = AddCaption(mark);
    const Plate fresh = Tag(root, "New", "UI.Closet.New", TopLeft(-4, 0).Size(120, 52));
    Pulse(fresh);
    cell.newTag = fresh.image.Owner();
}

void AddOutfits(Parent sheet, ClosetPopup& popup) {
    // The pivot is on the top edge, so when OnShowStarted changes the height the frame grows or
    // shrinks at its foot and the tabs stay put.
    Object& frame = Box(sheet, "Outfits",
                        Top(GridFrameTop).Wide(popup.frameBannerHeight, 32).Pivot(0.5f, 1.0f));
    popup.frameBanner = frame;
    // The insets are measured from the frame, so well and grid follow its height. From the top,
    // the tabs end at 6 + 84 = 90, the well starts at 93 and the grid at 96.
    Well(frame, "Well", Fill(-8, -WellOverhang, -8, 93));
    // The item name has to be the one OnGetItemByRowColumn passes to TakeItem, so both use
    // cellPrefabName. At the shorter frame height the grid is 700 - 96 = 604 units high, a little
    // over two rows of 272, and the cut-off row hints that there is more to scroll.
    popup.gridView = List(frame, "Grid",
                          {.itemName = popup.cellPrefabName,
                           .item = BuildOutfitCell,
                           .itemHeight = 272,
                           .columns = 4,
                           .padding = {6, 64, 6, 12}},
                          Fill(0, 0, 0, 96));
    Object& tabs = Row(frame, "Tabs", {.gap = 14}, Top(6).Wide(84));
    // Each button carries the filter that SelectTab receives. The popup starts on All, so that tab
    // is the one first drawn as selected.
    popup.tabButtons = {
        AddTab(tabs, "TabAll", ClosetTab::All), AddTab(tabs, "TabFree", ClosetTab::Free),
        AddTab(tabs, "TabAds", ClosetTab::RewardedAd), AddTab(tabs, "TabPremium", ClosetTab::Iap)};
}

} // namespace

void BuildClosetPopup(Object& root) {
    auto& popup = root.Add<ClosetPopup>();
    AddStage(root, popup);
    // The banner gets what the grid leaves free at its shorter height: 1040 - 196 - 700 - 3 = 141
    // units. Changing any of these figures changes that room, so check it against the banner.
    const auto sheet = Sheet(
        popup, {.height = SheetHeight,
                .hasClose = false,
                .bannerRoom = SheetHeight - GridFrameTop - popup.frameBannerHeight - WellOverhang});
    Hem(sheet.panel);
    AddLevelPanel(sheet.panel, popup);
    AddOutfits(sheet.panel, popup);
    AddTopBar(root, popup);
}
