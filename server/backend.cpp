#include "server/backend.h"

#include <ctime>

#include "server/routes.h"
#include "shared/encoding.h"

namespace Vantor::Server {

namespace {

namespace fs = std::filesystem;

// Hashes are compared, so that the time a comparison takes says nothing about the secret.
std::string HashOfSecret(const std::string& secret) {
    if (secret.empty()) throw std::invalid_argument("The server needs a secret: set CARPOOL_SECRET");
    return GetSha256Hash(secret);
}

}  // namespace

Backend::Backend(const BackendOptions& options)
    : secretHash_(HashOfSecret(options.secret)),
      metricsNeedSecret_(options.metricsNeedSecret),
      database_(options.database, options.dataFolder, options.databaseConnections),
      metrics_([this] { return database_.Use(); }) {
    // For the balancer's checks and the operator's scraper, which hold no secret: the process answers, the database
    // answers, and what the server has counted.
    router_.Add("GET /health", [](const Call&) { return Reply{}; });
    // Not ready either while the storage tree that nginx serves lacks saved boards, which it would hand out as baked.
    router_.Add("GET /ready", [this, query = database_.Reading([](const Call&, Sql& db) {
                    db.Query("SELECT 1");
                    return Reply{};
                })](const Call& call) {
        if (const std::string lacking = publisher_ ? publisher_->Lacking() : ""; !lacking.empty()) {
            return Reply::Error(503, "the storage tree lacks the saved boards: " + lacking);
        }
        return query(call);
    });
    router_.Add("GET /metrics", [this](const Call&) {
        return Reply{.body = metrics_.Text(), .contentType = "text/plain; version=0.0.4; charset=utf-8"};
    });
    const fs::path ownStorage = options.storage.empty() ? options.dataFolder / "storage" : options.storage;
    const bool publishes = fs::is_directory(ownStorage);
    const fs::path storage = publishes ? ownStorage : options.bakedFolder / "storage";
    FileFilter withSavedBoards;
    if (publishes) {
        publisher_.emplace(database_, storage);  // the tree may have been baked again
    } else {
        withSavedBoards = [this](const fs::path& file, std::string bytes) {
            return WithSavedBoards(database_, file, std::move(bytes));
        };
    }
    AddFileRoute(router_, "GET /storage/**", storage, "", "application/octet-stream", std::move(withSavedBoards));
    const Clock clock = options.clock ? options.clock : [] { return static_cast<std::int64_t>(std::time(nullptr)); };
    AddBoardRoutes(router_, database_,
                   {.storage = storage,
                    .refuseSaves = options.refuseBoardSaves,
                    .designerKeyHash = options.designerKey.empty() ? "" : GetSha256Hash(options.designerKey),
                    .publish = publishes,
                    .clock = clock});
    AddFileRoute(router_, "GET /pages/**", options.bakedFolder / "pages", ".html", "text/html; charset=utf-8");
    if (!options.editorPage.empty()) AddPageRoute(router_, "GET /editor/**", options.editorPage);
    router_.Add("GET /currency",
                [rates = options.bakedFolder / "currency"](const Call&) { return Reply{.body = ReadFile(rates)}; });
    AddFeatureRoutes(router_, options.dataFolder / "features");
    AddGameRoutes(router_, database_, clock);
    AddPushRoutes(router_, database_, clock);
    AddProfileRoutes(router_, database_, clock);
    AddLeagueRoutes(router_, database_, options.leagues, clock);
    AddSocialRoutes(router_, database_, clock, options.socialTokenSeconds, options.bakedFolder / "social/pictures");
    for (const auto& [method, route] : router_.Patterns()) metrics_.AddRoute(method, route);
}

bool Backend::IsAuthorized(const Request& request) const {
    // The player's browser opens the pages, and the rates are public. The editor's page holds no secret: the designer
    // types it in, and the page sends it with each request to the storage. The checks and the metrics are for the
    // operator's machines; the balancer does not pass them on.
    const auto path = request.Segments();
    const bool isCheck = path.size() == 1 &&
                         (path[0] == "health" || path[0] == "ready" || (path[0] == "metrics" && !metricsNeedSecret_));
    const bool isPublic = request.method == "GET" && !path.empty() &&
                          (path[0] == "pages" || path[0] == "currency" || path[0] == "editor" || isCheck ||
                           (path[0] == "social" && path.size() > 1 && path[1] == "pictures"));
    return isPublic || GetSha256Hash(request.Header("Authorization")) == secretHash_;
}

Reply Backend::Handle(const Request& request) const {
    if (IsAuthorized(request)) return router_.Dispatch(request);
    Reply refusal = Reply::Error(401, "missing or wrong secret");
    refusal.route = RouteOf(request);
    return refusal;
}

}  // namespace Vantor::Server
