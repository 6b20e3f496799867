/*
 * Declares the mailing list calls, which are keyed by email address and report through callbacks,
 * and the status that a query can yield.
 */
#pragma once

#include "sdk/wire/Errors.h"

#include <map>
#include <optional>

namespace tvk {

// CheckSubscribeStatus casts the number in the reply straight to this type, so the values are part
// of the wire format and must not be renumbered.
enum class SendySubscribedStatus {
    None = 0,
    Subscribed = 1,
    Unsubscribed = 2,
    Unconfirmed = 3,
    Bounced = 4,
    SoftBounced = 5,
    Complained = 6,
};

// The player's place on the mailing list. A refusal is the error 200 without a message.
class TVKSendy final {
public:
    using CustomFields = std::map<std::string, std::string>;

    // Pass an empty name or std::nullopt to leave out the part that is not wanted.
    static void Subscribe(const std::string& email, const std::string& name,
                          const std::optional<CustomFields>& customFields,
                          engine::Callback<> onSuccess, ErrorCallback onFail = {});
    static void UnSubscribe(const std::string& email, engine::Callback<> onSuccess,
                            ErrorCallback onFail = {});
    static void Delete(const std::string& email, engine::Callback<> onSuccess,
                       ErrorCallback onFail = {});
    static void CheckSubscribeStatus(const std::string& email,
                                     engine::Callback<SendySubscribedStatus> onComplete,
                                     ErrorCallback onFail = {});
};

} // namespace tvk
