#pragma once

#include "foundation/ui/BasePopup.h"

namespace Quillon::UI {

// The idol's private messages, of which there are none. Nothing opens it at present.
class PrivateChatPopup final : public BasePopup {};

} // namespace Quillon::UI

using Quillon::UI::PrivateChatPopup;

void BuildPrivateChatPopup(engine::Object& root);
