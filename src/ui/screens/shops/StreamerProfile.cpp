/*
 * Keeps the idol's card in step with the save. While the card is enabled it follows three bus
 * events, each of which redraws one part: avatar, rank with follower bar, or name. The handlers
 * ignore the event's payload and read the current values themselves, so the same code serves the
 * first drawing and later changes. The two buttons pass their clicks on to the main screen and to
 * the name popup.
 */
#include "ui/screens/shops/StreamerProfile.h"

#include "core/closet/ClosetDataSO.h"
#include "data/DataManager.h"
#include "data/save/StaticVariables.h"
#include "engine/log/Log.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"
#include "foundation/tools/NumberShortFormatter.h"
#include "foundation/tools/StringsSafeAccess.h"
#include "foundation/ui/UIManager.h"
#include "ui/main/GamePlayUI.h"
#include "ui/screens/settings/SetNamePopup.h"

using engine::BigInteger;
using engine::Log;

namespace {

// Both the first drawing and the subscriptions run over this list. An event added here also needs
// a branch in OnGameEvent, where the last one takes whatever is left.
constexpr std::array CardEvents{EventName::OnChangeCloset, EventName::OnAddFollower,
                                EventName::OnChangeNameIdol};

// How far value has come from one threshold to the next, from 0 to 1. With 150 between 100 and 300
// it is 50 / 200 = 0.25.
float ShareOfWay(const BigInteger& value, const BigInteger& from, const BigInteger& to) {
    // Thresholds that are equal or out of order would divide by zero or turn the sign, so the
    // result is then simply full or empty.
    if (to <= from) {
        return value >= to ? 1.0f : 0.0f;
    }
    const double share = (value - from).ToDouble() / (to - from).ToDouble();
    return static_cast<float>(std::clamp(share, 0.0, 1.0));
}

} // namespace

void StreamerProfile::_OnClickRankUp() {
    if (GamePlayUI* mainScreen = GamePlayUI::Find()) {
        mainScreen->TryScheduleRankUpPopup();
    }
}

void StreamerProfile::_OnClickEditName() {
    if (!UIManager::Exists()) {
        return;
    }
    auto* popup = UIManager::Instance()->GetPopup<SetNamePopup>(PopupId::SetNamePopup);
    if (!popup) {
        Log::Error("[StreamerProfile] SetNamePopup chua dang ky BasePopupSO.");
        return;
    }
    // Only once the popup is known to exist, so that the early returns leave the tutorials
    // unsuppressed.
    if (GamePlayUI* mainScreen = GamePlayUI::Find()) {
        mainScreen->BeginOverlayTutorialSuppress();
    }
    popup->SetFirstPlay(false).SetData(false).Show();
}

void StreamerProfile::OnEnabled() {
    for (const EventName name : CardEvents) {
        // Draws the part at once, with an empty payload, as it may have changed while the card was
        // disabled.
        OnGameEvent(name, {});
        EventDispatcher::Instance().AddListener(name, {this, &StreamerProfile::OnGameEvent});
    }
}

void StreamerProfile::OnDisabled() {
    for (const EventName name : CardEvents) {
        // Must name the same object and method as OnEnabled did, for the listener to be found.
        EventDispatcher::Instance().RemoveListener(name, {this, &StreamerProfile::OnGameEvent});
    }
}

void StreamerProfile::OnGameEvent(EventName name, const EventData&) {
    if (name == EventName::OnChangeCloset) {
        OnChangeAvatar();
    } else if (name == EventName::OnAddFollower) {
        OnAddFollower();
    } else {
        ChangeNameIdol();
    }
}

void StreamerProfile::OnChangeAvatar() {
    iconAvatar->SetSprite(ClosetDataSO::GetAvatar(StaticVariables::TypeClosetCurrent()));
}

void StreamerProfile::ChangeNameIdol() {
    textNameIdol->SetText(StaticVariables::IdolName());
}

void StreamerProfile::OnAddFollower() {
    if (DataManager::GetAllRankFollowerData().empty()) {
        Log::Warning("[StreamerProfile] RankFollower data null, skip OnAddFollower.");
        return;
    }
    const RankFollowerItemData rank = DataManager::GetRankFollowerData();
    const bool hasNext =
        DataManager::TryGetRankFollowerData(StaticVariables::IndexCurrentRankFollower() + 1);
    GameLocalization::SetTextWithFallback(textRank, LocalizationKeys::Content::RankName(rank.Index),
                                          rank.Rank);
    // At the last rank there is nothing to fill towards, so the whole bar goes, with its text.
    barFillFollower->Owner().SetActive(hasNext);
    btnRankUp->Owner().SetActive(false);
    if (hasNext) {
        ChangeFillFollower();
    }
}

// Needs a rank after the current one; OnAddFollower checks that before it calls.
void StreamerProfile::ChangeFillFollower() {
    const int rank = StaticVariables::IndexCurrentRankFollower();
    const std::optional<BigInteger> from = DataManager::GetRankFollowerData(rank).TryGetFollower();
    const std::optional<BigInteger> to =
        DataManager::GetRankFollowerData(rank + 1).TryGetFollower();
    // If either threshold cannot be read, the text and the fill keep what they showed before.
    if (!from || !to) {
        Log::Warning("[StreamerProfile] Invalid Follower string in RankFollower data.");
        return;
    }
    const BigInteger followers = StaticVariables::Follower();
    // The count is capped at the goal: with 1200 followers and a goal of 1000, both figures are
    // 1000 and the fill is 1.
    textFollower->SetText(engine::Format(StringsSafeAccess::FORMAT_TEXT_FOLLOWER_PROFILE,
                                         NumberShortFormatter::Format(std::min(followers, *to), 1),
                                         NumberShortFormatter::Format(*to, 1)));
    fillFollower->SetFillAmount(ShareOfWay(followers, *from, *to));
}
