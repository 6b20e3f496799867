#include "engine/ui/Layout.h"

#include "engine/scene/Object.h"

#include <ranges>

namespace engine {
namespace {

// Sizes travel both up and down the tree, a level or more in each pass. The limit only ends a
// quarrel between two layouts over one rectangle.
constexpr int MaxPasses = 12;

std::vector<Layout*> liveLayouts;

} // namespace

void Layout::Rebuild(Object& branch) {
    std::vector<Layout*> layouts = branch.GetAllInChildren<Layout>();
    std::erase_if(layouts, [](const Layout* layout) { return !layout->IsEnabled(); });
    for (Layout* layout : layouts) {
        layout->Invalidate();
    }
    Settle(layouts);
}

void Layout::SettleAll() {
    Settle(liveLayouts);
}

void Layout::OnEnabled() {
    Invalidate();
    liveLayouts.push_back(this);
}

void Layout::OnDisabled() {
    std::erase(liveLayouts, this);
}

void Layout::Settle(const std::vector<Layout*>& layouts) {
    bool hasChanged = true;
    for (int pass = 0; hasChanged && pass < MaxPasses; ++pass) {
        hasChanged = false;
        for (Layout* layout : layouts | std::views::reverse) {
            hasChanged |= layout->Refresh();
        }
    }
}

} // namespace engine
