#pragma once

#include "engine/net/HttpMessage.h"
#include "engine/scene/Delegate.h"
#include "engine/tasks/Task.h"

namespace engine {

namespace detail {
class Transfer;
}

// A request under way. Copies share it, and dropping the last of them aborts it.
class [[nodiscard]] HttpTransfer final {
public:
    bool IsDone() const { return Response().result != HttpResult::InProgress; }
    const HttpResponse& Response() const;
    // Of the download, from 0 to 1.
    float Progress() const;
    // Ends it at once, as a connection error.
    void Abort() const;

    bool operator==(const HttpTransfer&) const = default;

private:
    friend class Http;

    explicit HttpTransfer(std::shared_ptr<detail::Transfer> transfer)
        : _transfer(std::move(transfer)) {}

    std::shared_ptr<detail::Transfer> _transfer;
};

// HTTP and HTTPS that never hold up a frame. A request ends in a later frame, however it ends.
//
// On the simulated clock a server's speed must not matter, so each request is carried out whole in
// the next step, in the order of sending. A server that wants to be slow says so in a header.
class Http final {
public:
    // Seconds from the request to its answer, or "Infinity". Read only on the simulated clock.
    static constexpr const char* SimulatedDelayHeader = "X-Simulated-Delay";

    static HttpTransfer Send(HttpRequest request);
    // Aborted when the callback's owner is gone.
    static void Send(HttpRequest request, Callback<const HttpResponse&> onDone);
    // Aborted when the awaiting task is stopped.
    static TaskOf<HttpResponse> Fetch(HttpRequest request);

    // Blocks until every request has ended or the time is up, for when no frame will follow soon.
    // Callbacks wait for the next step.
    static void Drain(double limitSeconds);

    // For the application.
    static void Step();
    static void AbortAll();
};

} // namespace engine
