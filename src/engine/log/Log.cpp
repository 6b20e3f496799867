#include "engine/log/Log.h"

#include <cxxabi.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

namespace {

constexpr std::array<std::string_view, 3> LevelNames = {"info", "warning", "error"};

std::recursive_mutex mutex;
LogLevel printedLevel = LogLevel::Info;

std::vector<const LogListener::Handler*>& Handlers() {
    static std::vector<const LogListener::Handler*> handlers;
    return handlers;
}

} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(mutex);
    if (level >= printedLevel) {
        const std::string line = fmt::format("{}: {}\n", LevelNames[static_cast<int>(level)], text);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    for (const LogListener::Handler* handler : Handlers()) {
        (*handler)(level, text);
    }
}

void Log::Fault(const std::type_info& source, const std::exception& error) {
    Error("[{}] Uncaught exception: {}", TypeName(source), error.what());
}

void Log::SetPrintedLevel(LogLevel level) {
    const std::scoped_lock lock(mutex);
    printedLevel = level;
}

LogListener::LogListener(Handler handler) : _handler(std::move(handler)) {
    const std::scoped_lock lock(mutex);
    Handlers().push_back(&_handler);
}

LogListener::~LogListener() {
    const std::scoped_lock lock(mutex);
    std::erase(Handlers(), &_handler);
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

} // namespace engine
