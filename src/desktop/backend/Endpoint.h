#pragma once

#include "engine/net/HttpMessage.h"
#include "engine/values/Json.h"

#include <functional>
#include <map>

namespace desktop {

// What a client asked of the local backend.
struct BackendRequest {
    std::string method;
    // Unescaped, like the query's values.
    std::string path;
    std::map<std::string, std::string> query;
    engine::HttpHeaders headers;
    std::string body;
    // The sections of a multipart form, by name.
    std::map<std::string, std::string> form;

    // The empty text when there is no such value.
    std::string Query(const std::string& name) const;
    // What follows the path's last slash.
    std::string LastSegment() const { return path.substr(path.rfind('/') + 1); }
    bool IsMessagePack() const;
    // The body, from JSON or MessagePack. Throws std::runtime_error.
    engine::Json Document() const;
};

// What the local backend answers.
struct BackendReply {
    static BackendReply Text(std::string text);
    static BackendReply Json(const engine::Json& document);
    static BackendReply MessagePack(const engine::Json& document);
    static BackendReply Error(int status, std::string_view message);

    int status = 200;
    std::string contentType = "text/plain";
    std::string body = {};
    engine::HttpHeaders headers = {};
};

enum class Access { Anyone, SignedIn };

// One path of the local backend. Handlers run on its threads, one at a time; an exception that
// leaves one is answered with 400.
struct Endpoint {
    using Handler = std::function<BackendReply(const BackendRequest&)>;

    // Its calls are in the journal under this name, and the setting "backend.<name>" scripts them.
    std::string name;
    // GET also answers HEAD.
    std::string method;
    // A closing "*" matches whatever follows.
    std::string path;
    Access access;
    Handler handler;
};

// The usual reply, with the members that the setting "backend.replies.<name>" has in their place.
engine::Json TunedReply(std::string_view name, engine::Json usual);

// The handler of a report that only needs to be acknowledged.
BackendReply Acknowledge(const BackendRequest& request);
// "1" or "0".
BackendReply Confirmation(bool isGranted);

// For a document that the player keeps at the backend. The names are a comma-separated list, and an
// empty one selects every member.
BackendReply MergeMembers(engine::Json& target, const BackendRequest& request);
BackendReply SelectMembers(const engine::Json& source, const std::string& names);

} // namespace desktop
