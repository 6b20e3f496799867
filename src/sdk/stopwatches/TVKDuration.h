#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tvk {

enum class TVKDurationMode {
    MultipleKey = 1,
    // Starting a key clears all others.
    SingleKey = 2,
};

// Named stopwatches that count whole seconds in the foreground. With `hasSave`, they go on from
// where they were at the last pause or quit.
template <class TKey>
class TVKDuration {
public:
    explicit TVKDuration(std::string keyData, TVKDurationMode mode = TVKDurationMode::MultipleKey,
                         bool hasSave = false);
    virtual ~TVKDuration() = default;

    // Starting again counts from zero. A key that is not running reads as zero.
    virtual void Start(const TKey& key);
    virtual int GetDuration(const TKey& key);
    virtual int End(const TKey& key);
    virtual void Set(const TKey& key, int seconds);
    virtual bool Exist(const TKey& key) const { return duration.contains(key); }
    virtual void RemoveKey(const TKey& key);
    virtual void ClearAll();

    // The key last started in single-key mode. GetLastDuration ends it.
    const std::optional<TKey>& GetLastKey() const { return lastKey; }
    virtual int GetLastDuration();

    // The client calls these.
    virtual void OnLoadGame() { LoadDataFromCache(); }
    virtual void OnAppPause(bool pause);
    virtual void OnAppQuit() { SaveAllData(); }

    virtual void LoadDataFromCache();
    virtual void SaveData();
    // Also freezes every key, until InitStartTime lets it run on.
    virtual void SaveAllData();
    virtual void InitStartTime();
    void InitStartTime(const TKey& key);

private:
    // Seconds up to each key's start point.
    std::map<TKey, float> duration;
    std::vector<TKey> keys;
    // A frozen key has none.
    std::map<TKey, float> dictStartTime;
    TVKDurationMode mode;
    std::string keyData;
    std::optional<TKey> lastKey;
    bool hasSave;
};

extern template class TVKDuration<std::string>;
using Stopwatch = TVKDuration<std::string>;

} // namespace tvk
