#include "desktop/backend/Endpoints.h"
#include "desktop/backend/LocalBackend.h"
#include "engine/system/Files.h"
#include "engine/values/Regex.h"

#include <fmt/format.h>

namespace desktop {
namespace {

using engine::Files;

constexpr int NoSuchSheet = 404;

// Each tab of a document is the file "sheets/<document>-<tab>.csv" in the data folder.
BackendReply ExportSheet(const BackendRequest& request) {
    static const engine::Regex ExportPath("^/spreadsheets/d/([^/]+)/export$");
    const auto path = ExportPath.Match(request.path);
    const std::string tab = request.Query("gid");
    const std::string name =
        fmt::format("{}-{}.csv", path ? (*path)[1] : "", tab.empty() ? "0" : tab);
    const Files::Path file = Files::DataFolder() / "sheets" / name;
    if (!path || !Files::IsPlainName(name) || !Files::Exists(file)) {
        return BackendReply::Error(NoSuchSheet, "There is no such sheet.");
    }
    return {.contentType = "text/csv", .body = Files::Read(file)};
}

} // namespace

void AddSheetEndpoints() {
    LocalBackend::Add({"sheet", "GET", "/spreadsheets/d/*", Access::Anyone, ExportSheet});
}

} // namespace desktop
