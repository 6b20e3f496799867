#pragma once

#include "foundation/ui/BasePopup.h"

namespace Quillon::UI {

// Says that no rewarded ad can be shown just now.
class NoAdsPopup final : public BasePopup {};

} // namespace Quillon::UI

using Quillon::UI::NoAdsPopup;

void BuildNoAdsPopup(engine::Object& root);
