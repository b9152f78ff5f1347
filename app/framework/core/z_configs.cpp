/*
 * Fills the registry from the game's resources when it is constructed. Most configurations are
 * sections of one shared JSON file, and a section that is absent leaves its type unregistered, so
 * GetConfig throws for it and HasConfig is false. The last two have files of their own and are
 * registered even when the file is missing. Whoever uses an optional section must therefore ask
 * with Find or HasConfig first.
 */
#include "app/framework/core/z_configs.h"

#include "app/common/model/content/combo_texts_config.h"
#include "app/social/model/request_model.h"
#include "engine/platform/storage.h"
#include "shared/storage/json.h"

namespace Vantor {

namespace {

constexpr const char* kFile = "config/framework.json";

// Adds Overwrite to a plain configuration type, while callers keep seeing it as Config.
template <class Config>
class Registered final : public Config {
public:
    void Overwrite(const JsonReader& json) override {
        // The JSON is read into a throwaway object first. If a value makes that read throw, this
        // object still holds all its former values instead of a mixture of old and new.
        Registered trial;
        JSON::PopulateMembers<Config>(json, trial);
        JSON::PopulateMembers<Config>(json, *this, {.replace = true});
    }
};

// `name` serves both as the section's key in the file and as the configuration's id.
template <class Config>
void Register(ZConfigs& configs, const JsonReader& file, const char* name) {
    const std::optional<JsonReader> section = file.Find(name);
    // Nothing is created here, not even an object with default values.
    if (!section) return;
    auto& config = configs.Create<Config, Registered<Config>>();
    config.configId = name;
    config.Overwrite(*section);
}

// The game's own configurations have a file each, and are empty without it.
template <class Config>
void RegisterFile(ZConfigs& configs, const IFiles& resources) {
    const std::string path = "config/" + std::string(Config::kFileName) + ".json";
    configs.Create<Config>(resources.Exists(path) ? JSON::Parse<Config>(resources.Read(path), {}, path) : Config{});
}

}  // namespace

ZConfigs::ZConfigs(const IFiles& resources) {
    const JsonDocument document = JsonDocument::Parse(resources.Read(kFile), kFile);
    const JsonReader file = document.Root();
    Register<InitializationPipelineConfig>(*this, file, "InitializationPipelineConfig");
    Register<ZLogConfig>(*this, file, "ZLogConfig");
    Register<PolicyGuardConfig>(*this, file, "PolicyGuardConfig");
    Register<ZAnonymousEventsConfig>(*this, file, "ZAnonymousEventsConfig");
    Register<AppsFlyerAnalyticsConfig>(*this, file, "AppsFlyerAnalyticsConfig");
    Register<PurchasesConfig>(*this, file, "PurchasesConfig");
    Register<ProfanityFilterConfig>(*this, file, "ProfanityFilterConfig");
    Register<ZEBGameServerProfileConfig>(*this, file, "ZEBGameServerProfileConfig");
    Register<ZEBGameServerPlayerServiceConfig>(*this, file, "ZEBGameServerPlayerServiceConfig");
    Register<ZEBGameServerLeagueConfig>(*this, file, "ZEBGameServerLeagueConfig");
    Register<ZEBGameServerMessagingConfig>(*this, file, "ZEBGameServerMessagingConfig");
    Register<KestrelRageConfig>(*this, file, "KestrelRageConfig");
    Register<TimeServerConfig>(*this, file, "TimeServerConfig");
    Register<SocialNetworkConfig>(*this, file, "SocialNetworkConfig");
    Register<PushNotificationsConfig>(*this, file, "PushNotificationsConfig");
    RegisterFile<ComboTextsConfig>(*this, resources);
    RegisterFile<PlayerRequestTypesConfig>(*this, resources);
}

}  // namespace Vantor
