/*
 * Queues packs ahead of need, without urgency, so the order of the calls is the order of the
 * downloads. PrefetchNext also starts a watch that repeats it when the connection improves, until
 * all remote packs are ready.
 */
#include "data/content/ContentDeliveryManager.h"

#include "data/DataHooks.h"
#include "data/content/ContentKeys.h"
#include "data/save/StaticVariables.h"
#include "data/tables/GameTables.h"
#include "engine/log/Log.h"

using engine::Network;
using engine::Reachability;

void ContentDeliveryManager::PrefetchNext() {
    if (!_isSetUp || !IsLive()) {
        return;
    }
    PrefetchOutfits();
    if (const auto nextHouse =
            GameTables::TryGetNextRoomType(StaticVariables::HouseTypeCurrent())) {
        Prefetch(ContentKeys::RoomPrefab(*nextHouse));
    }
    PrefetchFreeUnlocks();

    _lastReachability = Network::Current();
    // Comes after the likely packs, so the sweep over all the others lines up behind them.
    if (_lastReachability == Reachability::Wifi) {
        for (const std::string& name : _remotePackNames) {
            Enqueue(_packs.at(name), false);
        }
    }
    // The watch itself calls PrefetchNext through CheckNetwork, so a second one must not start.
    if (!_networkWatchRoutine.IsRunning()) {
        _networkWatchRoutine = StartTask(WatchNetwork());
    }
}

void ContentDeliveryManager::Prefetch(std::string_view key) {
    if (PackRuntime* pack = FindPack(key)) {
        Enqueue(*pack, false);
    }
}

void ContentDeliveryManager::PrefetchOutfits() {
    Prefetch(ContentKeys::Closet(StaticVariables::TypeClosetCurrent()));
    // Unlocked outfits are queued before those on offer. An outfit in both groups is queued once,
    // as Enqueue skips packs already in line.
    for (const auto& isWanted : {DataHooks::isOutfitUnlocked, DataHooks::isOutfitOnOffer}) {
        for (int index = 0; index < ContentKeys::ClosetCount; ++index) {
            const auto outfit = static_cast<TypeCloset>(index);
            if (isWanted(outfit)) {
                Prefetch(ContentKeys::Closet(outfit));
            }
        }
    }
}

void ContentDeliveryManager::PrefetchFreeUnlocks() {
    int level = DataHooks::closetLevel();
    for (int count = 0; count < _prefetchClosetCount; ++count) {
        const std::optional<DataHooks::FreeUnlock> unlock = DataHooks::findNextFreeUnlock(level);
        if (!unlock) {
            return;
        }
        Prefetch(ContentKeys::Closet(unlock->outfit));
        // The next search starts from the unlock just found. From level 3, an unlock at 5 makes
        // the second search start at 5.
        level = unlock->level;
    }
}

bool ContentDeliveryManager::AreAllPacksReady() const {
    return std::ranges::all_of(_remotePackNames, [this](const std::string& name) {
        return _packs.at(name).State == ContentPackState::Ready;
    });
}

engine::Task ContentDeliveryManager::WatchNetwork() {
    // Without remote packs this is false at once and the watch ends.
    while (!AreAllPacksReady()) {
        co_await engine::RealSeconds(_networkCheckInterval);
        CheckNetwork();
    }
}

void ContentDeliveryManager::CheckNetwork() {
    const Reachability now = Network::Current();
    const Reachability before = std::exchange(_lastReachability, now);
    // Reacts to reaching Wi-Fi and to any connection after none. A switch from Wi-Fi to mobile
    // data does nothing.
    if (now != before && (now == Reachability::Wifi || before == Reachability::None)) {
        engine::Log::Info(
            "[ContentDeliveryManager] Network changed to {}; prefetching remaining packs.",
            engine::EnumName(now));
        PrefetchNext();
    }
}

void ContentDeliveryManager::OnPause(bool isPaused) {
    // On return to the app the network is checked straight away, not at the end of the current
    // interval.
    if (!isPaused && _networkWatchRoutine.IsRunning()) {
        CheckNetwork();
    }
}
