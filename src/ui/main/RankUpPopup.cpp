/*
 * Applies the ranks gained as the popup starts to show, pays their coins at once, and then offers
 * the same sum again for an ad or a ticket. OnShowStarted keeps the result of ApplyRankUp in
 * rewardPrepared, and OnShowCompleted closes the popup if nothing was gained. The bonus is on
 * offer while rewardPrepared is set and bonusClaimed is not. Claiming, taking the bonus and an
 * empty showing all leave through ClosePopup.
 */
#include "ui/main/RankUpPopup.h"

#include "data/DataManager.h"
#include "data/save/StaticVariables.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"
#include "foundation/tools/NumberShortFormatter.h"
#include "foundation/tools/ZORDebug.h"
#include "services/ads/RewardedAdPlacements.h"
#include "services/tracking/TrackingManager.h"
#include "ui/main/GamePlayUI.h"
#include "ui/screens/shops/TicketRewardUtility.h"

using namespace engine;

namespace {

// From wood to star, a new one every four ranks.
Sprite BadgeOf(int rankIndex) {
    constexpr int RanksPerBadge = 4;
    constexpr int FinestBadge = 6;
    // The division rounds up: rank 0 gives badge 0, ranks 1 to 4 give 1, rank 5 gives 8 / 4 = 2,
    // and from rank 21 on it stays at 6.
    const int badge = std::clamp((rankIndex + RanksPerBadge - 1) / RanksPerBadge, 0, FinestBadge);
    return Sprite::Load(fmt::format("ui/rank_{}", badge));
}

} // namespace

void RankUpPopup::_OnClaim() {
    // Pays nothing, since ApplyRankUp has already added the coins. The press is ignored while an
    // ad request is pending.
    if (IsPresented() && !rewardRequest.IsPending()) {
        ClosePopup();
    }
}

void RankUpPopup::_OnClaimx2Gift() {
    if (IsPresented() && IsBonusOnOffer()) {
        rewardRequest.Start(RewardedAdPlacements::X2RankUp, {this, &RankUpPopup::ClaimBonus});
    }
}

void RankUpPopup::_OnButtonUseTicket() {
    if (IsPresented() && IsBonusOnOffer() && !rewardRequest.IsPending()) {
        TicketRewardUtility::TryPayWithTicket([this] { ClaimBonus(); });
    }
}

void RankUpPopup::OnEnabled() {
    AdOrTicketPopup::OnEnabled();
    TicketRewardUtility::ShowTicketOverAd(btnUseTicket, btnWatchAd, false);
    // The last showing's bonus is not on offer in the frame before this one starts.
    rewardPrepared = false;
}

void RankUpPopup::OnShowStarted() {
    BasePopup::OnShowStarted();
    bonusClaimed = false;
    // The last showing's request is dropped before the new reward is worked out, because
    // ClaimBonus pays whatever countCoinReward holds at that moment.
    rewardRequest.Abandon();
    rewardPrepared = ApplyRankUp();
}

void RankUpPopup::OnShowCompleted() {
    BasePopup::OnShowCompleted();
    if (rewardPrepared) {
        RefreshTicketButton();
    } else {
        ClosePopup();
    }
}

void RankUpPopup::RefreshTicketButton() {
    if (IsPresented()) {
        TicketRewardUtility::ShowTicketOverAd(
            btnUseTicket, btnWatchAd, IsBonusOnOffer() && TicketRewardUtility::CanUseTicket());
    }
}

bool RankUpPopup::ApplyRankUp() {
    countCoinReward = 0;
    const int current = StaticVariables::IndexCurrentRankFollower();
    const int target = DataManager::GetIndexRankFollower(StaticVariables::Follower());
    // Once the ranks are saved, current equals target, so showing the popup again pays nothing
    // more.
    if (current >= target) {
        ZORDebug::LogWarning(Format("[RankUpPopup] Not eligible for rank up current={0} target={1}",
                                    current, target));
        return false;
    }

    const RankFollowerItemData* highest = nullptr;
    // Going from rank 2 to 5 visits 3, 4 and 5 and adds up their rewards. If 4 has no data it is
    // passed over unpaid and the saved rank still ends at 5. If 5 has none, the saved rank stays
    // at 4.
    for (int index = current + 1; index <= target; ++index) {
        const RankFollowerItemData* rank = DataManager::TryGetRankFollowerData(index);
        if (!rank) {
            ZORDebug::LogWarning(Format("[RankUpPopup] Missing rank data index={0}, skip.", index));
            continue;
        }
        countCoinReward += rank->TryGetReward().value_or(0);
        StaticVariables::SetIndexCurrentRankFollower(index);
        TrackingManager::LogGameplayRankUp();
        highest = rank;
    }
    if (!highest) {
        ZORDebug::LogWarning(
            Format("[RankUpPopup] No valid rank data between {0} and {1}", current + 1, target));
        return false;
    }

    if (countCoinReward > 0) {
        StaticVariables::AddCoin(countCoinReward);
    }
    EventDispatcher::Instance().Dispatch(EventName::OnAddFollower);
    // A rank multiplies the income, whose counter would otherwise go on showing the old one.
    EventDispatcher::Instance().Dispatch(EventName::OnChangeView);
    // Only the highest rank is named, but the coins shown are the total for all ranks gained.
    ShowRank(*highest);
    return true;
}

void RankUpPopup::ShowRank(const RankFollowerItemData& rank) {
    badge->SetSprite(BadgeOf(rank.Index));
    GameLocalization::SetTextWithFallback(
        textRankNew, LocalizationKeys::Content::RankName(rank.Index), rank.Rank);
    textCountCoin->SetText(NumberShortFormatter::Format(countCoinReward, 1));
}

void RankUpPopup::ClaimBonus() {
    // The flag is set before paying, so a second call neither pays nor closes again.
    if (std::exchange(bonusClaimed, true)) {
        return;
    }
    if (countCoinReward > 0) {
        StaticVariables::AddCoin(countCoinReward);
        if (GamePlayUI* screen = GamePlayUI::Find()) {
            screen->OnShowVfxClaimCoin();
        }
    }
    ClosePopup();
}

void RankUpPopup::ClosePopup() {
    Hide();
    if (GamePlayUI* screen = GamePlayUI::Find()) {
        screen->TryRestoreUpgradeTutorialsAfterOverlay();
    }
}
