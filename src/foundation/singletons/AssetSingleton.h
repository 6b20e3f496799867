#pragma once

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/tasks/Cancellation.h"

#include <memory>
#include <string>

// Base of a tuning asset that is its own singleton, found among the resources by its class name.
template <class T>
class AssetSingleton {
public:
    static constexpr char pathDataResources[] = "SO";

    // Loads it now if need be, and cancels a load in the background. Null when it is missing.
    static T* Instance() {
        if (!m_Instance) {
            RenewCancellation();
            m_Instance = Read();
            m_IsLoaded = true;
        }
        return m_Instance.get();
    }

    static void LoadAsync() {
        if (!m_IsLoaded) {
            RenewCancellation();
            engine::StartDetached(LoadInBackground(cts));
        }
    }

    static void PreloadAsync() { LoadAsync(); }

private:
    static std::string SimpleName() {
        const std::string name = engine::TypeName(typeid(T));
        return name.substr(name.rfind(':') + 1);
    }

    static std::shared_ptr<T> Read() {
        return engine::Assets::LoadResource<T>(
            fmt::format("{}/{}", pathDataResources, SimpleName()));
    }

    static void RenewCancellation() { std::exchange(cts, {}).Cancel(); }

    static engine::Task LoadInBackground(engine::Cancellation cancellation) {
        const engine::AssetLoad<T> request(&Read);
        co_await engine::Until([&] { return request.IsDone() || cancellation.IsCancelled(); });
        if (cancellation.IsCancelled()) {
            engine::Log::Warning("[AssetSingleton] The load of {} was cancelled.", SimpleName());
            co_return;
        }
        m_Instance = request.Result();
        m_IsLoaded = true;
        if (!m_Instance) {
            engine::Log::Error("[AssetSingleton] {} failed to load.", SimpleName());
        }
    }

    static inline std::shared_ptr<T> m_Instance;
    static inline bool m_IsLoaded = false;
    static inline engine::Cancellation cts;
};
