#pragma once

#include "engine/scene/Component.h"
#include "sdk/analytics/TVKAnalytics.h"

#include <array>

namespace tvk {

// Times a quest from the keyboard: S starts it, C makes it ready to hand in, and E ends it.
class TVKDurationSample final : public engine::Component {
public:
    std::string currentLevel = "1";
    std::array<std::string, 3> taskNames = {"quest_1", "quest_2", "quest_3"};

private:
    void OnCreated() override;
    void OnFirstFrame() override { StartTask(WaitForLogin()); }
    void OnFrame() override;
    void OnPause(bool isPaused) override;

    static engine::Task WaitForLogin();
    void LogProgress(TaskQuestStatus status) const;
};

} // namespace tvk
