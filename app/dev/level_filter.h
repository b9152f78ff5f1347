#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/common/contracts/i_car_services.h"
#include "engine/scene/component.h"
#include "engine/templates/references.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "gameplay/field/field_id.h"
#include "gameplay/field/field_model.h"
#include "gameplay/field/tile_model.h"
#include "gameplay/level/board.h"

namespace Vantor {

/// The cell rules that the filter knows.
enum class RuleType { ParkingBarrier = 4, RedirectCarMovementSign = 6 };

/// The options that are on, one group to a list.
struct LevelFilterOptions {
    std::string id;
    std::string position;
    std::vector<TargetType> targets;
    std::vector<FieldId> blockers;
    std::vector<FieldId> specialObjects;
    std::vector<StopState> stopStates;
    std::vector<CarStateTypes> carStates;
    std::vector<RuleType> rules;
    std::vector<FieldColor> tarpaulins;
    bool hardOnly = false;
};

/// Every map board with the objects and cells of its contents, read once, so that a filter run stays in memory.
class LevelFilter {
public:
    explicit LevelFilter(ICarServices& services);

    const std::vector<std::shared_ptr<Board>>& AllBoards() const { return allBoards_; }
    /// The boards that have all that is asked, in map order: within a group each option must be found on the board.
    std::vector<std::shared_ptr<Board>> Filter(const LevelFilterOptions& options) const;
    /// [{"name":..,"position":..,"id":..}] without spaces: the contents' id, and names escaped as JSON strings.
    static std::string BuildJSON(const std::vector<std::shared_ptr<Board>>& boards);

private:
    struct Contents {
        std::vector<std::unique_ptr<FieldModel>> fields;
        std::vector<std::unique_ptr<TileModel>> tiles;
    };

    bool Passes(const Board& board, const Contents& contents, const LevelFilterOptions& options) const;
    bool HasSelectedTargets(const Board& board, const std::vector<TargetType>& targets) const;
    bool HasFields(const Board& board, const Contents& contents, const std::vector<FieldId>& ids) const;

    ICarServices& services_;
    Lifetime lifetime_;
    std::vector<std::shared_ptr<Board>> allBoards_;
    std::map<const Board*, Contents> contents_;
};

struct LevelFilterRefs : References {
    Node mainContainer;
    Ref<TextInput> idInputField;
    Ref<TextInput> positionInputField;
    Ref<Toggle> isHardToggle;
    Node boardsContent;
    Node targetsContent;
    Node blockersContent;
    Node specialObjectsContent;
    Ref<Label> tmpBoardName;
    Ref<Label> tmpBoardPosition;
    Ref<Label> tmpBoardId;
    Ref<Button> apply;
    Ref<Button> copy;
    Ref<Button> close;
    Ref<Button> collapse;

    void Members(MemberVisitor& member) override;
};

/// "LevelFilterTool/LevelFilter": toggles of the options, the boards that have them, and the details of a clicked one.
/// Closing hides it, keeping what was chosen.
class LevelFilterWindow : public Component {
public:
    void Init(ICarServices& services);

    void ApplyFiltersClicked();
    void CopyBoardsToClipboard() const;
    void CloseButtonClicked() const;
    void ToggleWindowVisibility() const;
    void FillBoardData(const Board& board) const;

private:
    template <class Value>
    using OptionMap = std::vector<std::pair<Ref<Toggle>, Value>>;

    template <class Value, std::size_t Count>
    void PopulateToggleableList(Node parent, const std::pair<const char*, Value> (&table)[Count],
                                OptionMap<Value>& options) const;
    void PopulateBoardsList();
    void ClearBoardsList() const;

    ICarServices* services_ = nullptr;
    std::unique_ptr<LevelFilter> filter_;
    std::vector<std::shared_ptr<Board>> filteredBoards_;
    Ref<LevelFilterRefs> refs_;
    OptionMap<TargetType> selectedTargetsDict_;
    OptionMap<FieldId> selectedBlockersDict_;
    OptionMap<FieldId> selectedSpecialObjectsDict_;
    OptionMap<StopState> selectedStopStatesDict_;
    OptionMap<CarStateTypes> selectedCarStateTypesDict_;
    OptionMap<RuleType> selectedRuleTypesDict_;
    OptionMap<FieldColor> selectedTarpaulinTypesDict_;
};

class IRestartable;

/// "Prefabs/Debug/RestartButton/RestartButtonView": a button that restarts the game in place.
class RestartButtonView : public Component {
public:
    void Init(IRestartable& service);

private:
    void OnRestartButtonClick() const;

    IRestartable* restartableService_ = nullptr;
};

}  // namespace Vantor
