#pragma once

#include <string_view>

// Tells in which countries the remove-ads offers and the ticket shop stay hidden.
class RemoveAdsCountryGate final {
public:
    static bool IsUiBlocked(std::string_view countryCode);
};
