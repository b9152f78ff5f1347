/*
 * Implements the terminal commands for the two leaderboards, Star Race and GGP, and for their fake
 * players. Small getters pick the service, so helpers such as PostScore and PostFakeScores serve
 * both leagues. Star Race queries build JSON members without the outer braces and pass them to the
 * automation client, or to call.result when the data is at hand; the GGP queries write readable
 * text to the log. Requests take services.Life() and callbacks that run when the answer comes.
 * Commands that post scores or create fake players first check the league server's address.
 */
#include <fmt/format.h>

#include "app/common/contracts/i_car_services.h"
#include "app/common/model/game_config.h"
#include "app/dev/automation/server.h"
#include "app/dev/commands/feature_commands.h"
#include "app/foundation/time_utils.h"
#include "app/framework/core/z_configs.h"
#include "app/framework/server/z_game_server_league_model.h"
#include "app/framework/server/z_time_server.h"
#include "app/framework/z_framework.h"
#include "app/liveops/contracts/i_fake_players_service.h"
#include "app/liveops/contracts/i_leaderboard_service.h"
#include "shared/log.h"
#include "shared/storage/json.h"
#include "shared/storage/json_writer.h"
#include "shared/text.h"

namespace Vantor {
namespace {

using Call = CommandCall;
using Jastrel::Shared::Contains;
using Jastrel::Shared::ReplaceAll;
using Jastrel::Shared::ToLower;
constexpr auto kAny = TerminalCommand::kAny;

// A tester's server must never be mistaken for the players' one: there, nothing is written.
bool IsProdLeaderboardEnv(const ICarServices& services) {
    // Lower-casing makes "PROD" match as well, and the four letters may stand anywhere in the
    // address, so "preprod" counts too. PostScore, CreateFakePlayers and PostFakeScores return
    // without doing anything when this is true.
    return Contains(ToLower(services.GameConfig().zebLeagueServiceUrl), "prod");
}

// What the league server answers later goes to the automation client, as one object on one line.
void SendResult(const ICarServices& services, std::string_view members) {
    AutomationServer* server = services.Process().Find<AutomationServer>();
    // With no automation server in the process there is nobody to tell, and the answer is dropped.
    if (server == nullptr) return;
    // No members give an empty message, not an empty object.
    const std::string message = members.empty() ? std::string() : "{" + std::string(members) + "}";
    // JSON escapes line breaks inside strings, so raw ones can stand only between tokens, where
    // taking them out changes nothing.
    server->SendMessage(ReplaceAll(ReplaceAll(message, "\n", ""), "\r", ""));
}

// Takes off the first and the last character, whatever they are: {"a":1} gives "a":1, and {} gives
// an empty string. LogFakeStarRacePlayerIds uses it for quotes in the same way. The text must hold
// such an enclosing pair; for an empty one, substr throws.
std::string Inside(std::string_view object) {
    return std::string(object.substr(1, object.size() - 2));
}

// A failure is told as a member of its own, so that the client still reads an object.
void SendFailure(const ICarServices& services, std::string_view text) {
    JsonWriter json;
    // Inside removes the braces here because SendResult puts its own around the members.
    SendResult(services, Inside(json.BeginObject().Key("error").String(text).EndObject().Text()));
}

// The record's members and then `extra`'s, without the enclosing braces.
std::string Merged(std::string_view record, JsonWriter& extra) {
    // `extra` has to arrive still open: callers begin the object and add members, and it is ended
    // here. The comma is written only when both sides have members, so {"a":1} and {"b":2} give
    // "a":1,"b":2 while {} and {"b":2} give "b":2.
    const std::string members = Inside(record);
    const std::string added = Inside(extra.EndObject().Text());
    return members.empty() ? added : added.empty() ? members : members + "," + added;
}

std::string LocalDateTime(const ICarServices& services, std::uint64_t unixSeconds) {
    // The clock takes milliseconds, so the seconds are multiplied by 1000, after the cast to the
    // signed type that it expects. TwelveHourClock below is given milliseconds to begin with.
    const CalendarTime time = services.Process().Clock().ToLocal(static_cast<std::int64_t>(unixSeconds) * 1000);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute,
                       time.second);
}

// Hours on the 12-hour clock, without the half of the day.
std::string TwelveHourClock(const ICarServices& services, std::int64_t unixMilliseconds) {
    const CalendarTime time = services.Process().Clock().ToLocal(unixMilliseconds);
    // Adding 11 before the remainder and 1 after it makes both midnight and noon show as 12: hour
    // 0 gives 11 + 1 = 12, hour 12 gives 23 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
    return fmt::format("{:02}:{:02}:{:02}", (time.hour + 11) % 12 + 1, time.minute, time.second);
}

// Serves both the fetched and the stored record, so the two answers carry the same members and
// `isStored` tells them apart. The added dates are in local time, next to the record's own
// members.
std::string LeagueDataMembers(const ICarServices& services, const LeagueData& data, bool isStored) {
    JsonWriter extra;
    extra.BeginObject()
        .Key("nextSeasonStartDateTime")
        .String(LocalDateTime(services, data.nextSeasonStart))
        .Key("leagueStartDateTime")
        .String(LocalDateTime(services, data.start))
        .Key("leagueEndDateTime")
        .String(LocalDateTime(services, data.end))
        .Key("isStored")
        .Bool(isStored);
    return Merged(JSON::Stringify(data), extra);
}

// Data, country, division and the active flag are written twice, the second time under names that
// contain "profile", so a client may read either set. Whoever changes one of these values has to
// change its twin too. The network ids form a nested object keyed by the network's name.
std::string ProfileMembers(const LeagueProfileInfo& profile) {
    JsonWriter json;
    json.BeginObject().Key("playerId").String(profile.playerId).Key("name").String(profile.name);
    json.Key("isRemoved").Bool(profile.isRemoved).Key("networkIds").BeginObject();
    for (const auto& [network, id] : profile.networkIds) json.Key(EnumName(network)).String(id);
    json.EndObject().Key("division").Integer(profile.division).Key("isActive").Bool(profile.isActive);
    json.Key("data").String(profile.data).Key("country").String(profile.country);
    json.Key("profileCountry").String(profile.country).Key("profileData").String(profile.data);
    json.Key("profileDivision").Integer(profile.division).Key("isProfileActive").Bool(profile.isActive);
    return Inside(json.EndObject().Text());
}

std::string PlayersListing(const LeaguePlayersList& players, int season) {
    std::string text =
        fmt::format("[Leaderboard]--- League Players List ---\nPlayers in Bucket: {}\nSeason Number: {}\n",
                    players.list.size(), season);
    for (const LeaguePlayerData& player : players.list) {
        // The current user can be absent, and then no line is coloured. Players are matched by id,
        // since names need not be unique.
        const bool self = players.currentUser && players.currentUser->playerId == player.playerId;
        text += fmt::format("{}Rank: {} Name: {} Score: {} Id: {}\n{}", self ? "<color=green>" : "", player.position,
                            player.playerName, player.score, player.playerId, self ? "</color>" : "");
    }
    return text;
}

// Gives 0 while there is no current league data, so callers need no null check of their own.
int CurrentSeason(const ILeaderboardService& leaderboard) {
    return leaderboard.CurrentLeagueData() != nullptr ? leaderboard.CurrentLeagueData()->seasonNumber : 0;
}

// The two seasons may differ: when season 3 is asked for during season 7, the listing says 3 and
// `seasonData` says 7. The number of players and the season are written as strings and the
// position as a number, which a reader of the answer must expect. Position 0 means that the list
// came without a current user.
std::string PlayersMembers(const LeaguePlayersList& players, int season, int currentSeason) {
    JsonWriter extra;
    extra.BeginObject()
        .Key("playersInBucketCount")
        .String(std::to_string(players.list.size()))
        .Key("seasonData")
        .String(std::to_string(currentSeason))
        .Key("currentPlayerPosition")
        .Integer(players.currentUser ? players.currentUser->position : 0)
        .Key("playersInBucket")
        .String(PlayersListing(players, season));
    return Merged(JSON::Stringify(players), extra);
}

// Capitalised words for the readable reports; the JSON members use the writer's Bool instead.
std::string Truth(bool value) {
    return value ? "True" : "False";
}

std::string PostReport(int posted, int score, const std::string& playerId) {
    return "[Leaderboard]--- League Players List ---\n" + fmt::format("Posted additive Score: {}\n", posted) +
           fmt::format("Current Score in Bucket: {}\n", score) + "Player Local Id: " + playerId + "\n";
}

void PostScore(Call& call, ILeaderboardService& leaderboard) {
    if (IsProdLeaderboardEnv(call.Services())) return;
    const int value = call.Int(0, 1);
    // Runs once the post is answered, so it captures the leaderboard and the posted value and not
    // `call`. The value is what was added, while the score is the one that comes back with the
    // answer.
    const auto report = [&leaderboard = leaderboard, value](int score) {
        Log::Info(PostReport(value, score, leaderboard.LocalPlayerId()));
    };
    // The failure handler is left empty, so a failed post writes no report.
    leaderboard.PostScoreAdditive(call.Services().Life(), value, {report, {}});
}

ILeaderboardService& StarRace(const Call& call) {
    return call.Services().StarRaceLeaderboardService();
}

ILeaderboardService& GrandPrix(const Call& call) {
    return call.Services().GrandPrixLeaderboardService();
}

void GetStarRaceLeagueData(Call& call) {
    ICarServices& services = call.Services();
    // The handler returns before the answer is there, so the outcome goes through SendResult or
    // SendFailure and not through call.result.
    StarRace(call).GetLeagueData(
        services.Life(),
        {[&services = services](const LeagueData& data) {
             SendResult(services, LeagueDataMembers(services, data, false));
         },
         [&services = services] { SendFailure(services, "[Leaderboard] Gathering League Data Failed"); }});
}

void LogStoredStarRaceLeagueData(Call& call) {
    // Answers at once from the stored record. If there is none, a default LeagueData stands in,
    // which avoids the null and keeps the set of members the same.
    const LeagueData* stored = StarRace(call).StoredLeagueData();
    call.result = LeagueDataMembers(call.Services(), stored != nullptr ? *stored : LeagueData{}, true);
    Log::Info(call.result);
}

// Below 0, the current bucket; otherwise the bucket of that season.
void GetStarRacePlayers(Call& call) {
    ICarServices& services = call.Services();
    ILeaderboardService& leaderboard = StarRace(call);
    // The argument picks the source: -1 asks for the player's present bucket, and 4 for the
    // archived bucket of season 4. Without an argument it is the number from CurrentSeason, which
    // is 0 or the season in the league data.
    const int season = call.Int(0, CurrentSeason(leaderboard));
    ResponseHandler<LeaguePlayersList> handler{
        [&services = services, &leaderboard = leaderboard, season](const LeaguePlayersList& players) {
            // The current season is read when the answer comes, while `season` keeps the value
            // from the time of the call.
            SendResult(services, PlayersMembers(players, season, CurrentSeason(leaderboard)));
        },
        [&services = services] {
            SendFailure(services,
                        "[Leaderboard] Gathering Players List Failed, Current player is not participating in any "
                        "league, try posting score to join the league");
        }};
    // This path returns, so the handler is moved from only once whichever request is made.
    if (season < 0) return leaderboard.GetPlayersFromPlayerBucket(services.Life(), std::move(handler));
    leaderboard.GetPlayersFromArchivedBucket(services.Life(), std::move(handler), season);
}

void GetStarRacePlayerInfo(Call& call) {
    ICarServices& services = call.Services();
    // Like the league data, the profile reaches the client later, as one object of members on
    // success or an `error` member on failure.
    StarRace(call).GetLeaguePlayerProfile(
        services.Life(),
        {[&services = services](const LeagueProfileInfo& profile) { SendResult(services, ProfileMembers(profile)); },
         [&services = services] { SendFailure(services, "[Leaderboard] League Profile Info List Download Failed"); }});
}

// Whole days are left out of the time that is left.
void GetTimeLeftTillStarRaceSeasonEnd(Call& call) {
    ICarServices& services = call.Services();
    const ILeaderboardService& leaderboard = StarRace(call);
    // Milliseconds become seconds, and a season that is already over counts as 0, so no negative
    // parts are printed. With 90061000 ms left this is 90061 s, or 25 hours, 1 minute and 1
    // second, shown as 01:01:01.
    const std::int64_t left = std::max<std::int64_t>(leaderboard.GetTimeLeftTillSeasonEnd(), 0) / 1000;
    // This may be null before league data is there; the next season is then shown as the local
    // date of Unix time 0.
    const LeagueData* current = leaderboard.CurrentLeagueData();
    JsonWriter json;
    // The device clock gives milliseconds and the time server seconds, hence the factor of 1000 on
    // the latter alone.
    json.BeginObject()
        .Key("currentSeasonEnds")
        .String(fmt::format("{:02}:{:02}:{:02}", left / 3600 % 24, left / 60 % 60, left % 60))
        .Key("nextSeasonStarts")
        .String(LocalDateTime(services, current != nullptr ? current->nextSeasonStart : 0))
        .Key("currentDeviceTime")
        .String(TwelveHourClock(services, services.Process().Clock().Time()))
        .Key("currentServerTime")
        .String(TwelveHourClock(services, services.Framework().TimeServer().GetTime() * 1000));
    call.result = Inside(json.EndObject().Text());
}

// Used for fetched and stored records alike; the flag changes nothing but the heading. The raw
// JSON comes last, so that fields without a line of their own can still be read there.
void LogGrandPrixLeagueData(const ICarServices& services, const LeagueData& data, bool stored) {
    Log::Info(fmt::format(
        "[Leaderboard]{} League Data: \nIs Active: {}\nGame Id: {}\nLeague Id: {}\nBucket Size: {}\nBucket Count: "
        "{}\nSeason Number: {}\nNext Season Starts: {}\nLeague Start: {}\nLeague End: {}\nIs Country League: {}\nJSON: "
        "{}",
        stored ? " Stored" : "", Truth(data.active), data.gameId, data.leagueId, data.bucketSize, data.bucketsCount,
        data.seasonNumber, LocalDateTime(services, data.nextSeasonStart), LocalDateTime(services, data.start),
        LocalDateTime(services, data.end), Truth(data.isCountryLeague), JSON::Stringify(data)));
}

void GetGrandPrixPlayers(Call& call) {
    ILeaderboardService& leaderboard = GrandPrix(call);
    leaderboard.GetPlayersFromPlayerBucket(
        call.Services().Life(), {[&leaderboard = leaderboard](const LeaguePlayersList& players) {
                                     // This command takes no season, so the listing carries the
                                     // current one as of the answer. The position is 0 if the list
                                     // has no current user.
                                     Log::Info(PlayersListing(players, CurrentSeason(leaderboard)) +
                                               fmt::format("Current Player Position: {}",
                                                           players.currentUser ? players.currentUser->position : 0));
                                 },
                                 {}});
}

// ProfileMembers returns bare members, so the braces are put back here to make the last line a
// complete object.
std::string ProfileReport(const LeagueProfileInfo& profile) {
    return fmt::format("[Leaderboard]--- League Profile Info ---\nCountry: {}\nData: {}\nDivision: {}\nIs Active: {}\n",
                       profile.country, profile.data, profile.division, Truth(profile.isActive)) +
           "JSON: {" + ProfileMembers(profile) + "}";
}

void GetGrandPrixPlayerInfo(Call& call) {
    // With an empty failure handler, a profile that cannot be fetched leaves no line in the log.
    GrandPrix(call).GetLeaguePlayerProfile(
        call.Services().Life(), {[](const LeagueProfileInfo& profile) { Log::Info(ProfileReport(profile)); }, {}});
}

// Made-up rivals. Their answers are reported only when a score went through.
IFakePlayersService& FakeStarRacePlayers(const Call& call) {
    return call.Services().StarRaceFakePlayersService();
}

IFakePlayersService& FakeGrandPrixPlayers(const Call& call) {
    return call.Services().GGPFakePlayersService();
}

void LogScorePost(const UpdateFakePlayerScoreResponse& answer) {
    if (!answer.succeeded) return;
    Log::Info(fmt::format("[Leaderboard][FakePlayers] Fake Player Score Post Successful PlayerId: {} Score: {} ",
                          answer.playerId, answer.score));
}

void CreateFakePlayers(Call& call, IFakePlayersService& fakes) {
    if (IsProdLeaderboardEnv(call.Services())) return;
    // One player is created when no number is given. The empty callback means that the outcome is
    // not reported.
    fakes.CreateFakePlayers(call.Services().Life(), call.Int(0, 1), {});
}

void PostFakeScores(Call& call, IFakePlayersService& fakes, bool additive) {
    if (IsProdLeaderboardEnv(call.Services())) return;
    // Both ends are read without a default, because the commands that lead here demand exactly two
    // arguments.
    const int low = call.Int(0);
    const int high = call.Int(1);
    // `additive` chooses between adding to the scores the players have and replacing them; both
    // requests report through LogScorePost.
    if (additive) return fakes.PostAdditiveScoreForAllFakePlayers(call.Services().Life(), low, high, LogScorePost);
    fakes.SetScoreForAllFakePlayers(call.Services().Life(), low, high, LogScorePost);
}

// One line, as a JSON string without its quotes.
void LogFakeStarRacePlayerIds(Call& call) {
    // Stringify turns line breaks into the two characters \n and escapes quotes, which is what
    // keeps several ids on one line. Inside then takes off the enclosing quotes.
    const std::string quoted = JSON::Stringify(FakeStarRacePlayers(call).LogStoredPlayerIds());
    call.result = Inside(quoted);
}

// The getter is a template argument, so the lambdas can call Fakes without capturing anything.
// Logging the ids is passed in as a function because the leagues differ there: one answers through
// call.result and the other writes to the log. The names are views, so callers must pass text that
// outlives the commands, such as the literals used below.
template <IFakePlayersService& (*Fakes)(const Call&)>
std::vector<TerminalCommand> FakePlayerCommands(std::string_view create, std::string_view post, std::string_view set,
                                                std::string_view log, std::string_view clear, void (*logIds)(Call&)) {
    return {
        {create, 0, 1, "Adds [x] fake players in leaderboard,  1 by default",
         [](Call& call) { CreateFakePlayers(call, Fakes(call)); }},
        {post, 2, 2,
         "Adds random score from range [x] and [y] values to all fake players,  1 by default, negative values are "
         "supported",
         [](Call& call) { PostFakeScores(call, Fakes(call), true); }},
        {set, 2, 2,
         "Sets random score from range [x] and [y] values to all fake players,  1 by default, negative values are "
         "supported",
         [](Call& call) { PostFakeScores(call, Fakes(call), false); }},
        {log, 0, kAny, "Displays all fake player ids which can be manipulated from this device", logIds},
        {clear, 0, kAny, "Removing all stored fake player ids",
         [](Call& call) { Fakes(call).ClearStoredFakePlayerIds(); }},
    };
}

}  // namespace

