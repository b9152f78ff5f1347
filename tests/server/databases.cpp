/*
 * Gives a server test its own PostgreSQL database by creating one under a random name in a running
 * cluster and dropping it when the object dies. The cluster's address comes from a state file of
 * key=value lines, which an environment variable names. Both statements go through one helper that
 * connects, executes and disconnects.
 */
#include "tests/server/databases.h"

#include <cstdlib>
#include <filesystem>
#include <random>

#include <fmt/format.h>
#include <libpq-fe.h>

#include "shared/storage/files.h"
#include "shared/text.h"

using namespace Jastrel::Shared;

namespace Testing {
namespace {

void Run(const std::string& clusterUrl, const std::string& sql) {
    PGconn* connection = PQconnectdb(clusterUrl.c_str());
    if (PQstatus(connection) != CONNECTION_OK) {
        const std::string why = PQerrorMessage(connection);
        PQfinish(connection);
        throw std::runtime_error("the test cluster cannot be reached: " + why);
    }
    PGresult* result = PQexec(connection, sql.c_str());
    const bool done = PQresultStatus(result) == PGRES_COMMAND_OK;
    // Copied before PQfinish, which frees the connection's message buffer.
    const std::string why = PQerrorMessage(connection);
    PQclear(result);
    PQfinish(connection);
    if (!done) throw std::runtime_error(sql + ": " + why);
}

// A value that tests/server/postgres.sh wrote to its state file: "url", "folder" or "port".
std::string PostgresState(const std::filesystem::path& state, std::string_view key) {
    // With the "=" included, "url" cannot match a line such as "url2=x".
    const std::string prefix = std::string(key) + "=";
    for (const std::string& line : Split(ReadFile(state), '\n')) {
        if (line.starts_with(prefix)) return line.substr(prefix.size());
    }
    return "";
}

// The address of a throw-away PostgreSQL cluster that tests/server/postgres.sh started: ctest starts one for the
// server's tests and names its file in CARPOOL_TEST_POSTGRES. Fails the test without one.
std::string PostgresClusterUrl() {
    const char* state = std::getenv("CARPOOL_TEST_POSTGRES");
    if (state == nullptr) {
        ADD_FAILURE() << "No PostgreSQL cluster: run the server's tests with ctest, or start one with "
                         "tests/server/postgres.sh start FILE and set CARPOOL_TEST_POSTGRES=FILE";
        return "";
    }
    const std::string url = PostgresState(state, "url");
    if (url.empty()) ADD_FAILURE() << state << " names no cluster";
    return url;
}

}  // namespace

TestDatabase::TestDatabase(const std::string& backend) {
    if (backend == "sqlite") return;
    clusterUrl_ = PostgresClusterUrl();
    // ADD_FAILURE only records the failure, so the throw is what ends the construction.
    if (clusterUrl_.empty()) throw std::runtime_error("no PostgreSQL cluster");
    std::random_device source;
    // Two 32-bit draws, zero-padded, give 16 lowercase hex digits, so the name needs no quoting in
    // SQL.
    name_ = fmt::format("test_{:08x}{:08x}", source(), source());
    Run(clusterUrl_, "CREATE DATABASE " + name_);
    url_ = clusterUrl_.substr(0, clusterUrl_.rfind('/') + 1) + name_;
}

TestDatabase::~TestDatabase() {
    if (name_.empty()) return;
    // An exception that left a destructor would terminate the whole test program.
    try {
        // FORCE ends sessions still open on the database, which would otherwise make the drop
        // fail.
        Run(clusterUrl_, fmt::format("DROP DATABASE {} WITH (FORCE)", name_));
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

}  // namespace Testing
