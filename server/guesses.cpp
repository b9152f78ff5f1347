#include <algorithm>

#include "server/routes.h"

namespace Vantor::Server {
namespace {

constexpr std::int64_t kFirstDelaySeconds = 2;
constexpr std::int64_t kLongestDelaySeconds = 15 * 60;
constexpr std::int64_t kFailureMemorySeconds = 24 * 60 * 60;

}  // namespace

// The failures of every kind of guess share one table, each guesser under a key of its own.
std::int64_t SecondsToWait(Sql& db, const std::string& guesser, std::int64_t freeFailures, std::int64_t now) {
    db.Lock("guesses/" + guesser);
    const auto rows = db.Query("SELECT failures, last FROM social_failures WHERE key = ?", {guesser});
    if (rows.empty() || rows[0].Integer(0) < freeFailures) return 0;
    const std::int64_t doublings = std::min<std::int64_t>(rows[0].Integer(0) - freeFailures, 20);
    const std::int64_t delay = std::min(kFirstDelaySeconds << doublings, kLongestDelaySeconds);
    return std::max<std::int64_t>(rows[0].Integer(1) + delay - now, 0);
}

void CountFailure(Sql& db, const std::string& guesser, std::int64_t now) {
    db.Execute(
        "INSERT INTO social_failures VALUES (?1, 1, ?2) ON CONFLICT (key) DO UPDATE SET last = ?2,"
        " failures = CASE WHEN social_failures.last < ?3 THEN 1 ELSE social_failures.failures + 1 END",
        {guesser, now, now - kFailureMemorySeconds});
}

void Forgive(Sql& db, const std::string& guesser) {
    db.Execute("DELETE FROM social_failures WHERE key = ?", {guesser});
}

}  // namespace Vantor::Server
