#pragma once

#include "desktop/backend/Endpoint.h"

namespace desktop {

// The HTTP server on a loopback port that plays every host the game talks to. It writes each
// request into the journal under the sink "backend", and fails, stalls or answers late as the
// setting "backend.<endpoint name>" says, or else "backend.all".
class LocalBackend final {
public:
    // Starting again keeps the port.
    static void Start();
    static void Stop();

    // Such as "http://127.0.0.1:40123"; empty while it is not running.
    static std::string Origin();

    // Of two endpoints that match a request, the one added later answers.
    static void Add(Endpoint endpoint);

    // For handlers: a bearer token that opens the signed-in endpoints until the backend stops.
    static std::string IssueToken();
};

} // namespace desktop
