#pragma once

#include "foundation/ui/BasePopup.h"

// The idol's private messages, of which there are none. Nothing opens it at present.
class PrivateChatPopup final : public BasePopup {};

void BuildPrivateChatPopup(engine::Object& root);
