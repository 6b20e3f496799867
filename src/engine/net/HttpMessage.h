#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Header fields in order. Names compare without regard to case.
class HttpHeaders final {
public:
    using Field = std::pair<std::string, std::string>;

    // Replaces a field of the same name.
    void Set(std::string_view name, std::string_view value);
    std::optional<std::string> Find(std::string_view name) const;
    const std::vector<Field>& Fields() const { return _fields; }

private:
    std::vector<Field> _fields;
};

// One section of a multipart form. With a file name it is sent as a file.
struct FormSection {
    std::string name;
    std::string data;
    std::string fileName = {};
    std::string contentType = {};
};

// What to ask of a server.
struct HttpRequest {
    static constexpr float DefaultTimeoutSeconds = 30.0f;
    static constexpr std::size_t DefaultMaxReplyBytes = 64 << 20;

    HttpRequest(std::string method, std::string url, float timeoutSeconds = DefaultTimeoutSeconds);

    // "GET", "HEAD", "POST" or "DELETE".
    std::string method;
    std::string url;
    // For the whole exchange, in real time without pauses and hitches. Zero means no limit.
    float timeoutSeconds;
    HttpHeaders headers;
    std::string body;
    // When there is a form, it is the body.
    std::vector<FormSection> form;
    // Without this, only loopback is spoken to unencrypted, also after a redirect.
    bool allowPlainHttp = false;
    std::size_t maxReplyBytes = DefaultMaxReplyBytes;
};

enum class HttpResult {
    InProgress,
    Success,
    // No answer: unreachable, refused, timed out or aborted.
    ConnectionError,
    // An answer with a status of 400 or more.
    ProtocolError,
    // An answer that is too large or cannot be unpacked.
    DataProcessingError,
};

// How a request ended.
struct HttpResponse {
    HttpResult result = HttpResult::InProgress;
    // Zero without an answer.
    int status = 0;
    std::string reasonPhrase;
    // Why it did not succeed, for a log line.
    std::string error;
    HttpHeaders headers;
    std::string body;

    bool Succeeded() const { return result == HttpResult::Success; }
};

} // namespace engine
