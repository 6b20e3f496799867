#pragma once

#include <deque>
#include <mutex>
#include <optional>

namespace tvk {

// A first-in-first-out queue that any thread may use.
template <class T>
class ConcurrentQueue final {
public:
    void Enqueue(T item) {
        const std::scoped_lock lock(_mutex);
        _items.push_back(std::move(item));
    }

    std::optional<T> TryDequeue() {
        const std::scoped_lock lock(_mutex);
        if (_items.empty()) {
            return std::nullopt;
        }
        std::optional<T> item = std::move(_items.front());
        _items.pop_front();
        return item;
    }

    std::deque<T> DequeueAll() {
        const std::scoped_lock lock(_mutex);
        std::deque<T> items;
        items.swap(_items);
        return items;
    }

    std::size_t Count() const {
        const std::scoped_lock lock(_mutex);
        return _items.size();
    }

private:
    mutable std::mutex _mutex;
    std::deque<T> _items;
};

} // namespace tvk
