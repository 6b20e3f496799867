#pragma once

#include "sdk/wire/EventItem.h"

#include <deque>

namespace tvk {

class TVKClientBase;

// Everything that was on the event queue, cut into pages of one request each. Pages that have not
// been dealt with when this goes away return to the queue, so no way out of a drain loses them.
class EventPages final {
public:
    explicit EventPages(TVKClientBase& client);
    EventPages(const EventPages&) = delete;
    EventPages& operator=(const EventPages&) = delete;
    ~EventPages();

    bool IsEmpty() const { return _pages.empty(); }
    const EventBatch& Current() const { return _pages.front(); }

    // Each of these moves on to the next page.
    void Drop() { _pages.pop_front(); }
    void PutBack();

private:
    std::deque<EventBatch> _pages;
};

} // namespace tvk
