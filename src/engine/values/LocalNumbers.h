#pragma once

#include "engine/values/Decimal.h"

#include <string>
#include <string_view>

namespace engine {

// As FormatNumber, with the decimal and group marks of a language such as "de".
std::string FormatLocalNumber(Decimal value, std::string_view format, const std::string& language);

} // namespace engine
