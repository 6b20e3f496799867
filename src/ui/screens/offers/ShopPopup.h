#pragma once

#include "foundation/ui/BasePopup.h"

namespace Quillon::UI {

// The shell of a shop, without goods. Nothing opens it at present.
class ShopPopup final : public BasePopup {};

} // namespace Quillon::UI

using Quillon::UI::ShopPopup;
