/*
 * Puts one shared prefix before messages and passes them to the engine's log. The kinds differ by
 * a tag inside the text, so filtering by the engine's level does not separate them.
 */
#include "foundation/tools/Logger.h"

#include "engine/log/Log.h"

#include <filesystem>

namespace BaseGame {

void ILogger::Log(std::string_view message, std::string_view member, std::string_view file,
                  int line) {
    engine::Log::Info("[{0} {1}:{2} - {3}] {4}", LogPrefix::Prefix,
                      std::filesystem::path(file).filename().string(), line, member, message);
}

// The default argument is evaluated where the call is written, so it names the caller's line and
// not this one.
void ILogger::Log(std::string_view message, std::source_location caller) {
    Log(message, caller.function_name(), caller.file_name(), static_cast<int>(caller.line()));
}

void EngineLogger::LogInfo(std::string_view message) {
    engine::Log::Info("{} [INFO] {}", LogPrefix::Prefix, message);
}

void EngineLogger::LogWarnig(std::string_view message) {
    engine::Log::Info("{} [WARNING] {}", LogPrefix::Prefix, message);
}

void EngineLogger::LogError(std::string_view message) {
    engine::Log::Info("{} [Error] {}", LogPrefix::Prefix, message);
}

} // namespace BaseGame
