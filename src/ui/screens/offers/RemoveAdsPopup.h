#pragma once

#include "foundation/ui/BasePopup.h"

// Offers to remove the ads for good, alone or with tickets.
class RemoveAdsPopup final : public BasePopup {
public:
    enum class OpenSource { Button, Inter };

    // Where the next show is opened from, for the reports.
    static void SetPendingOpenSource(OpenSource source) { _pendingOpenSource = source; }

private:
    static inline OpenSource _pendingOpenSource = OpenSource::Button;
};
