#pragma once

#include "foundation/ui/BasePopup.h"

namespace Quillon::UI {

// Covers the game while the device is offline. The connectivity monitor shows and hides it.
class NoInernetPopup final : public BasePopup {};

} // namespace Quillon::UI

using Quillon::UI::NoInernetPopup;

void BuildNoInternetPopup(engine::Object& root);
