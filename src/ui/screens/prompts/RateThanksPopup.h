#pragma once

#include "foundation/ui/BasePopup.h"

namespace Quillon::UI {

// Thanks the player for a rating.
class RateThanksPopup final : public BasePopup {};

} // namespace Quillon::UI

using Quillon::UI::RateThanksPopup;

void BuildRateThanksPopup(engine::Object& root);
