/*
 * Logs a reply that failed to decode, with the expected type and the exception's message.
 */
#include "sdk/wire/ResponseResolver.h"

#include "engine/log/Log.h"

namespace tvk {

void TVKSerializer::LogFailure(const std::type_info& type, const std::exception& failure) {
    engine::Log::Error("Failed to TVKSerializer Deserialize {} error: ${}", engine::TypeName(type),
                       failure.what());
}

} // namespace tvk
