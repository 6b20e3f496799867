#pragma once

#include "engine/scene/Delegate.h"

#include <algorithm>
#include <vector>

namespace engine {

// Listeners, called in the order in which they were added. Raising runs over the list as it was
// when it began, and an exception ends it. A copy of an event starts without listeners.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;
    ~Event() = default;

    // A listener that is added twice is called twice.
    void Add(Listener listener) {
        List list = LiveListeners();
        list.push_back(std::move(listener));
        Replace(std::move(list));
    }

    // Takes back one addition, if there is any.
    void Remove(const Listener& listener) {
        List list = LiveListeners();
        if (const auto found = std::find(list.begin(), list.end(), listener); found != list.end()) {
            list.erase(found);
        }
        Replace(std::move(list));
    }

    void Clear() { _listeners.reset(); }
    bool IsEmpty() const { return LiveListeners().empty(); }

    void Raise(Args... args) const {
        if (const auto listeners = _listeners) {
            for (const Listener& listener : *listeners) {
                listener(args...);
            }
        }
    }

private:
    using List = std::vector<Listener>;

    List LiveListeners() const {
        List list = _listeners ? *_listeners : List();
        std::erase_if(list, [](const Listener& listener) { return !listener; });
        return list;
    }

    void Replace(List list) { _listeners = std::make_shared<const List>(std::move(list)); }

    std::shared_ptr<const List> _listeners;
};

} // namespace engine
