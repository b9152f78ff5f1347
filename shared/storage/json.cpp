/*
 * Makes reading fail when a required key is absent or null, matching it in any letter case.
 */
#include "shared/storage/json.h"

#include <fmt/format.h>

namespace Jastrel::Shared::JSON {

void Detail::RequireKey(const JsonReader& json, std::string_view key) {
    for (const JsonReader::Member& entry : json.Members()) {
        if (EqualsIgnoringCase(entry.key, key) && !entry.value.IsNull()) return;
    }
    json.Fail(fmt::format("\"{}\" is missing", key));
}

}  // namespace Jastrel::Shared::JSON
