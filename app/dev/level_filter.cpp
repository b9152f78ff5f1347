/*
 * Finds the map boards that meet a tester's choices and shows them in a window. LevelFilter loads
 * the boards once, in its constructor, and keeps tile and field models for each, so that Filter
 * only has to compare. The window fills its toggles from the tables below, pairing each with a
 * value; Apply gathers the values that are switched on, filters, and rebuilds the list, from which
 * Copy makes JSON. All conditions must hold together, and one left unset excludes nothing. At the
 * end stands a separate small view whose button restarts the game.
 */
#include "app/dev/level_filter.h"

#include <fmt/format.h>

#include "app/foundation/contracts/i_restartable.h"
#include "app/game/contracts/i_game_service.h"
#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_boards_data_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "engine/platform/i_platform.h"
#include "engine/runtime/runtime.h"
#include "gameplay/field/field_memento.h"
#include "gameplay/field/gameplay_car_config.h"
#include "gameplay/level/game_settings.h"
#include "shared/log.h"
#include "shared/storage/json_writer.h"
#include "shared/text.h"

namespace Vantor {
namespace {

// The first half of a pair is the label the tester sees, and the filter compares only the second,
// so the two may differ: "Helicopter" selects Chopper and "Battery" selects TowTruck. Rows appear
// in table order.
constexpr std::pair<const char*, TargetType> kTargetTypes[] = {
    {"Ambulance", TargetType::Ambulance}, {"Balloon", TargetType::Balloon},   {"Bin", TargetType::Bin},
    {"Helicopter", TargetType::Chopper},  {"Grass", TargetType::Grass},       {"Race", TargetType::Race},
    {"Rally", TargetType::Rally},         {"Snow", TargetType::Snow},         {"Taxi", TargetType::Taxi},
    {"Tire", TargetType::Tire},           {"Train", TargetType::Train},       {"Tram", TargetType::Tram},
    {"Wreck", TargetType::Wreck},         {"BigPlane", TargetType::BigPlane}, {"SmallPlane", TargetType::SmallPlane},
    {"Battery", TargetType::TowTruck},    {"Violet", TargetType::Violet},     {"Orange", TargetType::Orange},
    {"Blue", TargetType::Blue},           {"Green", TargetType::Green},       {"Yellow", TargetType::Yellow},
};

// These are compared with the one id that ChooseFieldId gives a field, so "TrafficLight" finds
// only fields that come out as TrafficLightOff.
constexpr std::pair<const char*, FieldId> kBlockerTypes[] = {
    {"Blocker", FieldId::Blocker},
    {"StakeGray", FieldId::RoadConeGray},
    {"StakeBlue", FieldId::RoadConeBlue},
    {"StakeGreen", FieldId::RoadConeGreen},
    {"StakeOrange", FieldId::RoadConeOrange},
    {"StakeRed", FieldId::RoadConeRed},
    {"StakeViolet", FieldId::RoadConeViolet},
    {"StakeYellow", FieldId::RoadConeYellow},
    {"Smog", FieldId::Smog},
    {"Silo", FieldId::Silo},
    {"FountainHorizontal", FieldId::FountainHorizontal},
    {"FountainVertical", FieldId::FountainVertical},
    {"Radar(Antena)", FieldId::AntennaOn},
    {"TrafficLight", FieldId::TrafficLightOff},
};

constexpr std::pair<const char*, FieldId> kSpecialObjectTypes[] = {
    {"Roller", FieldId::Roller}, {"GarbageTruck", FieldId::GarbageTruck}, {"SnowPlow", FieldId::SnowPlow}};

// Stop states and rules are looked for on tiles, car states and tarpaulins on fields. That is why
// they have tables of their own, though their toggles share one list with the special objects.
constexpr std::pair<const char*, StopState> kStopStates[] = {{"BlockadeSign", StopState::BlockadeAttacher},
                                                             {"SleepSign", StopState::SleepAttacher},
                                                             {"Tar", StopState::TarAttacher}};

constexpr std::pair<const char*, CarStateTypes> kCarStates[] = {{"CarCover", CarStateTypes::TARPAULIN},
                                                                {"SleeperCar", CarStateTypes::SLEEP},
                                                                {"BlockedCar", CarStateTypes::BLOCKED}};

constexpr std::pair<const char*, RuleType> kRuleTypes[] = {
    {"RedirectCarMovementSign", RuleType::RedirectCarMovementSign}, {"ParkingBarrier", RuleType::ParkingBarrier}};

// Narrower than "CarCover" above, which accepts a tarpaulin of whatever colour.
constexpr std::pair<const char*, FieldColor> kTarpulinTypes[] = {
    {"CarCoverBlue", FieldColor::Blue}, {"CarCoverGreen", FieldColor::Green},   {"CarCoverOrange", FieldColor::Orange},
    {"CarCoverRed", FieldColor::Red},   {"CarCoverViolet", FieldColor::Violet}, {"CarCoverYellow", FieldColor::Yellow},
};

// Each wanted value is found on some item.
template <class Value, class Items, class Matches>
bool HasAll(const std::vector<Value>& wanted, const Items& items, Matches matches) {
    // An empty wanted list passes, which is how an unused filter lets every board through.
    // Different items may supply the values: Blue and Green wanted passes with one blue and one
    // green item, and fails with two blue ones.
    return std::all_of(wanted.begin(), wanted.end(), [&](const Value& value) {
        return std::any_of(items.begin(), items.end(), [&](const auto& item) { return matches(item, value); });
    });
}

bool IsRedirectCarMovementSign(const TileModel& tile) {
    return tile.Sign() != Direction::NONE && tile.Model() == nullptr;
}

bool IsParkingBarrier(const TileModel& tile) {
    return tile.Barrier() == kBarrierSign;
}

bool IsTileModelRuleTypeOfType(const TileModel& tile, RuleType rule) {
    switch (rule) {
        case RuleType::RedirectCarMovementSign: return IsRedirectCarMovementSign(tile);
        case RuleType::ParkingBarrier: return IsParkingBarrier(tile);
    }
    return false;
}

bool IsFieldModelTarpulinOfType(const FieldModel& field, FieldColor color) {
    return field.HasState(CarStateTypes::TARPAULIN) && field.Tarpaulin() == color;
}

// The last blocker row of that id names the asset.
std::string ResolveBlockerAsset(const ISettingsService& settings, const FieldData& record) {
    std::string asset;
    for (const Blocker& blocker : settings.GetBlockers()) {
        if (blocker.id == record.objectData.objectId) asset = blocker.asset;
    }
    // Empty when no row has the id; the constructor below then leaves the field's flags alone.
    return asset;
}

template <class Value>
std::vector<Value> GetSelectedFilterOptions(const std::vector<std::pair<Ref<Toggle>, Value>>& options) {
    std::vector<Value> selected;
    for (const auto& [toggle, value] : options) {
        if (toggle && toggle->IsOn()) selected.push_back(value);
    }
    return selected;
}

}  // namespace

LevelFilter::LevelFilter(ICarServices& services)
    : services_(services), lifetime_(services.Life()), allBoards_(services.BoardService().SortedMapBoards()) {
    const ISettingsService& settings = services.SettingsService();
    for (const std::shared_ptr<Board>& board : allBoards_) {
        const auto& data = board->GetBoardDataSafe(
            [&services](const Board& wanted) { return services.BoardsDataService().GetData(wanted.id); });
        // Made before the data is checked, so that a board that fails to load still has an entry,
        // though an empty one. Filter uses at(), which throws for a missing key. The raw pointer
        // stays valid as a key because allBoards_ keeps the boards alive.
        Contents& contents = contents_[board.get()];
        if (!data) {
            Log::Warning(
                fmt::format("The level filter could not load board {} (id {})", board->name.value_or(""), board->id));
            continue;
        }
        for (const FieldData& record : data->fields) {
            // Every record gives a tile, even one of type Empty, because stops, signs and barriers
            // are read from tiles. Only the other types give a field as well.
            contents.tiles.push_back(std::make_unique<TileModel>(record));
            if (record.type == FieldType::Empty) continue;
            auto& field = contents.fields.emplace_back(std::make_unique<FieldModel>(lifetime_, record));
            if (record.type != FieldType::Blocker) continue;
            // The record names a blocker by object id, so its asset is looked up in the settings
            // before the flags that depend on it are updated.
            if (std::string asset = ResolveBlockerAsset(settings, record); !asset.empty())
                field->UpdateFlagsOnAssetChange(std::move(asset));
        }
    }
}

std::vector<std::shared_ptr<Board>> LevelFilter::Filter(const LevelFilterOptions& options) const {
    std::vector<std::shared_ptr<Board>> kept;
    for (const std::shared_ptr<Board>& board : allBoards_) {
        if (Passes(*board, contents_.at(board.get()), options)) kept.push_back(board);
    }
    return kept;
}

bool LevelFilter::Passes(const Board& board, const Contents& contents, const LevelFilterOptions& options) const {
    // Text from which ParseInt gets no number sets no condition. A number must match exactly: "12"
    // keeps board 12, not 120.
    if (const auto id = ParseInt(options.id); id && board.id != *id) return false;
    if (const auto position = ParseInt(options.position); position && board.position != *position) return false;
    if (!HasSelectedTargets(board, options.targets)) return false;
    if (!HasFields(board, contents, options.blockers) || !HasFields(board, contents, options.specialObjects))
        return false;
    // A tile counts only while its Model() is null; the same stop on a tile with a model does not.
    if (!HasAll(options.stopStates, contents.tiles,
                [](const auto& tile, StopState stop) { return tile->Stop() == stop && tile->Model() == nullptr; }))
        return false;
    if (!HasAll(options.carStates, contents.fields,
                [](const auto& field, CarStateTypes state) { return field->HasState(state); }))
        return false;
    if (!HasAll(options.rules, contents.tiles,
                [](const auto& tile, RuleType rule) { return IsTileModelRuleTypeOfType(*tile, rule); }))
        return false;
    if (!HasAll(options.tarpaulins, contents.fields,
                [](const auto& field, FieldColor color) { return IsFieldModelTarpulinOfType(*field, color); }))
        return false;
    return !options.hardOnly || board.isHard;
}

// A goal that the target table does not hold matches no kind.
bool LevelFilter::HasSelectedTargets(const Board& board, const std::vector<TargetType>& targets) const {
    // Nothing wanted passes even a board without data; something wanted fails it, as there are no
    // goals to compare.
    if (targets.empty() || !board.boardData) return targets.empty();
    std::vector<TargetType> kinds;
    for (const TargetData& goal : board.boardData->Targets()) {
        // The try stands inside the loop, so one goal that throws is skipped and the rest still
        // count.
        try {
            kinds.push_back(services_.GameService().CreateTargetSettings(goal).type);
        } catch (const std::exception&) {
            continue;  // not in the target table
        }
    }
    return HasAll(targets, kinds, std::equal_to<>());
}

// An object whose kind cannot be told, such as a snow or grass goal, matches no id.
bool LevelFilter::HasFields(const Board& board, const Contents& contents, const std::vector<FieldId>& ids) const {
    // Leaving early lets a board without data pass when no id is wanted, and saves gathering the
    // goals, which Passes may ask for twice per board: for blockers and for special objects.
    if (ids.empty()) return true;
    if (!board.boardData) return false;
    // ChooseFieldId needs the board's goals along with the field, so they are gathered first. The
    // lambda below refers to this local, which works because HasAll is done with it before the
    // method returns.
    GameTargets targets;
    for (const TargetData& goal : board.boardData->Targets()) {
        try {
            targets.Add(goal.id, services_.GameService().CreateTargetSettings(goal));
        } catch (const std::exception&) {
            continue;  // not in the target table
        }
    }
    return HasAll(ids, contents.fields, [&targets](const auto& field, FieldId id) {
        // A throw rules out this field for this id only; the next fields are still tried.
        try {
            return FieldMemento::ChooseFieldId(*field, targets) == id;
        } catch (const std::exception&) {
            return false;
        }
    });
}

std::string LevelFilter::BuildJSON(const std::vector<std::shared_ptr<Board>>& boards) {
    JsonWriter json;
    json.BeginArray();
    for (const std::shared_ptr<Board>& board : boards) {
        json.BeginObject().Key("name").String(board->name.value_or("")).Key("position").Integer(board->position);
        // The id in the loaded data wins; the board's own is used when there is no data. An entry
        // reads {"name":"Harbour","position":12,"id":345}.
        json.Key("id").Integer(board->boardData ? board->boardData->id : board->id).EndObject();
    }
    return json.EndArray().Text();
}

void LevelFilterRefs::Members(MemberVisitor& member) {
    member("MainContainer", mainContainer);
    member("IdInputField", idInputField);
    member("PositionInputField", positionInputField);
    member("IsHardToggle", isHardToggle);
    member("BoardsContent", boardsContent, "Boards/View/Content");
    member("TargetsContent", targetsContent, "Targets/View/Content");
    member("BlockersContent", blockersContent, "Blockers/View/Content");
    member("SpecialObjectsContent", specialObjectsContent, "SpecialObjects/View/Content");
    member("TmpBoardName", tmpBoardName);
    member("TmpBoardPosition", tmpBoardPosition);
    member("TmpBoardId", tmpBoardId);
    member("Apply", apply);
    member("Copy", copy);
    member("Close", close);
    member("Collapse", collapse);
}

void LevelFilterWindow::Init(ICarServices& services) {
    // Init is to run once per window: a second run would add every toggle row and click handler
    // again. The refs come before the lists, since filling the lists needs them.
    services_ = &services;
    refs_ = GetNode().GetOrAdd<LevelFilterRefs>();
    filter_ = std::make_unique<LevelFilter>(services);
    filteredBoards_ = filter_->AllBoards();
    PopulateBoardsList();
    PopulateToggleableList(refs_->targetsContent, kTargetTypes, selectedTargetsDict_);
    PopulateToggleableList(refs_->blockersContent, kBlockerTypes, selectedBlockersDict_);
    // Five tables fill this one list, in this order, but each has its own map, so a toggle's value
    // keeps its type.
    PopulateToggleableList(refs_->specialObjectsContent, kSpecialObjectTypes, selectedSpecialObjectsDict_);
    PopulateToggleableList(refs_->specialObjectsContent, kStopStates, selectedStopStatesDict_);
    PopulateToggleableList(refs_->specialObjectsContent, kCarStates, selectedCarStateTypesDict_);
    PopulateToggleableList(refs_->specialObjectsContent, kRuleTypes, selectedRuleTypesDict_);
    PopulateToggleableList(refs_->specialObjectsContent, kTarpulinTypes, selectedTarpaulinTypesDict_);

    refs_->apply->OnClick().Subscribe(Life(), [this] { ApplyFiltersClicked(); });
    refs_->copy->OnClick().Subscribe(Life(), [this] { CopyBoardsToClipboard(); });
    refs_->close->OnClick().Subscribe(Life(), [this] { CloseButtonClicked(); });
    refs_->collapse->OnClick().Subscribe(Life(), [this] { ToggleWindowVisibility(); });
    refs_->tmpBoardName->SetText("");
    refs_->tmpBoardPosition->SetText("");
    refs_->tmpBoardId->SetText("");
}

void LevelFilterWindow::ApplyFiltersClicked() {
    // The controls are read only here, so a toggle changes nothing until Apply is clicked. The new
    // result is in place before the rows are rebuilt, because PopulateBoardsList reads
    // filteredBoards_.
    filteredBoards_ = filter_->Filter({
        .id = refs_->idInputField->Text(),
        .position = refs_->positionInputField->Text(),
        .targets = GetSelectedFilterOptions(selectedTargetsDict_),
        .blockers = GetSelectedFilterOptions(selectedBlockersDict_),
        .specialObjects = GetSelectedFilterOptions(selectedSpecialObjectsDict_),
        .stopStates = GetSelectedFilterOptions(selectedStopStatesDict_),
        .carStates = GetSelectedFilterOptions(selectedCarStateTypesDict_),
        .rules = GetSelectedFilterOptions(selectedRuleTypesDict_),
        .tarpaulins = GetSelectedFilterOptions(selectedTarpaulinTypesDict_),
        .hardOnly = refs_->isHardToggle->IsOn(),
    });
    ClearBoardsList();
    PopulateBoardsList();
}

void LevelFilterWindow::ClearBoardsList() const {
    // The three labels for the picked board are not touched, so they go on showing it even when
    // its row is gone.
    for (const Node row : refs_->boardsContent.Children()) row.Destroy();
}

// Hidden, not destroyed: the next spawn shows it again as it was.
void LevelFilterWindow::CloseButtonClicked() const {
    GetNode().SetActive(false);
}

void LevelFilterWindow::ToggleWindowVisibility() const {
    // Folds only the main container; the window's root stays active, unlike after
    // CloseButtonClicked.
    refs_->mainContainer.SetActive(!refs_->mainContainer.ActiveSelf());
}

void LevelFilterWindow::CopyBoardsToClipboard() const {
    // With no boards, the clipboard is left as it was. Otherwise it gets the result of the last
    // Apply, whatever the toggles show by now.
    if (filteredBoards_.empty()) return;
    // The clipboard keeps what it had when the copy fails.
    try {
        services_->Platform().Window().SetClipboard(LevelFilter::BuildJSON(filteredBoards_));
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("The boards were not copied: {}", error.what()));
    }
}

