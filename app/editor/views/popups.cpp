/*
 * Wires the editor's dialogs to the board being edited. Show connects a popup's buttons and fills
 * its fields, and is called once, right after the popup is created; TrySaveAs calls it itself.
 * Goals, car pools and the tutorial live in the widgets or in a copy until Save writes them to the
 * board, so Cancel only has to destroy the popup. Seeds take effect at once through
 * LevelEditorView::OnSeedPasted. Saving a board answers through a callback that may arrive after
 * the popup has closed, so the callbacks check the popup's life before touching it.
 */
#include "app/editor/views/popups.h"

#include <fmt/format.h>

#include "app/assets/sprite_service.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_input.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "shared/text.h"

namespace Vantor::Editor {
namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

std::string QuestionText(ConfirmPopup::Question question, const std::string& boardId) {
    switch (question) {
        case ConfirmPopup::Question::Exit: return "exit";
        case ConfirmPopup::Question::Save: return "save";
        case ConfirmPopup::Question::SaveAs: return "save this board with id: " + boardId;
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "";
}

}  // namespace

ConfirmPopup::ConfirmPopup(EditorWindows& windows, Question question, std::string boardId)
    : EditorView(windows, "Editor/ConfirmPopup"), question_(question), boardId_(std::move(boardId)) {}

void ConfirmPopup::Show() {
    AddOnClickEvent("Warning/ButtonYes", [this] { Confirm(); });
    AddOnClickEvent("Warning/ButtonNo", [this] {
        Destroy();
        if (question_ == Question::SaveAs) windows_.ShowPopup<SaveAsPopup>()->Show();
    });
    // The question is appended to the text the prefab already holds, followed by a question mark.
    // A second Show on the same popup would append it again.
    const Ref<Label> text = GetTextField("Warning/StatusText");
    text->SetText(text->Text() + " " + QuestionText(question_, boardId_) + "?");
}

// The SaveAs answer goes straight to TrySaveAs without Show, because TrySaveAs wires the new popup
// itself; calling both would subscribe each button twice.
void ConfirmPopup::Confirm() {
    Destroy();
    switch (question_) {
        case Question::Exit: return windows_.OpenChooser();
        case Question::Save: return windows_.ShowPopup<SavePopup>()->Show();
        case Question::SaveAs: return windows_.ShowPopup<SaveAsPopup>()->TrySaveAs(boardId_);
    }
}

SavePopup::SavePopup(EditorWindows& windows) : EditorView(windows, "Editor/SavePopup") {}

void SavePopup::Show() {
    // OK stays hidden until the result is in, so the popup cannot be dismissed with it while the
    // save is running.
    GetChild("Panel/ButtonOk").SetActive(false);
    AddOnClickEvent("Panel/ButtonOk", [this] { Destroy(); });
    GetTextField("Panel/StatusText")->SetText("Saving...");
    // The windows are captured on their own so that a refused key can still be asked for when the
    // popup is gone. Everything after the Alive check uses this, and must stay below it.
    windows_.Boards().SaveBoard([this, alive = Life(), &windows = windows_](const SaveResult& result) {
        if (result.keyRefused) windows.Page().AskForDesignerKey();
        if (!alive.Alive()) return;
        std::string text = result.success ? "Board saved" : "Error while saving: board was modified";
        // An error text replaces whatever was chosen above. The "board was modified" wording is
        // therefore seen only when a save fails without giving an error.
        if (!result.error.empty()) text = "Error while saving: " + result.error;
        GetTextField("Panel/StatusText")->SetText(text);
        GetChild("Panel/ButtonOk").SetActive(true);
    });
}

SaveAsPopup::SaveAsPopup(EditorWindows& windows) : EditorView(windows, "Editor/SaveAsPopup") {}

void SaveAsPopup::Show() {
    AddOnClickEvent("Panel/ButtonSave", [this] {
        const std::string typed = GetChild<TextInput>("Panel/BoardToSave")->Text();
        // Asking whether to save under an id that cannot be one would only lead to the same refusal.
        if (!ParseInt(typed)) return GetTextField("Panel/StatusText")->SetText("Enter correct BoardId");
        // The id travels as the typed text: Yes hands it to TrySaveAs, which parses it again,
        // while No opens a fresh popup without it.
        windows_.ShowPopup<ConfirmPopup>(ConfirmPopup::Question::SaveAs, typed)->Show();
    });
    AddOnClickEvent("Panel/ButtonOk", [this] { Destroy(); });
}

void SaveAsPopup::TrySaveAs(const std::string& boardId) {
    Show();
    const std::optional<int> id = ParseInt(boardId);
    // A refused id leaves the save button and the input visible, so another id can be typed in
    // this same popup.
    if (!id) {
        GetTextField("Panel/StatusText")->SetText("Enter correct BoardId");
        return;
    }
    GetTextField("Panel/StatusText")->SetText("Saving...");
    GetChild("Panel/ButtonSave").SetActive(false);
    windows_.Boards().SaveBoardAs(
        [this, alive = Life(), &windows = windows_](const SaveResult& result) {
            // Opening the new board comes before the Alive check, because it needs only the
            // windows: the editor moves to the saved copy even if this popup was closed in the
            // meantime.
            if (result.success) {
                windows.Boards().LoadBoard(result.boardId, [&windows](int loaded) { windows.OpenBoard(loaded); });
            }
            if (result.keyRefused) windows.Page().AskForDesignerKey();
            if (!alive.Alive()) return;
            std::string text = result.success ? fmt::format("Board was saved successfully: id - {}", result.boardId)
                                              : fmt::format("Save to id: {} was not completed!", result.boardId);
            if (!result.error.empty()) text += " (" + result.error + ")";
            GetTextField("Panel/StatusText")->SetText(text);
            ExitState();
        },
        *id);
}

// Runs after success and failure alike and leaves OK as the way out. After a failed save, another
// attempt needs a new popup.
void SaveAsPopup::ExitState() {
    GetChild("Panel/ButtonSave").SetActive(false);
    GetChild("Panel/BoardToSave").SetActive(false);
}

ObjectivesPopup::ObjectivesPopup(EditorWindows& windows, LevelEditorView& editor)
    : EditorView(windows, "Editor/ObjectivePopup"), editor_(editor) {}

// Builds one row per target in the settings, then ticks the board's goals, then starts listening.
// A row's index in rows_ is its identity from here on: ticked_ and the toggle handlers refer to
// rows by it, so rows_ must not be reordered or shortened afterwards.
void ObjectivesPopup::Show() {
    AddOnClickEvent("Panel/CancelButton", [this] { Destroy(); });
    AddOnClickEvent("Panel/SaveButton", [this] { Save(); });
    const BoardData& board = editor_.Builder().Board().data;
    GetChild<TextInput>("Panel/InputField")->SetText(std::to_string(board.moves));
    const Node parent = GetChild("Panel/ScrollArea/Content");
    for (const auto& target : RowsOf(windows_.Services().SettingsService().Content().targets)) {
        const Node row = windows_.Instantiate("Editor/ObjectiveElement", parent);
        row.At("Label").Require<Label>()->SetText(windows_.Services().TranslationService().Translate(target->name));
        rows_.push_back({target->id, row, row.At("Toggle").Require<Toggle>(), row.At("Count").Require<TextInput>()});
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const auto goal = std::find_if(board.Targets().begin(), board.Targets().end(),
                                       [&](const TargetData& t) { return t.id == rows_[i].targetId; });
        if (goal == board.Targets().end()) continue;
        rows_[i].count->SetText(std::to_string(goal->parameter));
        // A goal beyond kMaxGoals still shows its count but stays unticked, and Save passes on
        // ticked rows only.
        if (ticked_.size() < kMaxGoals) {
            rows_[i].toggle->SetOn(true, Notify::No);
            ticked_.push_back(i);
        }
    }
    // Subscribing comes last, and the ticks above are set with Notify::No, so that filling the
    // form does not run OnTicked. It would find the row already in ticked_ and take it out.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].toggle->OnChanged().Subscribe(Life(), [this, i](bool on) { OnTicked(i, on); });
    }
}

