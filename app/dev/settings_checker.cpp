#include "app/dev/settings_checker.h"

#include <array>
#include <type_traits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/assets/resources_service.h"
#include "app/common/model/content/content_paths.h"
#include "app/common/model/game_config.h"
#include "app/content/model/settings.h"
#include "app/startup/contracts/http_requests.h"
#include "app/startup/contracts/i_http_service.h"
#include "app/startup/contracts/i_kestrel_rage_service.h"
#include "app/state/contracts/i_local_storage_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "shared/storage/compression.h"
#include "shared/storage/json.h"
#include "shared/storage/json_diff.h"
#include "shared/text.h"

namespace Vantor {
namespace {

/// The record that declares a member.
template <class Access>
struct OwnerOf {
    using Type = void;
};
template <class Value, class Owner>
struct OwnerOf<Value Owner::*> {
    using Type = Owner;
};

using Variant = SettingsCheckerWindow::SettingsVariants;

constexpr int kIndent = 2;
// The boards alone run to megabytes; a label shows the start.
constexpr std::size_t kShownCharacters = 20000;

std::string Shown(const Json& tree) {
    std::string text = tree.dump(kIndent);
    if (text.size() <= kShownCharacters) return text;
    const std::size_t rest = text.size() - kShownCharacters;
    text.resize(kShownCharacters);
    return fmt::format("{}\n... and {} more characters", text, rest);
}

Json TreeOf(const Settings& settings) {
    return Json::parse(JSON::Stringify(settings));
}

Json TreeOf(const std::optional<Settings>& settings) {
    return settings ? TreeOf(*settings) : Json::object();
}

// A source that cannot be read shows as holding nothing. Both stored files are plain JSON: reading one as compressed
// would have the storage set it aside as damaged.
template <class Read>
Json ReadOrEmpty(Read read) {
    try {
        return read();
    } catch (const std::exception&) {
        return Json::object();
    }
}

const Json* FindIgnoringCase(const Json& source, std::string_view name) {
    if (!source.is_object()) return nullptr;
    for (const auto& [key, value] : source.items()) {
        if (EqualsIgnoringCase(key, name)) return &value;
    }
    return nullptr;
}

}  // namespace

struct SettingsCheckerWindow::Trees {
    std::array<Json, kVariants> sources;
    Json leftSettings;
    Json rightSettings;
};

SettingsCheckerWindow::SettingsCheckerWindow() : trees_(std::make_unique<Trees>()) {}
SettingsCheckerWindow::~SettingsCheckerWindow() = default;

void SettingsCheckerRefs::Members(MemberVisitor& member) {
    member("LeftMainText", leftMainText, "Left/View/Content");
    member("RightMainText", rightMainText, "Right/View/Content");
    member("DiffText", diffText, "Diff/View/Content");
    member("FeatureDropdown", featureDropdown);
    member("LeftMainDropdown", leftMainDropdown);
    member("RightMainDropdown", rightMainDropdown);
    member("Download", download);
    member("Close", close);
}

const std::vector<std::string>& SettingsCheckerWindow::FeatureNames() {
    // The settings' own keys, in their order: those that every static table has besides are no feature.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> found;
        ForEachMember<Settings>([&found](std::string_view key, auto access, MemberFlags) {
            if constexpr (std::is_same_v<typename OwnerOf<decltype(access)>::Type, Settings>) found.emplace_back(key);
        });
        return found;
    }();
    return names;
}

std::string SettingsCheckerWindow::VariantText(SettingsVariants variant) {
    static constexpr std::string_view kNames[kVariants] = {"None",
                                                           "ResourcesKestrelRage",
                                                           "ResourcesSpreadsheet",
                                                           "LocalStorageKestrelRage",
                                                           "LocalStorageSpreadsheet",
                                                           "Runtime",
                                                           "RequestNewestKestrelRage",
                                                           "RequestNewestSpreadsheet"};
    std::string text;
    for (const char c : kNames[static_cast<int>(variant)]) {
        if (!text.empty() && c >= 'A' && c <= 'Z') text += ' ';
        text += c;
    }
    return text;
}

