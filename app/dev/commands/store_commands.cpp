/*
 * Makes the store and the ad mediation answer in a chosen way, so that failed payments, slow
 * answers and missing ads can be tried on purpose. The handlers turn a word or a number of seconds
 * into a Simulate call on the framework and describe the new behaviour in call.result; they buy
 * and show nothing themselves. Without an argument each command goes back to the ordinary
 * behaviour, and a value outside its choices throws CommandError before anything is changed.
 */
#include "app/common/contracts/i_car_services.h"
#include "app/dev/commands/commands.h"
#include "app/framework/ad_providers.h"
#include "app/framework/z_framework.h"
#include "app/framework/z_purchases.h"
#include "shared/text.h"

using Jastrel::Shared::ToLower;

namespace Vantor {
namespace {

using Call = CommandCall;

ZPurchases& Store(const Call& call) {
    return call.Services().Framework().Purchases();
}

// The sheet still opens; a payment that is made is answered so many seconds later.
void StoreDelay(Call& call) {
    const float seconds = call.arguments.empty() ? 0 : call.Float(0);
    if (seconds < 0) throw CommandError("A delay is never below 0");
    Store(call).SimulateDelay(seconds);
    call.result = seconds > 0 ? "The store answers " + std::to_string(seconds) + " s after a payment"
                              : "The store answers at once";
}

void StoreFail(Call& call) {
    const std::string how = call.arguments.empty() ? "none" : ToLower(call.arguments[0]);
    // An empty optional stands for no failure, so "none" goes through the same call as the others
    // and clears what was set before.
    static constexpr std::pair<std::string_view, std::optional<PurchaseFailureType>> kAnswers[] = {
        {"none", std::nullopt},
        {"decline", PurchaseFailureType::PaymentDeclined},
        {"fail", PurchaseFailureType::Unknown},
        {"unavailable", PurchaseFailureType::PurchasingUnavailable},
    };
    for (const auto& [name, failure] : kAnswers) {
        if (name != how) continue;
        Store(call).SimulateFailure(failure);
        call.result = failure ? "Every purchase ends " + EnumName(*failure) : "Purchases go through the sheet";
        return;
    }
    // Reached only when no row matched, since a match returns from inside the loop.
    throw CommandError("Say none, decline, fail or unavailable");
}

// The next ad ends Failed or Capped without being shown; or no placement has one for a while.
void AdNext(Call& call) {
    const std::string how = call.arguments.empty() ? "none" : ToLower(call.arguments[0]);
    R3IMediation& ads = call.Services().Framework().Mediation();
    // This word is handled ahead of the table because it takes a duration instead of a result.
    if (how == "unready") {
        const float seconds = call.arguments.size() > 1 ? call.Float(1) : 10;
        // Zero is refused here, while StoreDelay accepts it as the way back to an immediate
        // answer.
        if (seconds <= 0) throw CommandError("Say for how many seconds, above 0");
        ads.SimulateNotReady(seconds);
        call.result = "No ad is ready for " + std::to_string(seconds) + " s";
        return;
    }
    static constexpr std::pair<std::string_view, std::optional<ZAdResult>> kResults[] = {
        {"none", std::nullopt}, {"fail", ZAdResult::Failed}, {"capped", ZAdResult::Capped}};
    for (const auto& [name, result] : kResults) {
        if (name != how) continue;
        ads.SimulateResult(result);
        call.result = result ? "The next ad ends " + EnumName(*result) : "Ads are shown";
        return;
    }
    throw CommandError("Say none, fail, capped or unready");
}

}  // namespace

std::vector<TerminalCommand> StoreCommands() {
    return {
        {"storeDelay", 0, 1, "The store answers a payment [o] seconds after it, 0 by default", StoreDelay},
        {"storeFail", 0, 1, "Every purchase ends so: [o] none (default), decline, fail or unavailable", StoreFail},
        {"adNext", 0, 2, "The next ad: [o] none (default), fail, capped; or unready for [o] seconds (10)", AdNext},
    };
}

}  // namespace Vantor
