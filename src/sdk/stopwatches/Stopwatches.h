#pragma once

#include "engine/values/DateTime.h"
#include "sdk/stopwatches/TVKDuration.h"

namespace tvk {

// Gives a stopwatch its one instance, made at first use.
template <class Derived, class Base = Stopwatch>
class SharedStopwatch : public Base {
public:
    using Base::Base;

    static Derived& GetInstance() {
        static Derived instance;
        return instance;
    }

    // As made, with nothing counted.
    static void ResetStatics() { GetInstance() = Derived(); }
};

// How long the current level has been played.
class TVKLevelDuration final : public SharedStopwatch<TVKLevelDuration> {
public:
    TVKLevelDuration() : SharedStopwatch("tvk_level_duration", TVKDurationMode::SingleKey, true) {}

    static void StartLevel(const std::string& level) { GetInstance().Start(level); }
    static int EndLevel(const std::string& level) { return GetInstance().End(level); }
    static int GetLevelDuration(const std::string& level) {
        return GetInstance().GetDuration(level);
    }
    static void RemoveLevel(const std::string& level) { GetInstance().RemoveKey(level); }
};

// How long the current level of a mini-game has been played.
class TVKLevelMiniGameDuration final : public SharedStopwatch<TVKLevelMiniGameDuration> {
public:
    TVKLevelMiniGameDuration()
        : SharedStopwatch("tvk_level_mini_game_duration", TVKDurationMode::SingleKey, true) {}

    static std::string GetKey(const std::string& gameName, const std::string& level) {
        return gameName + "_" + level;
    }
    static void StartLevel(const std::string& gameName, const std::string& level) {
        GetInstance().Start(GetKey(gameName, level));
    }
    static int EndLevel(const std::string& gameName, const std::string& level) {
        return GetInstance().End(GetKey(gameName, level));
    }
};

// How long each open task has taken.
class TVKTaskQuestDuration final : public SharedStopwatch<TVKTaskQuestDuration> {
public:
    TVKTaskQuestDuration()
        : SharedStopwatch("tvk_task_duration", TVKDurationMode::MultipleKey, true) {}

    static void StartTask(const std::string& task) { GetInstance().Start(task); }
    static int EndTask(const std::string& task) { return GetInstance().End(task); }
    static int GetTaskDuration(const std::string& task) { return GetInstance().GetDuration(task); }
    static void RemoveTask(const std::string& task) { GetInstance().RemoveKey(task); }
};

// For the app's own use: any number of keys, kept across runs.
class DurationWatcher final : public SharedStopwatch<DurationWatcher> {
public:
    DurationWatcher() : SharedStopwatch("DurationWatcher", TVKDurationMode::MultipleKey, true) {}

    static void StartWatch(const std::string& key) { GetInstance().Start(key); }
    static int StopWatch(const std::string& key) { return GetInstance().End(key); }
};

// For the app's own use: one key at a time, for this run.
class SingleDurationWatcher final : public SharedStopwatch<SingleDurationWatcher> {
public:
    SingleDurationWatcher()
        : SharedStopwatch("SingleDurationWatcher", TVKDurationMode::SingleKey, false) {}

    static bool ExistKey(const std::string& key) { return GetInstance().Exist(key); }
    static void StartWatch(const std::string& key) { GetInstance().Start(key); }
    static int StopWatch(const std::string& key) { return GetInstance().End(key); }
    static int GetCurrentDuration(const std::string& key) { return GetInstance().GetDuration(key); }
    static int GetLast() { return GetInstance().GetLastDuration(); }
};

// For an app that times its scenes. The client does not drive it.
class SceneDurationWatcher final : public SharedStopwatch<SceneDurationWatcher> {
public:
    SceneDurationWatcher()
        : SharedStopwatch("SceneDurationWatcher", TVKDurationMode::SingleKey, false) {}
};

// A stopwatch that also counts time in the background, if the app has marked that pause as part
// of play.
class MarkedPauseStopwatch : public Stopwatch {
public:
    using Stopwatch::Stopwatch;

    void NotifyPause();
    void NotifyResume();
    void OnAppPause(bool pause) override;
    virtual engine::DateTime GetCurrentTime() const;

protected:
    int TakePauseTime();

private:
    void BeginMarkedPause();
    void CountPauseTime();

    bool isApplicationPaused = false;
    bool isMarkApplicationPause = false;
    std::optional<engine::DateTime> timeStartPause;
    int totalPauseTime = 0;
};

// How long the app has been in the foreground since it last came there.
class TVKSessionTime final : public SharedStopwatch<TVKSessionTime, MarkedPauseStopwatch> {
public:
    TVKSessionTime() : SharedStopwatch("TVKSessionTime", TVKDurationMode::SingleKey, false) {}

    using Stopwatch::GetDuration;
    using Stopwatch::Start;
    static void Start();
    static void Restart();
    // Ends the session.
    static int GetDuration();
    // True only for the first caller after the app was installed.
    static bool IsFirstSessionTime();

    void OnLoadGame() override;
};

// How long the app has been played since it was installed.
class TVKTotalTimePlay final : public SharedStopwatch<TVKTotalTimePlay, MarkedPauseStopwatch> {
public:
    TVKTotalTimePlay() : SharedStopwatch("TVKTotalTimePlay", TVKDurationMode::SingleKey, true) {}

    static int GetTotalTimePlay();

    void OnLoadGame() override;
    int GetDuration(const std::string& key) override;
};

} // namespace tvk
