#include "engine/net/CurlExchange.h"

#include "engine/net/Url.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace engine {
namespace {

constexpr long MaxRedirects = 10;
constexpr int PollMilliseconds = 20;
constexpr int FirstErrorStatus = 400;
constexpr const char* PlainHttpRefusal = "Insecure connection not allowed";

const std::shared_ptr<CURLM>& Multi() {
    static const std::shared_ptr<CURLM> multi(curl_multi_init(), curl_multi_cleanup);
    return multi;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

// "HTTP/1.1 404 Not Found" gives "Not Found".
std::string_view ReasonPhrase(std::string_view statusLine) {
    const std::size_t afterStatus = statusLine.find(' ', statusLine.find(' ') + 1);
    return afterStatus == statusLine.npos ? "" : statusLine.substr(afterStatus + 1);
}

} // namespace

CurlExchange::CurlExchange(HttpRequest request) : _request(std::move(request)), _multi(Multi()) {
    if (!Url::Parse(_request.url)) {
        throw std::invalid_argument(fmt::format("Malformed URL \"{}\"", _request.url));
    }
    if (!MaySpeakTo(_request.url)) {
        throw std::invalid_argument(PlainHttpRefusal);
    }
    _handle.reset(curl_easy_init());
    SetTransport();
    SetHeaders();
    SetBody();
    curl_multi_add_handle(_multi.get(), _handle.get());
}

CurlExchange::~CurlExchange() {
    curl_multi_remove_handle(_multi.get(), _handle.get());
}

float CurlExchange::Progress() const {
    curl_off_t total = 0;
    curl_off_t received = 0;
    curl_easy_getinfo(_handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    curl_easy_getinfo(_handle.get(), CURLINFO_SIZE_DOWNLOAD_T, &received);
    return total > 0 ? static_cast<float>(received) / static_cast<float>(total) : 0.0f;
}

void CurlExchange::AdvanceAll() {
    int remaining = 0;
    curl_multi_perform(Multi().get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(Multi().get(), &remaining)) {
        void* exchange = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
        static_cast<CurlExchange*>(exchange)->Finish(message->data.result);
    }
}

void CurlExchange::WaitForActivity() {
    curl_multi_poll(Multi().get(), nullptr, 0, PollMilliseconds, nullptr);
}

void CurlExchange::SetTransport() {
    CURL* handle = _handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, _request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "gzip");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Giving up must not hold the frame until a name lookup has ended.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    if (Url::Parse(_request.url)->IsLoopback()) {
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
    }

    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle, CURLOPT_PREREQFUNCTION, &OnConnected);
    curl_easy_setopt(handle, CURLOPT_PREREQDATA, this);
}

void CurlExchange::SetHeaders() {
    // Asking leave to send a body would cost a round trip.
    _headers.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : _request.headers.Fields()) {
        // A semicolon is curl's way of spelling a field that is present but empty.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        if (line.find_first_of("\r\n") != line.npos) {
            throw std::invalid_argument(fmt::format("Line break in the header \"{}\"", name));
        }
        curl_slist_append(_headers.get(), line.c_str());
    }
    curl_easy_setopt(_handle.get(), CURLOPT_HTTPHEADER, _headers.get());
}

void CurlExchange::SetBody() {
    CURL* handle = _handle.get();
    if (_request.method == "HEAD") {
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
        return;
    }
    if (_request.method != "GET" && _request.method != "POST") {
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, _request.method.c_str());
    }
    if (!_request.form.empty()) {
        _form.reset(curl_mime_init(handle));
        for (const FormSection& section : _request.form) {
            curl_mimepart* part = curl_mime_addpart(_form.get());
            curl_mime_name(part, section.name.c_str());
            curl_mime_data(part, section.data.data(), section.data.size());
            if (!section.fileName.empty()) {
                curl_mime_filename(part, section.fileName.c_str());
            }
            if (!section.contentType.empty()) {
                curl_mime_type(part, section.contentType.c_str());
            }
        }
        curl_easy_setopt(handle, CURLOPT_MIMEPOST, _form.get());
    } else if (_request.method != "GET") {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(_request.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, _request.body.data());
    }
}

void CurlExchange::Finish(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);

    if (code == CURLE_OK && status < FirstErrorStatus) {
        _response.result = HttpResult::Success;
    } else if (code == CURLE_OK) {
        _response.result = HttpResult::ProtocolError;
        _response.error = Trimmed(fmt::format("HTTP {} {}", status, _response.reasonPhrase));
    } else {
        const bool badData = code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING;
        _response.result = badData ? HttpResult::DataProcessingError : HttpResult::ConnectionError;
        _response.status = badData ? _response.status : 0;
        _response.body.clear();
        if (_response.error.empty()) {
            _response.error = curl_easy_strerror(code);
        }
    }
}

bool CurlExchange::MaySpeakTo(std::string_view url) const {
    const auto parsed = Url::Parse(url);
    return parsed &&
           (parsed->scheme == "https" ||
            (parsed->scheme == "http" && (_request.allowPlainHttp || parsed->IsLoopback())));
}

std::size_t CurlExchange::OnBody(char* bytes, std::size_t, std::size_t count, void* exchange) {
    auto& self = *static_cast<CurlExchange*>(exchange);
    if (self._response.body.size() + count > self._request.maxReplyBytes) {
        self._response.error =
            fmt::format("The reply is larger than {} bytes", self._request.maxReplyBytes);
        return CURL_WRITEFUNC_ERROR;
    }
    self._response.body.append(bytes, count);
    return count;
}

std::size_t CurlExchange::OnHeader(char* bytes, std::size_t, std::size_t count, void* exchange) {
    HttpResponse& response = static_cast<CurlExchange*>(exchange)->_response;
    const std::string_view line = Trimmed({bytes, count});
    if (line.starts_with("HTTP/")) {
        // Only the last answer of a chain of redirects counts.
        response.headers = {};
        response.reasonPhrase = ReasonPhrase(line);
    } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
        response.headers.Set(line.substr(0, colon), Trimmed(line.substr(colon + 1)));
    }
    return count;
}

// Runs before each request of a chain of redirects is sent.
int CurlExchange::OnConnected(void* exchange, char*, char*, int, int) {
    auto& self = *static_cast<CurlExchange*>(exchange);
    const char* url = nullptr;
    curl_easy_getinfo(self._handle.get(), CURLINFO_EFFECTIVE_URL, &url);
    if (url && self.MaySpeakTo(url)) {
        return CURL_PREREQFUNC_OK;
    }
    self._response.error = PlainHttpRefusal;
    return CURL_PREREQFUNC_ABORT;
}

} // namespace engine
