#pragma once

#include "engine/values/BigInteger.h"
#include "foundation/ui/BasePopup.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Quillon::UI {

// Pays a duel's reward and ends the duel. It has no close button, and doubling costs nothing.
class PkWinLosePopup final : public BasePopup {
public:
    engine::Ref<engine::Text> textCountCoin;
    engine::Ref<engine::Image> _idolAvatar;
    engine::Ref<engine::Text> _idolName;

    using BasePopup::Init;
    void Init(const engine::BigInteger& countCoin, bool isGameplayPk);

    void _OnClaim() { ClaimReward(1); }
    void _OnClaimx2Gift() { ClaimReward(2); }

private:
    void ClaimReward(const engine::BigInteger& multiplier);

    engine::BigInteger _rewardValue;
    bool _isGameplayPk = false;
    bool _isClaimed = false;
};

} // namespace Quillon::UI

using Quillon::UI::PkWinLosePopup;
