#include "sdk/stopwatches/TVKDuration.h"

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "sdk/client/TVKClientBase.h"

#include <cmath>

namespace tvk {
namespace {

// Some thirty years. It keeps an absurd saved value within an int.
constexpr float LongestSeconds = 1e9f;

float Now() {
    const TVKClientBase* client = TVKClientBase::GetInstance();
    return client ? static_cast<float>(client->TimeCount()) : 0.0f;
}

} // namespace

template <class TKey>
TVKDuration<TKey>::TVKDuration(std::string keyData, TVKDurationMode mode, bool hasSave)
    : mode(mode), keyData(std::move(keyData)), hasSave(hasSave) {}

template <class TKey>
void TVKDuration<TKey>::Start(const TKey& key) {
    if (mode == TVKDurationMode::SingleKey) {
        lastKey = key;
        ClearAll();
    }
    Set(key, 0);
}

template <class TKey>
int TVKDuration<TKey>::GetDuration(const TKey& key) {
    const auto stored = duration.find(key);
    if (stored == duration.end()) {
        return 0;
    }
    const auto start = dictStartTime.find(key);
    const float elapsed = start == dictStartTime.end() ? 0.0f : Now() - start->second;
    return static_cast<int>(std::nearbyint(elapsed + stored->second));
}

template <class TKey>
int TVKDuration<TKey>::End(const TKey& key) {
    const int seconds = GetDuration(key);
    RemoveKey(key);
    return seconds;
}

template <class TKey>
void TVKDuration<TKey>::Set(const TKey& key, int seconds) {
    if (!Exist(key)) {
        keys.push_back(key);
    }
    duration[key] = static_cast<float>(seconds);
    InitStartTime(key);
}

template <class TKey>
void TVKDuration<TKey>::RemoveKey(const TKey& key) {
    duration.erase(key);
    dictStartTime.erase(key);
    std::erase(keys, key);
}

template <class TKey>
void TVKDuration<TKey>::ClearAll() {
    duration.clear();
    dictStartTime.clear();
    keys.clear();
}

template <class TKey>
int TVKDuration<TKey>::GetLastDuration() {
    return lastKey ? End(*lastKey) : 0;
}

template <class TKey>
void TVKDuration<TKey>::OnAppPause(bool pause) {
    if (pause) {
        SaveAllData();
    } else {
        InitStartTime();
    }
}

template <class TKey>
void TVKDuration<TKey>::LoadDataFromCache() {
    const std::string text = hasSave ? engine::Prefs::GetString(keyData) : std::string();
    if (text.empty()) {
        return;
    }
    ClearAll();
    try {
        const engine::Json saved = engine::Json::Parse(text);
        for (const auto& [key, seconds] : saved.Members()) {
            Set(key, 0);
            duration[key] = std::clamp(seconds.AsFloat(), 0.0f, LongestSeconds);
        }
    } catch (const engine::JsonError& error) {
        engine::Log::Error("TVKDuration From Cache: {}", error.what());
        ClearAll();
    }
}

template <class TKey>
void TVKDuration<TKey>::SaveData() {
    if (!hasSave) {
        return;
    }
    engine::Json::Object saved;
    for (const TKey& key : keys) {
        saved.emplace_back(key, duration.at(key));
    }
    engine::Prefs::SetString(keyData, engine::Json(saved).ToString());
}

template <class TKey>
void TVKDuration<TKey>::SaveAllData() {
    for (const TKey& key : keys) {
        Set(key, GetDuration(key));
    }
    dictStartTime.clear();
    SaveData();
}

template <class TKey>
void TVKDuration<TKey>::InitStartTime() {
    for (const TKey& key : keys) {
        InitStartTime(key);
    }
}

template <class TKey>
void TVKDuration<TKey>::InitStartTime(const TKey& key) {
    dictStartTime[key] = Now();
}

template class TVKDuration<std::string>;

} // namespace tvk
