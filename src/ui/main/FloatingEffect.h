#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/values/Vec2.h"

// A pooled object that pops up and drifts upwards on a path of its own, in game time.
class FloatingEffect : public engine::Component {
public:
    // The ranges of a flight's seconds and of its rise, and how far it may stray to either side.
    engine::Vec2 moveDuration{0.6f, 1.0f};
    engine::Vec2 moveHeight{20.0f, 60.0f};
    float moveRangeX = 45.0f;
    // Gives the object back to its pool.
    engine::Callback<engine::Object&> recycle;

    // Ends the flight and recycles the object.
    void OnHide();

protected:
    // Starts a flight from about where the object is.
    void Launch();
    // Adds the way in which it disappears to a flight of that length.
    virtual void AddEnding(const engine::Sequence& flight, float seconds) = 0;

    // Jumps to the end of a running flight without recycling the object.
    void FinishFlight();

private:
    engine::Tween _sequence;
    engine::Vec2 _startPosition;
};
