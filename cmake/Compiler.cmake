# Flags, tools and the precompiled header that every folder shares.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR
        "GCC ${CMAKE_CXX_COMPILER_VERSION} destroys a temporary in a co_await expression twice, which makes "
        "`co_await f([p] {})` a use after free. Build with clang 19: cmake --preset release")
endif()

option(CARPOOL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(CARPOOL_FUZZ "Record coverage for libFuzzer, and offer the program carpool-fuzz" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

add_compile_options(-Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough -Werror -Wno-missing-field-initializers)
# A fused multiply-add rounds differently, and a seed must give the same board on every machine.
add_compile_options(-ffp-contract=off)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
if(EMSCRIPTEN)
    # The page runs on the browser's one thread; what the game throws is caught as on the desktop.
    add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
    add_link_options(-fexceptions)
else()
    add_compile_options(-pthread)
    add_link_options(-pthread)
endif()

if(CARPOOL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(CARPOOL_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(MOLD mold)
if(MOLD AND NOT EMSCRIPTEN)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Without these two settings ccache passes over every file that uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros "${CCACHE}")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# Gives a folder that is all headers something to compile.
set(CARPOOL_EMPTY_SOURCE "${PROJECT_BINARY_DIR}/empty.cpp")
file(CONFIGURE OUTPUT "${CARPOOL_EMPTY_SOURCE}" CONTENT "")

set(CARPOOL_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)
