#include "desktop/backend/LocalBackend.h"

#include "desktop/backend/Endpoints.h"
#include "desktop/backend/Router.h"
#include "engine/log/Log.h"
#include "engine/net/Http.h"
#include "engine/values/NumberText.h"

#include <httplib.h>

namespace desktop {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr std::size_t MaxBodyBytes = 16 << 20;
// On the real clock a late answer occupies a thread, so there are spare ones, and even a stall
// ends once every client has given up.
constexpr std::size_t ThreadCount = 16;
constexpr double LongestDelaySeconds = 35.0;

BackendRequest Translate(const httplib::Request& incoming) {
    BackendRequest request{.method = incoming.method,
                           .path = incoming.path,
                           .query = {incoming.params.begin(), incoming.params.end()},
                           .headers = {},
                           .body = incoming.body,
                           .form = {}};
    for (const auto& [name, value] : incoming.headers) {
        request.headers.Set(name, value);
    }
    for (const auto& [name, section] : incoming.files) {
        request.form[name] = section.content;
    }
    return request;
}

// The listening socket and its threads.
class Server final {
public:
    Server() {
        const auto handle = [this](const auto& in, auto& out) { Handle(in, out); };
        _http.Get(".*", handle).Post(".*", handle).Delete(".*", handle);
        _http.new_task_queue = [] {
            return std::make_unique<httplib::ThreadPool>(ThreadCount).release();
        };
        // An idle connection would keep a thread busy, and hold up quitting.
        _http.set_keep_alive_max_count(1);
        _http.set_tcp_nodelay(true);
        _http.set_payload_max_length(MaxBodyBytes);

        const int port = _http.bind_to_any_port(Loopback);
        if (port < 0) {
            engine::Log::Error("[LocalBackend] Cannot listen on {}", Loopback);
            return;
        }
        _origin = fmt::format("http://{}:{}", Loopback, port);
        _thread = std::jthread([this] {
            _http.listen_after_bind();
            _hasEnded = true;
        });
    }

    ~Server() {
        _stopping.request_stop();
        // A server that has not begun to listen would miss the stop.
        while (_thread.joinable() && !_http.is_running() && !_hasEnded) {
            std::this_thread::yield();
        }
        _http.stop();
    }

    const std::string& Origin() const { return _origin; }
    Router& Routes() { return _router; }

private:
    void Handle(const httplib::Request& incoming, httplib::Response& outgoing) {
        const auto [reply, delaySeconds] = _router.Handle(Translate(incoming));
        if (engine::Time::IsSimulated()) {
            outgoing.set_header(engine::Http::SimulatedDelayHeader,
                                engine::FormatNumber(delaySeconds));
        } else if (delaySeconds > 0) {
            Sleep(std::min(delaySeconds, LongestDelaySeconds));
        }
        outgoing.status = reply.status;
        outgoing.set_content(reply.body, reply.contentType);
        for (const auto& [name, value] : reply.headers.Fields()) {
            outgoing.set_header(name, value);
        }
    }

    void Sleep(double seconds) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_for(lock, _stopping.get_token(),
                                               std::chrono::duration<double>(seconds),
                                               [] { return false; });
    }

    Router _router;
    httplib::Server _http;
    std::string _origin;
    std::stop_source _stopping;
    std::atomic<bool> _hasEnded = false;
    std::jthread _thread;
};

// Made at first use, so that at exit it stops before the settings and the journal are gone.
std::optional<Server>& TheServer() {
    static std::optional<Server> server;
    return server;
}

} // namespace

void LocalBackend::Start() {
    if (!TheServer()) {
        TheServer().emplace();
        AddAllEndpoints();
    }
}

void LocalBackend::Stop() {
    TheServer().reset();
}

std::string LocalBackend::Origin() {
    return TheServer() ? TheServer()->Origin() : std::string();
}

void LocalBackend::Add(Endpoint endpoint) {
    TheServer().value().Routes().Add(std::move(endpoint));
}

std::string LocalBackend::IssueToken() {
    return TheServer().value().Routes().IssueToken();
}

} // namespace desktop
