#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/common/model/primitives.h"
#include "shared/ordered_map.h"

namespace Vantor {

/// The query of the page that hosts the game; on the desktop, the same names given as options.
class WebParameters {
public:
    /// Reads "?editor=true&boardId=12". A repeated name keeps its first value.
    explicit WebParameters(std::string_view query = {});

    std::optional<std::string> GetWebValue(std::string_view name) const;

    bool IsEditor() const { return GetWebValue("editor") == "true"; }
    /// A number that cannot be read counts as absent.
    int BoardId() const { return Number("boardId").value_or(0); }
    int TestId() const { return Number("testId").value_or(-1); }
    bool IsThereBoardIdToLoad() const { return BoardId() > 0; }

private:
    std::optional<int> Number(std::string_view name) const;

    OrderedMap<std::string, std::string> parameters_;
};

}  // namespace Vantor
