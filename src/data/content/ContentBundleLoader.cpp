/*
 * Turns a load request into an asset by opening the dependency bundles, then the bundle itself,
 * then reading the asset from it. Load and LoadBundle are coroutines that share the record map,
 * and other calls may change that map whenever they are suspended, so records are looked up again
 * by name after a wait. A failure at any step leaves the request's result null.
 */
#include "data/content/ContentBundleLoader.h"

#include "engine/log/Log.h"

using engine::Log;
using engine::Task;

namespace {

// The closure owns copies of the bundle pointer, the read function and the key, so the read needs
// neither the request nor the bundle's record to stay alive.
engine::AssetLoad<void> BeginReading(std::shared_ptr<engine::Bundle> bundle,
                                     const ContentLoadRequest& request) {
    return engine::AssetLoad<void>([bundle, read = request.AssetType.read, key = request.AssetKey] {
        return read(*bundle, key);
    });
}

} // namespace

Task ContentBundleLoader::Load(ContentLoadRequest& request) {
    request.Result = nullptr;
    for (std::size_t index = 0; index < request.DependencyNames.size(); ++index) {
        const std::string& dependency = request.DependencyNames[index];
        // Dependencies are loaded as persistent and take no reference, so releasing the asset
        // later gives back its own bundle alone. The names and paths are parallel lists.
        co_await LoadBundle(dependency, request.DependencyPaths.at(index), true);
        if (!IsBundleLoaded(dependency)) {
            Log::Error("[ContentBundleLoader] Dependency '{}' of bundle '{}' failed to load.",
                       dependency, request.BundleName);
            co_return;
        }
    }

    co_await LoadBundle(request.BundleName, request.BundlePath, false);
    if (!IsBundleLoaded(request.BundleName)) {
        co_return;
    }
    BundleRecord& record = *Find(request.BundleName);
    // The reference is taken before the wait below, so that releasing another asset of this bundle
    // cannot drop the count to zero during the read. The record is not touched after the wait, as
    // it may be gone by then.
    ++record.RefCount;
    const engine::AssetLoad<void> asset = BeginReading(record.Bundle, request);
    co_await asset.Wait();

    request.Result = asset.Result();
    if (!request.Result) {
        Log::Error("[ContentBundleLoader] Asset '{}' ({}) not found in bundle '{}'. {}",
                   request.AssetKey, engine::TypeName(*request.AssetType.type), request.BundleName,
                   asset.Error());
        // Gives back the reference taken above. If it was the last one, the bundle is unloaded.
        Release(request.BundleName);
    }
}

void ContentBundleLoader::Release(const std::string& bundleName) {
    BundleRecord* record = Find(bundleName);
    if (!record || record->IsPersistent) {
        return;
    }
    // A release during the file's load must not eat the reference that is about to be taken.
    record->RefCount = std::max(record->RefCount - 1, 0);
    if (record->RefCount == 0 && !record->IsLoading) {
        _records.erase(bundleName);
    }
}

bool ContentBundleLoader::IsBundleLoaded(const std::string& bundleName) const {
    const auto found = _records.find(bundleName);
    return found != _records.end() && found->second.Bundle;
}

Task ContentBundleLoader::LoadBundle(std::string bundleName, std::filesystem::path bundlePath,
                                     bool isPersistent) {
    // Waits while another request loads the same file. If that load fails, its record disappears,
    // the loop ends and this request makes its own attempt.
    while (BundleRecord* record = Find(bundleName)) {
        // The flag is only ever added: a bundle that was once a dependency stays persistent when
        // it is later loaded for its own assets.
        record->IsPersistent |= isPersistent;
        if (!record->IsLoading) {
            co_return;
        }
        co_await engine::NextFrame();
    }
    if (bundlePath.empty()) {
        Log::Error("[ContentBundleLoader] No path for bundle '{}'. Is its pack installed?",
                   bundleName);
        co_return;
    }

    // The record goes in before the wait, so that later requests find it and do not open the file
    // a second time.
    _records[bundleName] = {.IsLoading = true, .IsPersistent = isPersistent};
    const engine::AssetLoad<engine::Bundle> load = engine::Bundle::OpenAsync(bundlePath);
    co_await load.Wait();

    if (!load.Succeeded()) {
        Log::Error("[ContentBundleLoader] Failed to load bundle '{}' from '{}'. {}", bundleName,
                   bundlePath.string(), load.Error());
        _records.erase(bundleName);
    } else if (BundleRecord* record = Find(bundleName)) {
        record->Bundle = load.Result();
        record->IsLoading = false;
    }
}

ContentBundleLoader::BundleRecord* ContentBundleLoader::Find(const std::string& bundleName) {
    const auto found = _records.find(bundleName);
    return found != _records.end() ? &found->second : nullptr;
}
