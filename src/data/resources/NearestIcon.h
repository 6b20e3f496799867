#pragma once

#include "engine/assets/Sprite.h"

#include <algorithm>
#include <functional>
#include <vector>

// The icon of the entry at `index`, clamped to the list, or of the nearest earlier one that has
// one.
template <class Entry, class IconOf = std::identity>
engine::Sprite NearestIcon(const std::vector<Entry>& entries, int index, IconOf iconOf = {}) {
    const int last = static_cast<int>(entries.size()) - 1;
    for (index = std::min(std::max(index, 0), last); index >= 0; --index) {
        if (const engine::Sprite& icon = std::invoke(iconOf, entries[index])) {
            return icon;
        }
    }
    return {};
}
