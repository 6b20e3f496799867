/*
 * Fills a text widget with the global leaderboard once the player is logged in, then again on the
 * reload button and after a score is sent.
 */
#include "sdk/samples/LeaderboardController.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "engine/values/NumberText.h"
#include "sdk/account/TVKLeaderboard.h"
#include "sdk/client/TVKCore.h"

#include <fmt/format.h>

namespace tvk {

void LeaderboardController::OnCreated() {
    btnUpdateScore->onClick.Add({this, &LeaderboardController::UpdateScore});
    btnReload->onClick.Add({this, &LeaderboardController::Reload});
}

engine::Task LeaderboardController::ReloadOnceLoggedIn() {
    // Checks the login again and again without blocking, so the first list is not requested before
    // there is a session.
    co_await engine::Until([] { return TVKCore::Instance().IsLoggedIn(); });
    Reload();
}

void LeaderboardController::Reload() {
    // Clears the old list at once; the text stays empty until Show gets the answer.
    txtLeaderboard->SetText("");
    TVKLeaderboard::GetLeaderBoardGlobal({this, &LeaderboardController::Show});
}

void LeaderboardController::Show(const LeaderboardInfo& info) {
    std::string lines;
    for (const LeaderboardItem& item : info.leaderboard) {
        lines += fmt::format("{0} - {1}\n", item.userName, item.score);
    }
    txtLeaderboard->SetText(lines);
}

void LeaderboardController::UpdateScore() {
    if (const auto score = inputScore ? engine::TryParseInt64(inputScore->Value()) : std::nullopt) {
        // Reload is passed as the callback so that the list is fetched after the update, not
        // alongside it. Input that does not parse sends nothing.
        TVKLeaderboard::UpdateScore(*score, {this, &LeaderboardController::Reload});
    }
}

} // namespace tvk
