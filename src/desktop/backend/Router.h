#pragma once

#include "desktop/Outcome.h"
#include "desktop/backend/Endpoint.h"

#include <mutex>
#include <set>

namespace desktop {

// The part of the local backend that needs no socket: it finds a request's endpoint, checks its
// token, plays the script and keeps the journal. Thread-safe.
class Router final {
public:
    struct Answer {
        BackendReply reply;
        // Infinite for a stall.
        double delaySeconds = 0.0;
    };

    void Add(Endpoint endpoint);
    std::string IssueToken();
    Answer Handle(const BackendRequest& request);

private:
    const Endpoint* Find(const BackendRequest& request) const;
    bool IsSignedIn(const BackendRequest& request) const;
    BackendReply Reply(const Endpoint& endpoint, const BackendRequest& request,
                       const Outcome& outcome) const;
    void Record(std::string name, const BackendRequest& request, int status) const;

    // Recursive, since handlers issue tokens.
    std::recursive_mutex _mutex;
    std::vector<Endpoint> _endpoints;
    std::set<std::string> _authorizations;
};

} // namespace desktop
