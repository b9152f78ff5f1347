/*
 * Turns the framework's callback-style profile requests into tasks. The constructor first fits the
 * framework's configs to the game's. After that the requests go through Ask, which starts one on
 * the model and completes a task when the response arrives, with ToAnswer making the CloudAnswer.
 */
#include "app/state/game_state/framework_cloud_profile.h"

#include "app/framework/core/abstract_config_utility.h"
#include "app/framework/z_framework.h"

namespace Vantor {

namespace {

using Model = ZGameServerProfileModel;

/// The statuses of every kind of response go by the same names.
template <class Response>
CloudAnswer ToAnswer(const Response& response) {
    // Goes by name and not by number, so the response's enum may order its values differently. A
    // name that CloudStatus lacks leaves no value to take here.
    CloudAnswer answer{ParseEnum<CloudStatus>(EnumName(response.status)).value(), response.responseCode};
    // Some kinds of response have no data member; for these, and for absent data, the text stays
    // empty.
    if constexpr (requires { response.data; }) answer.data = response.data.value_or("");
    return answer;
}

}  // namespace

FrameworkCloudProfile::FrameworkCloudProfile(LifetimeRef lifetime, ZFramework& framework, const GameConfig& config)
    : model_(framework.Profile()), lifetime_(lifetime) {
    ZConfigs& configs = framework.Configs();
    AbstractConfigUtility::ModifyGameServerPlayerProfileConfig(configs, config);
    AbstractConfigUtility::ModifyZEBGameServerPlayerServiceConfig(configs, config);
}

// Not a coroutine: the request is started before the task is returned. The template can be defined
// here because its callers are all in this file.
template <class Request, class... Arguments>
Task<CloudAnswer> FrameworkCloudProfile::Ask(Request request, const Arguments&... arguments) {
    const Completion<CloudAnswer> answered(lifetime_);
    (model_.*request)(lifetime_, arguments...,
                      [answered](const auto& response) { answered.Complete(ToAnswer(response)); });
    return answered.GetTask();
}

Task<CloudAnswer> FrameworkCloudProfile::GetPrivateData() {
    return Ask(&Model::GetPrivateData);
}

Task<CloudAnswer> FrameworkCloudProfile::SetPrivateData(std::string text) {
    return Ask(&Model::SetPrivateData, text);
}

Task<CloudAnswer> FrameworkCloudProfile::MarkConflictsAsResolved() {
    return Ask(&Model::MarkConflictsAsResolved);
}

Task<CloudAnswer> FrameworkCloudProfile::RestoreLocalProfile(std::string networkId, NetworkProvider provider) {
    return Ask(&Model::RestoreLocalProfile, networkId, provider);
}

Task<CloudAnswer> FrameworkCloudProfile::ForceAddProfileNetwork(std::string networkId, NetworkProvider provider) {
    return Ask(&Model::ForceAddProfileNetwork, networkId, provider);
}

Task<CloudAnswer> FrameworkCloudProfile::RemoveNetwork(std::string networkId, NetworkProvider provider) {
    return Ask(&Model::RemoveNetwork, networkId, provider);
}

}  // namespace Vantor