// Keeps ticked_ equal to the set of toggles that are on, in the order they were ticked. With two
// goals allowed and ticked_ at {0, 3}, ticking row 1 is undone; after row 0 is unticked, leaving
// {3}, ticking row 1 gives {3, 1}.
void ObjectivesPopup::OnTicked(std::size_t row, bool ticked) {
    if (ticked && ticked_.size() >= kMaxGoals) {
        // Notify::No matters here: a notification would re-enter with ticked false, fail to find
        // the row in ticked_ and append it, going over the limit.
        rows_[row].toggle->SetOn(false, Notify::No);
        return;
    }
    const auto found = std::find(ticked_.begin(), ticked_.end(), row);
    if (found != ticked_.end()) {
        ticked_.erase(found);
    } else {
        ticked_.push_back(row);
    }
}

void ObjectivesPopup::Save() {
    std::vector<GoalInput> goals;
    goals.reserve(ticked_.size());
    for (const std::size_t row : ticked_) goals.push_back({rows_[row].targetId, rows_[row].count->Text()});
    EditedBoard& board = editor_.Builder().Board();
    const SavedObjectives saved = SaveObjectives(board.data, goals, GetChild<TextInput>("Panel/InputField")->Text());
    // A refusal returns before Destroy, so the popup stays open with the designer's input.
    if (!saved) return windows_.ShowError(saved.refusal);
    // Only dropped goals touch the cells and rebuild the grid; a changed count or an added goal
    // does not. SetBookmark skips a tab that is already shown, so moving to the colours first
    // makes the objectives tab fill itself anew when it is next opened.
    if (!saved.removed.empty()) {
        editor_.Palette().SetBookmark(BookmarkTypes::COLORS);
        ClearTargets(board, saved.removed);
        editor_.Grid().ExecuteAction(BoardPanelAction::CREATE_FROM_DATA);
    }
    Destroy();
}

