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

void Uncount(Sql& db, const std::string& guesser) {
    db.Execute("UPDATE social_failures SET failures = failures - 1 WHERE key = ? AND failures > 0", {guesser});
}

// The same table keeps what is counted in a window, under a key of its own, so that a window's count begins at the
// first attempt after it opened.
std::int64_t SecondsUntilAllowed(Sql& db, const std::string& key, const Allowance& allowance, std::int64_t now) {
    const std::int64_t opened = now - now % allowance.windowSeconds;
    const auto rows =
        db.Query("SELECT failures FROM social_failures WHERE key = ? AND last >= ?", {"allowance/" + key, opened});
    return !rows.empty() && rows[0].Integer(0) >= allowance.most ? opened + allowance.windowSeconds - now : 0;
}

std::int64_t CountAllowed(Sql& db, const std::string& key, const Allowance& allowance, std::int64_t now) {
    const std::int64_t opened = now - now % allowance.windowSeconds;
    const auto counted = db.Query(
        "INSERT INTO social_failures VALUES (?1, 1, ?2) ON CONFLICT (key) DO UPDATE SET last = ?2,"
        " failures = CASE WHEN social_failures.last < ?3 THEN 1 ELSE social_failures.failures + 1 END"
        " RETURNING failures",
        {"allowance/" + key, now, opened});
    return counted.at(0).Integer(0) > allowance.most ? opened + allowance.windowSeconds - now : 0;
}

}  // namespace Vantor::Server
