/*
 * Collects facts about the machine from uname, SDL, the environment and Linux system files, and
 * adds those of the application and engine. They live in one record, built at first use, which
 * callers can read, change or have read afresh. Whether the run is headless is not part of it and
 * is asked of SDL each time.
 */
#include "engine/system/Device.h"

#include "engine/system/Crypto.h"
#include "engine/values/Text.h"

#include <SDL.h>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <sys/utsname.h>

namespace engine {
namespace {

constexpr const char* EngineName = "ringlight";
constexpr const char* EngineVersion = "1.0.0";
constexpr std::size_t UniqueIdLength = 32;

// The first line of a system file that starts with the prefix; empty where there is none.
std::string SystemLine(const char* file, std::string_view prefix = {}) {
    std::ifstream input(file);
    for (std::string line; std::getline(input, line);) {
        if (line.starts_with(prefix)) {
            return line;
        }
    }
    return {};
}

std::string ReadCulture() {
    // The first variable that is set and not empty decides, so LANGUAGE outranks LC_ALL and LANG.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            const std::string_view locale = value;
            // Cuts off encoding, variant and further choices: "en_US.UTF-8" becomes "en_US" and
            // then "en-US", and "de:en" becomes "de".
            const std::string_view culture = locale.substr(0, locale.find_first_of(".@:"));
            return culture == "C" || culture == "POSIX" ? "en" : Replace(culture, "_", "-");
        }
    }
    return "en";
}

std::string ReadProcessor(const utsname& system) {
    const std::string line = SystemLine("/proc/cpuinfo", "model name");
    const std::size_t separator = line.find(": ");
    // Without a "model name" line the machine type, such as "x86_64", stands in. The 2 skips the
    // colon and the space.
    return separator == std::string::npos ? system.machine : line.substr(separator + 2);
}

// Hashes the machine id together with the engine's name and keeps 32 of the 64 digits. Without a
// machine id the host name is used, and the result then changes when the host is renamed.
std::string MakeUniqueId(const utsname& system) {
    const std::string machineId = SystemLine("/etc/machine-id");
    const std::string source = machineId.empty() ? system.nodename : machineId;
    return Sha256Hex(fmt::format("{}:{}", EngineName, source)).substr(0, UniqueIdLength);
}

DeviceFacts ReadFacts() {
    utsname system{};
    uname(&system);
    const std::string culture = ReadCulture();
    const std::string product = SystemLine("/sys/class/dmi/id/product_name");
    return {
        .language = culture.substr(0, culture.find('-')),
        .culture = culture,
        .memoryMegabytes = SDL_GetSystemRAM(),
        .name = system.nodename,
        .model = product.empty() ? "PC" : product,
        .kind = "Desktop",
        .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
        .operatingSystemFamily = system.sysname,
        .processor = ReadProcessor(system),
        .processorCount = SDL_GetCPUCount(),
        .uniqueId = MakeUniqueId(system),
        .appId = "org.example.ringlight",
        .appVersion = RINGLIGHT_VERSION,
        .engineName = EngineName,
        .engineVersion = EngineVersion,
    };
}

} // namespace

const DeviceFacts& Device::Facts() {
    return Override();
}

DeviceFacts& Device::Override() {
    static DeviceFacts facts = ReadFacts();
    return facts;
}

void Device::Forget() {
    // Assigns into the same record, so references from Facts and Override stay valid but show the
    // new values.
    Override() = ReadFacts();
}

bool Device::IsHeadless() {
    // SDL gives null until its video is initialised, so before that the answer is headless.
    const char* name = SDL_GetCurrentVideoDriver();
    const std::string_view driver = name ? name : "";
    return driver.empty() || driver == "offscreen" || driver == "dummy";
}

} // namespace engine
