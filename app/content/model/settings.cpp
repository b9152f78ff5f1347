/*
 * Reads and writes the whole settings document through the member list, so a new feature needs no
 * code here.
 */
#include "app/content/model/settings.h"

#include "shared/storage/json.h"

namespace Vantor {

Settings Settings::FromJson(const JsonReader& json) {
    Settings settings;
    JSON::PopulateMembers(json, settings, {.replace = true});
    return settings;
}

void Settings::ToJson(JsonWriter& writer) const {
    JSON::WriteMembers(writer, *this);
}

}  // namespace Vantor
