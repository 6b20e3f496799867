#pragma once

#include <sys/types.h>

#include <filesystem>

namespace playtest {

// A fresh data folder, removed again by the process that made it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    pid_t _maker;
};

} // namespace playtest
