#pragma once

#include <memory>

#include "app/common/contracts/i_car_services.h"
#include "engine/scene/component.h"
#include "engine/templates/references.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "shared/storage/json_reader.h"

namespace Vantor {

struct SettingsCheckerRefs : References {
    Ref<Label> leftMainText;
    Ref<Label> rightMainText;
    Ref<Label> diffText;
    Ref<Dropdown> featureDropdown;
    Ref<Dropdown> leftMainDropdown;
    Ref<Dropdown> rightMainDropdown;
    Ref<Button> download;
    Ref<Button> close;

    void Members(MemberVisitor& member) override;
};

/// "SettingsChecker": one feature of the content as two of its sources hold it, side by side, and their difference.
/// The sources are read as it opens; the two downloads only when asked.
class SettingsCheckerWindow : public Component {
public:
    enum class SettingsVariants {
        None,
        ResourcesKestrelRage,
        ResourcesSpreadsheet,
        LocalStorageKestrelRage,
        LocalStorageSpreadsheet,
        Runtime,
        RequestNewestKestrelRage,
        RequestNewestSpreadsheet,
    };
    static constexpr int kVariants = 8;

    SettingsCheckerWindow();
    ~SettingsCheckerWindow() override;

    void Init(ICarServices& services);

    /// The names of the content's features, as its JSON form spells them.
    static const std::vector<std::string>& FeatureNames();
    /// "LocalStorageSpreadsheet" reads "Local Storage Spreadsheet".
    static std::string VariantText(SettingsVariants variant);

    const Json& GetSettings(SettingsVariants variant) const;
    void Refresh();

private:
    struct Trees;

    void FeatureDropdownValueChanged(int) { Refresh(); }
    void LeftDropdownValueChanged(int);
    void RightDropdownValueChanged(int);
    void CloseButtonClicked() { GetNode().Destroy(); }
    void RefreshLeftSettings();
    void RefreshRightSettings();
    Task<> ReadResourcesKestrelRage();
    Task<> DownloadButtonClicked();
    void RefreshSide(const Ref<Dropdown>& dropdown, Json& shown, const Ref<Label>& text) const;
    void RefreshDiffText() const;

    ICarServices* services_ = nullptr;
    Ref<SettingsCheckerRefs> refs_;
    std::unique_ptr<Trees> trees_;
};

}  // namespace Vantor
