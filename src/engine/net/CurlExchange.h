#pragma once

#include "engine/net/HttpMessage.h"

#include <curl/curl.h>
#include <memory>

namespace engine {

// One request on the wire, for as long as this object lives. It knows nothing of frames or clocks.
class CurlExchange final {
public:
    // Throws std::invalid_argument for a request that may not be sent.
    explicit CurlExchange(HttpRequest request);
    CurlExchange(const CurlExchange&) = delete;
    CurlExchange& operator=(const CurlExchange&) = delete;
    ~CurlExchange();

    bool IsDone() const { return _response.result != HttpResult::InProgress; }
    float Progress() const;
    HttpResponse TakeResponse() { return std::move(_response); }

    // Moves every exchange on without blocking.
    static void AdvanceAll();
    // Sleeps until some exchange can move on, or for a short while.
    static void WaitForActivity();

private:
    void SetTransport();
    void SetHeaders();
    void SetBody();
    void Finish(CURLcode code);
    bool MaySpeakTo(std::string_view url) const;

    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* exchange);
    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, void* exchange);
    static int OnConnected(void* exchange, char*, char*, int, int);

    HttpRequest _request;
    HttpResponse _response;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<curl_mime, void (*)(curl_mime*)> _form{nullptr, curl_mime_free};
    std::unique_ptr<CURL, void (*)(CURL*)> _handle{nullptr, curl_easy_cleanup};
    // Shared, so that it outlives exchanges that static objects still hold at exit.
    std::shared_ptr<CURLM> _multi;
};

} // namespace engine
