/*
 * Runs one skill's row on top of ShopRow, which decides when to draw, buy or skip a timer and
 * calls the overrides here for the skill's level, offers and deadline. UpdateInfo copies the saved
 * level into level, and the offers, icons and bar are worked out from that copy, so it has to run
 * again after the saved level changes. A purchase grants followers, raises the saved level,
 * settles the tutorial, redraws and then pays. Init has to come before any drawing, since that
 * reads info and type.
 */
#include "ui/screens/shops/ItemSkill.h"

#include "data/DataManager.h"
#include "data/resources/SkillDataSO.h"
#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"
#include "foundation/localization/RuntimeLocalizationBinder.h"
#include "services/tracking/TrackingManager.h"
#include "story/tutorial/TutManager.h"
#include "story/tutorial/TutorialPopup.h"
#include "ui/screens/shops/ProgressItem.h"
#include "ui/screens/shops/ShopHints.h"
#include "ui/screens/shops/TicketRewardUtility.h"

using engine::BigInteger;
using engine::DateTime;

namespace {

constexpr std::array SkillEvents{EventName::OnUpdateItemSkill};

// A follower text that does not parse counts as 0. It is logged only when it is not empty, so a
// level that simply grants nobody stays quiet.
BigInteger FollowersOf(const SkillLevelData& record) {
    const std::optional<BigInteger> followers = record.TryGetFollower();
    if (!followers && !record.Follower.empty()) {
        engine::Log::Warning("[ItemSkill] Follower không hợp lệ ở level {0}: '{1}'", record.Level,
                             record.Follower);
    }
    // A negative number in the table is raised to 0, so buying a level can't take followers away.
    return std::max(followers.value_or(0), BigInteger());
}

} // namespace

void ItemSkill::Init(const SkillItemData& skillInfo) {
    RuntimeLocalizationBinder::BindHierarchy(&Owner());
    // The row keeps a pointer and no copy, so the record must outlive the row's use of it.
    info = &skillInfo;
    // Set before UpdateInfo, which looks up the saved level by type.
    type = static_cast<TypeSkill>(info->Index);
    Owner().SetName(engine::EnumName(type));
    GameLocalization::SetTextWithFallback(
        textName, LocalizationKeys::Content::SkillName(info->Index), info->Name);
    UpdateInfo();
    // UpdateInfo has drawn the row already; this also cancels a running hold when max upgrade is
    // on, which Redraw does not do.
    OnActiveButtonBuy();
}

void ItemSkill::OnDisabled() {
    ShopRow::OnDisabled();
    StopCountdown();
}

bool ItemSkill::IsUnlocked() const {
    return DataManager::CanBuySkill(info->Index);
}

bool ItemSkill::IsMaxUpgradeOn() const {
    return StaticVariables::IsSkillMaxUpgrade();
}

ShopOffer ItemSkill::GetDataMaxUpgrade() const {
    return ShopOffer::SkillRun(*info, level, StaticVariables::Coin());
}

// An index outside the table gives an empty offer with no levels, rates or time. That covers both
// ends: OwnedLevelOffer asks for -1 at level 0, and NextLevelOffer asks for the table's size once
// the skill is maxed.
ShopOffer ItemSkill::OfferAt(int index) const {
    const bool exists = index >= 0 && index < MaxOwnedLevel();
    return exists ? ShopOffer().With(info->Levels[index]) : ShopOffer();
}

DateTime ItemSkill::Deadline() const {
    return StaticVariables::GetTimeSkillUpgrade(type);
}

void ItemSkill::SetDeadline(DateTime deadline) {
    StaticVariables::SetTimeSkillUpgrade(type, deadline);
}

// The level is read first because the three calls after it work from it.
void ItemSkill::UpdateInfo() {
    level = StaticVariables::GetSkillLevel(type);
    RefreshTutorialHand();
    Redraw();
    RefreshProgressBar(false);
}

// Redraw calls this only for a row that is not maxed, so level is the index of an existing record.
// A condition that names no house, below 1 or past the last one, gets the plain locked text.
void ItemSkill::DrawLockReason() {
    const int condition = info->Levels[level].Condition;
    if (condition < 1 || condition > static_cast<int>(StaticVariables::LastHouseType)) {
        GameLocalization::SetText(textDependency, LocalizationKeys::Common::StateLocked);
        return;
    }
    // The house is captured by value, so the name does not change if the row is later given
    // another skill.
    const auto houseName = [house = static_cast<HouseType>(condition)] {
        return TextArguments{GameLocalization::GetWithFallback(
            LocalizationKeys::Content::RoomName(house, GateItemIndex), engine::EnumName(house))};
    };
    GameLocalization::SetTextDynamic(
        textDependency, LocalizationKeys::Gameplay::SkillDependencyNeedHouse, {this, houseName});
}

// Both tiles are drawn each time. While a timer runs at level 4, the first shows the look of level
// 3 and the upgrade tile that of level 4.
void ItemSkill::DrawIcons(int shownLevelsOwned) {
    DrawTile(*frameItem, *iconItem, shownLevelsOwned);
    DrawTile(*frameItemUpgrade, *iconItemUpgrade, level);
}

