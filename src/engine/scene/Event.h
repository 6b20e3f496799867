#pragma once

#include "engine/scene/Delegate.h"

#include <algorithm>
#include <memory>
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
        if (List* list = Unshared()) {
            list->push_back(std::move(listener));
            return;
        }
        List list = LiveListeners();
        list.push_back(std::move(listener));
        Replace(std::move(list));
    }

    // Takes back one addition, if there is any.
    void Remove(const Listener& listener) {
        const auto isIt = [&listener](const Listener& added) { return added && added == listener; };
        if (List* list = Unshared()) {
            if (const auto found = std::ranges::find_if(*list, isIt); found != list->end()) {
                list->erase(found);
            }
            return;
        }
        List list = LiveListeners();
        if (const auto found = std::ranges::find_if(list, isIt); found != list.end()) {
            list.erase(found);
        }
        Replace(std::move(list));
    }

    void Clear() { _listeners.reset(); }
    bool IsEmpty() const { return LiveListeners().empty(); }

    void Raise(Args... args) const {
        if (const std::shared_ptr<const List> listeners = _listeners) {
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

    void Replace(List list) {
        _listeners = std::make_shared<List>(std::move(list));
        _liveAfterPruning = _listeners->size();
    }

    // The list itself, when no raising is running over it, so that a change needs no copy. Those
    // whose owners have gone are dropped once the list has doubled since they last were.
    List* Unshared() {
        if (!_listeners || _listeners.use_count() != 1) {
            return nullptr;
        }
        if (_listeners->size() >= 2 * _liveAfterPruning + MinPrunedSize) {
            std::erase_if(*_listeners, [](const Listener& listener) { return !listener; });
            _liveAfterPruning = _listeners->size();
        }
        return _listeners.get();
    }

    static constexpr std::size_t MinPrunedSize = 8;

    std::shared_ptr<List> _listeners;
    std::size_t _liveAfterPruning = 0;
};

} // namespace engine