RandomnessPopup::RandomnessPopup(EditorWindows& windows, CarRandomness& randomness)
    : EditorView(windows, "Editor/RandomnessPopup"), randomness_(randomness) {}

void RandomnessPopup::Show() {
    AddOnClickEvent("Panel/CancelButton", [this] { Destroy(); });
    AddOnClickEvent("Panel/SaveButton", [this] { Save(); });
    // Both lists are built from the same GetCars sequence, so equal indexes mean the same car.
    // Save depends on this when it pairs inPool_[i] with atStart_[i].
    inPool_ = AddRows("Panel/CarsInPool/Viewport/Content", randomness_.inPool);
    atStart_ = AddRows("Panel/CarsAtStart/Viewport/Content", randomness_.atStart);
}

// Lists every car, including those the pool does not mention; PoolCount supplies the starting
// number. The pool itself is only read here, and later edits live in the text fields.
std::vector<RandomnessPopup::Row> RandomnessPopup::AddRows(std::string_view path, const std::vector<CarRandom>& pool) {
    std::vector<Row> rows;
    for (const Gameplay::Car& car : GameplayPrefabUtils::GetCars()) {
        const Node row = windows_.Instantiate("Editor/CarCountElement", GetChild(path));
        row.At("Image").Require<Image>()->SetSprite(
            windows_.Services().SpriteFactoryService().Get(ReplaceAll(car.asset, ".prefab", "")));
        const Ref<TextInput> count = row.At("InputField").Require<TextInput>();
        count->SetText(std::to_string(PoolCount(pool, car.id)));
        // Text that cannot be read as a count is taken as 0, and minus stops at 0. From "3" minus
        // gives 2; from "abc" minus gives 0 and plus gives 1. The handler holds its own reference
        // to the field, so it does not depend on where the row is stored.
        AddOnClickEvent(row.At("MinusButton"), [count] {
            count->SetText(std::to_string(std::max(0, ReadCount(count->Text()).value_or(0) - 1)));
        });
        AddOnClickEvent(row.At("PlusButton"),
                        [count] { count->SetText(std::to_string(ReadCount(count->Text()).value_or(0) + 1)); });
        rows.push_back({car.id, count});
    }
    return rows;
}

void RandomnessPopup::Save() {
    std::vector<PoolInput> rows;
    rows.reserve(inPool_.size());
    for (std::size_t i = 0; i < inPool_.size(); ++i) {
        rows.push_back({inPool_[i].carId, inPool_[i].count->Text(), atStart_[i].count->Text()});
    }
    // Both pools are handed over in one call, so one bad count refuses the whole form and the
    // popup stays open for correcting it.
    if (!SaveCarPools(randomness_, rows))
        return windows_.ShowError("Car counts must be whole numbers: nothing was changed");
    Destroy();
}

SeedPasterPopup::SeedPasterPopup(EditorWindows& windows, LevelEditorView& editor)
    : EditorView(windows, "Editor/SeedPasterPopup"), editor_(editor) {}

void SeedPasterPopup::Show() {
    AddOnClickEvent("Panel/QuitButton", [this] { Destroy(); });
    AddOnClickEvent("Panel/PasteSeedButton", [this] { OnSeedPasteClicked(); });
    AddOnClickEvent("Panel/SaveSeed", [this] { OnSeedSave(); });
}

