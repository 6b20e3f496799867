/*
 * Sets up the content packs and serves asset loads from them. RegisterInstance indexes the
 * catalog, registers the packs and picks the delivery and the loader; the first frame then reads
 * the remote packs' states, which opens the download queue. A load goes from key to pack, waits
 * until that pack is available, builds a request with the bundle's paths and dependencies, and
 * hands it to the loader. The queries share one lookup, FindPack, which finds nothing until set-up
 * has succeeded.
 */
#include "data/content/ContentDeliveryManager.h"

#include "data/content/ContentBundleLoader.h"
#include "data/content/LocalContentDelivery.h"
#include "data/content/PadContentDelivery.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/tools/ZORDebug.h"
#include "platform/Service.h"

using engine::EnumName;
using engine::Log;
using engine::Task;

ContentDeliveryManager::ContentDeliveryManager(std::shared_ptr<const ContentPackCatalogSO> catalog,
                                               std::optional<ContentDeliveryBackend> backend)
    : _catalog(std::move(catalog)), _requestedBackend(backend) {}

void ContentDeliveryManager::RegisterInstance() {
    Singleton::RegisterInstance();
    // Nothing below may run for an instance that did not become the registered one. With a missing
    // catalog, _isSetUp stays false and neither the delivery nor the loader exists, which is why
    // other methods test for them.
    if (!IsRegistered()) {
        return;
    }
    if (!_catalog) {
        Log::Error("[ContentDeliveryManager] Missing ContentPackCatalogSO reference.");
        return;
    }
    _catalog->BuildLookup();
    RegisterPacks();
    SelectBackend();
    _isSetUp = true;
}

void ContentDeliveryManager::ReleaseInstance() {
    if (_loader) {
        _loader->ReleaseAll();
    }
    Singleton::ReleaseInstance();
}

void ContentDeliveryManager::OnFirstFrame() {
    if (_isSetUp) {
        StartTask(RefreshStates());
    }
}

void ContentDeliveryManager::RegisterPacks() {
    int skipped = 0;
    // All entries of _packs are made here and none is removed later. The download queue and
    // running downloads hold pointers and references to them, which a std::map keeps valid.
    for (const auto& [name, mode] : _catalog->Packs()) {
        const bool isBase = mode == ContentDeliveryMode::Base;
        if (name.empty()) {
            continue;
        }
        // A skipped pack gets no entry, so its keys are still known to HasKey but their state is
        // Unknown and loading them fails.
        if (!isBase && !_catalog->PackHasBundles(name)) {
            ++skipped;
            continue;
        }
        PackRuntime& pack = _packs[name];
        pack.Name = name;
        pack.Mode = mode;
        if (isBase) {
            // Base packs are ready from the start. They stay out of _remotePackNames, so they are
            // neither refreshed nor swept up by the prefetch.
            pack.State = ContentPackState::Ready;
            pack.Progress = 1;
        } else {
            _remotePackNames.push_back(name);
        }
    }
    if (skipped > 0) {
        ZORDebug::LogFormat("{0}SKIP {1} remote pack(s) without bundles; remote={2}", LogTag,
                            skipped, _remotePackNames.size());
    }
}

void ContentDeliveryManager::SelectBackend() {
    _buildInfo = engine::Assets::LoadResource<ContentDeliveryBuildInfo>(
        ContentDeliveryBuildInfo::ResourcePath);
    const std::string folder =
        _buildInfo ? _buildInfo->BundleFolder() : ContentDeliveryBuildInfo::DefaultBundleFolder;
    const ContentDeliveryBackend built =
        _buildInfo ? _buildInfo->Backend() : ContentDeliveryBackend::Local;

    auto* store = platform::Service<platform::AssetPacks>::Get();
    // A requested backend overrides the built one, and Pad also needs the store service. A build
    // made for Pad with Local requested runs as Local, and so does a request for Pad without the
    // store. Odr falls to the local branch too, and _backend keeps its default.
    if (store && _requestedBackend.value_or(built) == ContentDeliveryBackend::Pad) {
        _backend = ContentDeliveryBackend::Pad;
        _delivery = std::make_unique<PadContentDelivery>(*store, folder);
    } else {
        _delivery = std::make_unique<LocalContentDelivery>(folder);
    }
    _loader = std::make_unique<ContentBundleLoader>();
    Log::Info("[ContentDeliveryManager] Backend={}, bundleFolder={}, buildInfo={}.",
              EnumName(_backend), folder, _buildInfo ? _buildInfo->BuiltAtUtc() : "missing");
}

Task ContentDeliveryManager::RefreshStates() {
    const IContentDelivery::PackStates states = co_await _delivery->RefreshStates(_remotePackNames);

    std::string summary = fmt::format("{}INIT backend={}", LogTag, EnumName(_backend));
    for (const std::string& name : _remotePackNames) {
        PackRuntime& pack = _packs.at(name);
        // A pack that is already ready is never set back by the delivery's answer. One that the
        // answer leaves out counts as not installed.
        if (pack.State != ContentPackState::Ready) {
            pack.State = states.contains(name) ? states.at(name) : ContentPackState::NotInstalled;
        }
        if (pack.State == ContentPackState::Ready) {
            pack.Progress = 1;
            // Callers may have asked for this pack before its state was known. They are answered
            // here, without a download.
            CompleteWaiters(pack, true);
        }
        summary += fmt::format(" {}={}", name, EnumName(pack.State));
    }
    // Has to be set before the event and the queue start, since TryStartQueue does nothing until
    // then. The event has no payload, so it concerns every key, and one event covers all the
    // states set above.
    _isInitialized = true;
    ZORDebug::Log(summary);
    RaisePackEvent(EventName::OnContentPackStateChanged, {});
    TryStartQueue();
}

