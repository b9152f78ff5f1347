#pragma once

#include <string>
#include <vector>

namespace Tools {

/// How many profile saves and league score posts a second carpool-server takes from many devices at once, on SQLite
/// and on several processes that share one PostgreSQL database, all of them started here on loopback.
struct LoopbackSettings {
    int devices = 1000;
    int clients = 64;  ///< requests in flight at once
    double seconds = 5;
    std::string postgres;  ///< a cluster's address, whose user may make databases
    std::vector<int> processes{1, 2, 4};
    int databaseConnections = 0;  ///< the server's own number when 0
    bool sqlite = true;
    bool killOne = true;
};

/// Prints a table of the figures, and then kills one of 4 processes halfway through a last run when `killOne`.
/// Answers 1 when a device then misses an acknowledged write.
int RunLoopbackBench(const LoopbackSettings& settings);

}  // namespace Tools
