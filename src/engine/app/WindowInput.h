#pragma once

union SDL_Event;

namespace engine {

// Passes a mouse, finger, key or typing event of the window on to Input, and ignores any other.
void FeedInput(const SDL_Event& event, float pixelsPerPoint);

} // namespace engine
