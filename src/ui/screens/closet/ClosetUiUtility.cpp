/*
 * Fills the closet's shared texts: outfit names, prices and unlock conditions, and ends the
 * closet's tutorial steps. Localized texts go through GameLocalization by key, while composed ones
 * such as a price or a count are written raw, after the widget's key is released.
 */
#include "ui/screens/closet/ClosetUiUtility.h"

#include "core/closet/ClosetDataSO.h"
#include "core/closet/ClosetService.h"
#include "engine/text/Text.h"
#include "engine/values/Text.h"
#include "foundation/localization/GameLocalization.h"
#include "foundation/localization/LocalizationKeys.h"
#include "services/store/IAPManager.h"
#include "story/tutorial/TutorialPopup.h"

#include <fmt/format.h>

using namespace engine;

void ClosetUiUtility::SetRawText(Ref<Text> text, const std::string& value) {
    if (text) {
        // The key goes first, so that the widget is no longer tied to a translation when the raw
        // value is written.
        GameLocalization::Unbind(text);
        text->SetText(value);
    }
}

void ClosetUiUtility::SetOutfitName(Ref<Text> text, TypeCloset type) {
    // The fallback is made from the enumerator's name, so Closet_26 reads "Closet 26".
    const std::string fallback =
        type == TypeCloset::None ? "Default" : Replace(EnumName(type), "_", " ");
    GameLocalization::SetTextWithFallback(
        text, LocalizationKeys::Content::ClothesName(static_cast<int>(type)), fallback);
}

void ClosetUiUtility::SetActive(const Ref<Object>& object, bool isActive) {
    if (object) {
        object->SetActive(isActive);
    }
}

std::string ClosetUiUtility::GetIapPriceLabel(const ClosetOutfitInfo& info) {
    const IAPManager* store = IAPManager::Instance();
    if (store && !IsBlank(info.ProductId)) {
        const auto price = store->TryGetProductLocalizedPrice(info.StoreProduct());
        // A missing price and an empty one are treated alike, so the label is never left blank by
        // the store's answer.
        if (price && !price->empty()) {
            return *price;
        }
    }
    return GameLocalization::Get(LocalizationKeys::Common::ActionBuy);
}

void ClosetUiUtility::SetLockText(Ref<Text> text, const ClosetOutfitInfo* info) {
    namespace keys = LocalizationKeys::Gameplay;
    // A null info counts as Default and ends in the locked text. The cases that read info are
    // therefore reached only when it is set.
    switch (info ? info->UnlockType : ClosetUnlockType::Default) {
    case ClosetUnlockType::Free:
        GameLocalization::SetText(text, keys::ClosetUnlockAtLevel, info->UnlockLevel);
        break;
    case ClosetUnlockType::RewardedAd:
        // Ads watched against ads needed, so one of three reads "1/3".
        SetRawText(text, fmt::format("{}/{}", ClosetService::GetAdsProgress(info->Type),
                                     info->AdsToUnlock()));
        break;
    case ClosetUnlockType::Iap:
        SetRawText(text, GetIapPriceLabel(*info));
        break;
    case ClosetUnlockType::InEvent:
        GameLocalization::SetText(text, keys::ClosetUnlockInEvent);
        break;
    default:
        GameLocalization::SetText(text, LocalizationKeys::Common::StateLocked);
    }
}

bool ClosetUiUtility::IsClosetTutorialCurrent() {
    return TutorialPopup::IsClosetSoftTutorialType(TutorialPopup::CurrentTypeUpgradeTutorial);
}

void ClosetUiUtility::DismissClosetTutorial() {
    // Keeps a closet caller from ending a step that belongs to another tutorial.
    if (IsClosetTutorialCurrent()) {
        TutorialPopup::DismissCurrentStep();
    }
}
