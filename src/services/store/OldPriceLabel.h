#pragma once

#include "engine/values/Decimal.h"

#include <string>
#include <string_view>

// Writes `scaled` in the place that `price` has in the store's price text, so that the currency
// symbol and the layout stay. A text without a number gives the currency code and the amount.
std::string FormatScaledLocalizedPrice(std::string_view text, engine::Decimal price,
                                       engine::Decimal scaled, std::string_view currency);
