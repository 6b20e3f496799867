/*
 * Runs one showing of the daily reward, from the offered day through the claim to the closing.
 * OnShowStarted fixes the day, and the button opens up once the show has completed. OnClaim lets
 * DailyRewardManager do the claim, which calls back into ClaimClosetReward for an outfit. On
 * success the claim effect plays, and its end hides the popup; on failure the slots are refreshed
 * and the popup stays.
 */
#include "ui/screens/daily/DailyRewardPopup.h"

#include "core/closet/ClosetService.h"
#include "core/game/DailyRewardManager.h"
#include "engine/log/Log.h"
#include "engine/render/SkeletonPlayer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "ui/main/GamePlayUI.h"
#include "ui/screens/daily/DailyUI.h"

#include <stdexcept>
#include <utility>

namespace {

constexpr int FirstOutfitDay = 3;
constexpr int SecondOutfitDay = 7;
constexpr char DefaultClaimClip[] = "fx_lock";
constexpr float CloseDelaySeconds = 0.7f;

// Breaks off a claim before its day is recorded.
struct OutfitGrantError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace

// The layout draws its outfits from this same mapping, so the picture and the gift agree.
std::optional<TypeCloset> DailyRewardPopup::OutfitOfDay(int day) {
    switch (day) {
    case FirstOutfitDay:
        return TypeCloset::Closet_26;
    case SecondOutfitDay:
        return TypeCloset::Closet_25;
    default:
        return std::nullopt;
    }
}

void DailyRewardPopup::Show(bool isDoAnimation, float delay) {
    if (DailyRewardManager::CanClaim()) {
        BasePopup::Show(isDoAnimation, delay);
    }
}

void DailyRewardPopup::Hide(bool isDoAnimation, float delay) {
    // Clearing the effect first keeps its completion from asking for a second hide.
    StopClaimEffect();
    BasePopup::Hide(isDoAnimation, delay);
}

void DailyRewardPopup::OnShowStarted() {
    StopClaimEffect();
    _hasClaimed = false;
    // Held for the whole showing, so a claim goes to the slot that was on offer even if today's
    // day moves on meanwhile.
    _displayedDay = DailyRewardManager::TodayDay();
    if (GamePlayUI* mainScreen = GamePlayUI::Find()) {
        mainScreen->BeginOverlayTutorialSuppress();
    }
    RefreshSlots();
    // RefreshSlots may just have enabled the button. It stays off during the show animation, until
    // OnShowCompleted refreshes again.
    _claimButton->SetInteractable(false);
    BasePopup::OnShowStarted();
}

void DailyRewardPopup::OnShowCompleted() {
    BasePopup::OnShowCompleted();
    RefreshSlots();
}

void DailyRewardPopup::OnHideCompleted() {
    BasePopup::OnHideCompleted();
    if (GamePlayUI* mainScreen = GamePlayUI::Find()) {
        mainScreen->OnDailyRewardClosed();
    }
}

void DailyRewardPopup::AddListener() {
    BasePopup::AddListener();
    _claimButton->onClick.Add({this, &DailyRewardPopup::OnClaim});
}

void DailyRewardPopup::RemoveListener() {
    BasePopup::RemoveListener();
    _claimButton->onClick.Remove({this, &DailyRewardPopup::OnClaim});
}

void DailyRewardPopup::RefreshSlots() {
    for (const auto& slot : _dailySlots) {
        slot->RefreshState(DailyRewardManager::ClaimedDays(), DailyRewardManager::TodayDay());
    }
    _claimButton->SetInteractable(!_hasClaimed && DailyRewardManager::CanClaim() &&
                                  FindDisplayedSlot());
}

DailyUI* DailyRewardPopup::FindDisplayedSlot() const {
    for (const auto& slot : _dailySlots) {
        if (slot->Day() == _displayedDay) {
            return slot.Get();
        }
    }
    return nullptr;
}

void DailyRewardPopup::OnClaim() {
    const DailyUI* slot = FindDisplayedSlot();
    if (!IsPresented() || _hasClaimed || !_claimButton->IsInteractable() || !slot) {
        return;
    }
    // Turned off before the claim, so that another tap fails the check above.
    _claimButton->SetInteractable(false);
    // Only an outfit day sets this again, so a notice from an earlier attempt can't run after a
    // coin or ticket claim.
    _notifyClosetUnlocked = nullptr;
    if (!TryClaim(*slot)) {
        // _hasClaimed is still false here, so the refresh enables the button again if the reward
        // can still be claimed.
        RefreshSlots();
        return;
    }
    _hasClaimed = true;
    // The unlock notice waits until the whole claim has succeeded. The member is emptied before
    // the call.
    std::exchange(_notifyClosetUnlocked, nullptr)();
    PlayClaimEffect(*slot);
}

bool DailyRewardPopup::TryClaim(const DailyUI& slot) {
    try {
        // An outfit that can't be granted leaves the manager as an exception and becomes a plain
        // false here. Other exceptions pass through.
        return DailyRewardManager::TryClaim(slot.Day(), slot.RewardType(), slot.RewardAmount(),
                                            {this, &DailyRewardPopup::ClaimClosetReward});
    } catch (const OutfitGrantError& error) {
        engine::Log::Warning("{}", error.what());
        return false;
    }
}

void DailyRewardPopup::ClaimClosetReward(int day) {
    const std::optional<TypeCloset> outfit = OutfitOfDay(day);
    // Empty both when the day has no outfit, such as day 5, and when the service refuses the
    // grant. Either way the claim is broken off.
    const auto notifyUnlocked = outfit ? ClosetService::TryGrantEventOutfit(*outfit) : std::nullopt;
    if (!notifyUnlocked) {
        throw OutfitGrantError(
            fmt::format("[DailyRewardPopup] Cannot grant closet reward for day {}.", day));
    }
    _notifyClosetUnlocked = *notifyUnlocked;
}

void DailyRewardPopup::PlayClaimEffect(const DailyUI& slot) {
    StopClaimEffect();
    const bool hasOwnClip = _claimEffect && !_claimEffect->startingClip.empty();
    const std::string clip = hasOwnClip ? _claimEffect->startingClip : DefaultClaimClip;
    // Without a playable clip the effect counts as finished at once, so the popup still closes.
    if (!_claimEffect || !_claimEffect->HasClip(clip)) {
        OnClaimEffectCompleted();
        return;
    }
    // The slot's bounds are read next, so the layout has to be up to date.
    engine::Layout::Rebuild(Owner());
    _claimEffect->GetTransform().SetWorldPosition(slot.GetTransform().WorldBounds().Centre());
    _claimEffect->Owner().SetAsLastSibling();
    _claimEffect->realTime = true;
    // The effect lies over the popup and must not take its taps.
    _claimEffect->SetHitTarget(false);
    // Undoes the freeze that StopClaimEffect left.
    _claimEffect->frozen = false;
    _claimEffect->Play(0, clip, /*loop=*/false, {this, &DailyRewardPopup::OnClaimEffectCompleted});
    _claimEffect->Owner().SetActive(true);
}

void DailyRewardPopup::OnClaimEffectCompleted() {
    StopClaimEffect();
    // The effect may end when the popup is no longer presented or live; then there is nothing to
    // hide.
    if (IsPresented() && IsLive()) {
        RefreshSlots();
        Hide(true, CloseDelaySeconds);
    }
}

// A cleared track never calls back.
void DailyRewardPopup::StopClaimEffect() {
    if (_claimEffect) {
        _claimEffect->ClearTracks();
        _claimEffect->frozen = true;
        _claimEffect->Owner().SetActive(false);
    }
}
