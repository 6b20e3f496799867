/*
 * Makes the folder with mkdtemp, which writes the unique name into the pattern itself.
 */
#include "playtest/TemporaryFolder.h"

#include "playtest/Player.h"

#include <unistd.h>

namespace playtest {

TemporaryFolder::TemporaryFolder() : _maker(getpid()) {
    std::string pattern = std::filesystem::temp_directory_path() / "ringlight-play-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw Failure(fmt::format("the folder '{}' cannot be made", pattern));
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // A forked child inherits this object too and must not delete its parent's folder.
    if (getpid() == _maker) {
        std::filesystem::remove_all(_path, ignored);
    }
}

} // namespace playtest
