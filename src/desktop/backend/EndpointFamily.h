#pragma once

#include "desktop/backend/LocalBackend.h"
#include "engine/values/JsonMapping.h"

#include <memory>

namespace desktop {

// Adds signed-in endpoints under one path, answered by the methods of a state that they share for
// as long as the backend runs.
template <class State>
class EndpointFamily final {
public:
    using Method = BackendReply (State::*)(const BackendRequest&);

    explicit EndpointFamily(std::string pathPrefix) : _pathPrefix(std::move(pathPrefix)) {}

    void Add(const char* name, const char* method, const char* path,
             Endpoint::Handler handler) const {
        LocalBackend::Add({name, method, _pathPrefix + path, Access::SignedIn, std::move(handler)});
    }

    void Add(const char* name, const char* method, const char* path, Method answer) const {
        Add(name, method, path, std::bind_front(answer, _state));
    }

private:
    std::string _pathPrefix;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

// A record, or a list of them, as a reply.
BackendReply JsonReply(const auto& value) {
    return {.contentType = "application/json", .body = engine::ToJson(value)};
}

} // namespace desktop
