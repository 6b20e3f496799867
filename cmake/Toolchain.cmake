set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(
    -Wall -Wextra -Werror
    # Designated initialisers leave most fields at their defaults on purpose.
    -Wno-missing-field-initializers
    # g++ 12 reports these falsely inside std::string and std::optional when it optimises.
    -Wno-restrict -Wno-maybe-uninitialized
    # Single-precision formulas must give the same digits on every processor.
    -ffp-contract=off)
add_compile_definitions(RINGLIGHT_VERSION="${PROJECT_VERSION}")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

# Only where the compiler can find it: Debian's mold serves its own processor, not a cross build.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold LINKS_WITH_MOLD)
if(LINKS_WITH_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# One precompiled set of standard headers serves every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <bitset> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
    <memory> <optional> <set> <span> <string> <unordered_map> <variant> <vector>)
