#pragma once

#include "foundation/ui/BasePopup.h"

// The main screen, which stays under every other one while the stream runs.
class GamePlayUI final : public BasePopup {
public:
    // It has finished showing and is not hiding.
    bool IsReady() const;

    // The daily reward, the away income or a story still has to have its turn.
    bool ShouldDeferAutomaticPopupsForStartupRewards() const;
};
