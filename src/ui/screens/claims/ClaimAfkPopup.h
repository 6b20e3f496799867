#pragma once

#include "engine/tween/Tween.h"
#include "ui/rewards/AdOrTicketPopup.h"
#include "ui/screens/claims/ClaimAfkData.h"

#include <optional>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

// One stretch of the away popup's bar.
struct AfkMultiplierSegment {
    static constexpr int DefaultMultiplier = 2;

    engine::Ref<engine::Object> Frame;
    int Multiplier = DefaultMultiplier;
    // Lights up while the arrow is over the segment.
    engine::Ref<engine::Image> FrameImage;
};

namespace Quillon::UI {

// Offers the coins earned while away, as they are or, for an ad or a ticket, times the number
// under a sweeping arrow. Its data is a ClaimAfkData. Closing it gives the offer up for good.
class ClaimAfkPopup final : public AdOrTicketPopup {
public:
    engine::Ref<engine::Text> textCountCoin;
    engine::Ref<engine::Text> textAfkTime;
    engine::Ref<engine::Text> textYouGot;
    engine::Ref<engine::Text> textClaimAds;
    engine::Ref<engine::Text> textClaimTicket;
    engine::Ref<engine::Text> textCountCoinAds;
    engine::Ref<engine::Text> textCountCoinTicket;

    // Each child of the bar is a segment. Leave no gaps: a gap counts as the middle segment.
    engine::Ref<engine::Object> arrow;
    engine::Ref<engine::Object> mash;
    std::vector<int> multipliers{2, 3, 5, 3, 2};
    std::vector<AfkMultiplierSegment> segments;

    // Times are in real seconds.
    float arrowMoveDuration = 1.25f;
    engine::Ease arrowMoveEase = engine::Ease::InOutSine;
    float arrowEdgePadding = 8.0f;
    float segmentFadeDuration = 0.12f;
    float inactiveSegmentAlpha = 0.0f;

    void Show(bool isDoAnimation = true, float delay = 0.0f) override;
    void Hide(bool isDoAnimation = true, float delay = 0.0f) override;

    // A longer absence, which the player took while the card was up: the card offers that instead.
    // False once a claim has begun.
    bool TryOfferInstead(const ClaimAfkData& offer);

    void _OnClaim();
    void _OnX2Gift();
    void _OnButtonUseTicket();

private:
    // The offer: ClaimAfkPopup.cpp.
    void OnShowStarted() override;
    void OnShowCompleted() override;
    void OnLateFrame() override;
    void OnDisabled() override;
    void RefreshTicketButton() override;

    void EnsureStayOnTop();
    void PresentOffer();
    bool CanClaim() const;
    void GrantMultipliedRewardAndComplete() { Grant(lockedMultiplier); }
    void Grant(int multiplier);
    void CompleteAfkClaimAndContinue();
    void OfferNotifications();
    void ResumeAfterRewardFailure();
    void RefreshClaimAdsLabel(int multiplier);

    // The bar: ClaimAfkPopupSweep.cpp.
    void BuildSegmentsFromMash();
    void StartArrowLoop();
    void StopArrowLoop();
    void LockMultiplierAtCurrentSegment();
    void FollowArrow(bool immediate);
    int GetCurrentSegmentIndex() const;
    int GetMultiplierAt(int segmentIndex) const;
    void RefreshSegmentHighlight(int activeIndex, bool immediate);

    ClaimAfkData afkData;
    // Claims wait until the popup has finished showing.
    bool _isOfferOpen = false;
    bool hasClaimedReward = false;
    engine::Tween arrowTween;
    int lockedMultiplier = AfkMultiplierSegment::DefaultMultiplier;
    std::optional<int> lastDisplayedMultiplier;
    std::optional<int> lastActiveSegmentIndex;
};

} // namespace Quillon::UI

using Quillon::UI::ClaimAfkPopup;
