#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

// Bytes that cannot be predicted, and so do not follow the run's seed.
std::string SecureRandomBytes(std::size_t count);

std::string ToHex(std::string_view bytes);

} // namespace engine
