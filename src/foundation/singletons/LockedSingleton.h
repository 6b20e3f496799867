#pragma once

#include "engine/scene/Object.h"

#include <mutex>

namespace Utilities {

// A manager that is read under a lock, never searches the scenes, and can outlive its scene.
template <class T>
class Singleton : public engine::Component {
public:
    bool IsKeptAcrossScenes = false;

    static T* Instance() {
        const std::scoped_lock guard(_lock);
        return static_cast<T*>(_instance.Target());
    }

protected:
    virtual void RegisterInstance() {
        INeedDontDestroy = IsKeptAcrossScenes;
        if (Instance()) {
            Owner().Destroy();
            return;
        }
        Register(this);
        if (INeedDontDestroy) {
            Owner().KeepAcrossScenes();
        }
    }

    virtual void ReleaseInstance() {
        if (Instance() == this) {
            Register(nullptr);
        }
    }

    // The switch of the instance that was created last.
    static inline bool INeedDontDestroy = false;

private:
    void OnCreated() final { RegisterInstance(); }
    void OnDestroyed() final { ReleaseInstance(); }

    static void Register(const Singleton* instance) {
        const std::scoped_lock guard(_lock);
        _instance = instance;
    }

    static inline engine::AnyRef _instance;
    static inline std::mutex _lock;
};

} // namespace Utilities
