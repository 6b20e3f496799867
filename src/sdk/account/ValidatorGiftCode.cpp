/*
 * Checks a gift code with the backend and reports either the gift or a message as text. A blank
 * code is turned down before any request is made.
 */
#include "sdk/account/ValidatorGiftCode.h"

#include "engine/log/Log.h"
#include "engine/values/Text.h"
#include "sdk/account/AccountRequests.h"

namespace tvk {

void ValidatorGiftCode::RedeemGiftCode(const std::string& giftCode, TextCallback successCallback,
                                       TextCallback errorCallback) {
    if (!TVKClientBase::GetInstance()) {
        return;
    }
    if (engine::IsBlank(giftCode)) {
        engine::Log::Error("giftCode is null or empty!!");
        errorCallback("giftCode is blank!!");
        return;
    }

    const auto handle = [successCallback,
                         errorCallback](const std::optional<GiftCodeResult>& reply) {
        try {
            // value() throws when the reply held no record, which leads to "Server error!" below.
            // Code 1 passes on the message, and code 0 the gift.
            if (reply.value().code == GiftCodeResult::Refused) {
                errorCallback(reply->result.message);
            } else {
                successCallback(reply->result.gift);
            }
        } catch (const std::exception&) {
            errorCallback("Server error!");
        }
    };
    // Drops the status, since errorCallback takes only text.
    const auto onError = [errorCallback](std::int64_t, const std::string& message) {
        errorCallback(message);
    };
    account::FetchRecord<GiftCodeResult>(
        RequestInfo::Get(account::MainUrl("/api/giftcode/sdk/check/{0}", giftCode)), handle,
        ErrorCallback::Unowned(onError));
}

} // namespace tvk
