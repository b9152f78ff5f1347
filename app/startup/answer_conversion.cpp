/*
 * Turns the answer of the feature service into JSON texts, grouped by feature name. The entry
 * function at the end walks the objects of the answer and skips names that FindFeature does not
 * know. Convert then lets ResultsOf pick one of four readings by the value's shape and the
 * feature's markers. An exception in one feature becomes an entry in failures, and the other
 * features are still converted.
 */
#include <nlohmann/json.hpp>

#include "app/content/model/settings.h"
#include "app/startup/remote_features.h"
#include "shared/storage/json_reader.h"

namespace Vantor {

namespace {

using Texts = std::vector<std::string>;

constexpr char kBaseConfig[] = "kestrelBaseConfig";

struct Feature {
    std::string name;
    MemberFlags markers = 0;
    bool isBaseConfig = false;  // its metadata are members of its own
};

std::optional<Feature> FindFeature(std::string_view wanted) {
    std::optional<Feature> found;
    ForEachFeature([&]<class Value>(std::string_view name, Value Settings::*, MemberFlags markers) {
        using Type = typename FeatureTraits<Value>::Type;
        // True for KestrelBaseConfig itself as well as for types derived from it.
        if (name == wanted) found = Feature{std::string(name), markers, std::is_base_of_v<KestrelBaseConfig, Type>};
    });
    return found;
}

const Json& ObjectOf(const JsonReader& json) {
    if (!json.IsObject()) json.Fail("expected an object");
    return json.Tree();
}

/// Objects merge key by key and arrays as a union; anything else replaces, except null.
void Merge(Json& target, const Json& source) {
    if (target.is_object() && source.is_object()) {
        // target[key] creates a missing member as null, which the recursion then replaces. Merging
        // {"a":null,"l":[2,3]} into {"a":1,"l":[1,2]} gives {"a":1,"l":[1,2,3]}.
        for (const auto& [key, value] : source.items()) Merge(target[key], value);
    } else if (target.is_array() && source.is_array()) {
        for (const Json& item : source) {
            if (std::find(target.begin(), target.end(), item) == target.end()) target.push_back(item);
        }
    } else if (!source.is_null()) {
        target = source;
    }
}

Texts FromSingleObject(const Feature& feature, const JsonReader& value) {
    if (value.IsObject()) return {value.Text()};
    // An always active feature must come as an object, so even an array of one object is an error
    // for it. Other features may send that array, and yield no result for anything else.
    if (feature.markers & kAlwaysActiveFeature) {
        throw std::runtime_error("Feature " + feature.name +
                                 " most likely sends only feature instance metadata. Check if it's economy configs "
                                 "are not segmented by mistake.");
    }
    if (value.IsArray() && value.Size() == 1 && value[0].IsObject()) return {value[0].Text()};
    return {};
}

/// The first row takes the metadata along.
Texts FromTable(const JsonReader& metadata, const JsonReader& table) {
    Json config = ObjectOf(metadata);
    const Json& firstRow = ObjectOf(table[0]);
    // These two are taken from the first row and overwrite the metadata's own; a row without them
    // sets null.
    for (const char* key : {"segmentIds", "identifiers"}) config[key] = firstRow.value(key, Json());
    Json rows = table.Tree();
    rows.front()[kBaseConfig] = std::move(config);
    return {rows.dump()};
}

Texts FromFragments(const JsonReader& value) {
    Json merged = Json::object();
    // Later fragments win: {"a":1} followed by {"a":2,"b":3} gives {"a":2,"b":3}.
    for (const JsonReader& fragment : value.Items()) Merge(merged, ObjectOf(fragment));
    return {merged.dump()};
}

/// One result for each instance that has both metadata and economy.
Texts FromInstances(const Feature& feature, const JsonReader& value) {
    OrderedMap<std::int64_t, Json> instances;
    OrderedMap<std::int64_t, Json> economies;
    for (const JsonReader& element : value.Items()) {
        if (const auto id = element.Find("featureInstanceId")) {
            // An element with featureInstanceId counts as metadata even if it names a parent too.
            // Each instance may have only one.
            if (!instances.TryAdd(id->AsInt64(), element.Tree())) id->Fail("this instance stands twice");
        } else if (const auto parent = element.Find("parentFeatureId")) {
            // A new entry starts as null, so the first economy part is taken whole and further
            // parts for the same parent are merged into it.
            Merge(economies[parent->AsInt64()], element.Tree());
        } else {
            throw std::runtime_error("Feature's " + feature.name +
                                     " economy configs doesn't send parentFeatureId even though it has more than 1 "
                                     "economy config sent. Maybe multiple configs come from different feature "
                                     "instance. In such case we have to contain parentFeatureId.");
        }
    }
    Texts results;
    for (auto& [id, metadata] : instances) {
        Json* economy = economies.Find(id);
        // An instance without economy yields nothing, and an economy whose parent is not among the
        // instances is never looked up.
        if (economy == nullptr) continue;
        if (feature.isBaseConfig) {
            // The metadata is merged over the economy, so its plain values win where both have a
            // key.
            Merge(*economy, metadata);
        } else {
            metadata["identifiers"] = economy->value("identifiers", Json());
            (*economy)[kBaseConfig] = metadata;
        }
        results.push_back(economy->dump());
    }
    return results;
}

Texts ResultsOf(const Feature& feature, const JsonReader& value) {
    // This check comes first, so value[1] exists below, and a feature marked for multiple results
    // is also read as a single object when it sends fewer than two elements.
    if (!value.IsArray() || value.Size() < 2) return FromSingleObject(feature, value);
    if (feature.markers & kMultipleResultsFeature) return FromInstances(feature, value);
    return value[1].IsArray() ? FromTable(value[0], value[1]) : FromFragments(value);
}

void Convert(ConvertedAnswer& converted, const Feature& feature, const JsonReader& value) {
    try {
        for (std::string& text : ResultsOf(feature, value)) converted.features[feature.name].push_back(std::move(text));
    } catch (const std::exception& error) {
        // A name may occur in several elements of the answer, so this also drops the results that
        // an earlier one added.
        converted.features.Remove(feature.name);
        converted.failures.push_back({feature.name, "Parsing KR feature " + feature.name + " failed: " + error.what()});
    }
}

}  // namespace

ConvertedAnswer CleanupAndConvertKestrelDictionary(std::string_view answer) {
    ConvertedAnswer converted;
    // Parsed outside Convert's try, so an exception here goes to the caller and does not become an
    // entry in failures.
    const JsonDocument document = JsonDocument::Parse(answer);
    for (const JsonReader& element : document.Root().Items()) {
        if (!element.IsObject()) continue;
        for (const auto& [name, value] : element.Members()) {
            if (const auto feature = FindFeature(name)) Convert(converted, *feature, value);
        }
    }
    return converted;
}

}  // namespace Vantor
