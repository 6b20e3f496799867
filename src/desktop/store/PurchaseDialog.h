#pragma once

#include "engine/scene/Delegate.h"

namespace desktop {

struct StoreListing;

// Asks the player whether to buy, with the buttons "StoreBuy" and "StoreCancel". The answer comes
// once the game has been resumed.
void ShowPurchaseDialog(const StoreListing& listing, const engine::Callback<bool>& onAnswer);

} // namespace desktop
