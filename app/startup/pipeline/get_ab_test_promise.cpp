/*
 * Chooses the A/B test id for this start and gives it to the test service. Run first fetches the
 * list of available tests, because both the draw and the check of a stored id depend on it; Choose
 * then draws, keeps the stored id or asks the server.
 */
#include "app/startup/pipeline/get_ab_test_promise.h"

#include "app/foundation/time_utils.h"
#include "app/startup/ab_test_service.h"
#include "app/startup/contracts/http_requests.h"
#include "app/state/contracts/i_game_state_service.h"

namespace Vantor {

namespace {

/// All that is needed of the saved state, which is not installed yet.
struct SavedUser {
    std::string userId;

    static void Members(auto& member) { member("userId", &SavedUser::userId); }
};

}  // namespace

Task<> GetAbTestPromise::Run() {
    const auto answer = co_await services_.HttpService().SendAsync(Life(), GetAvailableTestsRequest());
    // A failed request leaves no list, which differs from an empty one: Exists then accepts any
    // id, so a stored test survives being offline.
    tests_ = answer ? std::optional(answer->tests) : std::nullopt;
    services_.AbTest().SetTestId(co_await Choose());
}

Task<int> GetAbTestPromise::Choose() {
    const int stored = services_.PlayerPrefs().GetInt(AbTestService::kTestIdKey);
    if (stored == IAbTestService::kNone) return CompletedTask(DrawRandomTest());
    // A stored default does not settle the matter; like a test that has left the list, it goes to
    // the server.
    if (stored != IAbTestService::kDefault && Exists(stored)) return CompletedTask(stored);
    return CheckOnServer();
}

// Not a weighted draw: each test has a try of its own, and the last one to pass wins.
int GetAbTestPromise::DrawRandomTest() const {
    int drawn = IAbTestService::kDefault;
    if (!tests_) return drawn;
    std::int64_t previous = 0;
    for (const AbTest& test : *tests_) {
        if (test.target != TestTarget::New) continue;
        // A percentage of zero or less leaves the sum as it was, and the remainder below cannot
        // exceed it, so such a test is never drawn.
        const std::int64_t cumulative = previous + std::max(test.percentage, 0);
        // With percentages 30 and 20 and a time of 100, the first test passes as 100 % 31 = 7 is
        // above 0, and the second as 100 % 51 = 49 is above 30, so the second is drawn. At 62 the
        // remainders are 0 and 11, and the default stays.
        if (previous < services_.Process().Clock().Time() % (cumulative + 1)) drawn = test.id;
        previous = cumulative;
    }
    return drawn;
}

Task<int> GetAbTestPromise::CheckOnServer() {
    const auto user = services_.PlayerPrefs().GetEncrypted<SavedUser>(IGameStateService::kStateKey);
    // The server is asked by user id, so without a saved one the default is the answer.
    if (!user || user->userId.empty()) co_return IAbTestService::kDefault;
    const auto answer = co_await services_.HttpService().SendAsync(Life(), GetAbTestRequest(user->userId));
    co_return answer&& Exists(answer->testId) ? answer->testId : IAbTestService::kDefault;
}

bool GetAbTestPromise::Exists(int id) const {
    return !tests_ || std::any_of(tests_->begin(), tests_->end(), [id](const AbTest& test) { return test.id == id; });
}

}  // namespace Vantor
