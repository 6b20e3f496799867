#pragma once

#include "engine/values/BigInteger.h"
#include "foundation/content/GiftType.h"
#include "ui/rewards/AdOrTicketPopup.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class ProgressItem;

namespace Quillon::UI {

// Offers the gift whose GiftType is its data. Closing it without a claim dismisses the gift.
class GiftPopup final : public AdOrTicketPopup {
public:
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textDescription;
    engine::Ref<engine::Image> iconCenter;
    engine::Ref<engine::Text> textWatchAd;
    engine::Ref<engine::Text> textWatchTicket;
    engine::Ref<engine::Button> btnClaimFree;
    // Its parent shows only for a money pack.
    engine::Ref<engine::Text> textRewardAmount;
    engine::Ref<engine::Object> progressRoot;
    engine::Ref<engine::Text> textProgress;
    engine::Ref<ProgressItem> progressItem;

    void Show(bool isDoAnimation = true, float delay = 0.0f) override;
    void Hide(bool isDoAnimation = true, float delay = 0.0f) override;

    void _OnWatchAd();
    void _OnButtonUseTicket();
    void _OnClaimFree();

private:
    void OnHideCompleted() override;
    void RefreshTicketButton() override;
    void SetRewardRequestPending(bool isPending) override;

    void ApplyGiftInfo();
    void RefreshMultiStepProgress();
    bool IsOpenToClaims() const;
    bool IsTicketAccepted() const;
    void CompleteRewardClaim();
    bool CompletePaidClaim();
    void ApplyClaim(int multiplier);

    GiftType giftType = GiftType::SmallMoneyPack;
    // What a money pack pays is fixed as the popup opens.
    engine::BigInteger lockedReward;
    bool hasClaimed = false;
    bool shouldTryTutGiftRateAfterHide = false;
};

} // namespace Quillon::UI

using Quillon::UI::GiftPopup;

void BuildGiftPopup(engine::Object& root);
