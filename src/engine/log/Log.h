#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log: standard error and whoever listens. Any thread may write to it.
// A text given by itself is written as it stands; with arguments it is a format pattern.
class Log {
public:
    static void Write(LogLevel level, std::string_view text);
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    template <class... Args>
    requires(sizeof...(Args) > 0) static void Info(fmt::format_string<Args...> pattern,
                                                   Args&&... args) {
        Info(fmt::format(pattern, std::forward<Args>(args)...));
    }

    template <class... Args>
    requires(sizeof...(Args) > 0) static void Warning(fmt::format_string<Args...> pattern,
                                                      Args&&... args) {
        Warning(fmt::format(pattern, std::forward<Args>(args)...));
    }

    template <class... Args>
    requires(sizeof...(Args) > 0) static void Error(fmt::format_string<Args...> pattern,
                                                    Args&&... args) {
        Error(fmt::format(pattern, std::forward<Args>(args)...));
    }

    // An exception that nobody caught, with the class whose code it left.
    static void Fault(const std::type_info& source, const std::exception& error);

    // Lines below this level reach only the listeners.
    static void SetPrintedLevel(LogLevel level);
};

// Hears every line for as long as it lives, on the thread that wrote the line.
class LogListener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Handler handler);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Handler _handler;
};

// The name of a class as its source spells it.
std::string TypeName(const std::type_info& type);

// Keeps a fault small: an exception that leaves the work is logged and goes no further.
template <class Work>
void Guarded(const std::type_info& source, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Fault(source, error);
    }
}

} // namespace engine
