#pragma once

#include "app/startup/pipeline/step.h"

namespace Vantor {

struct Settings;

/// Table by table: the spreadsheet's where it has one, unless its parameters hand over to the remote service.
/// The result shares its rows with both, and the spreadsheet's calendar rows may be changed.
Settings CombineSettings(const Settings& kestrelRageSettings, const Settings& spreadsheetSettings);

/// The player pref that lays the demo variant over the content at every load: every event live at once, for testers
/// and for showing the game.
inline constexpr char kDemoContentKey[] = "demo_content";
/// The members that the variant holds replace the content's.
void LayVariant(Settings& content, const Settings& variant);

/// Merges the two settings documents and installs the result.
class ConsolidateSettingsPromise final : public Step {
public:
    explicit ConsolidateSettingsPromise(ICarServices& services) : Step(services, "ConsolidateSettingsPromise") {}

private:
    Task<> Run() override;
    Task<std::shared_ptr<Settings>> Take(std::shared_ptr<Settings>& cache, std::string_view file);
    Task<std::shared_ptr<Settings>> FallBackOnBuiltIn();
    void LayDemoVariantIfChosen(Settings& content);
};

}  // namespace Vantor
