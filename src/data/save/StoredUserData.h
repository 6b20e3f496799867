#pragma once

#include "data/save/UserData.h"
#include "engine/values/JsonMapping.h"

#include <string>
#include <vector>

namespace ZORTool {

// The save document as its stored text gives it. One damaged value costs only itself: a field
// whose value is of the wrong type, or out of its type's range, keeps a new document's value and
// is listed, and an entry of a list of records that is not a record is left out and listed.
struct StoredUserData {
    struct Unreadable {
        // Such as "pkTicket" or "roomData.2.Level".
        std::string field;
        // The JSON that it held, or what it was.
        std::string value;
        // An entry of a list that is left out, rather than a field that is reset.
        bool isLeftOut = false;
    };

    UserData document;
    std::vector<Unreadable> unreadable;
};

} // namespace ZORTool

namespace engine {

// Read only. A text that is not a JSON object is a JsonError, as for any record.
template <>
struct JsonMapping<ZORTool::StoredUserData> {
    static void Read(const Json& node, ZORTool::StoredUserData& stored, const JsonContext& context);
};

} // namespace engine
