#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/model/primitives.h"
#include "gameplay/level/car_static_data.h"
#include "shared/date_time.h"
#include "shared/storage/record.h"

namespace Vantor {

struct ActivationDate {
    DateTime fromDate;
    DateTime toDate;

    static void Members(auto& member) {
        member("fromDate", &ActivationDate::fromDate);
        member("toDate", &ActivationDate::toDate);
    }
};

/// A stretch of the app clock, in milliseconds.
struct DurationModel {
    std::int64_t startTime = 0;
    std::int64_t duration = 0;

    std::int64_t FinishTime() const { return startTime + duration; }
    bool operator==(const DurationModel&) const = default;
};

/// What the remote configuration service says about every feature that it sends.
struct KestrelBaseConfig {
    static constexpr std::string_view kIdentifierKey = "identifier";
    static constexpr std::string_view kIdentifiersKey = "identifiers";
    static constexpr std::string_view kSegmentIdsKey = "segmentIds";

    int featureInstanceId = 0;
    std::string description;
    std::optional<int> gateSegmentId;
    std::int64_t identifier = 0;
    std::optional<int> priority;
    std::optional<bool> isInActivationPeriod;
    std::vector<std::int64_t> identifiers;
    std::optional<std::vector<std::int64_t>> segmentIds;  ///< analytics tells an absent list from an empty one
    DateTime startDate;
    DateTime endDate;
    std::vector<ActivationDate> activationDates;

    /// One entry per activation window, cut to whole seconds.
    std::vector<DurationModel> GetFeatureStartAndDurationInMs() const;

    static void Members(auto& member) {
        member("featureInstanceId", &KestrelBaseConfig::featureInstanceId);
        member("description", &KestrelBaseConfig::description);
        member("gateSegmentId", &KestrelBaseConfig::gateSegmentId);
        member("identifier", &KestrelBaseConfig::identifier);
        member("priority", &KestrelBaseConfig::priority);
        member("isInActivationPeriod", &KestrelBaseConfig::isInActivationPeriod);
        member("identifiers", &KestrelBaseConfig::identifiers);
        member("segmentIds", &KestrelBaseConfig::segmentIds);
        member("startDate", &KestrelBaseConfig::startDate, kRequired);
        member("endDate", &KestrelBaseConfig::endDate, kRequired);
        member("activationDates", &KestrelBaseConfig::activationDates, kRequired);
    }
};

/// The remote configuration of a timed live op.
struct KestrelLiveOpConfig : KestrelBaseConfig {
    int minimumLevel = 0;
    bool forceOverride = false;  ///< replaces a running configuration at once

    virtual ~KestrelLiveOpConfig() = default;
    virtual bool IsValid() const = 0;
    /// May throw for a configuration that is not valid.
    virtual int GetSegmentId() const = 0;

    int GateSegmentId() const { return gateSegmentId.value_or(0); }

    /// These three describe the first window, and throw when there is none.
    DateTime ActivationStartDate() const { return activationDates.at(0).fromDate; }
    DateTime ActivationEndDate() const { return activationDates.at(0).toDate; }
    DurationModel BuildDurationModel() const;

    static void Members(auto& member) {
        KestrelBaseConfig::Members(member);
        member("minimumLevel", &KestrelLiveOpConfig::minimumLevel);
        member("forceOverride", &KestrelLiveOpConfig::forceOverride);
    }
};

/// The part of a content row that tells which remote feature it came from.
struct RemoteOrigin {
    static constexpr std::string_view kKestrelBaseConfigFieldName = "kestrelBaseConfig";

    std::shared_ptr<KestrelBaseConfig> kestrelBaseConfig;  ///< null for a row from the content tables

    static void Members(auto& member) { member("kestrelBaseConfig", &RemoteOrigin::kestrelBaseConfig); }
};

/// The base of the content rows that the remote configuration service may replace.
struct KestrelStaticData : CarStaticData, RemoteOrigin {
    static void Members(auto& member) {
        CarStaticData::Members(member);
        RemoteOrigin::Members(member);
    }
};

/// A record that is a remote configuration or may carry one.
template <class T>
concept RemoteRecord = std::is_base_of_v<KestrelBaseConfig, T> || std::is_base_of_v<RemoteOrigin, T>;

/// Null when the record has none.
template <class T>
const KestrelBaseConfig* BaseConfigOf(const T& record) {
    if constexpr (std::is_base_of_v<KestrelBaseConfig, T>) {
        return &record;
    } else if constexpr (std::is_base_of_v<RemoteOrigin, T>) {
        return record.kestrelBaseConfig.get();
    } else {
        return nullptr;
    }
}

}  // namespace Vantor
