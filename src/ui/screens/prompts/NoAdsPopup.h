#pragma once

#include "foundation/ui/BasePopup.h"

// Says that no rewarded ad can be shown just now.
class NoAdsPopup final : public BasePopup {};

void BuildNoAdsPopup(engine::Object& root);
