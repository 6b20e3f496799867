#include "sdk/requests/RequestInfo.h"

#include "sdk/utilities/Utils.h"

namespace tvk {
namespace {

// Far more than any reply of the backend, and little enough to decode within a frame or two.
constexpr std::size_t MaxReplyBytes = 4 << 20;

} // namespace

RequestInfo::RequestInfo(std::string apiUrl, std::string method, TextCallback callback)
    : uri(std::move(apiUrl)), method(std::move(method)), callback(std::move(callback)) {}

RequestInfo RequestInfo::Get(std::string apiUrl) {
    return {std::move(apiUrl), "GET"};
}

RequestInfo RequestInfo::Post(std::string apiUrl, std::string_view json) {
    RequestInfo request(std::move(apiUrl), "POST");
    request.SetBodyText(json);
    return request;
}

std::string RequestInfo::GetDataString() const {
    return contentType == JSON_CONTENT_TYPE ? bodyRaw : std::string();
}

void RequestInfo::SetBodyText(std::string_view text) {
    SetBodyRaw(Utilities::Utils::GetBytesFromString(text));
}

engine::HttpRequest RequestInfo::ToWebRequest(const std::string& token) const {
    engine::HttpRequest request = ToBareRequest(token);
    request.body = bodyRaw;
    request.headers.Set("Content-Type", contentType);
    AddHeaderDefault(request);
    return request;
}

engine::HttpRequest RequestInfo::ToMultiPartRequest(MultiPartForm form,
                                                    const std::string& token) const {
    engine::HttpRequest request = ToBareRequest(token);
    request.method = "POST";
    request.form = std::move(form);
    return request;
}

engine::HttpRequest RequestInfo::ToHttpRequestMessage(const std::string& token) const {
    if (!bodyRaw.empty()) {
        return ToWebRequest(token);
    }
    engine::HttpRequest request = ToBareRequest(token);
    AddHeaderDefault(request);
    return request;
}

void RequestInfo::AddHeaderDefault(engine::HttpRequest& request) {
    request.headers.Set("PackageName", Utilities::Utils::GetPackageName());
}

engine::HttpRequest RequestInfo::ToBareRequest(const std::string& token) const {
    engine::HttpRequest request(method, uri, static_cast<float>(timeout));
    request.maxReplyBytes = MaxReplyBytes;
    if (!token.empty()) {
        request.headers.Set("Authorization", "Bearer " + token);
    }
    return request;
}

} // namespace tvk
