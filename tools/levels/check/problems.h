#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "shared/point.h"

namespace Levels {

/// What a check has found, in words for the designer.
struct Problems {
    std::vector<std::string> lines;

    void Require(bool holds, std::string_view otherwise) {
        if (!holds) lines.emplace_back(otherwise);
    }

    void Require(bool holds, Jastrel::Shared::Point cell, std::string_view otherwise) {
        if (!holds) lines.push_back(fmt::format("cell {},{}: {}", cell.x, cell.y, otherwise));
    }

    /// What `check` throws is a problem too.
    void Try(auto&& check) {
        try {
            check();
        } catch (const std::exception& error) {
            lines.emplace_back(error.what());
        }
    }
};

}  // namespace Levels