void SettingsCheckerWindow::Init(ICarServices& services) {
    services_ = &services;
    refs_ = GetNode().GetOrAdd<SettingsCheckerRefs>();
    std::vector<Dropdown::Option> features;
    for (const std::string& name : FeatureNames()) features.push_back({name});
    refs_->featureDropdown->SetOptions(std::move(features));
    refs_->featureDropdown->SetValue(0, Notify::No);
    std::vector<Dropdown::Option> variants;
    variants.reserve(kVariants);
    for (int variant = 0; variant < kVariants; ++variant) variants.push_back({VariantText(Variant(variant))});
    refs_->leftMainDropdown->SetOptions(variants);
    refs_->rightMainDropdown->SetOptions(std::move(variants));
    refs_->leftMainDropdown->SetValue(static_cast<int>(Variant::LocalStorageSpreadsheet), Notify::No);
    refs_->rightMainDropdown->SetValue(static_cast<int>(Variant::LocalStorageKestrelRage), Notify::No);

    for (Json& source : trees_->sources) source = Json::object();
    const ResourcesService& resources = services.Resources();
    ILocalStorageService& storage = services.LocalStorageService();
    trees_->sources[static_cast<int>(Variant::ResourcesSpreadsheet)] =
        ReadOrEmpty([&] { return Json::parse(Decompress(resources.LoadBytes(ResourcePaths::kSettings))); });
    trees_->sources[static_cast<int>(Variant::LocalStorageSpreadsheet)] =
        ReadOrEmpty([&] { return TreeOf(storage.Load<Settings>(GameConfig::kSpreadsheetSettingsFile, false)); });
    trees_->sources[static_cast<int>(Variant::LocalStorageKestrelRage)] =
        ReadOrEmpty([&] { return TreeOf(storage.Load<Settings>(GameConfig::kKestrelRageSettingsFile, false)); });
    trees_->sources[static_cast<int>(Variant::Runtime)] = TreeOf(services.SettingsService().Content());

    refs_->featureDropdown->OnChanged().Subscribe(Life(), [this](int index) { FeatureDropdownValueChanged(index); });
    refs_->leftMainDropdown->OnChanged().Subscribe(Life(), [this](int index) { LeftDropdownValueChanged(index); });
    refs_->rightMainDropdown->OnChanged().Subscribe(Life(), [this](int index) { RightDropdownValueChanged(index); });
    refs_->download->OnClick().Subscribe(Life(), [this] { DownloadButtonClicked(); });
    refs_->close->OnClick().Subscribe(Life(), [this] { CloseButtonClicked(); });
    Refresh();
    ReadResourcesKestrelRage();
}

const Json& SettingsCheckerWindow::GetSettings(SettingsVariants variant) const {
    static const Json kNone = Json::object();
    const int index = static_cast<int>(variant);
    return index >= 1 && index < kVariants ? trees_->sources[index] : kNone;
}

void SettingsCheckerWindow::Refresh() {
    RefreshLeftSettings();
    RefreshRightSettings();
    RefreshDiffText();
}

void SettingsCheckerWindow::LeftDropdownValueChanged(int) {
    RefreshLeftSettings();
    RefreshDiffText();
}

void SettingsCheckerWindow::RightDropdownValueChanged(int) {
    RefreshRightSettings();
    RefreshDiffText();
}

void SettingsCheckerWindow::RefreshLeftSettings() {
    RefreshSide(refs_->leftMainDropdown, trees_->leftSettings, refs_->leftMainText);
}

void SettingsCheckerWindow::RefreshRightSettings() {
    RefreshSide(refs_->rightMainDropdown, trees_->rightSettings, refs_->rightMainText);
}

void SettingsCheckerWindow::RefreshSide(const Ref<Dropdown>& dropdown, Json& shown, const Ref<Label>& text) const {
    const std::string& feature = FeatureNames().at(refs_->featureDropdown->Value());
    const Json* value = FindIgnoringCase(GetSettings(Variant(dropdown->Value())), feature);
    shown = Json::object({{feature, value ? *value : Json()}});
    text->SetText(Shown(shown));
}

// A list or an object against a value of another kind would compare as equal member by member; it shows both sides.
void SettingsCheckerWindow::RefreshDiffText() const {
    const Json& left = trees_->leftSettings.begin().value();
    const Json& right = trees_->rightSettings.begin().value();
    if (left.type() == right.type() || !(left.is_structured() || right.is_structured()))
        return refs_->diffText->SetText(Shown(FindDiff(trees_->leftSettings, trees_->rightSettings)));
    Json diff = Json::object();
    Json& sides = diff[trees_->leftSettings.begin().key()];
    sides["<-"] = left;
    sides["->"] = right;
    refs_->diffText->SetText(Shown(diff));
}

// The built-in remote features become settings on a worker, so this source arrives a little after the window.
Task<> SettingsCheckerWindow::ReadResourcesKestrelRage() {
    const auto settings = std::make_shared<Settings>();
    co_await services_->KestrelRageService().FillSettingsWithFeaturesDictionary(
        settings, services_->Resources().LoadFromJson<FeatureDictionary>(ResourcePaths::kRemoteFeatures));
    trees_->sources[static_cast<int>(Variant::ResourcesKestrelRage)] = TreeOf(*settings);
    Refresh();
}

// Both downloads are awaited, so the game goes on meanwhile; a failed one leaves its source empty.
Task<> SettingsCheckerWindow::DownloadButtonClicked() {
    const Task<FeatureDictionary> features = services_->KestrelRageService().FetchAllFeatures();
    const auto spreadsheet = services_->HttpService().SendAsync(Life(), GetSettingsRequest(-1));
    const auto kestrel = std::make_shared<Settings>();
    co_await services_->KestrelRageService().FillSettingsWithFeaturesDictionary(kestrel, co_await features);
    trees_->sources[static_cast<int>(Variant::RequestNewestKestrelRage)] = TreeOf(*kestrel);
    const std::optional<GetSettingsRequest> answer = co_await spreadsheet;
    trees_->sources[static_cast<int>(Variant::RequestNewestSpreadsheet)] =
        answer ? ReadOrEmpty([&] { return Json::parse(Decompress(answer->bytes)); }) : Json::object();
    Refresh();
}

}  // namespace Vantor
