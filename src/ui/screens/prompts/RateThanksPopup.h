#pragma once

#include "foundation/ui/BasePopup.h"

// Thanks the player for a rating.
class RateThanksPopup final : public BasePopup {};

void BuildRateThanksPopup(engine::Object& root);
