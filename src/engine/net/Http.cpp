/*
 * Queues requests and carries them through the engine's steps. Send only records a transfer; a
 * later Advance launches it, moves the wire on and settles what came back, and then TellListeners
 * runs the callbacks. Callers own the transfers through their handles, while the list here holds
 * weak references, so a transfer whose last handle is gone drops out with its exchange. On the
 * simulated clock, Launch itself waits for the answer, so that the order of sending decides the
 * order on the wire.
 */
#include "engine/net/Http.h"

#include "engine/log/Log.h"
#include "engine/net/CurlExchange.h"
#include "engine/net/Network.h"
#include "engine/values/NumberText.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace engine {
namespace {

// Beyond this a server really is stalled, and the simulation goes on without its answer.
constexpr double SimulatedPatienceSeconds = 10.0;

// Moves the wire on until the condition holds or the machine's own clock says to give up.
void PumpUntil(const std::function<bool()>& condition, double limitSeconds) {
    using Clock = std::chrono::steady_clock;
    // The end is kept in floating point, so a very large limit does not overflow. A limit of 0
    // gives one AdvanceAll and no sleep, which is how Step polls.
    const auto end = Clock::now() + std::chrono::duration<double>(limitSeconds);
    CurlExchange::AdvanceAll();
    while (!condition() && Clock::now() < end) {
        CurlExchange::WaitForActivity();
        CurlExchange::AdvanceAll();
    }
}

// A missing or unreadable header means no delay. "Infinity" is never reached by the elapsed time,
// so such a request ends by its timeout, if it has one.
double SimulatedDelay(const HttpResponse& response) {
    const auto header = response.headers.Find(Http::SimulatedDelayHeader);
    return Time::IsSimulated() && header ? TryParseDouble(*header).value_or(0.0) : 0.0;
}

} // namespace

// A request from its sending to its end: unsent, on the wire, answered, and done.
class detail::Transfer final {
public:
    // The timeout is read before the request is moved from, because _timeout is declared ahead of
    // _unsent. Zero or less becomes the largest double, which the elapsed time does not reach.
    explicit Transfer(HttpRequest request)
        : _timeout(request.timeoutSeconds > 0 ? request.timeoutSeconds
                                              : std::numeric_limits<double>::max()),
          _unsent(std::move(request)) {}

    const HttpResponse& Response() const { return _response; }
    bool IsDone() const { return _response.result != HttpResult::InProgress; }
    bool IsOnWire() const { return _exchange && !_exchange->IsDone(); }
    float Progress() const { return _exchange ? _exchange->Progress() : IsDone() ? 1.0f : 0.0f; }

    // Runs in each step for an unfinished transfer, so losing the network also fails one that is
    // already on the wire or whose answer is held back.
    void Launch() {
        if (!Network::IsReachable()) {
            Fail("Network is unreachable");
        }
        if (!_unsent) {
            return;
        }
        try {
            // Emptying _unsent first makes sure that the request goes out once, even if the
            // constructor throws.
            _exchange.emplace(*std::exchange(_unsent, std::nullopt));
        } catch (const std::invalid_argument& refusal) {
            Fail(refusal.what());
        }
        if (Time::IsSimulated()) {
            // If patience runs out the exchange stays on the wire, and later steps keep polling
            // it.
            PumpUntil([this] { return !IsOnWire(); }, SimulatedPatienceSeconds);
        }
    }

    void Settle(double passedSeconds) {
        if (_exchange && _exchange->IsDone()) {
            _answer = _exchange->TakeResponse();
            _answerDelay = SimulatedDelay(*_answer);
            _exchange.reset();
        }
        _elapsed += passedSeconds;
        // Taking the smaller of the two keeps one long step from letting a late answer through.
        // With a timeout of 30 and 31 seconds elapsed, a delay of 30.5 still times out, but a
        // delay of 0 is answered.
        if (_answer && _answerDelay <= std::min(_elapsed, _timeout)) {
            _response = *std::exchange(_answer, std::nullopt);
        } else if (_elapsed >= _timeout) {
            Fail("Request timeout");
        }
    }

