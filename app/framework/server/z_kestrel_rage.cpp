/*
 * Downloads the JSON configuration of live-op features for this player and keeps a copy of each
 * answer in the local store. It waits for the analytics sink before it starts, because the
 * analytics user id is part of each request's route. The public fetches differ in route and cache
 * key and all run through Fetch, which adds the player, sends the hash of the cached copy and
 * delivers either that copy or the new text. The cache is loaded once at the start and written
 * back whole when a text changes.
 */
#include "app/framework/server/z_kestrel_rage.h"

#include "app/common/model/build_config.h"
#include "app/framework/core/z_configs.h"
#include "app/framework/core/z_log.h"
#include "app/framework/z_analytics.h"
#include "engine/platform/i_platform.h"
#include "shared/encoding.h"
#include "shared/storage/json.h"

namespace Vantor {

using namespace GameServerUtils;

namespace {

constexpr std::string_view kPrefix = "ZKestrelRage";
constexpr std::string_view kCacheKey = "ZEB_KESTREL_DATA_CACHE";
constexpr int kNotModified = 304;
constexpr int kIosPlatform = 3;
constexpr int kAndroidPlatform = 4;

std::vector<std::string> SimulatedSegments(const KestrelRageConfig& config) {
    if (!config.simulatePlayerSegments) return {};
    // A negative index turns into a huge unsigned number, so the one bounds check below covers
    // both ends. With three segments, a forced index of 1 gives the second alone, while 3 or -1
    // gives all three.
    const auto forced = static_cast<std::size_t>(config.forcePlayerSegmentIndex);
    const std::vector<std::string>& segments = config.simulatedPlayerSegments;
    return config.forcePlayerSegment && forced < segments.size() ? std::vector{segments[forced]} : segments;
}

}  // namespace

ZKestrelRage::ZKestrelRage(ZFramework& framework) : framework_(framework) {
    const auto onSink = [this](const std::string& sink, bool) {
        // The sink's result is ignored, so a failed start of the analytics also lets this service
        // begin, with an anonymous user.
        if (sink != kVdaSink) return;
        // Cancelled first, so a further announcement cannot load the cache and raise the event
        // again.
        waiting_.Cancel();
        Start();
    };
    waiting_ = framework.Analytics().OnServiceInitializationComplete().Subscribe(framework.Life(), onSink);
}

void ZKestrelRage::FetchAllFeatureConfigs(LifetimeRef lifetime, ResultHandler<Text> response) {
    Fetch(std::move(lifetime), Route("allFeatureConfigsEndpoint"), "all", std::move(response));
}

void ZKestrelRage::FetchSelectedFeaturesConfigs(LifetimeRef lifetime, const std::vector<std::string>& selectedFeatures,
                                                ResultHandler<Text> response) {
    // All selections share one cache entry, and the latest text replaces the one before. The hash
    // tells the server which text is held, so a different selection is downloaded anew.
    Fetch(std::move(lifetime), Route("selectedFeaturesConfigsEndpoint").Query("features", Join(selectedFeatures, ",")),
          "selected", std::move(response));
}

void ZKestrelRage::FetchFeatureConfig(LifetimeRef lifetime, const std::string& featureName,
                                      std::function<void(const std::string&, const Text&)> response) {
    // The prefix keeps a feature that happens to be named "all" or "selected" apart from the
    // entries of the other fetches.
    Fetch(lifetime, Route("featureConfigEndpoint").Set("{feature}", featureName), "feature/" + featureName,
          [lifetime, featureName, response](const Text& text) { Dispatch(lifetime, response, featureName, text); });
}

void ZKestrelRage::FetchAllFeatureIdentifiers(LifetimeRef lifetime,
                                              ResultHandler<std::optional<FeatureIdentifiers>> response) {
    Fetch(lifetime, Route("allFeatureIdentifiersEndpoint"), "identifiers",
          [this, lifetime, response](const Text& text) {
              std::optional<FeatureIdentifiers> identifiers;
              try {
                  // No text and unreadable text both leave the result empty, and the caller is
                  // answered either way.
                  if (text) identifiers = JSON::Parse<FeatureIdentifiers>(*text);
              } catch (const JsonError& error) {
                  framework_.Logger().Warning(kPrefix, std::string("Unreadable identifiers: ") + error.what());
              }
              Dispatch(lifetime, response, identifiers);
          });
}

void ZKestrelRage::Start() {
    try {
        // A store without a cache yields "{}" and so an empty map. If the text cannot be parsed,
        // the assignment does not happen and the service starts with nothing cached.
        cache_ = JSON::Parse<decltype(cache_)>(framework_.Platform().Store().GetString(kCacheKey, "{}"));
    } catch (const JsonError& error) {
        framework_.Logger().Warning(kPrefix, std::string("Unreadable cache: ") + error.what());
    }
    // Set before the event, so a listener can fetch right away. With autoInit off the event is
    // still raised, and listeners have to check IsInitialized.
    isInitialized_ = framework_.Configs().GetConfig<KestrelRageConfig>().autoInit;
    onInitialized_.Invoke();
}

RouteBuilder ZKestrelRage::Route(std::string_view endpoint) const {
    return CreateRoute(framework_.Configs().GetConfig<KestrelRageConfig>().routingTable.At(endpoint));
}

void ZKestrelRage::AddPlayer(RouteBuilder& route) const {
    const auto& config = framework_.Configs().GetConfig<KestrelRageConfig>();
    const ZAnalyticsVDA& vda = framework_.AnalyticsVDA();
    const std::string userId = vda.IsInitialized() ? vda.UserId() : "anonymous";
    // Anything that is not an iPhone, a desktop build included, asks for the Android
    // configuration.
    const bool isApple = framework_.Platform().Device().Facts().platform == RuntimePlatform::IPhone;
    route.Set("{game_key}", config.gameKey).Set("{user_id}", config.useDebugPlayerId ? config.debugPlayerId : userId);
    route.Set("{platform}", isApple ? kIosPlatform : kAndroidPlatform);
    if (config.useGameVersionSpecificFeatures) {
        route.Query("platformName", isApple ? "appStore" : "googlePlay");
        route.Query("gameVersion", framework_.Process().BuildConfig().clientVersion);
    }
    const std::vector<std::string> segments = SimulatedSegments(config);
    if (!segments.empty()) route.Query("segments", Join(segments, ","));
}

// The cache only spares a download: a copy is used when the server says that it is current.
void ZKestrelRage::Fetch(LifetimeRef lifetime, RouteBuilder route, const std::string& cacheKey,
                         ResultHandler<Text> response) {
    if (!isInitialized_) {
        framework_.Logger().Warning(kPrefix, "The Kestrel Rage service is not initialized");
        return Dispatch(lifetime, response, Text{});
    }
    AddPlayer(route);
    RequestData request = CreateRequestData(framework_.Configs().GetConfig<KestrelRageConfig>(), "GET", route.Value());
    // Copied now and captured below, so a 304 delivers the very text whose hash was sent, even if
    // another fetch has replaced the entry in the meantime.
    const Text cached = cache_.Contains(cacheKey) ? Text(cache_.At(cacheKey)) : std::nullopt;
    // An HTTP entity tag is written in double quotes, so they are part of the header's value.
    if (cached) request.headers.emplace_back("If-None-Match", '"' + GetSha256Hash(*cached) + '"');

    const auto onAnswer = [this, lifetime, response, cacheKey, cached](const HttpResponse& http) {
        if (http.status == kNotModified) return Dispatch(lifetime, response, cached);
        // The parsed JSON is ignored and the raw body kept, because the next request hashes this
        // text and reformatting it would change the hash.
        const Text text = ReadData<std::string>(http, [&](const JsonReader&) { return http.body; }).data;
        // An absent text does not erase the older copy, and an unchanged one spares rewriting the
        // store, which holds all entries under a single key.
        if (text && text != cached) {
            cache_[cacheKey] = *text;
            framework_.Platform().Store().SetString(kCacheKey, JSON::Stringify(cache_));
        }
        Dispatch(lifetime, response, text);
    };
    // This request is tied to the caller's lifetime and not to the framework's. An answer that is
    // dropped costs no more than a later download.
    AsyncRequest(framework_, lifetime, std::move(request), onAnswer);
}

}  // namespace Vantor
