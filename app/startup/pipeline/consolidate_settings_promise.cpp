/*
 * Merges the spreadsheet's settings with the remote service's and hands one Settings object to the
 * settings service. Run takes each document from the cache where an earlier step left it, or else
 * loads it from local storage, and falls back on built-in content when there is no spreadsheet.
 * CombineSettings then picks table by table, the demo variant may cover the outcome, and list
 * tables are prepared last. Tables are shared rather than deep-copied, so changing a row in one
 * place shows in the others.
 */
#include "app/startup/pipeline/consolidate_settings_promise.h"

#include "app/assets/resources_service.h"
#include "app/common/model/content/content_paths.h"
#include "app/common/model/game_config.h"
#include "app/startup/pipeline/stored_content.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_local_storage_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "shared/log.h"

namespace Vantor {

namespace {

// The switch is read from the first parameters row alone; without any row the transition is off.
bool IsKestrelRageTransitionEnabled(const Settings& spreadsheet) {
    const auto& parameters = RowsOf(spreadsheet.parameters);
    return !parameters.empty() && parameters.front()->enableKestrelRageTransition;
}

/// The spreadsheet keeps only the live ops that the remote calendar does not mention.
Table<EventCalendar> CombineEventCalendars(const Table<EventCalendar>& spreadsheet,
                                           const Table<EventCalendar>& remote) {
    // Without a remote table there is nothing to take over, and the spreadsheet's table goes on as
    // it is.
    if (!remote) return spreadsheet;
    Rows<EventCalendar> rows = RowsOf(spreadsheet);
    for (const CalendarFeature feature : kCalendarFeatures) {
        // One remote row with an entry for the feature is enough to clear that feature from every
        // spreadsheet row. If the remote has only feature A, a spreadsheet row with A and B keeps
        // B, a row with A alone is dropped below, and the remote rows are then appended.
        if (!FindRow(remote, [feature](const EventCalendar& row) { return !row.IsEntryEmpty(feature); })) continue;
        for (const auto& row : rows) row->ClearField(feature);
    }
    std::erase_if(rows, [](const auto& row) { return row->AreAllFieldsEmpty(); });
    rows.insert(rows.end(), remote->begin(), remote->end());
    return rows;
}

void InitializeAllListFields(Settings& settings) {
    ForEachFeature([&]<class Value>(std::string_view, Value Settings::* member, MemberFlags) {
        using Traits = FeatureTraits<Value>;
        if constexpr (Traits::kIsList && RemoteRecord<typename Traits::Type>) EnsureRows(settings.*member);
    });
}

}  // namespace

Settings CombineSettings(const Settings& kestrelRageSettings, const Settings& spreadsheetSettings) {
    const bool transition = IsKestrelRageTransitionEnabled(spreadsheetSettings);
    Settings result = spreadsheetSettings;
    ForEachFeature([&](std::string_view, auto member, MemberFlags) {
        const auto& remote = kestrelRageSettings.*member;
        // With the transition on, a remote table wins wherever there is one; with it off, it only
        // fills a gap. Either way, a table that the remote lacks stays the spreadsheet's.
        if (remote && (transition || !(result.*member))) result.*member = remote;
    });
    if (transition) {
        result.id = kestrelRageSettings.id;
        // The calendar is the one table merged by content. It is built from the two inputs, as the
        // loop above may already have overwritten the one in result.
        result.eventCalendar =
            CombineEventCalendars(spreadsheetSettings.eventCalendar, kestrelRageSettings.eventCalendar);
    }
    return result;
}

void LayVariant(Settings& content, const Settings& variant) {
    ForEachFeature([&](std::string_view, auto member, MemberFlags) {
        if (variant.*member) content.*member = variant.*member;
    });
}

Task<> ConsolidateSettingsPromise::Run() {
    ISettingsService& service = services_.SettingsService();
    // Both calls come before the first wait, so both cache slots are emptied before this step can
    // be suspended.
    const auto spreadsheetRead = Take(service.Cache().spreadsheetSettings, GameConfig::kSpreadsheetSettingsFile);
    const auto remoteRead = Take(service.Cache().kestrelRageSettings, GameConfig::kKestrelRageSettingsFile);
    std::shared_ptr<Settings> spreadsheet = co_await spreadsheetRead;
    const std::shared_ptr<Settings> remote = co_await remoteRead;
    if (!spreadsheet) spreadsheet = co_await FallBackOnBuiltIn();

    const auto result = std::make_shared<Settings>(CombineSettings(remote ? *remote : Settings(), *spreadsheet));
    // The variant goes on after the merge so that its tables win over both sources, and the lists
    // are prepared after that so that they cover whatever is still absent.
    LayDemoVariantIfChosen(*result);
    InitializeAllListFields(*result);
    service.Replace(result);
}

Task<std::shared_ptr<Settings>> ConsolidateSettingsPromise::Take(std::shared_ptr<Settings>& cache,
                                                                 std::string_view file) {
    // The exchange empties the slot, so a cached document serves one merge; a later run reads the
    // storage unless a step has filled the slot again.
    if (cache) return CompletedTask(std::exchange(cache, nullptr));
    return services_.LocalStorageService().LoadUncompressedAsync<Settings>(Life(), file);
}

Task<std::shared_ptr<Settings>> ConsolidateSettingsPromise::FallBackOnBuiltIn() {
    // The boards must be the matching ones. Where they cannot be stored, the settings are read from the app again, as
    // the disk may be the trouble.
    if (auto installed = co_await StoredContent::InstallBuiltIn(Life(), services_)) co_return installed;
    const std::string json = services_.Resources().LoadCompressedString(ResourcePaths::kSettings);
    co_return std::make_shared<Settings>(JSON::Parse<Settings>(json));
}

// A variant that cannot be read leaves the content as it is: the game still plays, without the demonstration.
void ConsolidateSettingsPromise::LayDemoVariantIfChosen(Settings& content) {
    if (!services_.PlayerPrefs().GetBool(kDemoContentKey)) return;
    try {
        // The file is read before LayVariant starts, so a read that throws cannot leave the
        // content half replaced.
        LayVariant(content, services_.Resources().LoadFromJson<Settings>(ResourcePaths::Variant("demo")));
    } catch (const std::exception& error) {
        Log::Error(std::string("The demo content cannot be read: ") + error.what());
    }
}

}  // namespace Vantor
