/*
 * Turns the command line and two environment variables into either one administrative command on
 * the database or a running server. main lets the option parser write into one BackendOptions and
 * one ListenOptions, then tests the subcommands; a named one opens its own Database, prints a line
 * and returns before the keys are checked. Without a subcommand, main checks the keys, fits the
 * connections into the descriptor limit, starts HttpServer and blocks until a stop signal. That
 * order counts, since each step reads values that an earlier one settled. Helpers report trouble
 * by throwing, which main's handler turns into a line on stderr and exit status 1.
 */
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <set>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>

#include "server/http_server.h"
#include "server/routes.h"
#include "shared/app_version.h"
#include "shared/text.h"

namespace {

// Every client may try keys at the network's speed, the secret on every request: a short one would soon be guessed,
// and so would a long one of few characters ("aaaaaaaaaaaaaaaa", sixteen spaces). Sixteen random hexadecimal digits
// have fewer than 6 different ones once in about 70,000 draws.
constexpr int kShortestKey = 16;
constexpr std::size_t kFewestDifferentCharacters = 6;
// 1 MiB, in bytes. main hands it to mallopt as a fixed threshold, which also switches off glibc's
// habit of raising the threshold as large blocks are freed.
constexpr int kLargeBlock = 1 << 20;

// Throws when a key is too short or too uniform; the variable's name goes into the message, the
// key itself does not. An empty key passes, because main hands in "" for a variable that is not
// set. "abcabcabcabcabcabc" has 18 characters and clears the length, but only 3 different ones, so
// it is refused.
void RequireLongKey(const std::string& key, const char* variable) {
    if (key.empty()) return;
    if (Jastrel::Shared::CharacterCount(key) < kShortestKey) {
        throw std::invalid_argument(
            fmt::format("{} has {} characters, and needs at least {}: a shorter key can be "
                        "guessed over the network",
                        variable, Jastrel::Shared::CharacterCount(key), kShortestKey));
    }
    // Characters of UTF-8, each from its leading byte to the next one.
    std::set<std::string> different;
    // Steps one character at a time rather than one byte, so that a two-byte letter counts once.
    // The byte at the start is taken whatever it is, so the loop advances and ends even on text
    // that is not valid UTF-8.
    for (std::size_t at = 0; at < key.size();) {
        std::size_t end = at + 1;
        while (end < key.size() && (static_cast<unsigned char>(key[end]) & 0xC0U) == 0x80U) ++end;
        different.insert(key.substr(at, end - at));
        at = end;
    }
    if (different.size() < kFewestDifferentCharacters) {
        throw std::invalid_argument(
            fmt::format("{} has {} different characters, and needs at least {}: a key of few characters can be "
                        "guessed over the network",
                        variable, different.size(), kFewestDifferentCharacters));
    }
}

// Also the server's log function, through ListenOptions. The flush is needed because stdout is
// buffered when it goes to a pipe or a file, and a line would otherwise show up late.
void PrintLine(const std::string& line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

// Compares the version stored in the database with the number of migrations this program knows.
// Version 3 against 5 migrations reports "version 3 of this server's 5" and the hint about the
// rest; 5 against 5 leaves the hint out; 6 against 5 throws, so that the command ends with status
// 1 and no report.
std::string SchemaReport(Vantor::Server::Database& database, bool isPostgres) {
    using namespace Vantor::Server;
    std::int64_t version = 0;
    database.Read([&](Sql& db) { version = SchemaVersion(db, isPostgres); });
    const auto known = static_cast<std::int64_t>(Migrations().size());
    if (version > known) throw NewerSchema(version);
    return fmt::format("The database's schema is at version {} of this server's {}{}", version, known,
                       version < known ? ": the server takes the rest at its start, or migrate does" : "");
}

// Descriptors that are not client connections: the listener, the database's connections, the files that the handlers
// read, the log and the libraries' own.
int OtherDescriptors(const Vantor::Server::BackendOptions& backend, const Vantor::Server::ConnectionLimits& limits) {
    constexpr int kSpare = 64;
    // One descriptor per thread, and the pool only when a database URL is given. With 8 threads
    // and 8 pooled connections that makes 64 + 8 + 8 = 80, or 72 without a URL.
    return kSpare + limits.threads + (backend.database.empty() ? 0 : backend.databaseConnections);
}

// Takes all the descriptors that the system allows the process, and fits the connections into them: a connection
// that the system refuses to accept would find no room even for its 503. An operator who asks for more connections
// than fit is told so.
void FitConnections(const Vantor::Server::BackendOptions& backend, Vantor::Server::ConnectionLimits& limits,
                    bool asked) {
    rlimit files{};
    // With the limit unknown, the configured number of connections stands.
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    if (files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        // A process may raise its soft limit up to the hard one without privileges. The result is
        // not tested here; the limit is read again instead, so that the sum below rests on what is
        // really in force.
        setrlimit(RLIMIT_NOFILE, &files);
        getrlimit(RLIMIT_NOFILE, &files);
    }
    // With a limit of 1024 and 80 other descriptors, 944 connections fit. A default above that is
    // lowered to 944, while an explicit --connections 2000 throws and names the 2080 files it
    // needs. A number that already fits is left alone, never raised.
    const auto fit = static_cast<long long>(files.rlim_cur) - OtherDescriptors(backend, limits);
    if (fit >= limits.inAll) return;
    if (asked || fit < 1) {
        throw std::invalid_argument(fmt::format(
            "--connections {} needs {} open files, and the limit is {}: raise LimitNOFILE (ulimit -n), or ask for "
            "fewer connections",
            limits.inAll, limits.inAll + OtherDescriptors(backend, limits), files.rlim_cur));
    }
    // The cast loses nothing: fit is at least 1 here and below inAll, which is an int itself.
    limits.inAll = static_cast<int>(fit);
}

// What an operator checks first in the log: which program, on which database, within which limits.
std::string StartLine(const std::string& address, const Vantor::Server::BackendOptions& backend,
                      const Vantor::Server::ConnectionLimits& limits) {
    using namespace Vantor::Server;
    // The same test of the URL that main uses for the schema's report. The number of connections
    // is printed for PostgreSQL alone; otherwise the line names the file in the data folder.
    const std::string database = IsPostgresUrl(backend.database)
                                     ? fmt::format("{} with a pool of {} connections",
                                                   PostgresAddress(backend.database), backend.databaseConnections)
                                     : fmt::format("SQLite in {}", (backend.dataFolder / "server.db").string());
    return fmt::format(
        "Listening on {}: Carpool server {}, database {}, {} threads, connections {} from an address and {} in all, "
        "a head within {} ms, idle connections closed after {} ms",
        address, BuildVersion(), database, limits.threads, limits.perAddress, limits.inAll, limits.head.count(),
        limits.nextRequest.count());
}

}  // namespace

// One option after another, each read where it is used.
int main(int argc, char** argv) try {  // NOLINT(readability-function-size)
    using namespace Vantor::Server;
    // getenv gives null for a variable that is not set, and a std::string must not be built from
    // null; hence the fallback to "" below.
    const char* const secret = std::getenv("CARPOOL_SECRET");
    const char* const designerKey = std::getenv("CARPOOL_DESIGNER_KEY");
    BackendOptions backend{.secret = secret != nullptr ? secret : "",
                           .dataFolder = "carpool-server-data",
                           .designerKey = designerKey != nullptr ? designerKey : ""};
    // Defaults have to be in place before the options are added: capture_default_str copies the
    // value of that moment into the help text.
    ListenOptions listen{.port = 8642, .log = PrintLine};

    CLI::App line(
        "Carpool's content storage and game server. Its secret comes from CARPOOL_SECRET, and the level editor's key, "
        "without which it takes no boards, from CARPOOL_DESIGNER_KEY.",
        "carpool-server");
    line.set_version_flag("--version", "Carpool server " + std::string(BuildVersion()));
    line.add_option("--host", listen.host, "The address to listen on")->capture_default_str();
    line.add_option("--port", listen.port, "0 takes a free one")->check(CLI::Range(0, 65535))->capture_default_str();
    line.add_option("--data-dir", backend.dataFolder, "Where profiles are kept, and the feature files")
        ->capture_default_str();
    line.add_option("--database", backend.database,
                    "A PostgreSQL database to keep profiles in, as postgresql://user@host:port/name, in place of the "
                    "data folder's SQLite file; several servers may share it. The password comes from libpq's password "
                    "file (PGPASSFILE) or PGPASSWORD, never from here, where the process list shows it");
    // The pointer is kept so that count() can tell later whether the operator set the option. The
    // default shown would mislead, as it may still be lowered to the number of threads, so it is
    // not captured.
    CLI::Option* databaseConnections =
        line.add_option("--database-connections", backend.databaseConnections,
                        "The PostgreSQL connections kept open, 20 unless set (or the threads, when fewer); requests "
                        "beyond them wait for one. Servers on one database must keep within its max_connections "
                        "together")
            ->check(CLI::PositiveNumber);
    // A reference, not a copy: the parser and later FitConnections write through it into listen,
    // which is what HttpServer receives.
    ConnectionLimits& limits = listen.limits;
    line.add_option("--threads", limits.threads,
                    "Requests handled at once; connections that wait for their clients hold none")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    line.add_option("--connections-per-address", limits.perAddress, "Connections open at once from one address")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    // Kept for its count() too: FitConnections may lower a default quietly, but must refuse a
    // number that was asked for.
    CLI::Option* connections =
        line.add_option("--connections", limits.inAll,
                        "Connections open at once in all; past it, the oldest that has not sent a whole request gives "
                        "way. Lowered to what the limit of open files allows, unless set")
            ->check(CLI::PositiveNumber)
            ->capture_default_str();
    line.add_option("--trusted-proxy", listen.proxies,
                    "The address of a balancer whose X-Forwarded-For names the client in the log, and whose "
                    "X-Request-Id is kept; repeat for more");
    line.add_option("--storage", backend.storage,
                    "The storage tree to serve and to write saved boards into, the one that nginx or a CDN serves "
                    "(default: storage/ in the data folder when it is there, else the built-in one, never written)")
        ->check(CLI::ExistingDirectory);
    line.add_flag("--refuse-board-saves", backend.refuseBoardSaves,
                  "Answers the level editor's saves with a refusal and keeps no board");
    line.add_option("--editor-page", backend.editorPage,
                    "Serves the level editor's page from this folder at /editor/index.html?editor=true")
        ->check(CLI::ExistingDirectory);
    LeagueOptions& leagues = backend.leagues;
    line.add_option("--league", leagues.ids, "A league that the server runs; repeat for more")->capture_default_str();
    line.add_option("--season-seconds", leagues.seasonSeconds, "How long a league's season lasts")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    line.add_option("--bucket-size", leagues.bucketSize, "The players of a league who compete with each other")
        ->check(CLI::Range(1, 100))
        ->capture_default_str();
    line.add_flag("--fake-players", leagues.fakePlayers,
                  "Lets anyone make players without a device and set their scores, for testing the leagues");

    CLI::App* compensate = line.add_subcommand(
        "compensate", "Queues a compensation for one player, who receives it at the next start, and prints its id");
    // Lets the server's own options follow the subcommand's name, as in "compensate --player p
    // --message {} --data-dir d". Without it they would have to stand before the name. The other
    // subcommands do the same.
    compensate->fallthrough();
    // The parser holds references to these variables and fills them during the parse, so they must
    // live in main's scope. notify's --player writes into channel too.
    std::string channel;
    std::string message;
    compensate->add_option("--player", channel, "The player's analytics user id")->required();
    compensate->add_option("--message", message, "The compensation, a JSON object such as {\"coins\": 100}")
        ->required();
    line.add_option("--social-token-seconds", backend.socialTokenSeconds,
                    "How long a sign-in to the friend network lasts before the game must renew it")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();

    CLI::App* befriend = line.add_subcommand(
        "befriend", "Makes two players of the friend network friends, by the names they sign in with");
    befriend->fallthrough();
    std::vector<std::string> friends;
    // Exactly two names, or the parse fails; befriend's at(0) and at(1) below rely on it.
    befriend->add_option("names", friends, "The two players' names")->required()->expected(2);

    CLI::App* notify = line.add_subcommand(
        "notify",
        "Sends a push notification to one player, whose game opens with it at the next start, and prints its id");
    notify->fallthrough();
    std::string text;
    // Without --data the notification still carries a valid, empty JSON object.
    std::string data = "{}";
    notify->add_option("--player", channel, "The player's analytics user id")->required();
    notify->add_option("--text", text, "What the notification says")->required();
    notify
        ->add_option("--data", data,
                     "What it carries, a JSON object of texts; a first key such as window_daily_spin names where the "
                     "game opens")
        ->capture_default_str();
    CLI::App* migrate = line.add_subcommand(
        "migrate",
        "Brings the database's schema to this server's version, as a server does at its start, and prints it");
    migrate->fallthrough();
    CLI::App* status = line.add_subcommand(
        "status", "Prints the version of the database's schema and of this server's, and changes nothing");
    status->fallthrough();
    // Returns from main by itself on a parse error, and also after --help or --version, so nothing
    // below runs then.
    CLI11_PARSE(line, argc, argv);
    // A thread holds at most one database connection, so that more would stay idle.
    if (databaseConnections->count() == 0) {
        // A default of 20 with 8 threads becomes 8; an explicit number stays. This has to come
        // before FitConnections, which sets descriptors aside for the pool.
        backend.databaseConnections = std::min(backend.databaseConnections, limits.threads);
    }

    if (*migrate || *status) {
        // The constructor is told what to do with the schema, so migrate has done its work before
        // the report reads the version, and status reports what it found.
        Database database(backend.database, backend.dataFolder, 1, *migrate ? Schema::Migrate : Schema::Keep);
        PrintLine(SchemaReport(database, IsPostgresUrl(backend.database)));
        return 0;
    }

    if (*notify) {
        Database database(backend.database, backend.dataFolder);
        std::string id;
        const auto now = static_cast<std::int64_t>(std::time(nullptr));
        // The id leaves the lambda through the captured variable and is printed after Write
        // returns. If Write throws, stdout stays empty and the exit status is 1, which a calling
        // script can rely on.
        database.Write([&](Sql& db) { id = QueueNotification(db, channel, text, data, now); });
        PrintLine(id);
        return 0;
    }

    if (*befriend) {
        Database database(backend.database, backend.dataFolder);
        std::string said;
        database.Write([&](Sql& db) { said = Befriend(db, friends.at(0), friends.at(1)); });
        PrintLine(said);
        return 0;
    }

    if (*compensate) {
        Database database(backend.database, backend.dataFolder);
        std::string id;
        database.Write([&](Sql& db) { id = QueueMessage(db, channel, "Reward", "$Rewards", message); });
        PrintLine(id);
        return 0;
    }

    // Checked after the subcommands have returned, so that an operator can run those without the
    // server's keys in the environment.
    RequireLongKey(backend.secret, "CARPOOL_SECRET");
    RequireLongKey(backend.designerKey, "CARPOOL_DESIGNER_KEY");

    FitConnections(backend, limits, connections->count() > 0);
    // A large block (a body, a save, a pull's answer) is given back to the system as soon as it is freed. Otherwise
    // the allocator learns to keep blocks of that size, in each of the handlers' threads, and the memory that a few
    // large requests took once stays taken.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);

    // Caught before the server starts, so that none of them ends it before it has drained.
    StopSignals signals;
    // An optional, so that the server can be destroyed at a chosen point instead of at the end of
    // main.
    std::optional<HttpServer> server(std::in_place, backend, listen);
    // The address is asked of the server, since port 0 leaves the choice of port to the system.
    // limits shows the number of connections after any lowering.
    PrintLine(StartLine(server->Address(), backend, limits));
    // Blocks the main thread for as long as the server runs; the text it returns opens the next
    // log line.
    const std::string signal = signals.Wait();
    PrintLine(fmt::format("{}: taking no more connections, closing the idle ones and finishing the requests in flight",
                          signal));
    // Runs the server's destructor while signals, backend and listen still exist; main returns
    // when it is done.
    server.reset();
    return 0;
} catch (const std::exception& error) {
    // In a handler of the whole function, main's local variables are already destroyed, so only
    // the exception can be used here. Writing to stderr keeps stdout for ids and reports.
    std::fprintf(stderr, "carpool-server: %s\n", error.what());
    return 1;
}
