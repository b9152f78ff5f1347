/*
 * Fetches remote features, turns the answers into dictionaries and fills `Settings` from them. The
 * framework's client answers through callbacks, which become tasks here by way of `Completion`.
 * Parsing and filling run on a worker, which only collects the failures; they are reported after
 * the wait for it. `GetKestrelSettings` needs no network: it reads the stored copy or builds one
 * from the resources.
 */
#include "app/startup/kestrel_rage_service.h"

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/assets/resources_service.h"
#include "app/common/model/content/content_paths.h"
#include "app/common/model/game_config.h"
#include "app/content/model/settings.h"
#include "app/foundation/rx_service.h"
#include "app/framework/core/abstract_config_utility.h"
#include "app/framework/core/z_initialization_pipeline.h"
#include "app/framework/server/z_kestrel_rage.h"
#include "app/framework/z_framework.h"
#include "app/startup/contracts/i_version_service.h"
#include "app/startup/pipeline/step.h"
#include "app/startup/report_failure.h"
#include "app/state/contracts/i_local_storage_service.h"

namespace Vantor {

namespace {

using Text = ZKestrelRage::Text;

// The callback holds its own copy of the completion, because the answer may come after the
// fetching method has returned. This relies on copies sharing one outcome.
template <class Answer>
auto Completing(const Completion<Answer>& completion) {
    return [completion](const Answer& answer) { completion.Complete(answer); };
}

}  // namespace

KestrelRageService::KestrelRageService(LifetimeRef lifetime, Peers peers) : peers_(peers), lifetime_(lifetime) {
    // Done in the constructor, so the configuration is adapted before this service can make its
    // first fetch.
    AbstractConfigUtility::ModifyKestrelRageConfig(peers_.framework.Configs(), peers_.config);
}

Task<FeatureDictionary> KestrelRageService::FetchAllFeatures() {
    co_await WaitForFramework();
    const Completion<Text> answer(lifetime_);
    peers_.framework.KestrelRage().FetchAllFeatureConfigs(lifetime_, Completing(answer));
    co_return co_await Convert(answer.GetTask());
}

Task<FeatureIdentifiers> KestrelRageService::FetchAllFeaturesIdentifiers() {
    co_await WaitForFramework();
    const Completion<std::optional<FeatureIdentifiers>> answer(lifetime_);
    peers_.framework.KestrelRage().FetchAllFeatureIdentifiers(lifetime_, Completing(answer));
    // A missing answer becomes an empty result here, so callers cannot tell a failed fetch from
    // one without features.
    co_return (co_await answer.GetTask()).value_or(FeatureIdentifiers());
}

// Not a coroutine: the request goes out during the call itself, without waiting for the
// framework's start.
Task<FeatureDictionary> KestrelRageService::FetchSelectedFeatures(std::vector<std::string> names) {
    const Completion<Text> answer(lifetime_);
    peers_.framework.KestrelRage().FetchSelectedFeaturesConfigs(lifetime_, names, Completing(answer));
    return Convert(answer.GetTask());
}

Task<std::string> KestrelRageService::FetchFeature(std::string name) {
    const Completion<std::string> answer(lifetime_);
    peers_.framework.KestrelRage().FetchFeatureConfig(
        lifetime_, name, [answer](const std::string&, const Text& text) { answer.Complete(text.value_or("")); });
    return answer.GetTask();
}

Task<std::shared_ptr<Settings>> KestrelRageService::GetKestrelSettings() {
    // When the version service asks for the built-in settings, the stored copy is not even read.
    if (!peers_.version.ShouldGetKestrelSettingsFromResources()) {
        const auto stored =
            co_await peers_.storage.LoadUncompressedAsync<Settings>(lifetime_, GameConfig::kKestrelRageSettingsFile);
        if (stored) co_return stored;
    }
    try {
        const auto settings = std::make_shared<Settings>();
        co_await FillSettingsWithFeaturesDictionary(
            settings, peers_.resources.LoadFromJson<FeatureDictionary>(ResourcePaths::kRemoteFeatures));
        // Saved only after the filling has ended, since both work on the same object. A save that
        // returns false does not matter to the caller, who still gets the settings.
        co_await SaveSettingsInLocalStorage(settings);
        co_return settings;
    } catch (...) {
        ReportException(peers_.framework, lifetime_, "The built-in remote settings cannot be read");
        co_return nullptr;
    }
}

Task<> KestrelRageService::FillSettingsWithFeaturesDictionary(std::shared_ptr<Settings> settings,
                                                              FeatureDictionary features) {
    // The closure shares ownership of the settings and takes over the dictionary, so both live as
    // long as the worker needs them.
    Report(co_await peers_.rx.ComputeAsync(
        lifetime_, [settings, features = std::move(features)] { return FillSettings(*settings, features); }));
}

Task<> KestrelRageService::SaveSettingsInLocalStorage(std::shared_ptr<Settings> settings) {
    const bool saved =
        co_await peers_.storage.SaveUncompressedAsync(std::move(settings), GameConfig::kKestrelRageSettingsFile);
    // Recorded only after a successful write, so the version never stands for a copy that was not
    // stored.
    if (saved) peers_.version.SaveKestrelLocalSettingsVersion();
}

// A client that failed to start says so only once, so after the framework's start there is nothing to wait for.
Task<> KestrelRageService::WaitForFramework() {
    const ZFramework& framework = peers_.framework;
    ZInitializationPipeline& pipeline = framework.InitializationPipeline();
    // Either condition is enough: a client that is ready early need not wait for the rest of the
    // pipeline.
    if (framework.KestrelRage().IsInitialized() || pipeline.IsFullyInitialized()) return CompletedTask();
    return NextTime(lifetime_, pipeline.OnInitializationFinished());
}

Task<FeatureDictionary> KestrelRageService::Convert(Task<Text> answer) {
    const std::string text = (co_await answer).value_or("");
    // No answer and an empty one are treated alike: an empty dictionary, and no report from here.
    if (text.empty()) co_return {};
    try {
        ConvertedAnswer converted =
            co_await peers_.rx.ComputeAsync(lifetime_, [text] { return CleanupAndConvertKestrelDictionary(text); });
        // Single features that cannot be read are reported here while the others are still
        // returned; the handler below is for an answer that fails as a whole.
        Report(converted.failures);
        co_return std::move(converted.features);
    } catch (...) {
        ReportException(peers_.framework, lifetime_, "The remote features cannot be read");
        co_return {};
    }
}

// Each failure is a feature's name with a message: the message goes to the failure report, the
// name to analytics.
void KestrelRageService::Report(const FeatureFailures& failures) const {
    for (const auto& [feature, message] : failures) {
        ReportFailure(peers_.framework, lifetime_, message);
        peers_.analytics.Helper().KestrelRage().SendEventOnGameStateSet(feature);
    }
}

}  // namespace Vantor
