#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Tools {

/// A load that devices of the game put on a deployment, as many at once as `clients`, until `requests` have been
/// sent (each device an equal share of them) or `duration` has passed.
struct LoadOptions {
    std::string target;  ///< "https://play.example.com", the balancer's address
    std::string secret;
    int clients = 8;
    int requests = 1000;
    std::chrono::milliseconds duration{60'000};
    /// The certificates to trust over TLS in place of the system's, for a deployment with a private authority.
    std::filesystem::path authority;
};

/// What one kind of request met.
struct LoadKind {
    std::string name;                  ///< "GET /profiles/{playerId}/data"
    std::vector<double> milliseconds;  ///< of each request, answered or not
    /// By status ("502"), or "no answer" and libcurl's kind of failure ("no answer: Couldn't connect to server").
    std::map<std::string, int> errors;
    /// For each kind of failure without an answer, what libcurl said of the first ("SSL certificate problem: …").
    std::map<std::string, std::string> details;
};

/// What the devices found when, at the end, they read back the last save and score of theirs that was acknowledged.
struct LoadCheck {
    int checked = 0;                    ///< the writes read back
    int lost = 0;                       ///< an older one in their place
    int changed = 0;                    ///< something else, that no device wrote there
    int unread = 0;                     ///< no answer to the reading back, so they are not known
    std::vector<std::string> findings;  ///< the first of what was lost, changed or unread, one a line
};

struct LoadReport {
    std::vector<LoadKind> kinds;
    std::chrono::duration<double> took{};
    LoadCheck check;

    int Requests() const;
    int Errors() const;
};

/// Every device makes a profile of its own, and then reads the time, reads and writes its save, reads the rates and
/// adds to its score in a league, over and over. Any answer but 2xx is an error. At the end each device reads back
/// its save and its score: each must be what the server last acknowledged, or what a write after it, whose answer
/// never came, made of it.
LoadReport RunLoad(const LoadOptions& options);

/// The request time under which that share of the requests stayed (0.99 for p99); 0 without any.
double Percentile(std::vector<double> milliseconds, double share);

/// A table of p50, p95 and p99 and the errors, for each kind and for all, and what the reading back found.
std::string Describe(const LoadReport& report);

}  // namespace Tools
