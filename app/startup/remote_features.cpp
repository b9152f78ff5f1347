/*
 * Merges features from the remote service into `Settings` and finds out which ones need fetching
 * again. `GetChangedFeatureNames` compares identifiers with the local copy and withdraws features
 * that are no longer offered. `FillSettings` takes the fetched documents, parses each feature on
 * its own and puts it in place. Both go through `ForEachFeature`, whose markers decide whether a
 * feature is a list of results and whether it may do without activation dates.
 */
#include "app/startup/remote_features.h"

#include <set>

#include "app/startup/converters.h"
#include "shared/storage/json.h"

namespace Vantor {

namespace {

/// A document that holds this feature alone.
Settings Deserialize(std::string_view name, const std::vector<std::string>& texts, MemberFlags markers) {
    // The texts are wrapped under the feature's name so that the ordinary `Settings` parser can
    // read them. For a feature "x" with the texts {"a":1} and {"a":2}, the document is
    // {"x":[{"a":1},{"a":2}]} when it takes multiple results.
    JsonWriter document;
    document.BeginObject().Key(name);
    if (markers & kMultipleResultsFeature) {
        document.BeginArray();
        for (const std::string& text : texts) document.Raw(text);
        document.EndArray();
    } else {
        // `at` throws when there is no text at all, and `FillSettings` records that as a failure
        // of this feature.
        document.Raw(texts.at(0));
    }
    return JSON::Parse<Settings>(document.EndObject().Text());
}

template <class Result>
void CheckActivationDates(std::string_view name, const Result& result, MemberFlags markers) {
    // Types that are not remote records have no dates to check, and features that are always
    // active do not need them.
    if (!RemoteRecord<Result> || (markers & kAlwaysActiveFeature)) return;
    const KestrelBaseConfig* config = BaseConfigOf(result);
    if (config == nullptr || config->activationDates.empty()) {
        throw std::runtime_error(std::string(name) + " does not have activation dates");
    }
}

template <class Value>
void FillFeature(Settings& settings, std::string_view name, Value Settings::* member, MemberFlags markers,
                 const std::vector<std::string>& texts) {
    // The feature is parsed into a temporary `Settings`, so a document that cannot be parsed never
    // touches the real one.
    Value value = Deserialize(name, texts, markers).*member;
    if (!value) throw std::runtime_error("It is null");
    if constexpr (FeatureTraits<Value>::kIsList) {
        // The dates are checked before the old entries are cleared, so a result without dates
        // leaves the stored list as it was.
        if (markers & kMultipleResultsFeature) {
            for (const auto& result : *value) CheckActivationDates(name, *result, markers);
        }
        Converters::ClearCachedData(settings, member);
        Converters::AddEntriesToSettings(settings, member, *value);
    } else {
        CheckActivationDates(name, *value, markers);
        settings.*member = std::move(value);
    }
}

using Identifiers = std::vector<std::int64_t>;

bool Differs(const KestrelBaseConfig* stored, const Identifiers& remote) {
    if (stored == nullptr) return true;
    // Order and duplicates do not matter, because sets are compared. A stored identifier 7 with
    // the further identifiers 8 and 9 equals a remote list of 9, 7, 8; a remote list of 7, 8
    // differs.
    std::set<std::int64_t> known(stored->identifiers.begin(), stored->identifiers.end());
    known.insert(stored->identifier);
    return known != std::set(remote.begin(), remote.end());
}

bool HasChanged(const std::shared_ptr<KestrelBaseConfig>& stored, const Identifiers& remote) {
    return Differs(stored.get(), remote);
}

template <class Row>
bool HasChanged(const Table<Row>& stored, const Identifiers& remote) {
    const Rows<Row>& rows = RowsOf(stored);
    const auto differs = [&](const auto& row) { return Differs(BaseConfigOf(*row), remote); };
    // An empty table has nothing to compare and counts as changed. This must come first, because
    // `front` below needs a row.
    if (rows.empty()) return true;
    // Of a table, only the first row carries the metadata.
    return std::is_base_of_v<KestrelBaseConfig, Row> ? std::any_of(rows.begin(), rows.end(), differs)
                                                     : differs(rows.front());
}

/// Whether there was anything to take out.
template <class Value>
bool Withdraw(Settings& settings, Value Settings::* member) {
    // A list is emptied but stays in place, while a single value becomes null. Data cached from
    // the list has to go with it.
    if constexpr (FeatureTraits<Value>::kIsList) {
        if (RowsOf(settings.*member).empty()) return false;
        (settings.*member)->clear();
        Converters::ClearCachedData(settings, member);
    } else {
        if (!(settings.*member)) return false;
        settings.*member = nullptr;
    }
    return true;
}

}  // namespace

FeatureFailures FillSettings(Settings& settings, const FeatureDictionary& features) {
    FeatureFailures failures;
    for (const auto& entry : features) {
        // Named references rather than a structured binding, which the static analyser loses inside the lambda.
        const std::string& feature = entry.first;
        const std::vector<std::string>& texts = entry.second;
        try {
            ForEachFeature([&](std::string_view name, auto member, MemberFlags markers) {
                // A name that matches no member is passed over without a failure.
                if (name == feature) FillFeature(settings, name, member, markers, texts);
            });
        } catch (const std::exception& error) {
            // The failure is noted and the loop goes on, so one bad feature does not hold back the
            // others.
            failures.push_back({feature, "Deserializing KR feature " + feature + " failed: " + error.what()});
        }
    }
    return failures;
}

ChangedFeatures GetChangedFeatureNames(Settings& localSettings, const FeatureIdentifiers& identifiers) {
    ChangedFeatures result;
    ForEachFeature([&]<class Value>(std::string_view name, Value Settings::* member, MemberFlags markers) {
        if constexpr (RemoteRecord<typename FeatureTraits<Value>::Type>) {
            if constexpr (FeatureTraits<Value>::kIsList) {
                // Read before `EnsureRows` fills in the missing list, after which the difference
                // could no longer be seen.
                result.alteredLocalSettings |= !(localSettings.*member);
                EnsureRows(localSettings.*member);
            }
            // A single identifier is metadata without any economy.
            if (const Identifiers* remote = identifiers.Find(name); remote != nullptr && remote->size() > 1) {
                if (HasChanged(localSettings.*member, *remote)) result.names.emplace_back(name);
            } else if (!(markers & kAlwaysActiveFeature)) {
                result.alteredLocalSettings |= Withdraw(localSettings, member);
            }
        }
    });
    return result;
}

}  // namespace Vantor
