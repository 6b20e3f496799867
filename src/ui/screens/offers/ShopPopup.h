#pragma once

#include "foundation/ui/BasePopup.h"

// The shell of a shop, without goods. Nothing opens it at present.
class ShopPopup final : public BasePopup {};
