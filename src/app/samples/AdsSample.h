#pragma once

namespace engine {
class Object;
}

namespace samples {

// The ad facade with all of its sources, and the app-open router behind a loading bar.
void BuildAdsScene(engine::Object& scene);

} // namespace samples
