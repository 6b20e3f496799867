#pragma once

#include "engine/scene/Delegate.h"
#include "engine/values/EnumNames.h"
#include "foundation/events/PriorityList.h"
#include "foundation/tools/ZORDebug.h"

#include <unordered_map>

// Calls the handlers of a key at once, inside the sender's call: lowest priority first, and among
// equals the newest. K is the key, T the payload, and C both hashes and compares keys.
// All dispatchers of one type share their subscriptions, which a new dispatcher clears.
template <class K, class T, class C>
class PriorityEventDispatcher {
public:
    using Handler = engine::Callback<K, const T&>;

    // One subscription. Two are equal when their handlers are.
    struct Listener {
        int priority = 0;
        Handler handler;

        int CompareTo(const Listener& other) const {
            return (priority > other.priority) - (priority < other.priority);
        }
        bool operator==(const Listener& other) const { return handler == other.handler; }
        std::string ToString() const {
            return engine::Format("[Listener: Priority={0}]", priority);
        }
    };

    PriorityEventDispatcher() { RemoveAllListeners(); }

    // A handler that the key has already is refused.
    void AddListener(K key, Handler handler, int priority = 0) {
        PriorityList<Listener>& list = Listeners()[key];
        list.RemoveAll([](const Listener& listener) { return !listener.handler; });
        Listener listener{priority, std::move(handler)};
        if (list.Contains(listener)) {
            ZORDebug::LogWarningFormat(
                "PriorityEventDispatcher::AddListener : ({0}, {1}) already added", key,
                engine::TypeName(typeid(Handler)));
            return;
        }
        list.Add(std::move(listener));
    }

    void RemoveListener(K key, const Handler& handler) {
        if (const auto entry = Listeners().find(key); entry != Listeners().end()) {
            entry->second.Remove({.handler = handler});
        }
    }

    void RemoveAllListeners() { Listeners().clear(); }

    // Reaches the handlers that were subscribed when it began, but for those whose owner has been
    // destroyed. An exception ends it and passes to the sender.
    void Dispatch(K key, const T& data = {}) const {
        const auto entry = Listeners().find(key);
        if (_paused || entry == Listeners().end()) {
            return;
        }
        for (const Listener& listener : entry->second.Copy()) {
            listener.handler(key, data);
        }
    }

    // Events that are sent while paused are lost.
    bool Paused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }

private:
    static auto& Listeners() {
        static std::unordered_map<K, PriorityList<Listener>, C, C> listeners;
        return listeners;
    }

    bool _paused = false;
};
