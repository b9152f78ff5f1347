/*
 * Applies JSON to a configuration and picks the server settings for this build. ApplyJson parses
 * the text, hands the values to the type's own Overwrite, logs them with the listed keys masked
 * and then tells the listeners.
 */
#include "app/framework/core/configs.h"

#include <fmt/format.h>

#include "engine/platform/i_http.h"
#include "shared/log.h"
#include "shared/storage/json_reader.h"
#include "shared/storage/json_writer.h"
#include "shared/text.h"

namespace Vantor {

namespace {

bool IsSecret(std::string_view key) {
    for (const std::string_view secret : {"productionKey", "developmentKey", "gameKey", "devKey"}) {
        if (EqualsIgnoringCase(key, secret)) return true;
    }
    return false;
}

std::string Masked(const JsonReader& json) {
    JsonWriter writer;
    writer.BeginObject();
    // Values are copied as raw JSON text, so the mask has to bring its own quotes.
    for (const auto& [key, value] : json.Members()) writer.Key(key).Raw(IsSecret(key) ? "\"***\"" : value.Text());
    return writer.EndObject().Text();
}

}  // namespace

void AbstractConfig::ApplyJson(std::string_view json, int elementIndexInJsonArray) {
    if (json.empty()) return;
    try {
        const JsonDocument document = JsonDocument::Parse(json);
        const JsonReader root = document.Root();
        const JsonReader values = root.IsArray() ? root[static_cast<std::size_t>(elementIndexInJsonArray)] : root;
        Overwrite(values);
        Log::Info(fmt::format("Json applied to config: {}\n", Masked(values)));
    } catch (const JsonError&) {
        // The parser's message quotes the text, and with it perhaps a key.
        Log::Error("Problem with parsing Json for config " + configId);
        return;
    }
    // This stands outside the try block, so a JsonError from a listener is not reported as a bad
    // text. An empty or bad text has returned earlier and raises nothing.
    onChanged_.Invoke(*this);
}

bool GameServerBaseConfig::HasServer() const {
    return IsWebAddress(ServerUrl());
}

const std::string& GameServerBaseConfig::ServerUrl() const {
    // A release build uses production whatever the flag says; a debug build uses development
    // unless the flag is set. ValidationToken repeats this condition, and the two must agree for
    // the key to fit the address.
    return kDebugBuild && !forceProdEnvironment ? devServerUrl : prodServerUrl;
}

const std::string& GameServerBaseConfig::ValidationToken() const {
    return kDebugBuild && !forceProdEnvironment ? developmentKey : productionKey;
}

}  // namespace Vantor
