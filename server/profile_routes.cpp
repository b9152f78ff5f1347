#include <set>

#include <fmt/format.h>
#include <unicode/uloc.h>

#include "server/routes.h"
#include "shared/encoding.h"
#include "shared/list.h"
#include "shared/names.h"
#include "shared/storage/json.h"

namespace Vantor::Server {
namespace {

constexpr std::size_t kMaxDataSize = 4 << 20;
constexpr std::size_t kMaxTextSize = 256;
constexpr std::string_view kProviders[] = {"ZEB",        "Custom",     "Facebook", "GooglePlay",
                                           "GameCenter", "GameCircle", "SIWA",     "KRS_ID"};

// The providers that the server stands in for: it hands out their ids, each with a proof that only the devices it was
// given to know. The friend network proves its ids with its own tokens, and an Apple id is kept as secret as a proof.
constexpr std::string_view kSimulatedProviders[] = {"ZEB",        "Custom",     "GooglePlay",
                                                    "GameCenter", "GameCircle", "KRS_ID"};
constexpr std::size_t kProofSize = 64;

struct SignIn {
    std::string provider;
    std::string networkId;
};

std::string ShortText(const JsonReader& json) {
    if (json.AsString().size() > kMaxTextSize) json.Fail("too long");
    return json.AsString();
}

// A country is shown to every player beside the name, so it is a code of ISO 3166, as ICU lists them for the game's
// texts too ("PL"). Anything else (a region such as "419" from an odd locale, or a line break) is kept as unknown,
// "", so that the device still gets its profile.
std::string CountryCode(const JsonReader& json) {
    static const std::set<std::string, std::less<>> codes = [] {
        std::set<std::string, std::less<>> listed;
        for (const char* const* code = uloc_getISOCountries(); *code != nullptr; ++code) listed.emplace(*code);
        return listed;
    }();
    const std::string& text = json.AsString();
    if (text.find('\0') != std::string::npos) throw Refusal(400, "a text holds a NUL character");  // as every text
    return codes.contains(text) ? text : "";
}

// Each profile is a row that every league may list; a device makes one at its first start, and players who share an
// address (a carrier's, a school's, a studio's test rig) make some a minute at most.
constexpr Allowance kProfilesFromAnAddress{.most = 120, .windowSeconds = 60};

SignIn SignInOf(const JsonReader& body) {
    SignIn signIn{ShortText(body["provider"]), ShortText(body["networkId"])};
    if (!List::Contains(kProviders, signIn.provider) || signIn.networkId.empty()) throw Refusal(400, "not a sign-in");
    return signIn;
}

bool HasProof(const JsonReader& body, Sql& db, const SignIn& signIn) {
    const auto proof = body.Find("proof");
    if (!proof || proof->AsString().size() != kProofSize) return false;
    const auto rows = db.Query("SELECT proof_hash FROM sign_in_proofs WHERE provider = ? AND network_id = ?",
                               {signIn.provider, signIn.networkId});
    return !rows.empty() && rows[0].Text(0) == GetSha256Hash(proof->AsString());
}

// A friend network's id is seen by every friend, so taking one needs that account's own token as well; a simulated
// provider's id needs the proof that came with it.
SignIn ProvenSignInOf(const Call& call, Sql& db, const Clock& clock) {
    const JsonDocument body = call.Body();
    SignIn signIn = SignInOf(body.Root());
    const bool isProven = signIn.provider == "Facebook" ? SocialAccount(call, db, clock()) == signIn.networkId
                          : List::Contains(kSimulatedProviders, signIn.provider) ? HasProof(body.Root(), db, signIn)
                                                                                 : true;
    if (!isProven) throw Refusal(403, "the sign-in is not the caller's");
    return signIn;
}

std::string DeviceOf(const Call& call) {
    return GetSha256Hash(call.request.Header("X-Device-Token"));
}

// The profile that the path names, provided that it is the calling device's.
std::string OwnProfile(const Call& call, Sql& db) {
    if (BoundProfile(call, db) != call.arguments.at(0)) throw Refusal(403, "not this device's profile");
    return call.arguments[0];
}

Reply Describe(const std::string& id, Sql& db) {
    OrderedMap<std::string, std::string> networkIds;
    for (const auto& row : db.Query("SELECT provider, network_id FROM sign_ins WHERE profile = ? ORDER BY 1", {id})) {
        networkIds[row.Text(0)] = row.Text(1);
    }
    const auto rows = db.Query("SELECT name, country FROM profiles WHERE id = ?", {id});
    // A device or a sign-in may outlive its profile's row, in a database whose table of profiles was lost.
    if (rows.empty()) throw Refusal(400, fmt::format("the profile {} is gone", id));
    const auto& row = rows[0];
    JsonWriter json;
    json.BeginObject().Key("playerId").String(id).Key("name").String(row.Text(0)).Key("country").String(row.Text(1));
    json.Key("isRemoved").Bool(false).Key("networkIds").String(JSON::Stringify(networkIds)).EndObject();
    return {.body = json.Text()};
}

Reply Revision(std::int64_t revision) {
    return {.body = fmt::format(R"({{"revision":{}}})", revision)};
}

Reply StartSession(const Call& call, Sql& db, const Clock& clock) {
    const std::string token = call.request.Header("X-Device-Token");
    if (token.size() != 64 || token.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        throw Refusal(400, "malformed device token");
    }
    const JsonDocument body = call.Body();
    const auto name = body.Root().Find("name");
    const auto country = body.Root().Find("country");
    // The same device starting twice at once gets one profile.
    db.Lock("device/" + DeviceOf(call));
    if (const auto known = BoundProfile(call, db)) return Describe(*known, db);

    const std::string playerName = name ? PlayerName(*name) : "";
    const std::string countryCode = country ? CountryCode(*country) : "";
    const std::string& address = call.request.address;
    if (!address.empty()) {
        if (const auto wait = CountAllowed(db, "profiles/address/" + address, kProfilesFromAnAddress, clock());
            wait > 0) {
            return Reply::Error(429, fmt::format("too many new profiles from this address: try again in {} s", wait));
        }
    }
    const std::string id = RandomId();
    db.Execute("INSERT INTO profiles (id, name, country) VALUES (?, ?, ?)", {id, playerName, countryCode});
    db.Execute("INSERT INTO devices VALUES (?, ?)", {DeviceOf(call), id});
    return Describe(id, db);
}

// A simulated provider's new account: an id and its proof, which the device keeps as it keeps its token.
Reply NewSignIn(const Call& call, Sql& db) {
    if (!BoundProfile(call, db)) throw Refusal(403, "unknown device");
    const JsonDocument body = call.Body();
    const std::string& provider = body.Root()["provider"].AsString();
    if (!List::Contains(kSimulatedProviders, provider)) throw Refusal(400, "not a simulated provider");
    const std::string networkId = RandomId();
    const std::string proof = RandomId() + RandomId();
    db.Execute("INSERT INTO sign_in_proofs VALUES (?, ?, ?)", {provider, networkId, GetSha256Hash(proof)});
    JsonWriter json;
    json.BeginObject().Key("provider").String(provider).Key("networkId").String(networkId);
    return {.body = json.Key("proof").String(proof).EndObject().Text()};
}

Reply Restore(const Call& call, Sql& db, const Clock& clock) {
    if (!BoundProfile(call, db)) throw Refusal(403, "unknown device");
    const auto [provider, networkId] = ProvenSignInOf(call, db, clock);
    const auto rows =
        db.Query("SELECT profile FROM sign_ins WHERE provider = ? AND network_id = ?", {provider, networkId});
    if (rows.empty()) return Reply::Empty(204);
    db.Execute("UPDATE devices SET profile = ? WHERE token_hash = ?", {rows[0].Text(0), DeviceOf(call)});
    return Describe(rows[0].Text(0), db);
}

Reply Link(const Call& call, Sql& db, const Clock& clock) {
    const std::string id = OwnProfile(call, db);
    const auto [provider, networkId] = ProvenSignInOf(call, db, clock);
    // A sign-in names one profile, and a profile has one sign-in of each provider.
    db.Lock("sign-ins");
    db.Execute("DELETE FROM sign_ins WHERE (provider = ?1 AND network_id = ?2) OR (provider = ?1 AND profile = ?3)",
               {provider, networkId, id});
    db.Execute("INSERT INTO sign_ins VALUES (?, ?, ?)", {provider, networkId, id});
    return {};
}

Reply Unlink(const Call& call, Sql& db) {
    const std::string id = OwnProfile(call, db);
    const JsonDocument body = call.Body();
    const auto [provider, networkId] = SignInOf(body.Root());
    const int removed = db.Execute("DELETE FROM sign_ins WHERE provider = ? AND network_id = ? AND profile = ?",
                                   {provider, networkId, id});
    return removed > 0 ? Reply{} : Reply::Empty(204);
}

Reply Rename(const Call& call, Sql& db) {
    const std::string id = OwnProfile(call, db);
    db.Execute("UPDATE profiles SET name = ? WHERE id = ?", {PlayerName(call.Body().Root()["name"]), id});
    return {};
}

Reply ReadData(const Call& call, Sql& db) {
    const auto row = db.Query("SELECT data, revision FROM profiles WHERE id = ?", {OwnProfile(call, db)}).at(0);
    return {.body = JsonWriter()
                        .BeginObject()
                        .Key("data")
                        .String(row.Text(0))
                        .Key("revision")
                        .Integer(row.Integer(1))
                        .EndObject()
                        .Text()};
}

Reply WriteData(const Call& call, Sql& db) {
    const std::string id = OwnProfile(call, db);
    const JsonDocument body = call.Body();
    const std::string& data = body.Root()["data"].AsString();
    if (data.size() > kMaxDataSize) throw Refusal(413, "the data is too large");
    const auto written = db.Query(
        "UPDATE profiles SET data = ?1, revision = revision + 1, writer = ?2"
        " WHERE id = ?3 AND (revision = ?4 OR writer = ?2) RETURNING revision",
        {data, DeviceOf(call), id, body.Root()["revision"].AsInt64()});
    if (written.empty()) throw Refusal(409, "another device has written since");
    return Revision(written[0].Integer(0));
}

Reply Resolve(const Call& call, Sql& db) {
    return Revision(db.Query("SELECT revision FROM profiles WHERE id = ?", {OwnProfile(call, db)}).at(0).Integer(0));
}

}  // namespace

std::string PlayerName(const JsonReader& json) {
    const std::string& name = json.AsString();
    if (const std::string fault = NameFault(name); !fault.empty()) throw Refusal(400, fault);
    return name;
}

std::optional<std::string> BoundProfile(const Call& call, Sql& db) {
    const auto rows = db.Query("SELECT profile FROM devices WHERE token_hash = ?", {DeviceOf(call)});
    return rows.empty() ? std::nullopt : std::optional(rows[0].Text(0));
}

void AddProfileRoutes(Router& router, Database& database, Clock clock) {
    const auto startSession = [clock](const Call& call, Sql& db) { return StartSession(call, db, clock); };
    router.Add("POST /profiles/session", database.Writing(startSession));
    router.Add("POST /profiles/sign-ins", database.Writing(NewSignIn));
    router.Add("POST /profiles/restore",
               database.Writing([clock](const Call& call, Sql& db) { return Restore(call, db, clock); }));
    router.Add("POST /profiles/{playerId}/link",
               database.Writing([clock](const Call& call, Sql& db) { return Link(call, db, clock); }));
    router.Add("POST /profiles/{playerId}/unlink", database.Writing(Unlink));
    router.Add("POST /profiles/{playerId}/name", database.Writing(Rename));
    router.Add("GET /profiles/{playerId}/data", database.Reading(ReadData));
    router.Add("PUT /profiles/{playerId}/data", database.Writing(WriteData));
    router.Add("POST /profiles/{playerId}/resolve", database.Reading(Resolve));

    router.Add("POST /leagues/session", database.Writing(startSession));
}

}  // namespace Vantor::Server
