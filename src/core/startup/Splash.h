#pragma once

#include "engine/scene/Component.h"

// The start-up sequence, from the first picture to the hand-over to the story's boot flow.
class Splash final : public engine::Component {
public:
    // The end of start-up, once the main screen is showing: music, ads, boosters and prefetching.
    static void CompleteSplashTransition();
};
