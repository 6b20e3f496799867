#pragma once

#include "engine/scene/Component.h"
#include "sdk/account/RankingRecords.h"

namespace engine {
class Button;
class Text;
class TextInput;
} // namespace engine

namespace tvk {

// Lists the global leaderboard, and sends a score that is typed in.
class LeaderboardController final : public engine::Component {
public:
    engine::Ref<engine::Text> txtLeaderboard;
    engine::Ref<engine::TextInput> inputScore;
    engine::Ref<engine::Button> btnUpdateScore;
    engine::Ref<engine::Button> btnReload;

private:
    void OnCreated() override;
    void OnFirstFrame() override { StartTask(ReloadOnceLoggedIn()); }

    engine::Task ReloadOnceLoggedIn();
    void Reload();
    void Show(const LeaderboardInfo& info);
    void UpdateScore();
};

} // namespace tvk
