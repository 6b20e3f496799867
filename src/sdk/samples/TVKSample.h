#pragma once

#include "engine/scene/Component.h"
#include "engine/values/DateTime.h"

namespace engine {
class Text;
}

namespace tvk {

// A record of the sort that an app might keep for its player.
struct CustomObject {
    std::string address;
    int age = 0;
    engine::DateTime birthDay;
    bool isMale = false;
    std::int64_t updateTime = 0;
    std::vector<int> progress;
};

// A tour of notifications, analytics and ranking events. Escape sends a score, Backspace asks for
// the running events and Return claims the finished ones; S and E work a stopwatch.
class TVKSample final : public engine::Component {
public:
    engine::Ref<engine::Text> statusText;
    engine::Ref<engine::Text> errorText;
    engine::Ref<engine::Text> jsonStatusText;
    int score = 700;

    // Runs after each login.
    static void Sample();

    // For the buttons.
    static void SendEvent();
    void CheckJsonWriter();

    // Both wait in game time.
    static engine::Task DelaySetProperty();
    static engine::Task DelayRun(engine::Callback<> action, float delay);

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void OnLoginSuccess();
    void OnApiError(const std::string& url, std::int64_t statusCode, const std::string& message);

    template <class Events>
    void ClaimFinishedEvents();
};

// The start and the win of a level, for the samples' player.
void LogSampleLevel(const std::string& level);

} // namespace tvk
