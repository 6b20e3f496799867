/*
 * Wraps OpenSSL's SHA-256 and random generator, and spells bytes as hexadecimal.
 */
#include "engine/system/Crypto.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <stdexcept>

namespace engine {

std::string Sha256Hex(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    return ToHex(digest);
}

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        // Throwing keeps the zero-filled buffer from being taken for random bytes.
        throw std::runtime_error("The system gives no random bytes");
    }
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string hex;
    for (const char byte : bytes) {
        // Two digits keep byte 10 as "0a". Without the cast, byte 0xe9 could be a negative char
        // and print as "-17".
        hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    }
    return hex;
}

} // namespace engine
