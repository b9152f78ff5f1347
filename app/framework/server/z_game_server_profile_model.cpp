/*
 * Reads and writes the player's cloud save and links the profile to sign-in networks. Each save
 * carries the last revision this device knows, and the server answers 409 when another device has
 * written since. The caller then reads, merges and resolves before writing again. The stored
 * revision and the unreadConflict_ flag tie these calls together: the flag tells whether the
 * server may hold data that this device has not read. Calls made before the session has opened are
 * answered without a request.
 */
#include "app/framework/server/z_game_server_profile_model.h"

#include "app/framework/core/z_configs.h"
#include "app/framework/z_social_network.h"
#include "engine/platform/i_platform.h"
#include "shared/storage/json.h"

namespace Vantor {

using namespace GameServerUtils;

namespace {

constexpr int kNoContent = 204;
constexpr int kForbidden = 403;
constexpr int kConflict = 409;

using Texts = OrderedMap<std::string, std::string>;

std::string SignIn(const std::string& networkId, NetworkProvider provider) {
    return JSON::Stringify(Texts{{"provider", EnumName(provider)}, {"networkId", networkId}});
}

// Success is tested first, so the code is used just to tell failures apart: 409 is a conflict, 403
// an invalid key, and anything else a plain failure.
ProfileDataEditStatus EditStatus(const ServerResponse& response) {
    using enum ProfileDataEditStatus;
    if (response.IsSuccess()) return Success;
    if (response.responseCode == kConflict) return Conflict;
    return response.responseCode == kForbidden ? InvalidKey : Failed;
}

}  // namespace

ZGameServerProfileModel::ZGameServerProfileModel(ZFramework& framework)
    : ZGameServerModel(framework, framework.Configs().GetConfig<ZEBGameServerProfileConfig>()) {}

void ZGameServerProfileModel::GetPrivateData(LifetimeRef lifetime, ResultHandler<DataFieldResponse> response) {
    if (!IsInitialized()) return Dispatch(lifetime, response, DataFieldResponse{{GameServerResponseStatus::Failed}});
    // The revision's key contains the player id, so it is captured when the request is sent. If
    // another profile is restored before the answer comes, the number is still stored under the
    // profile it belongs to.
    Send("GET", Route("data"), {}, [this, lifetime, response, revision = Revision()](const HttpResponse& http) mutable {
        // Data that nobody has merged must not count as read, or the next write would overwrite it.
        if (!lifetime.Alive()) return;
        Dispatch(lifetime, response, ReadData<std::string>(http, [&](const JsonReader& json) {
                     // The text is read before the revision is stored. If the answer has no usable
                     // text, the old revision stays and the next write cannot pass for one that
                     // knew the server's data.
                     std::string data = json["data"].AsString();
                     revision.SetValue(json["revision"].AsInt64());
                     unreadConflict_ = false;
                     return data;
                 }));
    });
}

void ZGameServerProfileModel::SetPrivateData(LifetimeRef lifetime, const std::string& content,
                                             ResultHandler<DataSetResponse> response) {
    if (!IsInitialized()) return Dispatch(lifetime, response, DataSetResponse{});
    JsonWriter body;
    // A profile this device has no revision for sends 0.
    body.BeginObject().Key("data").String(content).Key("revision").Integer(Revision().Value()).EndObject();
    auto onAnswer = [this, lifetime, response, revision = Revision()](const HttpResponse& http) mutable {
        const ServerResponse answer =
            ReadAnswer(http, [&](const JsonReader& json) { revision.SetValue(json["revision"].AsInt64()); });
        // The server now holds something this device has not seen, so a resolve without a read in
        // between has to take over the server's revision.
        if (http.status == kConflict) unreadConflict_ = true;
        Dispatch(lifetime, response, DataSetResponse{EditStatus(answer), http.status});
    };
    Send("PUT", Route("data"), body.Text(), onAnswer);
}

void ZGameServerProfileModel::MarkConflictsAsResolved(LifetimeRef lifetime, OnResponse response) {
    if (!IsInitialized()) return Dispatch(lifetime, response, ServerResponse{});
    // Say the device knows revision 7 and a write meets 9. Resolving at once stores 9, so the next
    // write is based on 9. If a read stored 9 first and another device then wrote 10, the resolve
    // leaves 9 in place, and the next write conflicts again instead of overwriting 10.
    auto onAnswer = [this, lifetime, response, revision = Revision()](const HttpResponse& http) mutable {
        Dispatch(lifetime, response, ReadAnswer(http, [&](const JsonReader& json) {
                     // After a read, the merge covers that revision and no later one.
                     if (unreadConflict_) revision.SetValue(json["revision"].AsInt64());
                 }));
    };
    Send("POST", Route("resolve"), "{}", onAnswer);
}

void ZGameServerProfileModel::RestoreLocalProfile(LifetimeRef lifetime, const std::string& networkId,
                                                  NetworkProvider provider, OnResponse response) {
    if (!IsInitialized()) return Dispatch(lifetime, response, ServerResponse{});
    Send(
        "POST", Route("restore"), SignIn(networkId, provider),
        [this, lifetime, response](const HttpResponse& http) {
            // A 204 names no player, so there is nothing to adopt and the local id stays. After an
            // adoption, every later route and revision key uses the new player's id.
            Dispatch(lifetime, response, http.status == kNoContent ? ToServerResponse(http) : AdoptProfile(http));
        },
        Proof(provider));
}

void ZGameServerProfileModel::ForceAddProfileNetwork(LifetimeRef lifetime, const std::string& networkId,
                                                     NetworkProvider provider, OnResponse response) {
    Post(std::move(lifetime), "link", SignIn(networkId, provider), std::move(response), Proof(provider));
}

void ZGameServerProfileModel::RemoveNetwork(LifetimeRef lifetime, const std::string& networkId,
                                            NetworkProvider provider, OnResponse response) {
    Post(std::move(lifetime), "unlink", SignIn(networkId, provider), std::move(response));
}

void ZGameServerProfileModel::ChangeProfileName(LifetimeRef lifetime, const std::string& nickname,
                                                OnResponse response) {
    Post(std::move(lifetime), "name", JSON::Stringify(Texts{{"name", nickname}}), std::move(response));
}

// Serves the calls whose answer matters just for its status, so nothing in the body is read or
// stored here.
void ZGameServerProfileModel::Post(LifetimeRef lifetime, std::string_view route, std::string body, OnResponse response,
                                   HttpHeaders headers) {
    if (!IsInitialized()) return Dispatch(lifetime, response, ServerResponse{});
    Send(
        "POST", Route(route), std::move(body),
        [lifetime, response](const HttpResponse& http) { Dispatch(lifetime, response, ToServerResponse(http)); },
        std::move(headers));
}

HttpHeaders ZGameServerProfileModel::Proof(NetworkProvider provider) const {
    const ZSocialNetwork& network = Framework().SocialNetwork();
    // For another provider, or when nobody is logged in, the request still goes out, just without
    // the header, and the server decides what to answer.
    if (provider != NetworkProvider::Facebook || !network.IsLoggedIn()) return {};
    return {{"X-Social-Token", network.AccessToken()}};
}

LongPP ZGameServerProfileModel::Revision() const {
    // One revision is kept for each player id. With a single shared key, a restored profile would
    // be written with the revision of the previous one.
    return {Framework().Platform().Store(), "ZEBProfileRevision_" + LocalPlayerID(), 0};
}

}  // namespace Vantor
