#pragma once

#include "engine/scene/Scenes.h"

namespace tvk {

// The names under which an app registers the sample scenes.
struct SampleScenes {
    static constexpr const char* Main = "MainSampleScene";
    static constexpr const char* Ads = "SampleAdsScene";
    static constexpr const char* Leaderboard = "LeaderBoardScene";
    static constexpr const char* Notification = "TestNotification";

    static void Open(const char* name) { engine::Scenes::Load(name, engine::SceneMode::Single); }
};

// Leads back to the main sample.
class BackController final : public engine::Component {
public:
    // For the button.
    void Back() { SampleScenes::Open(SampleScenes::Main); }
};

} // namespace tvk
