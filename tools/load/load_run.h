#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace Tools {

/// A load that devices of the game put on a deployment, as many at once as `clients`, until `requests` have been
/// sent or `duration` has passed.
struct LoadOptions {
    std::string target;  ///< "https://play.example.com", the balancer's address
    std::string secret;
    int clients = 8;
    int requests = 1000;
    std::chrono::milliseconds duration{60'000};
};

/// What one kind of request met.
struct LoadKind {
    std::string name;                  ///< "GET /profiles/{playerId}/data"
    std::vector<double> milliseconds;  ///< of each request, answered or not
    std::map<int, int> errors;         ///< by status; 0 stands for no answer
};

struct LoadReport {
    std::vector<LoadKind> kinds;
    std::chrono::duration<double> took{};

    int Requests() const;
    int Errors() const;
};

/// Every device makes a profile of its own, and then reads the time, reads and writes its save and reads the rates,
/// over and over. Any answer but 2xx is an error.
LoadReport RunLoad(const LoadOptions& options);

/// The request time under which that share of the requests stayed (0.99 for p99); 0 without any.
double Percentile(std::vector<double> milliseconds, double share);

/// A table of p50, p95 and p99 and the errors, for each kind and for all.
std::string Describe(const LoadReport& report);

}  // namespace Tools
