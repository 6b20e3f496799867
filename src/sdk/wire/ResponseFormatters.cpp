/*
 * Decodes the two replies with rules of their own, plain text and the mailbox.
 */
#include "sdk/wire/ResponseFormatters.h"

#include "engine/values/Text.h"
#include "sdk/wire/JsonHelper.h"

namespace tvk {

std::optional<std::string> StringFormatter::Deserialize(std::string_view bytes) const {
    return engine::EncodeUtf8(engine::DecodeUtf8(bytes));
}

std::optional<std::vector<MailBoxItem>>
MailBoxItemFormatter::Deserialize(std::string_view bytes) const {
    // This has to come before parsing, since an empty string is no JSON document.
    if (bytes.empty()) {
        return std::vector<MailBoxItem>();
    }
    return JsonHelper::ArrayFromJson<MailBoxItem>(bytes);
}

} // namespace tvk
