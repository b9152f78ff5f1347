# The system libraries, as targets that a folder names in its CMakeLists.txt. scripts/packages.txt installs them.

if(EMSCRIPTEN)
    include(BrowserDependencies)
    return()
endif()

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)                  # fmt::fmt
find_package(nlohmann_json REQUIRED)        # nlohmann_json::nlohmann_json
find_package(ZLIB REQUIRED)                 # ZLIB::ZLIB
find_package(PNG REQUIRED)                  # PNG::PNG
find_package(SQLite3 REQUIRED)              # SQLite::SQLite3
find_package(CLI11 REQUIRED)                # CLI11::CLI11
find_package(glm REQUIRED)                  # glm::glm
find_package(Boost 1.74 REQUIRED)           # Boost::headers, for Beast, Asio and the UTF-8 reader of Locale
find_package(prometheus-cpp REQUIRED)       # prometheus-cpp::core

# Each of these is the target PkgConfig::<NAME>.
pkg_check_modules(MD REQUIRED IMPORTED_TARGET libmd)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(PQ REQUIRED IMPORTED_TARGET libpq)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
pkg_check_modules(UNIBREAK REQUIRED IMPORTED_TARGET libunibreak)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-i18n icu-uc)

# SDL2_mixer's own dependencies ask for an older POSIX level than the precompiled header was built with.
get_target_property(sdl_options PkgConfig::SDL2 INTERFACE_COMPILE_OPTIONS)
list(FILTER sdl_options EXCLUDE REGEX "_SOURCE")
set_target_properties(PkgConfig::SDL2 PROPERTIES INTERFACE_COMPILE_OPTIONS "${sdl_options}")

# A player's machine has no test libraries, and needs none.
find_package(GTest QUIET CONFIG)
option(CARPOOL_TESTS "Build the tests and benchmarks" ${GTest_FOUND})
