/*
 * Builds the sequence of startup steps and publishes its progress. CreateRun queues three stages,
 * for content, state and online data, and each stage is made of chains, some running side by side.
 * The executors are new for each run, but the steps come from the shared PromisesProvider, so what
 * a step remembers carries over to the next run. Each chain also receives this object, through
 * which the loading stage is set and announced.
 */
#include "app/startup/pipeline/executor_provider.h"

#include "app/startup/pipeline/consolidate_settings_promise.h"
#include "app/startup/pipeline/download_addressables_promise.h"
#include "app/startup/pipeline/download_kestrel_settings_promise.h"
#include "app/startup/pipeline/get_ab_test_promise.h"
#include "app/startup/pipeline/get_content_promise.h"
#include "app/startup/pipeline/get_versions_promise.h"
#include "app/startup/pipeline/local_steps.h"
#include "app/startup/pipeline/social_steps.h"

namespace Vantor {

using Executors = std::vector<std::shared_ptr<IExecutor<>>>;

std::shared_ptr<IExecutor<>> ExecutorProvider::CreateRun() {
    const auto run = std::make_shared<QueueExecutor<>>(Executors{ContentStage(), StateStage(), OnlineStage()});
    int steps = 0;
    // Numbers start at 0 and steps ends as the count: three promises get 0, 1 and 2, and the
    // listeners are told 3.
    for (const auto& promise : run->GetPromises()) promise->SetBitNumber(steps++);
    onLoadingStart_.Invoke(steps);
    return run;
}

void ExecutorProvider::SetLoadingStage(int stage) {
    // Stored before the event goes out, since the event has no argument and listeners have to read
    // LoadingStage.
    loadingStage_ = stage;
    onLoadingProgress_.Invoke();
}

std::shared_ptr<Executor<>> ExecutorProvider::Chain() {
    return std::make_shared<Executor<>>(services_.MeasureService(), *this);
}

template <class First, class Second>
std::shared_ptr<Promise<>> ExecutorProvider::Group(std::string name) {
    std::vector<std::shared_ptr<Promise<>>> members{promises_.Get<First>(), promises_.Get<Second>()};
    // The wrapper is made anew for each run, while its two members are the same objects every
    // time.
    return std::make_shared<ParallelPromise>(services_, std::move(name), std::move(members));
}

std::shared_ptr<IExecutor<>> ExecutorProvider::ContentStage() {
    const auto libraries = Chain();
    libraries->Always(promises_.Get<InitializeZebPackagesPromise>())
        .Always(promises_.Get<FacebookInitializerPromise>());
    const auto content = Chain();
    // The order matters. GetContentPromise compares the server's version and the test id, which
    // the first group settles, and ConsolidateSettingsPromise takes the documents that the second
    // group leaves in the settings cache.
    content->Always(Group<GetVersionsPromise, GetAbTestPromise>("ParallelGetVersionsAndTests"))
        .Always(Group<GetContentPromise, DownloadKestrelSettingsPromise>("ParallelGetContent"))
        .Always(promises_.Get<ConsolidateSettingsPromise>());
    return std::make_shared<ParallelExecutor<>>(Executors{libraries, content});
}

std::shared_ptr<IExecutor<>> ExecutorProvider::StateStage() {
    const auto state = Chain();
    state->Always(promises_.Get<SynchronizeGameStatePromise>());
    return state;
}

std::shared_ptr<IExecutor<>> ExecutorProvider::OnlineStage() {
    const auto assets = Chain();
    assets->Then(promises_.Get<DownloadAddressablesPromise>());
    const auto social = Chain();
    social->Then(promises_.Get<UpdateLevelPromise>())
        .Then(promises_.Get<UpdateSocialPromise>())
        .Then(promises_.Get<UpdateSocialRequestPromise>());
    const auto league = Chain();
    league->Always(Group<GetStarRaceLeaderboardDataPromise, GetGrandPrixLeaderboardDataPromise>("ParallelGetLeagues"));
    return std::make_shared<ParallelExecutor<>>(Executors{assets, social, league});
}

}  // namespace Vantor