void SeedPasterPopup::OnSeedPasteClicked() {
    PasteString("Panel/SeedInput", "Podaj seed planszy:");
}

// The random-car cells are fetched at each click. A seed needs two characters for each of them, so
// 12 cells call for 24 characters, and the refusal quotes both lengths. The popup stays open
// either way.
void SeedPasterPopup::OnSeedSave() {
    const std::string seed = GetChild<TextInput>("Panel/SeedInput")->Text();
    const std::vector<Cell> cells = editor_.Builder().RandomCars();
    if (editor_.OnSeedPasted(seed, cells)) return UpdateSeedValidationText("Wklejono prawidlowy seed!", kGreen);
    UpdateSeedValidationText(fmt::format("Wklejono nieprawidlowy seed! \n Dlugosc seeda wynosi: {}, a powinna: {}",
                                         CharacterCount(seed), 2 * cells.size()),
                             kRed);
}

void SeedPasterPopup::UpdateSeedValidationText(const std::string& text, Color color) const {
    const Ref<Label> feedback = GetTextField("Panel/SeedFeedbackText");
    feedback->SetText(text);
    feedback->SetColor(color);
}

SeedChooserPopup::SeedChooserPopup(EditorWindows& windows, LevelEditorView& editor)
    : EditorView(windows, "Editor/SeedChooserPopup"), editor_(editor) {}

void SeedChooserPopup::Show() {
    AddOnClickEvent("QuitButton", [this] { Destroy(); });
    const int id = editor_.Builder().Board().data.id;
    const auto header = FindRow(windows_.Services().SettingsService().Content().boards,
                                [id](const Board& board) { return board.id == id; });
    // A board that the settings do not list, or a header without seeds, offers none.
    if (header) FillBoardSeeds(*header);
}

// Easy seeds come before regular ones, and a missing list counts as empty. A seed present in both
// lists gets two buttons.
void SeedChooserPopup::FillBoardSeeds(const Board& board) {
    std::vector<std::string> seeds = board.easySeeds.value_or(std::vector<std::string>{});
    for (const std::string& seed : board.regularSeeds.value_or(std::vector<std::string>{})) seeds.push_back(seed);
    const Node parent = GetChild("Scroll View/Viewport/Content");
    for (const std::string& seed : seeds) {
        // What every board holds by default says nothing of this one.
        if (seed == "1,1," || seed == "1," || seed == "1") continue;
        CreateSeedButton(seed, parent);
    }
}

void SeedChooserPopup::CreateSeedButton(const std::string& seed, Node parent) {
    const Node element = windows_.Instantiate("Editor/LevelElement", parent);
    const Node button = element.At("Button");
    button.SetName(seed);
    button.At("Text").Require<Label>()->SetText("WYBIERZ");
    element.At("Label").Require<Label>()->SetText(seed);
    // The seed is captured by value because the list it comes from is local to FillBoardSeeds and
    // gone before a click.
    button.Require<Button>()->OnClick().Subscribe(Life(), [this, seed] { OnSeedChosen(seed); });
}

// A seed that does not fit the board is passed over without a word.
void SeedChooserPopup::OnSeedChosen(const std::string& seed) {
    // The row shows the seed as the settings spell it; it is normalized only here, on its way to
    // the board. The popup stays open, so another seed can be tried.
    editor_.OnSeedPasted(NormalizeSeed(seed), editor_.Builder().RandomCars());
}

// Edits go to a copy of the tutorial, and the board receives it in Save. The places are computed
// once, when the popup is created, and serve as the options of each step row.
TutorialEditorPopup::TutorialEditorPopup(EditorWindows& windows, BoardData& board, const std::vector<Cell>& fields)
    : EditorView(windows, "Editor/TutorialEditorPopup"),
      board_(board),
      tutorial_(CopyTutorial(board.tutorial)),
      places_(HelperStepPlaces(fields)) {}

