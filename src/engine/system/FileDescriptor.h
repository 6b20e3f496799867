/*
 * Opens a file on construction and closes it on destruction. It cannot be copied, so no two owners
 * close the same number.
 */
#pragma once

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace engine {

// Owns an open file. When opening failed, errno says why.
class FileDescriptor final {
public:
    // O_CLOEXEC keeps the file from staying open in a program started by exec. The mode counts
    // only when the flags create a file.
    FileDescriptor(const std::filesystem::path& path, int flags)
        : _number(::open(path.c_str(), flags | O_CLOEXEC, NewFileMode)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (IsOpen()) {
            ::close(_number);
        }
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    static constexpr mode_t NewFileMode = 0644;

    int _number;
};

} // namespace engine
