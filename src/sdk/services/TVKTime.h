#pragma once

#include "engine/values/DateTime.h"
#include "sdk/wire/Errors.h"

namespace tvk {

// Asks the backend for its clock.
class TVKTime final {
public:
    static std::string TimeUrl();

    // A reply that is no number calls neither callback.
    static void GetUTCTime(engine::Callback<engine::DateTime> onSuccess, TextCallback onFail = {});
};

} // namespace tvk
