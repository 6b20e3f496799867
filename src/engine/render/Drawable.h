#pragma once

#include "engine/scene/Component.h"

namespace engine {

class DrawList;

// A component that the renderer draws while it is active and enabled: a sprite, a particle effect
// or a whole canvas. Lower sorting orders are drawn first, and equal ones in the order of the tree.
class Drawable : public Component {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    virtual void Draw(DrawList& list) = 0;

    // All that are live.
    static const std::vector<Drawable*>& InDrawingOrder();

protected:
    // An override must call these.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    int _sortingOrder = 0;
};

} // namespace engine