    // The first ending stands: aborting an answered transfer leaves its response alone. Dropping
    // the exchange takes the request off the wire.
    void Fail(std::string error) {
        if (IsDone()) {
            return;
        }
        _unsent.reset();
        _exchange.reset();
        _answer.reset();
        _response.result = HttpResult::ConnectionError;
        _response.error = std::move(error);
    }

private:
    const double _timeout;
    double _elapsed = 0.0;
    std::optional<HttpRequest> _unsent;
    std::optional<CurlExchange> _exchange;
    // Received, but hidden from callers until its delay has passed.
    std::optional<HttpResponse> _answer;
    double _answerDelay = 0.0;
    HttpResponse _response;
};

namespace {

using Transfers = std::vector<std::shared_ptr<detail::Transfer>>;

constexpr const char* AbortedError = "Request aborted";

struct Listener {
    HttpTransfer transfer;
    Callback<const HttpResponse&> onDone;
    // An empty callback never had an owner to lose.
    bool hadOwner;
};

std::vector<std::weak_ptr<detail::Transfer>> underWay;
std::vector<Listener> listeners;

// The returned strong references keep the transfers alive through the step, even if a handle is
// dropped meanwhile. The list is pruned in passing and keeps the order of sending.
Transfers Unfinished() {
    Transfers transfers;
    for (const auto& weak : underWay) {
        if (auto transfer = weak.lock(); transfer && !transfer->IsDone()) {
            transfers.push_back(std::move(transfer));
        }
    }
    underWay.assign(transfers.begin(), transfers.end());
    return transfers;
}

void Advance(double passedSeconds, double waitSeconds) {
    // This comes before Unfinished, since a listener holds the handle of its transfer: erasing it
    // lets the request expire instead of being launched.
    std::erase_if(listeners, [](const Listener& each) { return each.hadOwner && !each.onDone; });
    const Transfers transfers = Unfinished();
    std::ranges::for_each(transfers, &detail::Transfer::Launch);
    PumpUntil([&] { return std::ranges::none_of(transfers, &detail::Transfer::IsOnWire); },
              waitSeconds);
    for (const auto& transfer : transfers) {
        transfer->Settle(passedSeconds);
    }
}

void TellListeners() {
    std::vector<Listener> finished;
    // The list is taken out first, so a callback may call Send and add a listener without
    // disturbing either loop. A new listener waits for a later step.
    for (Listener& listener : std::exchange(listeners, {})) {
        (listener.transfer.IsDone() ? finished : listeners).push_back(std::move(listener));
    }
    for (const Listener& listener : finished) {
        Guarded(typeid(Http), [&] { listener.onDone(listener.transfer.Response()); });
    }
}

} // namespace

const HttpResponse& HttpTransfer::Response() const {
    return _transfer->Response();
}

float HttpTransfer::Progress() const {
    return _transfer->Progress();
}

void HttpTransfer::Abort() const {
    _transfer->Fail(AbortedError);
}

HttpTransfer Http::Send(HttpRequest request) {
    auto transfer = std::make_shared<detail::Transfer>(std::move(request));
    underWay.push_back(transfer);
    return HttpTransfer(std::move(transfer));
}

void Http::Send(HttpRequest request, Callback<const HttpResponse&> onDone) {
    // Noted here because onDone is moved from in the next statement.
    const bool hasOwner = static_cast<bool>(onDone);
    listeners.push_back({Send(std::move(request)), std::move(onDone), hasOwner});
}

TaskOf<HttpResponse> Http::Fetch(HttpRequest request) {
    // The handle lives in the coroutine's frame, so destroying the frame drops it.
    const HttpTransfer transfer = Send(std::move(request));
    co_await Until([&] { return transfer.IsDone(); });
    co_return transfer.Response();
}

void Http::Drain(double limitSeconds) {
    if (!underWay.empty()) {
        Advance(0.0, limitSeconds);
    }
}

void Http::Step() {
    // Listeners count as well, since a request that Drain has ended still owes its callback.
    if (!underWay.empty() || !listeners.empty()) {
        // The delta leaves out hitches and pauses, in which the wire stood still as well.
        Advance(Time::RealDelta(), 0.0);
        TellListeners();
    }
}

void Http::AbortAll() {
    // Cleared first, so no callback hears of the abort. Transfers that somebody still holds are
    // then failed, and their holders see a connection error.
    listeners.clear();
    for (const auto& transfer : Unfinished()) {
        transfer->Fail(AbortedError);
    }
}

} // namespace engine
