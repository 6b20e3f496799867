#pragma once

#include "engine/net/HttpMessage.h"
#include "sdk/wire/Errors.h"

namespace tvk {

// How a client encodes its logins and event batches.
enum class RequestContentType { Json = 0, MessagePack = 1 };

using MultiPartForm = std::vector<engine::FormSection>;

// One request to the backend, before a sender has given it a token and a time-out.
class RequestInfo final {
public:
    static constexpr const char* JSON_CONTENT_TYPE = "application/json";
    static constexpr const char* MESSAGE_PACK_CONTENT_TYPE = "application/x-msgpack";

    // Only the asynchronous sender uses the callback; it gets the text of a successful reply.
    RequestInfo(std::string apiUrl, std::string method, TextCallback callback = {});
    static RequestInfo Get(std::string apiUrl);
    static RequestInfo Post(std::string apiUrl, std::string_view json = {});

    const std::string& GetApiUrl() const { return uri; }
    // The body if it is JSON, else the empty text.
    std::string GetDataString() const;

    void SetContentType(std::string type) { contentType = std::move(type); }
    void SetMessagePackContentType() { SetContentType(MESSAGE_PACK_CONTENT_TYPE); }
    void SetTimeout(int seconds) { timeout = seconds; }
    void SetBodyRaw(std::string bytes) { bodyRaw = std::move(bytes); }
    void SetBodyText(std::string_view text);

    // An empty token sends no authorization.
    engine::HttpRequest ToWebRequest(const std::string& token) const;
    engine::HttpRequest ToMultiPartRequest(MultiPartForm form, const std::string& token) const;
    // Unlike a web request, it names a content type only when it has a body.
    engine::HttpRequest ToHttpRequestMessage(const std::string& token) const;
    static void AddHeaderDefault(engine::HttpRequest& request);

    std::string uri;
    std::string method;
    TextCallback callback;
    std::string bodyRaw;
    std::string contentType = JSON_CONTENT_TYPE;
    int timeout = 5;

private:
    engine::HttpRequest ToBareRequest(const std::string& token) const;
};

} // namespace tvk
