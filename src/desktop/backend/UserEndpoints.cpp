#include "desktop/backend/Endpoints.h"
#include "desktop/backend/LocalBackend.h"
#include "engine/values/Text.h"

#include <memory>

namespace desktop {
namespace {

using engine::Json;

constexpr const char* InviteCode = "ringlight";

// What the player has told the backend in this run.
struct User {
    Json properties = Json::Object{{"id", "local-player"}};
    Json customData = Json::Object();
};

BackendReply Merge(Json& target, const BackendRequest& request) {
    const Json changes = request.Document();
    for (const auto& [name, value] : changes.Members()) {
        target.Set(name, value);
    }
    return Acknowledge(request);
}

// The members whose names are in the comma-separated list; all of them for an empty list.
BackendReply Select(const Json& source, const std::string& names) {
    Json selected = names.empty() ? source : Json::Object();
    for (const std::string& name : engine::Split(names, ',', engine::EmptyParts::Drop)) {
        if (source.Contains(name)) {
            selected.Set(name, source[name]);
        }
    }
    return BackendReply::Json(selected);
}

void Add(const char* name, const char* method, const std::string& path, Endpoint::Handler handler) {
    LocalBackend::Add({name, method, "/api/user/" + path, Access::SignedIn, std::move(handler)});
}

Endpoint::Handler Always(std::string text) {
    return [text](const BackendRequest&) { return BackendReply::Text(text); };
}

} // namespace

void AddUserEndpoints() {
    const auto user = std::make_shared<User>();
    const auto setProperties = [user](const auto& request) {
        return Merge(user->properties, request);
    };
    Add("setProperties", "POST", "set", setProperties);
    Add("fcmToken", "POST", "set/fcmtoken", setProperties);
    Add("getProperties", "GET", "properties", [user](const auto& request) {
        Json all = user->properties;
        all.Set("data", user->customData);
        return Select(all, request.Query("fields"));
    });
    Add("setCustomData", "POST", "set/custom/data",
        [user](const auto& request) { return Merge(user->customData, request); });
    Add("getCustomData", "GET", "get/custom/data",
        [user](const auto& request) { return Select(user->customData, request.Query("keys")); });

    Add("referrer", "GET", "log/referrer", Acknowledge);
    Add("uaTracking", "GET", "update/ua-tracking", Acknowledge);
    Add("installChannel", "GET", "update/install-channel", Acknowledge);
    Add("inviteCode", "GET", "inviteCode", Always(InviteCode));
    Add("inviteCount", "GET", "inviteCount", Always("0"));
    Add("inviteLink", "GET", "inviteLink",
        Always(std::string("https://ringlight.example/invite?referrer=inviteCode%3d") +
               InviteCode));
}

} // namespace desktop
