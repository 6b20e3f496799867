#pragma once

#include "sdk/wire/Errors.h"

namespace tvk {

// Redeems the gift codes that players type in.
class ValidatorGiftCode final {
public:
    struct GiftCodeData {
        std::string gift;
        int giftType = 1;
        std::string message = "This giftcode out of quota";
        ENGINE_FIELDS(gift, giftType, message)
    };

    struct GiftCodeResult {
        static constexpr int Refused = 1;

        int code = 0;
        GiftCodeData result;
        ENGINE_FIELDS(code, result)
    };

    // One callback gets the gift, the other a message.
    static void RedeemGiftCode(const std::string& giftCode, TextCallback successCallback,
                               TextCallback errorCallback);
};

} // namespace tvk
