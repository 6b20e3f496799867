#pragma once

#include "sdk/requests/RequestInfo.h"

#include <span>

namespace tvk {

// The player's values in the cloud. Writes leave one by one, in the order in which they were made;
// one that fails is not repeated.
class TVKStorage final {
public:
    // Without a login or a network it waits for both, unless a later write takes its place.
    static void SetData(const std::string& jsonData);
    // Does not wait for a login or a network.
    static void SetData(std::span<const std::byte> jsonData);

    static void GetData(const std::vector<std::string>& keys, TextCallback onSuccess,
                        ErrorCallback errorCallBack = {});
    static void GetDataAll(TextCallback onSuccess, ErrorCallback errorCallBack = {});
    static void ClearData(engine::Callback<> onSuccess, ErrorCallback errorCallBack = {});

    static RequestInfo ToDataRequestInfo(const std::string& text);
    static RequestInfo ToDataRequestInfo(std::span<const std::byte> bytes);
};

} // namespace tvk
