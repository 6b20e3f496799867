/*
 * Draws one cell of the outfit grid from three sources: the bound outfit, the unlock state in
 * ClosetService and the worn outfit in StaticVariables. Bind sets the outfit and ends in Refresh,
 * which picks the empty, locked or unlocked look. Two flags carry the unlock animation across
 * refreshes: wasUnlocked notices the change, and isUnlockAnimating keeps the lock on show until
 * the clip ends.
 */
#include "ui/screens/closet/ClosetOutfitCell.h"

#include "core/closet/ClosetDataSO.h"
#include "core/closet/ClosetService.h"
#include "data/save/StaticVariables.h"
#include "engine/render/SkeletonPlayer.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"
#include "ui/screens/closet/ClosetUiUtility.h"

#include <utility>

namespace {

constexpr char UnlockClip[] = "fx_lock";

} // namespace

void ClosetOutfitCell::Bind(const ClosetOutfitInfo* outfit, bool isSelected,
                            engine::Callback<ClosetOutfitCell&> clickHandler) {
    // A cell that moves to another outfit takes that outfit's present state as its starting point,
    // so scrolling to an unlocked outfit plays nothing. Binding the same outfit again skips this
    // and leaves a running animation alone.
    if (!outfit || outfit != info) {
        ResetLock();
        wasUnlocked = outfit && ClosetService::IsUnlocked(outfit->Type);
    }
    info = outfit;
    onClicked = std::move(clickHandler);
    iconImage->SetSprite(info ? ClosetDataSO::GetIcon(info->Type) : engine::Sprite());
    iconImage->SetEnabled(static_cast<bool>(iconImage->GetSprite()));
    Refresh(isSelected);
}

void ClosetOutfitCell::Refresh(bool isSelected) {
    ClosetUiUtility::SetActive(selectedFrame, isSelected);
    if (!info) {
        ShowEmpty();
        return;
    }
    const bool isUnlocked = ClosetService::IsUnlocked(info->Type);
    // The exchange stores the new state and gives back the old one, so only the first refresh
    // after an unlock sees locked turn to unlocked. Later ones get false here and rely on
    // isUnlockAnimating.
    const bool wasLocked = !std::exchange(wasUnlocked, isUnlocked);
    ClosetUiUtility::SetActive(equippedMark,
                               isUnlocked && info->Type == StaticVariables::TypeClosetCurrent());
    if (isUnlocked) {
        ShowUnlocked(wasLocked);
    } else {
        ShowLocked();
    }
}

TypeCloset ClosetOutfitCell::Type() const {
    return info ? info->Type : TypeCloset::None;
}

void ClosetOutfitCell::OnCreated() {
    button->onClick.Add({this, &ClosetOutfitCell::OnClick});
    if (lockIcon) {
        lockGraphic =
            lockIcon->GetInChildren<engine::SkeletonPlayer>(engine::Search::IncludeInactive);
    }
    GameLocalization::SetText(equippedLabel, LocalizationKeys::Common::ActionEquipped);
}

void ClosetOutfitCell::OnClick() {
    if (info) {
        onClicked(*this);
    }
}

void ClosetOutfitCell::ShowEmpty() {
    for (const auto& mark : {equippedMark, adsIcon, newTag}) {
        ClosetUiUtility::SetActive(mark, false);
    }
    ClosetUiUtility::SetActive(lockLabelFrame, false);
    ShowLock(false);
}

void ClosetOutfitCell::ShowLocked() {
    const bool isForAds = info->UnlockType == ClosetUnlockType::RewardedAd;
    ClosetUiUtility::SetActive(newTag, false);
    ClosetUiUtility::SetActive(lockOverlay, true);
    ClosetUiUtility::SetActive(lockLabelFrame, true);
    ClosetUiUtility::SetActive(adsIcon, isForAds);
    // An ad outfit shows the ad icon in the lock's place. If it is then unlocked, ShowUnlocked
    // swaps the lock in for the animation.
    ClosetUiUtility::SetActive(lockIcon, !isForAds);
    ClosetUiUtility::SetLockText(lockLabel, info);
}

void ClosetOutfitCell::ShowUnlocked(bool isJustUnlocked) {
    ClosetUiUtility::SetActive(newTag, StaticVariables::IsClosetOutfitNew(info->Type));
    ClosetUiUtility::SetActive(lockLabelFrame, false);
    ClosetUiUtility::SetActive(adsIcon, false);
    if (isJustUnlocked) {
        PlayUnlockAnimation();
    }
    // Without a lockGraphic the flag stays false, and the lock disappears at once.
    ShowLock(isUnlockAnimating);
}

void ClosetOutfitCell::ShowLock(bool isShown) {
    ClosetUiUtility::SetActive(lockOverlay, isShown);
    ClosetUiUtility::SetActive(lockIcon, isShown);
}

void ClosetOutfitCell::PlayUnlockAnimation() {
    if (!lockGraphic) {
        return;
    }
    isUnlockAnimating = true;
    // ResetLock leaves the player frozen, so the clip could not advance without this.
    lockGraphic->frozen = false;
    lockGraphic->Play(0, UnlockClip, /*loop=*/false,
                      {this, &ClosetOutfitCell::OnUnlockAnimationCompleted});
}

void ClosetOutfitCell::OnUnlockAnimationCompleted() {
    ResetLock();
    // The clip ends some time after it began, so the state is asked for again before the lock
    // goes.
    if (ClosetService::IsUnlocked(Type())) {
        ShowLock(false);
    }
}

// Closes the lock. An animation that was running never reports its end.
void ClosetOutfitCell::ResetLock() {
    isUnlockAnimating = false;
    if (lockGraphic) {
        lockGraphic->ClearTracks();
        lockGraphic->frozen = true;
    }
}
