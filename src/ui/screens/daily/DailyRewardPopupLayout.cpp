/*
 * Builds the daily reward popup from the rows of a JSON resource. All days but the last become
 * cards in a grid, and the last gets a wide card below it. Each card is built from back to front,
 * since later children lie on top: title, reward, then the claimed mark. The slots, button and
 * effect are handed to the popup's fields, which DailyRewardPopup works with later.
 */
#include "ui/screens/daily/DailyRewardPopup.h"

#include "core/closet/ClosetDataSO.h"
#include "engine/assets/Assets.h"
#include "engine/render/SkeletonPlayer.h"
#include "engine/values/JsonMapping.h"
#include "ui/kit/Kit.h"
#include "ui/screens/closet/ClosetUiUtility.h"
#include "ui/screens/daily/DailyUI.h"

namespace {

using namespace kit;

struct DayReward {
    int day = 0;
    DailyRewardType type = DailyRewardType::Coins;
    int amount = 1;
    // An outfit brings its own.
    std::string picture;

    ENGINE_FIELDS(day, type, amount, picture)
};

// The resource is loaded on the first call and kept. The row count is checked on every call, so a
// wrong table throws before a card is built.
const std::vector<DayReward>& Week() {
    static const auto week =
        engine::Assets::Require<std::vector<DayReward>>("Resources/DailyRewards.json");
    if (std::ssize(*week) != DailyRewardManager::RewardDayCount) {
        throw std::runtime_error("Resources/DailyRewards.json must have a row for each day");
    }
    return *week;
}

// The card and its title. The reward and then the claimed mark go on top.
DailyUI& AddSlot(Parent parent, const DayReward& reward, CardTone tone, const Place& place = {}) {
    auto& card = Card(parent, "Day", tone, place);
    // The value grows with the day, from 0.03 for day 1 to 0.21 for day 7, so the cards don't all
    // pop in alike.
    PopsIn(card, 0.03f * static_cast<float>(reward.day));
    auto& slot = card.Owner().Add<DailyUI>();
    slot._day = reward.day;
    slot._dailyRewardType = reward.type;
    slot._rewardAmount = reward.amount;
    slot._packTitleSprite = ButtonSprite(Tone::Skill);
    slot._todayPackTitleSprite = ButtonSprite(Tone::Coin);
    // Has no sprite or text yet; DailyUI sets them when it refreshes.
    slot._packTitleImage = Shape(card, "Title", "", color::White, Top(-14).Size(210, 68));
    slot._dayTitleText =
        Text(*slot._packTitleImage, "Text", "", style::Small.Sized(36), Fill(16, 2, 16, 2));
    return slot;
}

void AddClaimedMark(DailyUI& slot) {
    auto& veil = Shape(slot, "Claimed", "kit/rounded", color::Mint.WithAlpha(0.45f));
    Picture(veil, "Tick", "ui/check", Size(150));
    slot._mask = Hidden(veil).Owner();
    // The veil was added after the title and would cover it, so the title is raised again.
    slot._packTitleImage->Owner().SetAsLastSibling();
}

engine::Image& AddOutfit(DailyUI& slot, const Place& place) {
    // Throws when the day has no outfit, so a Clothes row must stand on a day that OutfitOfDay
    // knows, 3 or 7.
    const TypeCloset outfit = DailyRewardPopup::OutfitOfDay(slot.Day()).value();
    auto& figure = Picture(slot, "Outfit", "", place);
    figure.SetSprite(ClosetDataSO::GetIcon(outfit));
    // The name goes into the amount text, which both callers therefore create first.
    ClosetUiUtility::SetOutfitName(slot._amountText, outfit);
    return figure;
}

DailyUI& AddOrdinaryDay(Parent grid, const DayReward& reward) {
    const bool isOutfit = reward.type == DailyRewardType::Clothes;
    auto& slot = AddSlot(grid, reward, isOutfit ? CardTone::Pink : CardTone::White);
    // An outfit shows its name here instead of a number, hence the smaller size.
    slot._amountText =
        Text(slot, "Amount", "", style::Heading.Sized(isOutfit ? 32 : 44), Bottom(22).Wide(58, 18));
    if (isOutfit) {
        AddOutfit(slot, Top(36).Size(172, 215));
    } else {
        Picture(slot, "Reward", reward.picture, Top(62).Size(184));
    }
    AddClaimedMark(slot);
    return slot;
}

// Always adds an outfit without looking at the row's type, so the last row's day must have one.
DailyUI& AddLastDay(Parent body) {
    auto& slot = AddSlot(body, Week().back(), CardTone::Gold, Wide(300));
    Shine(slot, "Shine", Left(10).Size(360), color::White);
    slot._amountText =
        Text(slot, "Amount", "", style::Title.Sized(54).Wrapped().Colored(color::Lavender),
             Fill(330, 40, 150, 70));
    Bob(AddOutfit(slot, Left(60, 26).Size(256, 320)), {0, 5});
    Picture(slot, "Pumpkin", "fx/pumpkin", BottomRight(28, 30).Size(120));
    Bob(Picture(slot, "Bat", "fx/bat_0", TopRight(30, 20).Size(120)));
    AddClaimedMark(slot);
    return slot;
}

} // namespace

void BuildDailyRewardPopup(engine::Object& root) {
    auto& popup = root.Add<DailyRewardPopup>();
    kit::GuardArrival(popup);
    const auto card = Dialog(popup, {.title = "UI.DailyReward.Title", .width = 1000, .gap = 36});
    Label(card, "Hint", "UI.DailyReward.Hint", style::Body.Sized(36));
    auto& grid = Grid(card, "Days", 3, {272, 325}, {.gap = 32});
    // With seven rows, six fill the three columns twice and the seventh is left for AddLastDay.
    for (const DayReward& reward : std::span(Week()).first(Week().size() - 1)) {
        popup._dailySlots.emplace_back(AddOrdinaryDay(grid, reward));
    }
    popup._dailySlots.emplace_back(AddLastDay(card));
    popup._claimButton = Button(card, "Claim", LocalizationKeys::Common::ActionClaim, Tone::Buy);

    const auto burst = engine::Assets::Load<engine::Skeleton>("skeletons/Claim.json");
    // Hangs on the root and not on a card, because PlayClaimEffect moves it to the centre of
    // whichever slot was claimed. It stays hidden until then.
    popup._claimEffect =
        Hidden(Box(root, "ClaimEffect", Size(1))).Add<engine::SkeletonPlayer>(burst);
}
