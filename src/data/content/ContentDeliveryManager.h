#pragma once

#include "data/content/ContentDeliveryBuildInfo.h"
#include "data/content/ContentPackCatalogSO.h"
#include "data/content/ContentPackState.h"
#include "data/content/IContentAssetLoader.h"
#include "data/content/IContentDelivery.h"
#include "engine/net/Network.h"
#include "foundation/events/EventName.h"
#include "foundation/singletons/Singleton.h"

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

// The content-pack service. It knows which pack holds each content key, downloads packs one at a
// time, urgent ones first, and loads their assets. OnContentPackStateChanged and
// OnContentPackProgress carry the pack's name as a std::string, or nothing for every pack.
class ContentDeliveryManager final : public Singleton<ContentDeliveryManager> {
public:
    // Without a `backend`, the build info chooses.
    explicit ContentDeliveryManager(std::shared_ptr<const ContentPackCatalogSO> catalog,
                                    std::optional<ContentDeliveryBackend> backend = std::nullopt);
    ContentDeliveryManager(const ContentDeliveryManager&) = delete;

    // The packs' states have been read. Downloads that are asked for earlier wait for it.
    bool IsInitialized() const { return _isInitialized; }
    ContentDeliveryBackend Backend() const { return _backend; }

    // An unknown key is neither ready nor in need of a download, and its pack has no name.
    bool HasKey(std::string_view key) const;
    bool IsReady(std::string_view key) const;
    bool NeedsDownload(std::string_view key) const;
    ContentPackState GetState(std::string_view key) const;
    float GetProgress(std::string_view key) const;
    std::string GetPackName(std::string_view key) const;
    // Whether one of the two pack events concerns that key.
    bool IsKeyAffectedBy(std::string_view key, const std::any& eventPayload) const;

    // Tells `onDone` whether the key's pack is there: at once if it is, else after one attempt.
    void EnsureAvailable(std::string_view key, engine::Callback<bool> onDone, bool urgent);
    // Queues what the player is likely to need next, and everything when on Wi-Fi.
    void PrefetchNext();
    void RequestMobileDataPermission(engine::Callback<bool> onResult);

    // Downloads the pack if need be and calls back once, with none on failure. An asset that is
    // delivered holds its bundle until ReleaseAsset, even one that the caller no longer wants.
    template <class T>
    void LoadAsset(std::string_view key, engine::Callback<std::shared_ptr<T>> onLoaded) {
        StartLoad(key, ContentAssetType::Of<T>(), [onLoaded](const std::shared_ptr<void>& asset) {
            onLoaded(std::static_pointer_cast<T>(asset));
        });
    }
    void ReleaseAsset(std::string_view key);

private:
    using AssetReceiver = std::function<void(const std::shared_ptr<void>&)>;

    static constexpr std::string_view LogTag = "[ContentPack] ";

    struct PackRuntime {
        std::string Name;
        ContentDeliveryMode Mode = ContentDeliveryMode::Base;
        ContentPackState State = ContentPackState::Unknown;
        float Progress = 0;
        bool IsQueued = false;
        bool IsUrgent = false;
        bool MobileDataRequested = false;
        float LastProgressEvent = -1;
        int LastLoggedStep = -1;
        ContentPackState LastLoggedState = ContentPackState::Unknown;
        double DownloadStartTime = 0;
        std::vector<engine::Callback<bool>> Waiters;
    };

    void RegisterInstance() override;
    void ReleaseInstance() override;
    void OnFirstFrame() override;
    void OnPause(bool isPaused) override;

    // Set-up.
    void RegisterPacks();
    void SelectBackend();
    engine::Task RefreshStates();
    const PackRuntime* FindPack(std::string_view key) const;
    PackRuntime* FindPack(std::string_view key);

    // Loading.
    void StartLoad(std::string_view key, ContentAssetType type, AssetReceiver receive);
    engine::Task Load(std::string key, ContentAssetType type, AssetReceiver receive);
    ContentLoadRequest MakeRequest(const std::string& key, ContentAssetType type);
    std::filesystem::path GetBundlePath(const std::string& bundleName);

    // Downloading.
    void Enqueue(PackRuntime& pack, bool urgent);
    void TryStartQueue();
    engine::Task RunQueue();
    engine::Task Download(PackRuntime& pack);
    void BeginDownload(PackRuntime& pack);
    void OnDownloadUpdate(PackRuntime& pack, ContentPackState state, float progress);
    static void EndDownload(PackRuntime& pack);
    static void SetPackState(PackRuntime& pack, ContentPackState state, float progress);
    static void LogProgress(PackRuntime& pack, ContentPackState state, float progress);
    static void CompleteWaiters(PackRuntime& pack, bool succeeded);
    static void RaisePackEvent(EventName name, const std::any& payload);

    // Prefetching.
    void Prefetch(std::string_view key);
    void PrefetchOutfits();
    void PrefetchFreeUnlocks();
    bool AreAllPacksReady() const;
    engine::Task WatchNetwork();
    void CheckNetwork();

    std::shared_ptr<const ContentPackCatalogSO> _catalog;
    std::optional<ContentDeliveryBackend> _requestedBackend;
    int _prefetchClosetCount = 2;
    float _networkCheckInterval = 45;

    std::map<std::string, PackRuntime, std::less<>> _packs;
    std::deque<PackRuntime*> _downloadQueue;
    std::vector<std::string> _remotePackNames;
    std::shared_ptr<const ContentDeliveryBuildInfo> _buildInfo;
    std::unique_ptr<IContentDelivery> _delivery;
    std::unique_ptr<IContentAssetLoader> _loader;
    ContentDeliveryBackend _backend = ContentDeliveryBackend::Local;
    engine::TaskHandle _queueRoutine;
    engine::TaskHandle _networkWatchRoutine;
    engine::Reachability _lastReachability = engine::Reachability::None;
    bool _isStartingQueue = false;
    bool _isSetUp = false;
    bool _isInitialized = false;
};