// Lists the commands of both leagues by hand and then appends the two tables of fake player
// commands, which differ in their names, their service and the way they show the ids.
std::vector<TerminalCommand> LeagueCommands() {
    std::vector<TerminalCommand> commands{
        {"getStarRaceLeagueData", 0, kAny, "Get League Data", GetStarRaceLeagueData},
        {"logStoredStarRaceLeagueData", 0, kAny, "Log Stored League Data", LogStoredStarRaceLeagueData},
        {"postStarRaceScore", 1, 1, "Posts score [x] to leaderboards, negative number supported, 1 by default",
         [](Call& call) { PostScore(call, StarRace(call)); }},
        {"getStarRacePlayersFromPlayerBucket", 0, 1, "Get List of players from the current player bucket",
         GetStarRacePlayers},
        {"getStarRaceLeaguePlayerInfo", 0, kAny, "Get League Profile Info", GetStarRacePlayerInfo},
        {"checkIfStarRaceLeagueOrSeasonHasChanged", 0, kAny,
         "Checks if Season or League ended and reacts upon to situtation",
         [](Call& call) {
             // The check runs first, and its outcome is then told as text after a fixed label, not
             // as a JSON member.
             call.result = "seasonHasChanged: " + Truth(StarRace(call).CheckIfLeagueOrSeasonHasChanged());
         }},
        {"getTimeLeftTillStarRaceSeasonEnd", 0, kAny, "Logs how much time left till next season starts",
         GetTimeLeftTillStarRaceSeasonEnd},
        {"getGGPLeagueData", 0, kAny, "Get League Data",
         [](Call& call) {
             ICarServices& services = call.Services();
             // Takes the same request as the Star Race command, but the record goes to the log
             // instead of the automation client.
             GrandPrix(call).GetLeagueData(services.Life(), {[&services = services](const LeagueData& data) {
                                                                 LogGrandPrixLeagueData(services, data, false);
                                                             },
                                                             {}});
         }},
        {"logStoredGGPLeagueData", 0, kAny, "Log Stored League Data",
         [](Call& call) {
             const LeagueData* stored = GrandPrix(call).StoredLeagueData();
             // As in the Star Race command, a default record stands in for a missing one, so the
             // report can be written without a null check inside it.
             LogGrandPrixLeagueData(call.Services(), stored != nullptr ? *stored : LeagueData{}, true);
         }},
        {"postGGPScore", 1, 1, "Posts score [x] to leaderboards, negative number supported, 1 by default",
         [](Call& call) { PostScore(call, GrandPrix(call)); }},
        {"getGGPPlayersFromPlayerBucket", 0, kAny, "Get List of players from the current player bucket",
         GetGrandPrixPlayers},
        {"getGGPLeaguePlayerInfo", 0, kAny, "Get League Profile Info", GetGrandPrixPlayerInfo},
        {"checkIfGGPLeagueOrSeasonHasChanged", 0, kAny,
         "Checks if Season or League ended and reacts upon to situtation",
         [](Call& call) { GrandPrix(call).CheckIfLeagueOrSeasonHasChanged(); }},
        {"getTimeLeftTillGGPSeasonEnd", 0, kAny, "Logs how much time left till next season starts", [](Call&) {}},
    };
    // The list and its two tables live until the loop ends. Its elements are const, so the
    // commands are copied into the result, not moved.
    for (const auto& fakes : {
             FakePlayerCommands<FakeStarRacePlayers>("createStarRaceFakePlayer",
                                                     "postAdditiveScoreForAllStarRaceFakePlayers",
                                                     "setScoreForAllStarRaceFakePlayers", "logFakeStarRacePlayerIds",
                                                     "clearStoredFakeStarRacePlayerIds", LogFakeStarRacePlayerIds),
             FakePlayerCommands<FakeGrandPrixPlayers>(
                 "createGGPFakePlayer", "postAdditiveScoreForAllGGPFakePlayers", "setScoreForAllGGPFakePlayers",
                 "logFakeGGPPlayerIds", "clearStoredFakeGGPPlayerIds",
                 [](Call& call) { Log::Info(FakeGrandPrixPlayers(call).LogStoredPlayerIds()); }),
         }) {
        commands.insert(commands.end(), fakes.begin(), fakes.end());
    }
    return commands;
}

}  // namespace Vantor
