#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A component that sizes or places rectangles. Before each frame is drawn, every live layout
// checks whether what it depends on has changed, and acts only then: a child that a tween moves
// stays where the tween puts it.
class Layout : public Component {
public:
    // Lays out the whole branch now, changed or not, for code that must measure the result.
    static void Rebuild(Object& branch);

    // The application calls it once a frame.
    static void SettleAll();

protected:
    // Returns whether it changed anything.
    virtual bool Refresh() = 0;
    // Makes the next Refresh act.
    virtual void Invalidate() {}

private:
    void OnEnabled() final;
    void OnDisabled() final;

    static void Settle(const std::vector<Layout*>& layouts);
};

} // namespace engine
