#pragma once

#include "engine/scene/Delegate.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace tvk {

// Like engine::Event, but listeners may come and go from any thread: the list is replaced whole.
template <class... Args>
class ConcurrentEvent final {
public:
    using Listener = engine::Callback<Args...>;

    void Add(const Listener& listener) {
        Change([&](List& list) { list.push_back(listener); });
    }

    void Remove(const Listener& listener) {
        Change([&](List& list) {
            if (const auto found = std::ranges::find(list, listener); found != list.end()) {
                list.erase(found);
            }
        });
    }

    void Clear() { _listeners.store(nullptr); }

    // In the order of adding. An exception ends it.
    void Raise(Args... args) const {
        if (const auto listeners = _listeners.load()) {
            for (const Listener& listener : *listeners) {
                listener(args...);
            }
        }
    }

private:
    using List = std::vector<Listener>;

    void Change(const auto& edit) {
        std::shared_ptr<const List> seen = _listeners.load();
        std::shared_ptr<List> changed;
        do {
            changed = std::make_shared<List>(seen ? *seen : List());
            edit(*changed);
        } while (!_listeners.compare_exchange_weak(seen, changed));
    }

    std::atomic<std::shared_ptr<const List>> _listeners;
};

} // namespace tvk
