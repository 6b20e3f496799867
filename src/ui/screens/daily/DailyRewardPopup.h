#pragma once

#include "data/save/TypeCloset.h"
#include "foundation/ui/BasePopup.h"

#include <optional>
#include <vector>

namespace engine {
class SkeletonPlayer;
}

class DailyUI;

namespace Quillon::UI {

// The seven-day calendar of login rewards, with one button for today's. It closes itself after
// the claim.
class DailyRewardPopup final : public BasePopup {
public:
    std::vector<engine::Ref<DailyUI>> _dailySlots;
    engine::Ref<engine::Button> _claimButton;
    engine::Ref<engine::SkeletonPlayer> _claimEffect;

    // The outfit that a day gives, if it is one of the two that do.
    static std::optional<TypeCloset> OutfitOfDay(int day);

    // Shows nothing unless a reward can be claimed.
    void Show(bool isDoAnimation = true, float delay = 0.0f) override;
    void Hide(bool isDoAnimation = true, float delay = 0.0f) override;
    void OnClaim();

private:
    void OnShowStarted() override;
    void OnShowCompleted() override;
    void OnHideCompleted() override;
    void OnDisabled() override { StopClaimEffect(); }
    void AddListener() override;
    void RemoveListener() override;

    void RefreshSlots();
    DailyUI* FindDisplayedSlot() const;
    bool TryClaim(const DailyUI& slot);
    void ClaimClosetReward(int day);

    void PlayClaimEffect(const DailyUI& slot);
    void OnClaimEffectCompleted();
    void StopClaimEffect();

    // The day on offer in this showing.
    int _displayedDay = 0;
    bool _hasClaimed = false;
    engine::Callback<> _notifyClosetUnlocked;
};

} // namespace Quillon::UI

using Quillon::UI::DailyRewardPopup;

void BuildDailyRewardPopup(engine::Object& root);
