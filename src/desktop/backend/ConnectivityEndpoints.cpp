#include "desktop/backend/Endpoints.h"
#include "desktop/backend/LocalBackend.h"

namespace desktop {
namespace {

constexpr int NoContent = 204;

BackendReply Probe(const BackendRequest&) {
    return {.status = NoContent};
}

BackendReply Geolocation(const BackendRequest&) {
    return BackendReply::Json(TunedReply("geolocation", engine::Json::Object{{"country", "US"}}));
}

} // namespace

void AddConnectivityEndpoints() {
    LocalBackend::Add({"probe", "GET", "/probe", Access::Anyone, Probe});
    LocalBackend::Add({"geolocation", "GET", "/geolocation", Access::Anyone, Geolocation});
}

} // namespace desktop
