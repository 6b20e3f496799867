#pragma once

#include <string>

namespace engine {

// What is known about the machine and the application that runs on it.
struct DeviceFacts {
    // Two lower-case letters, such as "ja".
    std::string language;
    // The language with its region, if one is set, such as "en-US".
    std::string culture;
    int memoryMegabytes = 0;
    std::string name;
    std::string model;
    // "Desktop" or "Handheld".
    std::string kind;
    std::string operatingSystem;
    std::string operatingSystemFamily;
    std::string processor;
    int processorCount = 0;
    // The same on every run. It does not give the machine's own id away.
    std::string uniqueId;

    std::string appId;
    std::string appVersion;
    std::string engineName;
    std::string engineVersion;
};

// The one door for device facts. They are read from the machine at first use.
class Device final {
public:
    static const DeviceFacts& Facts();
    // For start-up code, scripts and tests: `Device::Override().language = "ja"`.
    static DeviceFacts& Override();
    // Back to the machine's own facts, as a process starts with them.
    static void Forget();

    // Whether there is no desktop to show a window on.
    static bool IsHeadless();
};

} // namespace engine
