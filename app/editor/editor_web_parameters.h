#pragma once

#include <string_view>

#include "engine/platform/storage.h"

namespace Vantor {
class WebParameters;
}

namespace Vantor::Editor {

/// What the editor opens with: a baked record that the deployment sets, in which the page's query (or, on the
/// desktop, the options) replaces the board and test ids it gives. Whether the editor opens at all is the query's.
struct EditorWebParameters {
    static constexpr std::string_view kResource = "config/webParameters.json";

    bool editor = false;
    int boardId = 0;
    /// The editor always loads the content settings of the players in no test; this is only kept.
    int testId = -1;

    bool IsEditor() const { return editor; }
    int BoardId() const { return boardId; }
    int TestId() const { return testId; }
    bool IsThereBoardIdToLoad() const { return boardId > 0; }

    /// Throws, naming the file, when the record is missing or cannot be read.
    static EditorWebParameters Load(const Engine::IFiles& resources, const WebParameters& query);

    static void Members(auto& member) {
        member("editor", &EditorWebParameters::editor);
        member("boardId", &EditorWebParameters::boardId);
        member("testId", &EditorWebParameters::testId);
    }
};

}  // namespace Vantor::Editor
