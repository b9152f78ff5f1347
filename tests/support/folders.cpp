/*
 * Gives tests the source and build roots as paths.
 */
#include "tests/support/folders.h"

namespace Testing {

std::filesystem::path SourceFolder() {
    return CARPOOL_SOURCE_DIR;
}

std::filesystem::path BuildFolder() {
    return CARPOOL_BUILD_DIR;
}

}  // namespace Testing
