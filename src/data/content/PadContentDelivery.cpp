/*
 * Fetches content packs through the store and finds their files on the device. RefreshStates asks
 * the store only about packs that have no folder yet. Download leaves the waiting to Follow, then
 * looks for the folder itself before it reports success. ResolvePackRoot keeps the folders it
 * finds in _packRoots for all of these and for GetBundlePath, and IsOnDeviceNow drops one entry to
 * get a fresh answer.
 */
#include "data/content/PadContentDelivery.h"

#include "data/content/LocalContentDelivery.h"
#include "engine/log/Log.h"
#include "engine/system/Files.h"
#include "engine/time/Time.h"

using engine::EnumName;
using engine::Log;
using engine::Task;
using engine::TaskOf;
using engine::Time;
using platform::AssetPackState;
using platform::AssetPackStatus;

namespace {

bool HasFailed(AssetPackStatus status) {
    return status == AssetPackStatus::Failed || status == AssetPackStatus::Canceled;
}

// Asked only about packs whose folder was not found. That is why every other status, Completed
// included, comes out as NotInstalled.
ContentPackState StateOfMissingPack(AssetPackStatus status) {
    switch (status) {
    case AssetPackStatus::Pending:
    case AssetPackStatus::Downloading:
    case AssetPackStatus::Transferring:
        return ContentPackState::Downloading;
    case AssetPackStatus::WaitingForWifi:
        return ContentPackState::WaitingForWifi;
    default:
        return ContentPackState::NotInstalled;
    }
}

// How long a download has gone without getting on.
class StallClock {
public:
    void Observe(float progress) {
        // Only a new highest value restarts the clock. After 0.4, reports of 0.4 or 0.3 let it run
        // on.
        if (progress > _lastProgress) {
            _lastProgress = progress;
            Restart();
        }
    }
    void Restart() { _since = Time::Real(); }
    double Seconds() const { return Time::Real() - _since; }

private:
    // Below zero, so that a first report of 0 already counts as getting on.
    float _lastProgress = -1;
    double _since = Time::Real();
};

} // namespace

TaskOf<IContentDelivery::PackStates>
PadContentDelivery::RefreshStates(std::vector<std::string> packNames) {
    PackStates results;
    std::vector<std::string> missing;
    for (const std::string& name : packNames) {
        const bool isOnDevice = !ResolvePackRoot(name).empty();
        results[name] = isOnDevice ? ContentPackState::Ready : ContentPackState::NotInstalled;
        if (!isOnDevice) {
            missing.push_back(name);
        }
    }
    if (missing.empty()) {
        co_return results;
    }

    const std::vector<AssetPackState> states = co_await _store.GetStates(missing);
    if (states.empty()) {
        Log::Warning("[PadContentDelivery] The state request returned no states (offline?); the "
                     "missing packs stay not installed.");
    }
    for (const AssetPackState& state : states) {
        // Replaces the NotInstalled from above. A pack that the store leaves out of its answer
        // keeps it.
        results[state.name] = StateOfMissingPack(state.status);
        if (HasFailed(state.status)) {
            Log::Warning("[PadContentDelivery] Pack '{}' reported error {}.", state.name,
                         EnumName(state.error));
        }
    }
    co_return results;
}

Task PadContentDelivery::Download(std::string packName, ContentPackUpdate update) {
    std::optional<std::string> failure;
    // A pack that is already here skips the store's download and goes straight to the Ready
    // report.
    if (!IsOnDeviceNow(packName)) {
        failure = co_await Follow(packName, update);
        // The end of a download is not enough, because bundles are read from the pack's folder and
        // that must be there as well.
        if (!failure && !IsOnDeviceNow(packName)) {
            failure = "finished but its pack path is empty";
        }
    }
    if (failure) {
        Log::Warning("[PadContentDelivery] Download of '{}' {}.", packName, *failure);
        update(ContentPackState::Failed, 0);
    } else {
        update(ContentPackState::Ready, 1);
    }
}

