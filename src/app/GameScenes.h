#pragma once

inline constexpr const char* SplashSceneName = "Splash";

// The splash, which loads the other two beside itself and then leaves; the interface; the stream.
void RegisterGameScenes();