void TutorialEditorPopup::Show() {
    AddOnClickEvent("Panel/CancelButton", [this] { Destroy(); });
    // Without places a step row would have no options, and AddStep's button reads places_.front().
    // Leaving early keeps the save and add buttons unwired, so the stored tutorial stays as it is.
    if (places_.empty()) {
        GetTextField("Panel/StatusText")->SetText("Put an arrow on the board to edit its tutorial");
        return;
    }
    AddOnClickEvent("Panel/SaveButton", [this] {
        Save();
        Destroy();
    });
    AddOnClickEvent("Panel/AddStep", [this] {
        // A new step starts at the first place. The text "3_5" becomes the point (3, 5), which
        // AddStep turns back into "3_5" and finds at index 0.
        const auto parts = Split(places_.front(), '_');
        AddStep({ParseInt(parts[0]).value_or(0), ParseInt(parts[1]).value_or(0)});
    });
    AddOnClickEvent("Panel/AddColor", [this] { AddColor(0); });

    const Ref<Dropdown> types = GetChild<Dropdown>("Panel/Dropdown");
    std::vector<Dropdown::Option> options;
    int selected = 0;
    // Options follow the order of EnumValues, so a dropdown index can be used directly to look up
    // the type. A type not found there shows the first option, while the copy keeps its own value
    // until the choice changes.
    for (const TutorialType type : EnumValues<TutorialType>()) {
        if (type == tutorial_.type) selected = static_cast<int>(options.size());
        options.push_back({EnumName(type)});
    }
    types->SetOptions(std::move(options));
    types->SetValue(selected, Notify::No);
    types->OnChanged().Subscribe(Life(), [this](int index) { tutorial_.type = EnumValues<TutorialType>().at(index); });
    for (const Point point : tutorial_.helperSteps.value_or(std::vector<Point>{})) AddStep(point);
    for (const int color : tutorial_.predefinedColors.value_or(std::vector<int>{})) AddColor(color);
}

// The handler keeps a reference to rows, so the caller must pass a member such as steps_ or
// colors_, never a local vector.
void TutorialEditorPopup::AddRow(std::string_view parent, std::vector<std::string> options, int selected,
                                 std::vector<Row>& rows) {
    const Node go = windows_.Instantiate("Editor/HelperStep", GetChild(parent));
    const Ref<Dropdown> choice = go.At("Dropdown").Require<Dropdown>();
    std::vector<Dropdown::Option> texts;
    texts.reserve(options.size());
    for (std::string& option : options) texts.push_back({std::move(option)});
    choice->SetOptions(std::move(texts));
    choice->SetValue(selected, Notify::No);
    rows.push_back({go, choice});
    go.At("DestroyButton").Require<Button>()->OnClick().Subscribe(Life(), [&rows, go] {
        // Rows are matched by node because indexes shift as others are removed. The row leaves the
        // vector before its node is destroyed, so Save does not read the dropdown of a removed
        // row.
        std::erase_if(rows, [go](const Row& row) { return row.go == go; });
        go.Destroy();
    });
}

// A point that is no longer among the places selects the first one, and Save stores what is
// selected. With places "1_2" and "3_4", point (3, 4) selects index 1, while (9, 9) selects index
// 0 and is saved as (1, 2).
void TutorialEditorPopup::AddStep(Point point) {
    const std::string place = fmt::format("{}_{}", point.x, point.y);
    const auto found = std::find(places_.begin(), places_.end(), place);
    AddRow("Panel/StepsPanel", places_, found != places_.end() ? static_cast<int>(found - places_.begin()) : 0, steps_);
}

// An id that belongs to no car selects the first car in the list.
void TutorialEditorPopup::AddColor(int color) {
    std::vector<std::string> cars;
    int selected = 0;
    for (const Gameplay::Car& car : GameplayPrefabUtils::GetCars()) {
        if (car.id == color) selected = static_cast<int>(cars.size());
        cars.push_back(std::to_string(car.id));
    }
    AddRow("Panel/ColorsPanel", std::move(cars), selected, colors_);
}

// Reads the rows back from the selected option texts, in row order. With no rows left, the lists
// are stored as present but empty, not as absent. The type is already in the copy, put there by
// the dropdown's handler.
void TutorialEditorPopup::Save() {
    std::vector<Point> steps;
    steps.reserve(steps_.size());
    for (const Row& row : steps_) {
        const auto parts = Split(row.choice->Options().at(row.choice->Value()).text, '_');
        steps.push_back({ParseInt(parts.at(0)).value_or(0), ParseInt(parts.at(1)).value_or(0)});
    }
    std::vector<int> colors;
    colors.reserve(colors_.size());
    for (const Row& row : colors_)
        colors.push_back(ParseInt(row.choice->Options().at(row.choice->Value()).text).value_or(1));
    tutorial_.helperSteps = std::move(steps);
    tutorial_.predefinedColors = std::move(colors);
    board_.tutorial = tutorial_;
}

}  // namespace Vantor::Editor
