/*
 * Answers feature requests from the JSON files of one folder, each named after its feature. Every
 * request reads the files anew, so an edit shows in the next answer. ReadFeatures loads the wanted
 * ones, the route turns them into text, and UnlessKnown sends that text or a 304. The game key,
 * user and platform in the path do not affect the answer.
 */
#include <map>

#include <fmt/format.h>

#include "server/routes.h"
#include "shared/encoding.h"
#include "shared/list.h"
#include "shared/log.h"
#include "shared/storage/files.h"
#include "shared/storage/json_writer.h"
#include "shared/text.h"

namespace Vantor::Server {
namespace {

namespace fs = std::filesystem;

// By name; each is a list of documents.
using Features = std::map<std::string, JsonDocument>;

// An empty `wanted` means all. The names come from the folder, never from the request. A file that cannot be read is
// left out, so that one bad edit takes away only its own feature.
Features ReadFeatures(const fs::path& folder, const std::vector<std::string>& wanted) {
    Features features;
    // A folder that cannot be opened gives an empty loop instead of an exception, and so the 404
    // below.
    std::error_code absent;
    for (const fs::path& file : fs::directory_iterator(folder, absent)) {
        if (file.extension() != ".json" || !(wanted.empty() || List::Contains(wanted, file.stem().string()))) continue;
        try {
            const auto feature = JsonDocument::Parse(ReadFile(file), file);
            if (!feature.Root().IsArray()) feature.Root().Fail("expected a list of documents");
            features[file.stem()] = feature;
        } catch (const std::exception& error) {
            Log::Error(fmt::format("The feature {} is left out: {}", file.filename().string(), error.what()));
        }
    }
    if (features.empty()) throw Refusal(404, "no data found");
    return features;
}

// The map's order by name keeps the text and its hash steady, however the folder lists its files.
std::string Configs(const Features& features) {
    JsonWriter json;
    json.BeginArray();
    for (const auto& [name, feature] : features) json.BeginObject().Key(name).Raw(feature.Root().Text()).EndObject();
    return json.EndArray().Text();
}

std::string Identifiers(const Features& features) {
    JsonWriter json;
    json.BeginObject();
    for (const auto& [name, feature] : features) {
        json.Key(name).BeginArray();
        for (const JsonReader& document : feature.Root().Items()) {
            // Fifteen hexadecimal digits are 60 bits, which fit a signed 64-bit integer; sixteen
            // could make stoll throw.
            json.Integer(std::stoll(GetSha256Hash(document.Text()).substr(0, 15), nullptr, 16));
        }
        json.EndArray();
    }
    return json.EndObject().Text();
}

// The text is built before it is compared, so a 304 saves the transfer, not the work.
Reply UnlessKnown(const Call& call, std::string text) {
    const bool known = call.request.Header("If-None-Match") == '"' + GetSha256Hash(text) + '"';
    return known ? Reply::Empty(304) : Reply{.body = std::move(text)};
}

}  // namespace

void AddFeatureRoutes(Router& router, const fs::path& folder) {
    const std::string player = "GET /features/{gameKey}/{userId}/{platform}";
    router.Add(player + "/configs", [folder](const Call& call) {
        auto wanted = Split(call.request.Query("features"), ',');
        // "a,,b" asks for two features; "," alone leaves an empty list, which means all of them.
        std::erase(wanted, "");
        return UnlessKnown(call, Configs(ReadFeatures(folder, wanted)));
    });
    router.Add(player + "/configs/{feature}", [folder](const Call& call) {
        // One wanted name gives at most one entry, and ReadFeatures throws when there is none, so
        // begin() is valid.
        return UnlessKnown(call, ReadFeatures(folder, {call.arguments.back()}).begin()->second.Root().Text());
    });
    router.Add(player + "/identifiers",
               [folder](const Call& call) { return UnlessKnown(call, Identifiers(ReadFeatures(folder, {}))); });
}

}  // namespace Vantor::Server