// Runs at two paces: progress is reported on each pass, while the store is asked for the state
// only once per StateCheckInterval. The parameters are copies, so they stay valid while the
// coroutine is suspended.
TaskOf<std::optional<std::string>> PadContentDelivery::Follow(std::string packName,
                                                              ContentPackUpdate update) {
    const std::vector<std::string> thisPack{packName};
    const std::shared_ptr<const platform::AssetPackDownload> download = _store.Download(packName);
    // Kept between checks, so the reports in between repeat the last state that the store gave.
    bool isWaitingForWifi = false;
    StallClock stall;
    double nextCheck = Time::Real() + StateCheckInterval;

    while (!download->isDone) {
        stall.Observe(download->progress);
        update(isWaitingForWifi ? ContentPackState::WaitingForWifi : ContentPackState::Downloading,
               download->progress);
        if (Time::Real() < nextCheck) {
            co_await engine::NextFrame();
            continue;
        }

        // Set before the wait for the answer, so the interval runs from the question. If the
        // answer takes three seconds, the next pass asks again at once.
        nextCheck = Time::Real() + StateCheckInterval;
        const std::vector<AssetPackState> states = co_await _store.GetStates(thisPack);
        // Waiting for Wi-Fi is no stall, and must not count against the pack when it goes on.
        if (isWaitingForWifi) {
            // The flag still holds the previous check's answer, so the clock also restarts on the
            // check that finds the wait over.
            stall.Restart();
        }
        // An empty answer leaves the flag as it was. Unless the pack was waiting for Wi-Fi, the
        // stall test below then ends a download that no longer moves.
        if (!states.empty()) {
            const AssetPackState& state = states.front();
            if (HasFailed(state.status)) {
                co_return fmt::format("{}: {}", EnumName(state.status), EnumName(state.error));
            }
            if (state.status == AssetPackStatus::Completed) {
                // Leaves the loop even if the download object does not say it is done yet.
                break;
            }
            isWaitingForWifi = state.status == AssetPackStatus::WaitingForWifi;
        }
        // Reached only on passes that ask the store. If progress last rose at second 100, the
        // download is given up at the first check after second 145.
        if (!isWaitingForWifi && stall.Seconds() > StallTimeout) {
            co_return fmt::format("stalled for {}s (offline?)", StallTimeout);
        }
    }
    // A download can be done and still have failed, so its list of failed packs is read too.
    if (std::ranges::count(download->failedPacks, packName) > 0) {
        co_return "failed";
    }
    co_return std::nullopt;
}

std::filesystem::path PadContentDelivery::GetBundlePath(const std::string& packName,
                                                        ContentDeliveryMode mode,
                                                        const std::string& bundleName) {
    // Base bundles ship with the application, so the store is not asked for a folder.
    if (mode == ContentDeliveryMode::Base) {
        return PackagedBundlePath(_bundleFolder, bundleName);
    }
    const std::filesystem::path root = ResolvePackRoot(packName);
    if (root.empty()) {
        return {};
    }
    // The bundle folder may lie right under the pack's root or under "assets" inside it. The first
    // that has the file wins.
    for (const std::filesystem::path& folder : {root, root / "assets"}) {
        if (engine::Files::Exists(folder / _bundleFolder / bundleName)) {
            return folder / _bundleFolder / bundleName;
        }
    }
    Log::Warning("[PadContentDelivery] Bundle '{}' not found in pack '{}' at '{}'.", bundleName,
                 packName, root.string());
    // Still gives a path, as an empty one is kept for a pack that is not on the device.
    return root / _bundleFolder / bundleName;
}

Task PadContentDelivery::RequestMobileData(engine::Callback<bool> onResult) {
    const std::optional<bool> isAllowed = co_await _store.RequestToUseMobileData();
    // No answer counts as a refusal.
    onResult(isAllowed.value_or(false));
}

std::filesystem::path PadContentDelivery::ResolvePackRoot(const std::string& packName) {
    // An unknown pack gets an empty entry here, and an empty entry makes the next call ask the
    // store again. So only a folder that was found is remembered, and a pack that arrives later is
    // noticed.
    std::filesystem::path& root = _packRoots[packName];
    if (root.empty()) {
        root = _store.PackPath(packName);
    }
    return root;
}

bool PadContentDelivery::IsOnDeviceNow(const std::string& packName) {
    // Without this a remembered folder would be believed even after the pack had gone.
    _packRoots.erase(packName);
    return !ResolvePackRoot(packName).empty();
}
