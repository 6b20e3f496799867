#pragma once

#include "engine/values/BigInteger.h"
#include "ui/rewards/AdOrTicketPopup.h"

namespace engine {
class Image;
class Text;
} // namespace engine

struct RankFollowerItemData;

namespace Quillon::UI {

// Moves the player through every rank that their followers have reached, and pays for them as it
// opens. An ad or a ticket pays the same again.
class RankUpPopup final : public AdOrTicketPopup {
public:
    engine::Ref<engine::Image> badge;
    engine::Ref<engine::Text> textRankNew;
    engine::Ref<engine::Text> textCountCoin;

    void _OnClaim();
    void _OnClaimx2Gift();
    void _OnButtonUseTicket();

private:
    void OnEnabled() override;
    void OnShowStarted() override;
    void OnShowCompleted() override;
    void RefreshTicketButton() override;

    // False when there was no rank to gain.
    bool ApplyRankUp();
    void ShowRank(const RankFollowerItemData& rank);
    bool IsBonusOnOffer() const { return rewardPrepared && !bonusClaimed; }
    void ClaimBonus();
    void ClosePopup();

    engine::BigInteger countCoinReward;
    bool bonusClaimed = false;
    bool rewardPrepared = false;
};

} // namespace Quillon::UI

using Quillon::UI::RankUpPopup;

void BuildRankUpPopup(engine::Object& root);