void ContentDeliveryManager::RaisePackEvent(EventName name, const std::any& payload) {
    // A listener that throws must not take the queue down with it.
    engine::Guarded(typeid(ContentDeliveryManager),
                    [&] { EventDispatcher::Instance().Dispatch(name, payload); });
}

const ContentDeliveryManager::PackRuntime*
ContentDeliveryManager::FindPack(std::string_view key) const {
    // The key leads to its bundle, the bundle to its pack's name, and the name to the runtime
    // entry. The result is null before set-up, for an unknown key and for a pack that was skipped
    // at registration.
    const auto location = _isSetUp ? _catalog->TryGetAsset(key) : std::nullopt;
    const auto found = location ? _packs.find(location->bundle->PackName) : _packs.end();
    return found != _packs.end() ? &found->second : nullptr;
}

ContentDeliveryManager::PackRuntime* ContentDeliveryManager::FindPack(std::string_view key) {
    return const_cast<PackRuntime*>(std::as_const(*this).FindPack(key));
}

bool ContentDeliveryManager::HasKey(std::string_view key) const {
    return _catalog && _catalog->TryGetAsset(key);
}

bool ContentDeliveryManager::IsReady(std::string_view key) const {
    return GetState(key) == ContentPackState::Ready;
}

bool ContentDeliveryManager::NeedsDownload(std::string_view key) const {
    // The lookup comes first because an unknown key is not ready either, yet there is nothing to
    // download for it. A failed or half-downloaded pack does count.
    return FindPack(key) && !IsReady(key);
}

ContentPackState ContentDeliveryManager::GetState(std::string_view key) const {
    const PackRuntime* pack = FindPack(key);
    return pack ? pack->State : ContentPackState::Unknown;
}

float ContentDeliveryManager::GetProgress(std::string_view key) const {
    const PackRuntime* pack = FindPack(key);
    return pack ? pack->Progress : 0;
}

std::string ContentDeliveryManager::GetPackName(std::string_view key) const {
    const PackRuntime* pack = FindPack(key);
    return pack ? pack->Name : "";
}

bool ContentDeliveryManager::IsKeyAffectedBy(std::string_view key,
                                             const std::any& eventPayload) const {
    const auto* packName = std::any_cast<std::string>(&eventPayload);
    // A payload of another type than std::string matches no key, while an empty one matches every
    // key.
    return packName ? *packName == GetPackName(key) : !eventPayload.has_value();
}

void ContentDeliveryManager::StartLoad(std::string_view key, ContentAssetType type,
                                       AssetReceiver receive) {
    if (!_isSetUp || !HasKey(key)) {
        Log::Error("[ContentDeliveryManager] Cannot load '{}': unknown key or manager not set up.",
                   key);
        receive(nullptr);
        return;
    }
    // The key is copied into a string because the task can outlive the text behind the caller's
    // view.
    StartTask(Load(std::string(key), type, std::move(receive)));
}

Task ContentDeliveryManager::Load(std::string key, ContentAssetType type, AssetReceiver receive) {
    // Shared, as the pack keeps its waiter even if this task is stopped.
    const auto isAvailable = std::make_shared<std::optional<bool>>();
    EnsureAvailable(key, {this, [isAvailable](bool succeeded) { *isAvailable = succeeded; }}, true);
    // An empty optional means that there is no answer yet. EnsureAvailable may answer before it
    // returns, and then the condition already holds.
    co_await engine::Until([&] { return isAvailable->has_value(); });
    // Compares the value inside the optional. A plain negation would test whether there is an
    // answer, which is certain by now.
    if (*isAvailable == false) {
        receive(nullptr);
        co_return;
    }

    // The loader works on this request by reference across its waits, so it lives in this task's
    // frame until the load ends.
    ContentLoadRequest request = MakeRequest(key, type);
    co_await _loader->Load(request);
    receive(request.Result);
}

ContentLoadRequest ContentDeliveryManager::MakeRequest(const std::string& key,
                                                       ContentAssetType type) {
    // Throws for an unknown key. StartLoad has already turned those away.
    const auto [asset, bundle] = _catalog->TryGetAsset(key).value();
    ContentLoadRequest request;
    request.BundleName = bundle->BundleName;
    request.BundlePath = GetBundlePath(bundle->BundleName);
    request.AssetKey = key;
    request.AssetGuid = asset->AssetGuid;
    request.AssetType = type;
    if (_buildInfo) {
        request.DependencyNames = _buildInfo->GetDependencies(bundle->BundleName);
    }
    for (const std::string& dependency : request.DependencyNames) {
        // One path is added for each name, even an empty one, because the loader pairs the two
        // lists by index.
        request.DependencyPaths.push_back(GetBundlePath(dependency));
    }
    return request;
}

std::filesystem::path ContentDeliveryManager::GetBundlePath(const std::string& bundleName) {
    const auto found = _packs.find(_catalog->GetPackNameForBundle(bundleName));
    if (found == _packs.end()) {
        Log::Error("[ContentDeliveryManager] Bundle '{}' has no pack in catalog.", bundleName);
        // The loader takes an empty path as a failed load, unless the bundle is already open.
        return {};
    }
    const PackRuntime& pack = found->second;
    return _delivery->GetBundlePath(pack.Name, pack.Mode, bundleName);
}

void ContentDeliveryManager::ReleaseAsset(std::string_view key) {
    // References are counted by bundle, not by key, so each delivered asset should be released
    // once. A loader exists only after the catalog was found, so testing it covers both.
    if (const auto location = _loader ? _catalog->TryGetAsset(key) : std::nullopt) {
        _loader->Release(location->bundle->BundleName);
    }
}
