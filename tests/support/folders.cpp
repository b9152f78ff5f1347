#include "tests/support/folders.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace Testing {

std::filesystem::path SourceFolder() {
    return CARPOOL_SOURCE_DIR;
}

std::filesystem::path BuildFolder() {
    return CARPOOL_BUILD_DIR;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "carpool-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace Testing
