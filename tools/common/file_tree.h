#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace Tools {

/// The files at any depth below `folder`, relative to it and sorted. None when the folder does not exist.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder, std::string_view extension = {});

/// Leaves a file that already holds `bytes` untouched, so that its time stays. True when it wrote.
bool WriteIfChanged(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Tools
