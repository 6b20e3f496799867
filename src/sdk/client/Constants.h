#pragma once

#include "engine/values/EnumNames.h"

#include <string_view>

namespace tvk {

inline constexpr const char* SdkVersionText = "1.2.4.9";

ENGINE_ENUM(Environment, Production = 0, Development = 1);

// The backend's codes for operating systems, and the one that this build is for.
class Platform final {
public:
    static constexpr int ANDROID = 1;
    static constexpr int IOS = 2;
    static constexpr int WEBGL = 3;

    static int Current() { return _current; }
    static void SetCurrent(int code) { _current = code; }
    // A web build has no files, so it keeps unsent events in memory.
    static bool IsWebBuild() { return _current == WEBGL; }
    static void ResetStatics() { _current = ANDROID; }

private:
    static inline int _current = ANDROID;
};

// The languages in which the backend can answer.
struct LanguageCode {
    static constexpr const char* en = "en";
    static constexpr const char* vi = "vi";
    static constexpr const char* zh = "zh";
    static constexpr const char* ko = "ko";
    static constexpr const char* fr = "fr";
    static constexpr const char* hi = "hi";
    static constexpr const char* it = "it";
    static constexpr const char* pt = "pt";
    static constexpr const char* ru = "ru";
    static constexpr const char* es = "es";
    static constexpr const char* th = "th";
};

// The SDK's tunables. A login reply may change them.
class Constants final {
public:
    static constexpr std::string_view EventFolder = "EventData";
    static constexpr std::string_view LoginFolder = "LoginData";

    // Events in one request; always positive.
    static int LogBatchSize() { return _logBatchSize; }
    static void SetLogBatchSize(int size) { _logBatchSize = size > 0 ? size : DefaultLogBatchSize; }

    // Seconds between score sends.
    static int DelayTimeSendScore() { return _delayTimeSendScore; }
    static void SetDelayTimeSendScore(int seconds) { _delayTimeSendScore = seconds; }

    // Seconds between play-time reports; zero switches them off.
    static int DelaySendTimePlay() { return _delaySendTimePlay; }
    static void SetDelaySendTimePlay(int seconds) { _delaySendTimePlay = seconds; }

    static void ResetStatics() {
        _logBatchSize = DefaultLogBatchSize;
        _delayTimeSendScore = DefaultDelayTimeSendScore;
        _delaySendTimePlay = 0;
    }

private:
    static constexpr int DefaultLogBatchSize = 10;
    static constexpr int DefaultDelayTimeSendScore = 20;

    static inline int _logBatchSize = DefaultLogBatchSize;
    static inline int _delayTimeSendScore = DefaultDelayTimeSendScore;
    static inline int _delaySendTimePlay = 0;
};

} // namespace tvk
