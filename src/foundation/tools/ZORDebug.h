#pragma once

#include "engine/log/Log.h"
#include "engine/values/Format.h"

#include <exception>
#include <string_view>

namespace engine {
class Object;
}

namespace ZORTool::Utilities {

// The game's diagnostic lines, which reach the log only while the debug switch is on.
// A context is the object that a line is about; its path is added to the line.
class ZORDebug final {
public:
    using Context = const engine::Object*;

    static constexpr char KEY_DEBUG_SHOW[] = "ZOR.Debug.Show";

    // The switch is a preference, so it holds at the next start too.
    static bool IsShow();
    static void SetIsShow(bool isShow);
    static void Show() { SetIsShow(true); }
    static void Hide() { SetIsShow(false); }

    static void Log(std::string_view message, Context context = nullptr);
    static void LogWarning(std::string_view message, Context context = nullptr);
    static void LogError(std::string_view message, Context context = nullptr);
    static void LogException(const std::exception& error, Context context = nullptr);

    // Each takes an optional context, a pattern as for engine::Format, and its arguments.
    static void LogFormat(const auto&... parts) { WriteFormat(engine::LogLevel::Info, parts...); }
    static void LogWarningFormat(const auto&... parts) {
        WriteFormat(engine::LogLevel::Warning, parts...);
    }
    static void LogErrorFormat(const auto&... parts) {
        WriteFormat(engine::LogLevel::Error, parts...);
    }

    // Assertions are left out of the shipped game, whatever the switch.
    static void LogAssertion(std::string_view /*message*/, Context /*context*/ = nullptr) {}
    static void LogAssertionFormat(const auto&... /*parts*/) {}

private:
    static void Write(engine::LogLevel level, std::string_view message, Context context);

    static void WriteFormat(engine::LogLevel level, Context context, std::string_view pattern,
                            const auto&... arguments) {
        if (IsShow()) {
            Write(level, engine::Format(pattern, arguments...), context);
        }
    }

    static void WriteFormat(engine::LogLevel level, std::string_view pattern,
                            const auto&... arguments) {
        WriteFormat(level, Context(), pattern, arguments...);
    }
};

} // namespace ZORTool::Utilities

using ZORTool::Utilities::ZORDebug;
