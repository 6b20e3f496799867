#include "engine/system/LargePages.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace engine {

namespace {

constexpr const char* TunablesVariable = "GLIBC_TUNABLES";
constexpr const char* HeapOnLargePages = "glibc.malloc.hugetlb=1";

constexpr bool IsSanitized() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return true;
#elif defined(__has_feature)
    return __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
    return false;
#endif
}

// Whether the system gives large pages to memory that asks for them, and only to that.
bool GivesLargePagesOnRequest() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    const std::string modes{std::istreambuf_iterator<char>(setting), {}};
    return modes.find("[madvise]") != std::string::npos;
}

} // namespace

void StartOnLargePages(char** argv) {
#if defined(__linux__) && defined(__GLIBC__)
    const char* tunables = std::getenv(TunablesVariable);
    const std::string told = tunables != nullptr ? tunables : "";
    if (IsSanitized() || told.find("glibc.malloc.hugetlb") != std::string::npos ||
        std::getenv("LD_PRELOAD") != nullptr || !GivesLargePagesOnRequest()) {
        return;
    }
    const std::string telling = told.empty() ? HeapOnLargePages : told + ":" + HeapOnLargePages;
    if (setenv(TunablesVariable, telling.c_str(), 1) != 0) {
        return;
    }
    // By its own path rather than through the link, so that it keeps its name among processes.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        execv(program.c_str(), argv);
    }
    // Still here, so the program goes on as it was started.
    if (tunables != nullptr) {
        setenv(TunablesVariable, told.c_str(), 1);
    } else {
        unsetenv(TunablesVariable);
    }
#else
    (void)argv;
#endif
}

} // namespace engine
