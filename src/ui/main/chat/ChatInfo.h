#pragma once

#include <string>
#include <vector>

// One message of the live chat: a viewer's comment or a donation.
struct ChatInfo {
    std::string name{};
    std::string comment{};
    // Indexes into the row's emoji pictures.
    std::vector<int> icons{};
    // Only shown; a donation row pays nothing.
    int coinDonate = 0;
    bool isDonate = false;
};
