#pragma once

#include "engine/values/BigInteger.h"
#include "foundation/ui/BasePopup.h"

// Offers the reward of a finished duel.
class PkWinLosePopup final : public BasePopup {
public:
    using BasePopup::Init;
    // Before Show: the reward, and whether the duel ran on the main screen.
    void Init(const engine::BigInteger& countCoin, bool isGameplayPk);
};
