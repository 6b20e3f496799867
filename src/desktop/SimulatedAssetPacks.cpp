/*
 * Plays the delivery of asset packs by copying their files from the game's assets into the data
 * folder, at the pace and with the result that the settings script. Download records a Delivery
 * and starts the detached task Deliver, which awaits Transfer and turns its result or exception
 * into the final state. Transfer moves the progress on frame by frame and has PackCopy write the
 * matching share of the bytes. The caller watches the shared download object, while GetStates
 * combines this run's deliveries with the folders on disk.
 */
#include "desktop/SimulatedAssetPacks.h"

#include "desktop/Journal.h"
#include "desktop/Outcome.h"
#include "desktop/Settings.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/net/Network.h"
#include "engine/system/Files.h"

#include <algorithm>

namespace desktop {
namespace {

using engine::Files;
using engine::Network;
using engine::TaskOf;
using platform::AssetPackError;
using platform::AssetPackState;
using platform::AssetPackStatus;

// Maps each pack's name to the addresses of its files. The asset build writes it.
constexpr std::string_view ManifestAddress = "packs.json";
constexpr float UsualDownloadSeconds = 2;
// The share at which a download that is set to fail or stall stops moving on.
constexpr float TroubleAt = 0.5f;

Files::Path FolderOf(const std::string& packName) {
    return Files::DataFolder() / "packs" / packName;
}

// Copies a pack's files into a folder beside its own, which takes that one's place when whole.
class PackCopy {
public:
    explicit PackCopy(const std::string& packName)
        : _folder(FolderOf(packName)), _partial(FolderOf(packName + ".partial")) {
        // The whole pack is read into memory first, so an unknown name or an unreadable asset
        // throws before anything is written.
        const engine::Json manifest =
            engine::Json::Parse(engine::Assets::Read(ManifestAddress).bytes);
        if (!Files::IsPlainName(packName) || !manifest.Contains(packName)) {
            throw engine::AssetError("There is no pack of that name.");
        }
        for (const engine::Json& address : manifest[packName].Items()) {
            _files.push_back({engine::Assets::Read(address.AsString())});
        }
        // CopyUpTo appends, so what an interrupted copy left behind has to go first.
        std::filesystem::remove_all(_partial);
    }

    // Brings each file to the same share of its size by writing just the missing bytes. For a file
    // of 1000 bytes, progress 0.25 writes bytes 0 to 249, and 0.5 then adds 250 to 499.
    void CopyUpTo(float progress) {
        for (auto& [source, copied] : _files) {
            const auto wanted =
                static_cast<std::size_t>(static_cast<double>(source.bytes.size()) * progress);
            if (wanted > copied) {
                Files::Append(_partial / source.address,
                              std::string_view(source.bytes).substr(copied, wanted - copied));
                copied = wanted;
            }
        }
    }

    // Call it only after CopyUpTo(1), because PackPath takes the folder's existence as proof of a
    // complete pack.
    void Finish() const { std::filesystem::rename(_partial, _folder); }

private:
    struct File {
        engine::AssetFile source;
        std::size_t copied = 0;
    };

