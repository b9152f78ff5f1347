#pragma once

#include <cstdint>
#include <vector>

#include "app/framework/server/game_server_utils.h"

namespace Vantor {

/// The remote configuration of this player's live-op features. A fetch answers nothing before the start, when it
/// fails, and when the server has no such data.
class ZKestrelRage {
public:
    using Text = std::optional<std::string>;
    using FeatureIdentifiers = OrderedMap<std::string, std::vector<std::int64_t>>;

    explicit ZKestrelRage(ZFramework& framework);

    bool IsInitialized() const { return isInitialized_; }
    /// Raised once, when the game's analytics have started or failed to.
    Event<>& OnInitialized() { return onInitialized_; }

    /// Both answer a JSON array of {feature: [metadata, economy...]}.
    void FetchAllFeatureConfigs(LifetimeRef lifetime, ResultHandler<Text> response);
    void FetchSelectedFeaturesConfigs(LifetimeRef lifetime, const std::vector<std::string>& selectedFeatures,
                                      ResultHandler<Text> response);
    /// Answers the feature's name and its [metadata, economy...].
    void FetchFeatureConfig(LifetimeRef lifetime, const std::string& featureName,
                            std::function<void(const std::string&, const Text&)> response);
    void FetchAllFeatureIdentifiers(LifetimeRef lifetime, ResultHandler<std::optional<FeatureIdentifiers>> response);

private:
    void Start();
    RouteBuilder Route(std::string_view endpoint) const;
    void AddPlayer(RouteBuilder& route) const;
    void Fetch(LifetimeRef lifetime, RouteBuilder route, const std::string& cacheKey, ResultHandler<Text> response);

    ZFramework& framework_;
    bool isInitialized_ = false;
    OrderedMap<std::string, std::string> cache_;
    Event<> onInitialized_;
    Subscription waiting_;
};

}  // namespace Vantor
