#pragma once

#include "engine/scene/Delegate.h"

namespace engine {

// The way from any thread onto the main one.
class MainThread {
public:
    // Runs at the start of the next frame, in the order of posting.
    static void Post(Callback<> work);

    static void RunPosted();
    static void DropPosted();
};

} // namespace engine
