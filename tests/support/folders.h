#pragma once

#include <filesystem>

#include "shared/storage/files.h"

namespace Testing {

/// The repository's root.
std::filesystem::path SourceFolder();

/// The build's root, which holds bin/ and data/.
std::filesystem::path BuildFolder();

using Jastrel::Shared::TemporaryFolder;

}  // namespace Testing
