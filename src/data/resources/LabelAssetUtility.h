/*
 * Loads assets by label and passes them to callbacks, either detached with failures going to the
 * log, or as a task that the caller awaits and that also reports to a failure callback. The search
 * by name is a filter laid over the load by label, so both share one way of loading and failing.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/scene/Delegate.h"
#include "engine/tasks/Task.h"
#include "engine/values/Text.h"

#include <memory>
#include <string>
#include <vector>

// Loads the packaged assets that carry a label. It keeps nothing: the caller owns what it gets.
class LabelAssetUtility final {
public:
    template <class T>
    using List = std::vector<engine::NamedAsset<T>>;
    using OnFailed = engine::Callback<const std::string& /*message*/>;

    // Runs by itself, and reports a failure to the log alone.
    template <class T>
    static void DownloadAssetsAsync(std::string key, engine::Callback<const List<T>&> completed) {
        // Nobody awaits this task, so DownloadAssets has to catch its own exceptions.
        engine::StartDetached(DownloadAssets<T>(std::move(key), std::move(completed)));
    }

    // The label and callbacks are taken by value because they are used after the wait: the
    // coroutine keeps its own copies, while a reference could dangle by then.
    template <class T>
    static engine::Task LoadAssetsByLabel(std::string label,
                                          engine::Callback<const List<T>&> completed,
                                          OnFailed failed) {
        const auto load = engine::Assets::LoadLabelAsync<T>(label);
        co_await load.Wait();
        if (load.Succeeded()) {
            // The list is passed by reference, so a callback should copy what it wants to keep.
            completed(*load.Result());
        } else {
            Fail(failed,
                 fmt::format("Failed to load the assets of label {}: {}", label, load.Error()));
        }
    }

    // The first one of that name, in any case.
    template <class T>
    static engine::Task LoadAssetByLabel(std::string label, std::string assetName,
                                         engine::Callback<std::shared_ptr<T>> completed,
                                         OnFailed failed) {
        // Captures this coroutine's parameters by reference. That holds because the task is
        // awaited below, which keeps them alive until the pick has run; starting it detached would
        // break this.
        const auto pick = engine::Callback<const List<T>&>::Unowned([&](const List<T>& assets) {
            for (const engine::NamedAsset<T>& candidate : assets) {
                if (engine::EqualsIgnoreCase(candidate.name, assetName)) {
                    // The search stops here, so later assets of the same name are ignored. An
                    // empty list falls through to the failure.
                    completed(candidate.asset);
                    return;
                }
            }
            Fail(failed, fmt::format("Addressable asset not found. Label: {}, Asset: {}", label,
                                     assetName));
        });
        // If the load itself fails, the pick does not run and the failure is reported by the inner
        // task, so it is told once.
        co_await LoadAssetsByLabel<T>(label, pick, failed);
    }

private:
    template <class T>
    static engine::Task DownloadAssets(std::string label,
                                       engine::Callback<const List<T>&> completed) {
        try {
            const auto load = engine::Assets::LoadLabelAsync<T>(label);
            co_await load.Wait();
            if (!load.Succeeded()) {
                engine::Log::Info("Failed to load");
                co_return;
            }
            // Still inside the try: an exception from the callback is logged as an asset error
            // too.
            completed(*load.Result());
            engine::Log::Info("Load completed");
        } catch (const std::exception& error) {
            engine::Log::Info("Asset error: {}", error.what());
        }
    }

    static void Fail(const OnFailed& failed, const std::string& message) {
        failed(message);
        engine::Log::Error(message);
    }
};