    Files::Path _folder;
    Files::Path _partial;
    std::vector<File> _files;
};

// Whether the operation succeeds, after its delay.
TaskOf<bool> AwaitOutcome(std::string operation) {
    const Outcome outcome = NextOutcome(operation);
    co_await engine::RealSeconds(outcome.delaySeconds.value_or(UsualDelaySeconds));
    // For a stall the condition stays false, so the awaiting caller is not resumed.
    co_await engine::Until([&] { return outcome.result != Outcome::Result::Stall; });
    co_return outcome.Succeeded();
}

Outcome NextDownloadOutcome(const std::string& packName) {
    const std::string ownSetting = "delivery.packs." + packName;
    // A pack's own setting wins and leaves the general one unused: for the pack "level2" it is
    // "delivery.packs.level2".
    return NextOutcome(Settings::Json(ownSetting) ? ownSetting : "delivery.download");
}

} // namespace

// An empty path means that the pack is not there. The name is checked before it is used to look on
// disk.
std::filesystem::path SimulatedAssetPacks::PackPath(const std::string& packName) const {
    const bool isThere = Files::IsPlainName(packName) && Files::Exists(FolderOf(packName));
    return isThere ? FolderOf(packName) : Files::Path();
}

TaskOf<std::vector<AssetPackState>>
SimulatedAssetPacks::GetStates(std::vector<std::string> packNames) {
    std::vector<AssetPackState> states;
    const bool hasAnswered = co_await AwaitOutcome("delivery.states");
    // Checked after the delay, so a connection lost in the meantime also gives an empty list.
    if (!hasAnswered || !Network::IsReachable()) {
        co_return states;
    }
    for (const std::string& name : packNames) {
        // A delivery of this run outranks the disk, so a failed pack reports Failed until it is
        // downloaded again.
        if (_deliveries.contains(name)) {
            states.push_back(_deliveries.at(name)->state);
        } else {
            states.push_back({name, PackPath(name).empty() ? AssetPackStatus::NotInstalled
                                                           : AssetPackStatus::Completed});
        }
    }
    co_return states;
}

std::shared_ptr<const platform::AssetPackDownload>
SimulatedAssetPacks::Download(const std::string& packName) {
    Journal::AddCall("delivery", "download", {{"pack", packName}});
    std::shared_ptr<Delivery>& delivery = _deliveries[packName];
    if (delivery) {
        // Two tasks would append to the same partial folder, so the earlier one is stopped before
        // it is replaced.
        delivery->task.Stop();
    }
    delivery = std::make_shared<Delivery>();
    delivery->state = {packName, AssetPackStatus::Pending};
    delivery->task = engine::StartDetached(Deliver(delivery));
    // Points at the download but shares ownership of the whole Delivery, so the object lives as
    // long as the caller holds it.
    return {delivery, &delivery->download};
}

TaskOf<std::optional<bool>> SimulatedAssetPacks::RequestToUseMobileData() {
    Journal::AddCall("delivery", "mobileData");
    // Transfer reads this in each frame, so a download that waits for Wi-Fi moves on once the
    // answer is yes.
    _mayUseMobileData = co_await AwaitOutcome("delivery.mobileData");
    co_return _mayUseMobileData;
}

engine::Task SimulatedAssetPacks::Deliver(std::shared_ptr<Delivery> delivery) {
    AssetPackState& state = delivery->state;
    co_await engine::NextFrame();
    try {
        state.error = co_await Transfer(*delivery);
    } catch (const std::runtime_error& error) {
        engine::Log::Warning("[Delivery] Pack '{}' cannot be copied: {}", state.name, error.what());
        // An AssetError comes from a missing pack or asset; other runtime errors are put down to
        // storage.
        const bool isMissing = dynamic_cast<const engine::AssetError*>(&error) != nullptr;
        state.error =
            isMissing ? AssetPackError::PackUnavailable : AssetPackError::InsufficientStorage;
    }

    const bool hasFailed = state.error != AssetPackError::NoError;
    state.status = hasFailed ? AssetPackStatus::Failed : AssetPackStatus::Completed;
    if (hasFailed) {
        delivery->download.failedPacks.push_back(state.name);
    }
    // Set last, so that whoever sees it finds the status and the failed packs in their final form.
    delivery->download.isDone = true;
}

TaskOf<AssetPackError> SimulatedAssetPacks::Transfer(Delivery& delivery) {
    const Outcome outcome = NextDownloadOutcome(delivery.state.name);
    const float seconds = outcome.delaySeconds.value_or(UsualDownloadSeconds);
    const float limit = outcome.Succeeded() ? 1 : TroubleAt;
    float& progress = delivery.download.progress;
    PackCopy copy(delivery.state.name);

    while (progress < 1) {
        co_await engine::NextFrame();
        // The exact comparison works because std::min hands back the limit itself. A stalled
        // download stops at the same half but returns no error, and loops until the connection is
        // lost or its task is stopped.
        if (!Network::IsReachable() ||
            (progress == limit && outcome.result == Outcome::Result::Fail)) {
            co_return AssetPackError::NetworkError;
        }
        const bool waitsForWifi =
            Network::Current() == engine::Reachability::Mobile && !_mayUseMobileData;
        delivery.state.status =
            waitsForWifi ? AssetPackStatus::WaitingForWifi : AssetPackStatus::Downloading;
        if (!waitsForWifi) {
            // With a duration of 2 seconds and frames of 0.5, each frame adds 0.25, so from zero a
            // success takes four steps and a failure halts after two. A duration of 0 jumps
            // straight to the limit, which avoids dividing by it.
            progress = seconds > 0 ? std::min(progress + engine::Time::RealDelta() / seconds, limit)
                                   : limit;
            copy.CopyUpTo(progress);
        }
    }
    copy.Finish();
    co_return AssetPackError::NoError;
}

} // namespace desktop
