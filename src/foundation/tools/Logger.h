#pragma once

#include <source_location>
#include <string_view>

namespace BaseGame {

// What every line of a logger starts with, in the console's colour markup.
struct LogPrefix {
    static constexpr char Prefix[] = "<color=#0087FF>My logger:</color>";
};

// A log for tools that want their lines to stand out from the game's.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void LogInfo(std::string_view message) = 0;
    virtual void LogWarnig(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;

    // Adds where the line comes from.
    void Log(std::string_view message, std::string_view member, std::string_view file, int line);
    void Log(std::string_view message,
             std::source_location caller = std::source_location::current());
};

// Writes to the engine's log, always at the information level.
class EngineLogger final : public ILogger {
public:
    void LogInfo(std::string_view message) override;
    void LogWarnig(std::string_view message) override;
    void LogError(std::string_view message) override;
};

// A base for loggers that have nothing in common with the one above.
class Logger {};

} // namespace BaseGame
