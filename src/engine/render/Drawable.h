#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

class DrawList;

// A component that the renderer draws while it is active and enabled: a sprite, a particle effect
// or a whole canvas. Lower sorting orders are drawn first, and equal ones in the order of the tree.
class Drawable : public Component {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    virtual void Draw(DrawList& list) = 0;

    // All that are live, in the order in which they are drawn.
    static const std::vector<Drawable*>& InDrawingOrder();

protected:
    // An override must call these.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // `roots` are the scenes' roots in their order.
    static bool IsDrawnBefore(const Drawable* drawable, const Drawable* other,
                              const std::vector<Object*>& roots);

    int _sortingOrder = 0;
    // When it was last enabled: of those on one object at one sorting order, the one enabled
    // first is drawn first.
    std::uint64_t _enabledAt = 0;
};

} // namespace engine
