#pragma once

#include <filesystem>

#include "server/database.h"

namespace Vantor::Server {

// docs/server.md describes each route.

/// The profile that the request's device token is bound to, if the server knows the token.
std::optional<std::string> BoundProfile(const Call& call, SqliteDatabase& db);

/// /profiles and /leagues.
void AddProfileRoutes(Router& router, Database& database);

/// /game: A/B tests, friends' levels, messages and the time.
void AddGameRoutes(Router& router, Database& database);

/// /features, from the JSON files of a folder. They are read for each request, so an edit takes effect at once.
void AddFeatureRoutes(Router& router, const std::filesystem::path& folder);

/// Serves the files below `folder` at a route that ends in "**".
void AddFileRoute(Router& router, std::string route, const std::filesystem::path& folder, std::string extension = "",
                  std::string contentType = "application/octet-stream");

}  // namespace Vantor::Server