void LevelFilterWindow::FillBoardData(const Board& board) const {
    refs_->tmpBoardName->SetText(board.name.value_or(""));
    refs_->tmpBoardPosition->SetText(std::to_string(board.position));
    refs_->tmpBoardId->SetText(std::to_string(board.id));
}

template <class Value, std::size_t Count>
void LevelFilterWindow::PopulateToggleableList(Node parent, const std::pair<const char*, Value> (&table)[Count],
                                               OptionMap<Value>& options) const {
    for (const auto& [label, value] : table) {
        const Node row = services_->GetRuntime().Templates().Instantiate(
            "LevelFilterTool/LevelFilterToolToggleableListItem", parent);
        row.At("Text").Require<Label>()->SetText(label);
        // The pair made here is what GetSelectedFilterOptions reads later: whether the toggle is
        // on, and which value it stands for.
        options.emplace_back(row.Require<Toggle>(), value);
    }
}

void LevelFilterWindow::PopulateBoardsList() {
    // Adds rows without removing old ones, so ClearBoardsList has to come first on a refill.
    for (const std::shared_ptr<Board>& board : filteredBoards_) {
        const Node row = services_->GetRuntime().Templates().Instantiate("LevelFilterTool/LevelFilterToolBoardListItem",
                                                                         refs_->boardsContent);
        row.At("NameText").Require<Label>()->SetText(board->name.value_or(""));
        // The shared pointer is captured by value, so the handler still has its board after the
        // next Apply replaces filteredBoards_.
        row.Require<Button>()->OnClick().Subscribe(Life(), [this, board] { FillBoardData(*board); });
    }
}

}  // namespace Vantor

namespace Vantor {

void RestartButtonView::Init(IRestartable& service) {
    // Only the address is kept, so the service has to outlive the view.
    restartableService_ = &service;
    GetNode().At("RestartButton").Require<Button>()->OnClick().Subscribe(Life(), [this] { OnRestartButtonClick(); });
}

void RestartButtonView::OnRestartButtonClick() const {
    if (restartableService_ != nullptr) restartableService_->RestartGame();
}

}  // namespace Vantor
