/*
 * Decides which hat reskins the progress event may use and gives the default hat in place of the
 * others. ProcessHatReskinsToUse takes in the hats whose configuration entry is complete; when the
 * addressables download completes, CheckAssets removes those whose prefab, icon or text is lacking
 * and remembers their ids, so that a later configuration cannot bring them back. The validator
 * reports through two actions: a detail line for each problem, then one exception for the hat.
 */
#include "app/liveops/progress/hats_provider.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "app/assets/contracts/i_addressable_service_cached.h"
#include "app/common/contracts/app_process.h"
#include "app/framework/z_crashreport_firebase.h"
#include "app/framework/z_framework.h"
#include "app/liveops/peers.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/startup/contracts/i_update_service.h"
#include "shared/log.h"

namespace Vantor {

namespace {

/// The crash log, once its backend runs; the game's log at any time.
void ReportToCrashLog(const LiveOpsPeers& peers, const std::string& text, bool asException) {
    Log::Warning(text);
    ZFramework& framework = peers.process.Framework();
    if (!framework.InitFirebase().IsInitialized()) return;
    if (asException) {
        // The exception is only built and recorded, not thrown, so the caller goes on.
        framework.Crashreport().LogException(std::runtime_error(text));
    } else {
        framework.Crashreport().Log(text);
    }
}

}  // namespace

// The two lambdas hold `peers` by reference, so it must outlive the validator and every copy of
// it.
ProgressEventHatValidator::ProgressEventHatValidator(const LiveOpsPeers& peers)
    : ProgressEventHatValidator(
          peers, [&peers](const std::string& text) { ReportToCrashLog(peers, text, false); },
          [&peers](const std::string& text) { ReportToCrashLog(peers, text, true); }) {}

ProgressEventHatValidator::ProgressEventHatValidator(const LiveOpsPeers& peers, LogDetails logDetails,
                                                     LogException logException)
    : peers_(peers), logDetails_(std::move(logDetails)), logException_(std::move(logException)) {
    // Tests the members, since the parameters have been moved from. An empty action would
    // otherwise throw only at the first report.
    if (!logDetails_) throw std::invalid_argument("logDetails");
    if (!logException_) throw std::invalid_argument("logException");
}

// An empty id ends the check at once, as the other messages are built from it. The remaining
// fields are all tested: a hat without prefab and icon names gives two detail lines, one exception
// and false.
bool ProgressEventHatValidator::IsValidConfig(const ProgressEventHatReskin& hat) const {
    if (hat.reskinID.empty()) {
        logDetails_("Invalid hat config received, NULL ReskinID.");
        logException_("NULL ReskinID hat using fallback due to wrong config. See logs.");
        return false;
    }
    const std::string beginning = "Invalid hat config received for ReskinID: " + hat.reskinID;
    bool valid = true;
    const auto check = [&](const std::string& field, const char* missing) {
        if (!field.empty()) return;
        logDetails_(beginning + missing);
        valid = false;
    };
    check(hat.prefabName, ", no prefab name.");
    check(hat.iconName, ", no icon name.");
    check(hat.descriptionLockit, ", no description lockit.");
    if (!valid) logException_("Hat " + hat.reskinID + " using fallback due to wrong config. See logs.");
    return valid;
}

// Looks the prefab and the icon up in the cache only, so the answer means something once the
// download has ended.
bool ProgressEventHatValidator::ValidateHatAssets(const ProgressEventHatReskin& hat) const {
    const IAddressableServiceCached& cache = *peers_.downloads;
    bool valid = true;
    if (!cache.TryGetTemplateFromCache(hat.prefabName)) {
        logDetails_(
            fmt::format("Invalid hat assets for ReskinID: {}. {} prefab not found.", hat.reskinID, hat.prefabName));
        valid = false;
    }
    if (!cache.TryGetSpriteFromCache(hat.iconName)) {
        logDetails_(fmt::format("Invalid hat assets for ReskinID: {}. {} icon not found.", hat.reskinID, hat.iconName));
        valid = false;
    }
    const std::string translation = peers_.texts->Translate(hat.descriptionLockit);
    // An unknown key is recognised by coming back wrapped: "Key" as "!(Key)!". This must match the
    // form that Translate uses, or missing texts pass as found.
    if (translation == "!(" + hat.descriptionLockit + ")!") {
        logDetails_("Invalid hat assets for ReskinID: " + hat.reskinID + ". " + translation +
                    " localization not found.");
        valid = false;
    }
    if (!valid) logException_("Hat " + hat.reskinID + " using fallback due to lacking assets. See logs.");
    return valid;
}

ProgressEventHatsProvider::ProgressEventHatsProvider(const LiveOpsPeers& peers)
    : ProgressEventHatsProvider(peers, ProgressEventHatValidator(peers)) {}

ProgressEventHatsProvider::ProgressEventHatsProvider(const LiveOpsPeers& peers, ProgressEventHatValidator validator)
    : peers_(peers), validator_(std::move(validator)) {
    // The result of the download is ignored: after a failed one the hats are checked all the same.
    // The callback holds `this`, so the provider must stay where it was built.
    peers.update.DownloadAddressablesPromise().OnCompleted().Subscribe(waiting_, [this](bool) { CheckAssets(); });
}

ProgressEventHatReskin ProgressEventHatsProvider::DefaultHat() {
    return {.prefabName = "Hat/Hat.prefab",
            .iconName = "ProgressEventTaskIcons/PETaskIcon_CollectHats",
            .descriptionLockit = "ProgressEvent_Task_CollectHats_Description"};
}

// Returns only the hats that this call has added. Steps with the ids A, A, B give A and B when
// both entries are complete; the same configuration passed again gives nothing.
std::vector<ProgressEventHatReskin> ProgressEventHatsProvider::ProcessHatReskinsToUse(
    const ProgressEventConfig& config) {
    std::vector<ProgressEventHatReskin> toUse;
    if (config.hatReskins.empty()) return toUse;
    for (const ProgressEventEconomy& step : config.eventItems) {
        if (step.reskinID.empty() || !step.IsValid() || step.TaskType() != EventTaskType::CollectHats) continue;
        // CheckAssets fills this list; without the test a hat that lacks its assets would be added
        // again here.
        if (std::find(rejected_.begin(), rejected_.end(), step.reskinID) != rejected_.end()) continue;
        const auto hat = std::find_if(config.hatReskins.begin(), config.hatReskins.end(),
                                      [&step](const auto& hat) { return hat.reskinID == step.reskinID; });
        if (hat == config.hatReskins.end() || !validator_.IsValidConfig(*hat)) continue;
        // The entry accepted first stays: a later one with the same id does not replace it.
        if (hatReskins_.Contains(hat->reskinID)) continue;
        hatReskins_[hat->reskinID] = *hat;
        toUse.push_back(*hat);
    }
    return toUse;
}

// Returns a copy, so the caller's hat stays usable when CheckAssets removes the stored one.
ProgressEventHatReskin ProgressEventHatsProvider::GetHatReskin(const std::string& hatReskinID) const {
    const ProgressEventHatReskin* hat = hatReskins_.Find(hatReskinID);
    return hat != nullptr ? *hat : DefaultHat();
}

void ProgressEventHatsProvider::CheckAssets() {
    waiting_.Renew();  // once in a run
    // The ids are copied first and removed after the loop, since removing inside it would change
    // the map being walked.
    std::vector<std::string> failed;
    for (const auto& [id, hat] : hatReskins_) {
        if (!validator_.ValidateHatAssets(hat)) failed.push_back(id);
    }
    for (const std::string& id : failed) {
        hatReskins_.Remove(id);
        rejected_.push_back(id);
        // Only a failed asset check clears this flag, and nothing sets it again; an entry refused
        // by IsValidConfig leaves it true.
        allReskinsAreValid_ = false;
    }
}

}  // namespace Vantor
