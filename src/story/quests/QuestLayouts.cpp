/*
 * Builds the quest service with its icons and the popup that lists the quests. The popup gets one
 * card per quest slot, and cards, claim buttons and bursts are tied together by the row number. A
 * click goes to the popup's OnClickClaim; the popup's onRowClaimed then sets off the sound and the
 * burst of that row.
 */
#include "story/quests/QuestLayouts.h"

#include "engine/render/ParticleEmitter.h"
#include "foundation/audio/SoundSystem.h"
#include "story/quests/QuestManager.h"
#include "story/quests/TaskPopup.h"
#include "story/quests/TaskUI.h"
#include "ui/kit/Kit.h"

#include <fmt/core.h>

using namespace kit;
using engine::Object;
using engine::Sprite;

namespace {

constexpr float RowHeight = 256.0f;
constexpr float RowGap = 28.0f;
constexpr float ListMargin = 24.0f;
// Taken from the manager's limit, so each slot it can fill has a row.
constexpr int RowCount = QuestManager::NormalActiveSlotCap;

void BuildQuestService(Object& root) {
    using enum QuestConditionType;
    auto& quests = root.Add<QuestManager>();
    // Each condition type has an entry. A type added to the enum has no icon here until it gets
    // its own line.
    quests.defaultTaskIcons = {
        {ConsumeCoin, Sprite::Load("ui/quest/spend")},
        {IncreaseCoin, Sprite::Load("ui/quest/earn")},
        {ConsumeCoinDynamic, Sprite::Load("ui/quest/spend")},
        {IncreaseCoinDynamic, Sprite::Load("ui/quest/earn")},
        {UnlockRoomItem, Sprite::Load("ui/room")},
        {UpgradeRoomItem, Sprite::Load("ui/quest/upgrade")},
        {UnlockHouse, Sprite::Load("ui/new_house")},
        {ReachFollower, Sprite::Load("ui/followers")},
        {ClaimDonate, Sprite::Load("ui/quest/donation")},
        {ClaimGiftMoney, Sprite::Load("ui/gift/big_money")},
        {ClaimDonateOrGift, Sprite::Load("ui/quest/donation")},
        {ActivateX2Boost, Sprite::Load("ui/booster_double_coin")},
        {ActivateAutoClick, Sprite::Load("ui/booster_auto_click")},
        {HypeCount, Sprite::Load("ui/fire")},
        {ClaimGiftBuff, Sprite::Load("ui/gift_box")},
    };
    // Keyed by gift, because the type ClaimGiftBuff does not tell which gift is meant; the quest's
    // param1 does.
    quests.giftBuffTaskIcons = {
        {GiftType::NoAds, Sprite::Load("ui/gift/no_ads")},
        {GiftType::SmallMoneyPack, Sprite::Load("ui/gift/small_money")},
        {GiftType::BigMoneyPack, Sprite::Load("ui/gift/big_money")},
        {GiftType::ReducePrice, Sprite::Load("ui/gift/reduce_price")},
        {GiftType::X4TapIncome, Sprite::Load("ui/gift/x4_tap")},
        {GiftType::X4PassiveIncome, Sprite::Load("ui/gift/x4_passive")},
        {GiftType::X10Income, Sprite::Load("ui/gift/x10")},
    };
}

// Rows are 256 high with 28 between them, so row 0 starts at 0, row 1 at 284 and row 2 at 568.
// Wells, cards and bursts share this function and so stay aligned.
Place RowPlace(int row) {
    return Top(row * (RowHeight + RowGap)).Wide(RowHeight, ListMargin);
}

void BuildReward(TaskUI& view, Parent card) {
    auto& reward = Row(card, "Reward", {.gap = 8}, TopRight(20, 26).Size(240, 68));
    view._coinRewardIcon = Picture(reward, "Coin", "ui/coin", Size(60)).Owner();
    // Both icons sit in the same row as the amount. The template starts with the coin showing and
    // the ticket hidden.
    view._ticketRewardIcon = Hidden(Picture(reward, "Ticket", "ui/ticket", Size(68))).Owner();
    view._coinReward = Text(reward, "Amount", "", style::Heading.Sized(42));
    // 164 is what the row leaves beside the wider icon: 240 less 68 for the ticket and 8 for the
    // gap.
    LimitWidth(*view._coinReward, 164);
}

// Must be called for the rows in order from 0, because it appends to the popup's lists. The names
// of the objects count from 1, the row passed to the popup from 0.
void BuildRow(TaskPopup& popup, Object& list, int row) {
    auto& card = Card(list, fmt::format("Quest{}", row + 1), CardTone::White, RowPlace(row));
    auto& view = card.Owner().Add<TaskUI>();
    view._taskIcon = Picture(Well(card, "Frame", Left(26, 6).Size(176)), "Icon", "", Size(148));
    view._taskContent =
        Text(card, "Text", "", style::Heading.Sized(38).Wrapped().Left(), Fill(224, 96, 272, 22));
    view._progressBar = Bar(card, "Progress", Tone::Buy, Bottom(44).Wide(42, 222, 280)).fill;
    BuildReward(view, card);

    engine::Button& claim = Button(card, fmt::format("Claim{}", row + 1), "Common.Action.Claim",
                                   Tone::Buy, BottomRight(24, 34).Size(232, 116))
                                .button;
    // The row is captured by value, since the parameter is gone by the time of the click.
    claim.onClick.Add({&popup, [&popup, row] { popup.OnClickClaim(row); }});
    // Both lists grow together, so the same index gives the view and the button of one row.
    popup._taskUI.emplace_back(view);
    popup._claimButtons.emplace_back(claim);
}

// It stays where the claim button was while the row slides away.
void AddClaimBurst(TaskPopup& popup, Parent body, int row) {
    // The burst hangs on the body and not on the list, whose mask would cut its particles off at
    // the edge.
    Object& spot = Box(Box(body, "Effects", RowPlace(row)), "Burst", Right(140).Size(1));
    auto& burst = spot.Add<engine::ParticleEmitter>(engine::ParticleSettings{
        .sprites = {Sprite::Load("ui/star"), Sprite::Load("ui/coin")},
        .burst = 16,
        .playOnEnable = false,
        .realTime = true,
        .lifetime = {0.5f, 0.8f},
        .direction = {40, 200},
        .speed = {400, 900},
        .gravity = {0, -1800},
        .size = {44, 72},
        .spin = {-240, 240},
    });
    // The event goes to the bursts of all rows, so each one has to compare the row with its own.
    popup.onRowClaimed.Add({&burst, [&burst, row](int claimedRow) {
                                if (claimedRow == row) {
                                    burst.Play();
                                }
                            }});
}

} // namespace

void AddQuestService(Object& sceneRoot) {
    sceneRoot.AddChild("QuestManager", BuildQuestService);
}

void BuildTaskPopup(Object& root) {
    auto& popup = root.Add<TaskPopup>();
    popup._claimableSprite = ButtonSprite(Tone::Buy);
    popup._unclaimableSprite = ButtonSprite(Tone::Disabled);
    // Added once for the popup, outside the loop over the rows, so that a claim plays one sound
    // and not one per row.
    popup.onRowClaimed.Add([](int) { SoundSystem::Play(TypeSound::ClaimDonation); });

    const auto dialog = Dialog(
        popup, {.title = "Gameplay.Hud.Quests", .width = 970, .height = 1010, .tone = Tone::Skill});
    auto& body = Box(dialog.panel, "Quests", Fill(20, 60, 20, 120));
    auto& list = Box(body, "List");
    // Cuts off a card that slides beyond the list.
    list.Add<engine::RectMask>();
    for (int row = 0; row < RowCount; ++row) {
        // The well is a sibling of the card, not its parent, so it keeps its place when the card
        // moves.
        Well(list, "Slot", RowPlace(row));
        BuildRow(popup, list, row);
        AddClaimBurst(popup, body, row);
    }
}
