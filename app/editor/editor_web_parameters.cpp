/*
 * Reads the baked record first and then lets the query overwrite its two ids, leaving the editor
 * flag as it was.
 */
#include "app/editor/editor_web_parameters.h"

#include "app/common/model/web_parameters.h"
#include "shared/storage/json.h"
#include "shared/text.h"

namespace Vantor::Editor {

EditorWebParameters EditorWebParameters::Load(const Engine::IFiles& resources, const WebParameters& query) {
    const std::string path(kResource);
    auto parameters = JSON::Parse<EditorWebParameters>(resources.Read(path), {}, path);
    // A number that cannot be read counts as not given.
    for (const auto& [name, value] : {std::pair{"boardId", &parameters.boardId}, {"testId", &parameters.testId}}) {
        // With board 5 in the record and 12 in the query, the result holds 12.
        if (const auto given = ParseInt(query.GetWebValue(name).value_or(""))) *value = *given;
    }
    return parameters;
}

}  // namespace Vantor::Editor
