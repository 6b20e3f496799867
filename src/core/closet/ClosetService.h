#pragma once

#include "data/save/TypeCloset.h"

#include <string>
#include <string_view>
#include <vector>

// The closet's rules: its level, which outfits are unlocked, and how they are equipped.
class ClosetService final {
public:
    ClosetService() = delete;

    static bool IsUnlocked(TypeCloset type);

    // The store products of the outfits that are for sale, trimmed and in table order.
    static std::vector<std::string> CollectIapProductIds();
    // False when no outfit has that product; true also when it was unlocked already.
    static bool GrantIapOutfit(std::string_view productId);
};