void ItemSkill::DrawTile(engine::Image& tile, engine::Image& icon, int forLevel) const {
    ShowSprite(icon,
               SkillDataSO::GetIcon(type, DataManager::GetSkillIconVisualIndex(type, forLevel)));
    const int tier = DataManager::GetSkillFrameTier(type, forLevel);
    // A frame picture that is not set falls through to the next one down, ending at the default.
    if (tier >= DataManager::SkillFrameTierMax && frameBgGalaxy) {
        tile.SetSprite(frameBgGalaxy);
    } else {
        tile.SetSprite(tier > 0 && frameBgYellow ? frameBgYellow : frameBgDefault);
    }
}

// The span is shifted to start at 0. For levels 3 to 5 at level 4, the length is 2 and current is
// 1, so the bar is half full. BetweenTimers keeps the length at 1 or more, so the clamp has a
// valid range.
void ItemSkill::RefreshProgressBar(bool animated) {
    const LevelSpan span = LevelSpan::BetweenTimers(*info, level);
    const int length = span.last - span.first;
    const int current = std::clamp(level - span.first, 0, length);
    if (animated) {
        progressItem->UpdateProgress(current, length, 0);
    } else {
        progressItem->Init(current, length, 0);
    }
}

// Both a press and a hold end up here through holdToBuy, so the conditions are tested again on
// each call, whatever the button shows.
void ItemSkill::_OnButtonBuyInternal() {
    if (!info || IsMaxed() || !IsUnlocked() || IsTimerRunning()) {
        return;
    }
    // Asked before the purchase, because UpdateInfo raises level and CompleteSkillTutorial sets
    // the flag, and the answer depends on both.
    const bool isFirst = IsFirstSkillPurchase();
    const ShopOffer offer = CurrentOffer();
    if (!offer.IsCoveredBy(StaticVariables::Coin())) {
        return;
    }
    // Must run while level still holds the old value, since the bought records are counted from
    // there.
    GrantFollowers(offer);
    StaticVariables::UpgradeSkill(type, offer.levelCount);
    if (ShopHints::CurrentStep() != TypeUpgradeTutorial::None) {
        TutorialPopup::DismissCurrentStep();
    }
    if (isFirst) {
        CompleteSkillTutorial();
    }
    UpdateInfo();
    // IsCoveredBy is false for an offer without a price, so there is one to read here.
    Pay(*offer.price);
    RefreshProgressBar(true);
}

// Only an offer's last level can be timed. Its timer starts here, and holds its followers back.
void ItemSkill::GrantFollowers(const ShopOffer& offer) {
    BigInteger granted;
    // At level 3 with an offer of 2 levels, this walks the records at 3 and 4.
    for (const SkillLevelData& record : std::span(info->Levels).subspan(level, offer.levelCount)) {
        if (record.UpgradeTime > 0.0f) {
            StartTimer(record.UpgradeTime);
            StaticVariables::AddSkillPendingFollower(type, FollowersOf(record));
        } else {
            granted += FollowersOf(record);
        }
    }
    StaticVariables::AddFollower(granted);
}

bool ItemSkill::TrySkipForTicket() {
    // Only clears the deadline. _OnButtonSkipTicket redraws the row and sends OnChangeView
    // afterwards.
    return TicketRewardUtility::TryPayWithTicket([this] { SetDeadline(DateTime::Min()); });
}

void ItemSkill::OnStaleDeadlineCleared() {
    EventDispatcher::Instance().Dispatch(EventName::OnChangeView);
}

std::span<const EventName> ItemSkill::OwnEvents() const {
    return SkillEvents;
}

void ItemSkill::OnSkillItemUpdated(const EventData& payload) {
    const auto* updated = std::any_cast<TypeSkill>(&payload);
    // Only a payload that names another skill is ignored. One that holds no TypeSkill, or holds
    // None, refreshes the row whatever its skill.
    if (!updated || *updated == type || *updated == TypeSkill::None) {
        UpdateInfo();
    }
}

bool ItemSkill::IsFirstSkillPurchase() const {
    return type == TypeSkill::Talk && level == 0 && !StaticVariables::IsBuySkill();
}

// Moves the hand on to the buy button once the first purchase can be made. If that step is already
// current, the overlay is given the Talk row's button again at each update.
void ItemSkill::RefreshTutorialHand() {
    const TypeUpgradeTutorial step = ShopHints::CurrentStep();
    if (step == TypeUpgradeTutorial::FirstClickSkill) {
        // IsMaxed comes first, so that Levels is not read past its end.
        const bool canBuy = !IsMaxed() && !info->Levels[level].Price.empty() && IsUnlocked() &&
                            NextLevelOffer().IsCoveredBy(StaticVariables::Coin());
        if (IsFirstSkillPurchase() && canBuy) {
            ShopHints::PointAt(btnBuy->Owner(), TypeUpgradeTutorial::FirstBuySkill,
                               FunnelStep::SkillHandBuy);
        }
    } else if (step == TypeUpgradeTutorial::FirstBuySkill && type == TypeSkill::Talk) {
        if (TutorialPopup* overlay = TutorialPopup::Find()) {
            overlay->RebindSoftSkillHole(btnBuy->Owner());
        }
    }
}

void ItemSkill::CompleteSkillTutorial() {
    if (TutManager::IsTutorialEnabled()) {
        TrackingManager::LogTutorialFunnel(FunnelStep::SkillTapBuy);
    }
    StaticVariables::SetIsBuySkill(true);
    EventDispatcher::Instance().Dispatch(EventName::OnCompleteStepTutorial);
}
