/*
 * Manages a mailing list entry that is identified by its email address. Subscribing, unsubscribing
 * and deleting only need a yes or no and go through account::Confirm. The status check parses a
 * number from the reply and passes it on as an enum value.
 */
#include "sdk/account/TVKSendy.h"

#include "engine/values/NumberText.h"
#include "sdk/account/AccountRequests.h"

namespace tvk {

using account::MainUrl;
using engine::Callback;

void TVKSendy::Subscribe(const std::string& email, const std::string& name,
                         const std::optional<CustomFields>& customFields, Callback<> onSuccess,
                         ErrorCallback onFail) {
    std::string url = MainUrl("/api/sendy/subscribe/{0}", email);
    // An empty name adds no query at all, so the address then ends with the email.
    if (!name.empty()) {
        url += FillUrl("?name={0}", name);
    }
    // Without custom fields the body is empty text, whereas an empty map is still written as JSON.
    const std::string body = customFields ? engine::ToJson(*customFields) : "";
    account::Confirm(RequestInfo::Post(url, body), onSuccess, onFail);
}

void TVKSendy::UnSubscribe(const std::string& email, Callback<> onSuccess, ErrorCallback onFail) {
    account::Confirm(RequestInfo::Get(MainUrl("/api/sendy/unsubscribe/{0}", email)), onSuccess,
                     onFail);
}

void TVKSendy::Delete(const std::string& email, Callback<> onSuccess, ErrorCallback onFail) {
    account::Confirm(RequestInfo::Get(MainUrl("/api/sendy/subscribers/delete/{0}", email)),
                     onSuccess, onFail);
}

void TVKSendy::CheckSubscribeStatus(const std::string& email,
                                    Callback<SendySubscribedStatus> onComplete,
                                    ErrorCallback onFail) {
    const auto handle = [onComplete](const std::string& reply) {
        const std::optional<int> status = engine::TryParseInt(reply);
        // Throws rather than falling back to None, which is a real status with the number 0.
        if (!status) {
            throw std::runtime_error("The reply is no subscription status");
        }
        // The number becomes the enum value directly: a reply of "2" arrives as Unsubscribed.
        onComplete(static_cast<SendySubscribedStatus>(*status));
    };
    account::Send(RequestInfo::Get(MainUrl("/api/sendy/subscribers/status/{0}", email)), handle,
                  onFail);
}

} // namespace tvk
