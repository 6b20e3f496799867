#include "sdk/offline/EventPages.h"

#include "sdk/client/TVKClientBase.h"

namespace tvk {

EventPages::EventPages(TVKClientBase& client) {
    for (EventItem& item : TVKClientBase::requestQueue.DequeueAll()) {
        if (_pages.empty() || std::ssize(_pages.back()) >= Constants::LogBatchSize()) {
            _pages.emplace_back();
        }
        client.AddToBatch(_pages.back(), std::move(item));
    }
}

EventPages::~EventPages() {
    while (!IsEmpty()) {
        PutBack();
    }
}

void EventPages::PutBack() {
    for (EventItem& item : _pages.front()) {
        TVKClientBase::AddLogRequestToQueue(std::move(item));
    }
    Drop();
}

} // namespace tvk
