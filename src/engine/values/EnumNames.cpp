/*
 * Lets TryParseEnum read plain numbers without its header including NumberText.h.
 */
#include "engine/values/EnumNames.h"

#include "engine/values/NumberText.h"

namespace engine::detail {

std::optional<int> TryParseEnumNumber(std::string_view text) {
    return TryParseInt(text);
}

} // namespace engine::detail
