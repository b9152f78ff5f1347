#pragma once

#include "server/board_publisher.h"
#include "server/database.h"
#include "server/metrics.h"
#include "shared/storage/files.h"

namespace Vantor::Server {

/// The leagues that the server runs. Seasons follow from the clock alone, so servers on one database agree on them.
struct LeagueOptions {
    std::vector<std::string> ids{"StarRace", "GoldenGrandPrix"};
    /// Seasons begin on a Monday at 00:00 UTC when this divides a week.
    std::int64_t seasonSeconds = 7 * 24 * 60 * 60;
    int bucketSize = 20;
    /// Lets `createProfile` make players without a device, whose scores anyone may set: for testers' servers alone.
    bool fakePlayers = false;
};

/// Unix seconds.
using Clock = std::function<std::int64_t()>;

struct BackendOptions {
    std::string secret;
    /// Holds server.db and features/. A storage/ folder here is served in place of the built-in one.
    std::filesystem::path dataFolder;
    std::filesystem::path bakedFolder = ProgramFolder().parent_path() / "data";
    /// A postgresql:// address, or empty for server.db in the data folder.
    std::string database;
    /// The PostgreSQL connections that the server keeps open; calls beyond them wait for one. Servers on one database
    /// together keep within its own limit of connections: 4 of this many fit into PostgreSQL's default of 100.
    int databaseConnections = 20;
    LeagueOptions leagues;
    /// How long a friend network's access token lasts.
    std::int64_t socialTokenSeconds = 24 * 60 * 60;
    /// Answers every board save with "null", as a storage that is closed for writing does.
    bool refuseBoardSaves = false;
    /// What the level editor must send to save a board, apart from the secret that every game holds; with none, no
    /// board is saved.
    std::string designerKey;
    /// The storage tree to serve, and to write each saved board into, for nginx or a CDN that serves the same tree.
    /// When empty: the data folder's storage/, which is written the same way, else the built-in one, which is never
    /// written: the saved boards are put into its files on their way out.
    std::filesystem::path storage;
    /// The level editor's page (scripts/build_page.sh makes it), served at /editor/; none when empty.
    std::filesystem::path editorPage;
    /// Whether `/metrics` needs the secret too, as it does on a player's machine, where every local user reaches the
    /// loopback port and no operator scrapes it.
    bool metricsNeedSecret = false;
    /// The system's clock when empty.
    Clock clock;
};

/// Everything that the server does, without a socket. Any thread may call it.
class Backend {
public:
    /// Throws without a secret, or when the SQLite file cannot be opened. A PostgreSQL database may be away: the calls
    /// that need it answer 503 until it is back.
    explicit Backend(const BackendOptions& options);

    /// Needs no body, so that a stranger's is never read.
    bool IsAuthorized(const Request& request) const;

    Reply Handle(const Request& request) const;
    /// The pattern of the route that would answer the request, "-" for none.
    std::string RouteOf(const Request& request) const { return router_.Pattern(request); }

    /// What the server counts, which `GET /metrics` answers.
    Metrics& Meters() { return metrics_; }

private:
    std::string secretHash_;
    bool metricsNeedSecret_;
    Database database_;
    /// Where the server writes into a storage tree of its own; it ends before the database.
    std::optional<BoardPublisher> publisher_;
    Metrics metrics_;
    Router router_;
};

}  // namespace Vantor::Server
