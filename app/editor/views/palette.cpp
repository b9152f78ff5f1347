/*
 * Fills the editor's palette: a row of tabs, and under it the entries of the chosen bookmark.
 * `SetBookmark` clears the entries and runs one fill method, which adds each entry through
 * `CreatePanelButton`, mostly by way of `ToolEntry`. Clicking such an entry builds a tool and arms
 * it on the grid, while the row and column buttons act on the grid directly. `last_` holds the
 * newest entry, so overlays and layout changes must follow the call that made it, before the next
 * entry is added.
 */
#include "app/editor/views/palette.h"

#include <fmt/format.h>

#include "app/assets/sprite_service.h"
#include "app/common/model/sprite_utils.h"
#include "app/state/contracts/i_settings_service.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "shared/text.h"

namespace Vantor::Editor {
namespace {

// Turns an asset path into a sprite path by dropping the extension: "a/b.prefab" gives "a/b". A
// path without it comes back unchanged.
std::string SpriteOf(std::string_view asset) {
    return ReplaceAll(asset, ".prefab", "");
}

// An entry's words fill its lowest strip, as its template places them.
constexpr float kWordsHeight = 50;
constexpr float kPictureInset = 12;

/// Words with no picture take the whole entry, room for a second line.
void WordsOnly(Node entry) {
    entry.At("Icon").SetActive(false);
    entry.At("Text").SetShape(RectShape::Stretched());
}

/// A picture over words keeps to the room above them.
void PictureAboveWords(Node entry) {
    // The icon stretches with the entry. Its size is 24 less in width and 62 less in height, and
    // its centre is raised by (50 - 12) / 2 = 19. That puts its lower edge exactly at 50, on top
    // of the words, and leaves 12 free at the top and at both sides.
    entry.At("Icon").SetShape({{0, 0},
                               {1, 1},
                               {0.5F, 0.5F},
                               {0, (kWordsHeight - kPictureInset) / 2},
                               {-2 * kPictureInset, -(kWordsHeight + kPictureInset)}});
}

/// Words over a cell's badges, which stand at its lower corners.
void WordsAtTop(Node entry) {
    // Anchors and pivot all lie on the top edge, so the strip hangs 50 down from it at the entry's
    // full width.
    entry.At("Text").SetShape({{0, 1}, {1, 1}, {0.5F, 1}, {0, 0}, {0, kWordsHeight}});
}

bool LevelHasGoal(const BoardData& board, int targetId) {
    for (const TargetData& goal : board.Targets()) {
        if (goal.id == targetId) return true;
    }
    return false;
}

}  // namespace

// The panel's own node is the entry list; the tabs stand under a separate node, so clearing the
// entries leaves them alone. No bookmark is opened here, and the seed finder's bookmark gets no
// tab.
BookmarkPanel::BookmarkPanel(BoardPanel& grid, Node tabs, Node entries, EditorWindows& windows)
    : BaseGui(windows.Services().AudioService()), grid_(grid), tabs_(tabs), entries_(entries), windows_(windows) {
    SetGo(entries);
    AddBookmark("Colors", BookmarkTypes::COLORS);
    AddBookmark("Targets", BookmarkTypes::OBJECTIVES);
    AddBookmark("Special Objects", BookmarkTypes::SPECIAL_OBJECTS);
    AddBookmark("Statuses", BookmarkTypes::STATES);
    AddBookmark("Blockers", BookmarkTypes::BLOCKERS);
    AddBookmark("Level", BookmarkTypes::BOARD);
}

void BookmarkPanel::AddBookmark(const char* label, BookmarkTypes type) {
    const Node tab = windows_.Instantiate("Editor/SimpleButton", tabs_);
    tab.SetName(label);
    const Ref<Label> text = tab.At("Text").Require<Label>();
    // The template's tab width less its text width is the padding to keep. With a tab of 120 and a
    // text of 100 the margins are 20, so a word that prefers 64 gets a tab of 84. A label without
    // a preferred width counts as 0 and leaves only the margins.
    text->SetText(label);
    // Each tab as wide as its word, so that the six words stand in one row without shrinking.
    const float margins = tab.Size().x - text->GetNode().Size().x;
    tab.SetSize({text->PreferredSize(Engine::Axis::X).value_or(0) + margins, tab.Size().y});
    AddOnClickEvent(tab, [this, type] { SetBookmark(type); });
    tabButtons_.push_back(tab);
}

void BookmarkPanel::SetBookmark(BookmarkTypes type) {
    // Choosing the shown bookmark again does nothing, so entries that depend on the board, such as
    // the targets, are rebuilt only after another bookmark has been shown.
    if (type == shown_) return;
    shown_ = type;
    for (const Node entry : entries_.Children()) entry.Destroy();
    // Numbering restarts with each bookmark, so its first entry is again "Entry 0". Adding an
    // entry in the middle of a fill method renames all those after it.
    entryCount_ = 0;
    switch (type) {
        case BookmarkTypes::COLORS: FillColors(); break;
        case BookmarkTypes::OBJECTIVES: FillTargets(); break;
        case BookmarkTypes::SPECIAL_OBJECTS: FillSpecialObjects(); break;
        case BookmarkTypes::STATES: FillStates(); break;
        case BookmarkTypes::BLOCKERS: FillBlockers(); break;
        case BookmarkTypes::BOARD: FillBoard(); break;
        case BookmarkTypes::SEED_FINDER: FillSeedCars(); break;
        case BookmarkTypes::NONE: break;
    }
    // The seed finder takes over the whole palette: with the tabs hidden, the way back is another
    // `SetBookmark` call from code, not a tab.
    for (const Node tab : tabButtons_) tab.SetActive(type != BookmarkTypes::SEED_FINDER);
    for (const Node tab : tabButtons_) {
        if (const Ref<Image> face = tab.Get<Image>()) {
            // Tabs are matched by the node names that `AddBookmark` set from the labels, so a
            // label changed in the constructor must be changed here too.
            const bool selected = tab.Name() == (type == BookmarkTypes::COLORS            ? "Colors"
                                                 : type == BookmarkTypes::OBJECTIVES      ? "Targets"
                                                 : type == BookmarkTypes::SPECIAL_OBJECTS ? "Special Objects"
                                                 : type == BookmarkTypes::STATES          ? "Statuses"
                                                 : type == BookmarkTypes::BLOCKERS        ? "Blockers"
                                                                                          : "Level");
            face->SetSprite(
                windows_.Services().SpriteFactoryService().Get(selected ? "UI/ButtonGreen" : "UI/ButtonBlue"));
        }
    }
}

Node BookmarkPanel::CreatePanelButton(std::string_view label, std::function<void()> action) {
    const Node entry = windows_.Instantiate("Editor/PaletteEntry", entries_);
    // Named by place, so that a test can find the entry it means.
    entry.SetName(fmt::format("Entry {}", entryCount_++));
    entry.At("Text").Require<Label>()->SetText(label);
    AddOnClickEvent(entry, std::move(action));
    last_ = entry;
    return entry;
}

// `make` runs on each click, not when the entry is built, so every click arms a newly made tool.
// An empty sprite hides the icon and leaves the words in the template's place; a sprite without
// words keeps the template's icon shape.
void BookmarkPanel::ToolEntry(std::string_view sprite, std::function<Tool()> make, std::string_view label) {
    const Node entry = CreatePanelButton(label, [this, make = std::move(make)] { grid_.SetModifier(make()); });
    if (!sprite.empty()) {
        entry.At("Icon").Require<Image>()->SetSprite(windows_.Services().SpriteFactoryService().Get(sprite));
        if (!label.empty()) PictureAboveWords(entry);
    } else {
        entry.At("Icon").SetActive(false);
    }
}

// Unlike `ToolEntry`, this takes a finished tool: it is built once with the palette, and each
// click arms a copy of it.
void BookmarkPanel::AttachStaticTarget(std::string_view sprite, Tool tool, std::string_view label) {
    ToolEntry(sprite, [tool = std::move(tool)] { return tool; }, label);
}

// Without a tool of its own the entry gets the one that `Tools::ForTarget` finds; if that is empty
// too, no entry is added. An empty sprite falls back to the target's first frame.
void BookmarkPanel::AttachDynamicTarget(const Gameplay::Target& target, std::string_view sprite, Tool tool) {
    if (!tool) tool = Tools::ForTarget(grid_, target);
    if (!tool) return;
    AttachStaticTarget(sprite.empty() ? target.FirstFrameSprite() : std::string(sprite), std::move(tool));
}

void BookmarkPanel::Overlay(Node entry, std::string_view templateName) {
    // Drawn as on a cell of the grid as large as the entry, so that its badges read as they do there.
    const Node cell = entry.AddChild("Cell");
    cell.SetSize(Vec2(BoardFieldElement::kFieldSize));
    // An entry 150 wide gives 150 / 50 = 3, so a badge template made for a cell is drawn three
    // times as large. The width sets both axes, which keeps the badges in proportion.
    const float scale = entry.Size().x / BoardFieldElement::kFieldSize;
    cell.SetLocalScale(Vec3(scale, scale, 1));
    windows_.Instantiate("Editor/" + std::string(templateName), cell);
}

// Adds every car with a fixed direction, then every car with a random one, then one of random
// colour, and last one random in both. Three cars give 3 + 3 + 1 + 1 = 8 entries. The car list
// must not be empty, because the random colour entry borrows the look of its last car.
void BookmarkPanel::FillColors() {
    const auto& cars = GameplayPrefabUtils::GetCars();
    for (const Gameplay::Car& car : cars) {
        ToolEntry(SpriteOf(car.asset), [this, car] { return Tools::Car(grid_, {CarStateTypes::NONE}, car); });
    }
    for (const Gameplay::Car& car : cars) {
        ToolEntry(SpriteOf(car.asset),
                  [this, id = car.id] { return Tools::RandomCar(grid_, {CarStateTypes::RANDOM_DIRECTION}, id); });
        Overlay(last_, "RandomDirectionState");
    }
    const Gameplay::Car& last = cars.back();
    ToolEntry(SpriteOf(last.asset), [this, last] { return Tools::Car(grid_, {CarStateTypes::RANDOM_COLOR}, last); });
    Overlay(last_, "RandomColorState");
    ToolEntry({}, [this] {
        return Tools::RandomCar(grid_, {CarStateTypes::RANDOM_COLOR, CarStateTypes::RANDOM_DIRECTION}, 0);
    });
    Overlay(last_, "QuestionMark");
}

void BookmarkPanel::FillTargets() {
    const BoardData& board = grid_.Builder().Board().data;
    // The loop runs over the content's targets and not over the board's goals, so the entries keep
    // the content's order, and a goal listed twice on the board still adds its entries once.
    for (const auto& target : RowsOf(windows_.Services().SettingsService().Content().targets)) {
        if (!LevelHasGoal(board, target->id)) continue;
        const int id = target->id;
        switch (target->type) {
            case TargetType::Train:
            case TargetType::Tram:
            case TargetType::Rally:
            case TargetType::Race:
                AttachStaticTarget(windows_.Services().SpriteFactoryService().GetRailsSpritePath(1),
                                   Tools::Track(grid_, id), "Track");
                break;
            case TargetType::Snow:
                ToolEntry(SpriteOf(GameplayPrefabUtils::kPlow),
                          [this] { return Tools::Vehicle(grid_, kRunnerId, FieldType::Plow); });
                break;
            case TargetType::Taxi:
                ToolEntry(target->groundAsset, [this, id] { return Tools::TileGoal(grid_, id); });
                break;
            case TargetType::SmallPlane:
            case TargetType::BigPlane: {
                const bool big = target->type == TargetType::BigPlane;
                for (const bool vertical : {false, true}) {
                    // A big plane gets lengths 5 to 7 at width 2, a small one 4 to 7 at width 1,
                    // each lying and then standing: 6 entries or 8. The size string also forms the
                    // sprite name, as in "5x2_hori", so its format must stay in step with the
                    // sprites.
                    for (int length = big ? 5 : 4; length <= 7; ++length) {
                        // The picture shows which way the runway lies; the words say its size.
                        const std::string size = fmt::format("{}x{}", length, big ? 2 : 1);
                        ToolEntry(
                            fmt::format("{}{}_{}", SpriteUtils::kAirplaneIconsPath, size, vertical ? "vert" : "hori"),
                            [this, id, big, vertical, length] {
                                return Tools::Runway(grid_, id, big, vertical, length);
                            },
                            size);
                    }
                }
                // This continues the loop over targets, not the switch, and so skips the finish
                // entries and the general entry below. The other cases use `break` and do reach
                // them.
                continue;  // a plane has no entry of its own
            }
            default: break;
        }
        // A rally has a single finish with value 0, while a race gets one for each picture in
        // `kRaceFinishes`, whose index is passed on as the tool's value. Both then go on to the
        // general entry as well.
        if (target->type == TargetType::Rally)
            AttachDynamicTarget(*target, "Rally/RallyFinish_N", Tools::RaceFinish(grid_, id, 0));
        if (target->type == TargetType::Race) {
            for (int value = 0; value < static_cast<int>(SpriteUtils::kRaceFinishes.size()); ++value) {
                AttachDynamicTarget(*target, SpriteUtils::kRaceFinishes[value], Tools::RaceFinish(grid_, id, value));
            }
        }
        AttachDynamicTarget(*target);
    }
}

void BookmarkPanel::FillSpecialObjects() {
    ToolEntry("sign/sign", [this] { return Tools::Sign(grid_); });
    // The icon points left, and is turned to each barrier's direction.
    const struct {
        Direction direction;
        const char* label;
        float degrees;
    } barriers[] = {{Direction::RIGHT, "Right", 180},
                    {Direction::UP, "Up", 270},
                    {Direction::LEFT, "Left", 0},
                    {Direction::DOWN, "Down", 90}};
    for (const auto& barrier : barriers) {
        ToolEntry(
            "Barrier/BarrierLeft", [this, direction = barrier.direction] { return Tools::Barrier(grid_, direction); },
            barrier.label);
        // Degrees count counterclockwise: 90 turns the left-pointing picture down, 180 to the
        // right and 270 up. Only the icon is turned, so the label stays level.
        last_.At("Icon").SetRotation(barrier.degrees);
    }
    ToolEntry("cone/Black/Cone1", [this] { return Tools::Stake(grid_); });
    for (const FieldColor color : {FieldColor::Blue, FieldColor::Green, FieldColor::Orange, FieldColor::Red,
                                   FieldColor::Violet, FieldColor::Yellow}) {
        // The colour's enum name is part of the sprite path twice, as in "cone/Blue/ConeBlue1", so
        // renaming an enum value would lose the picture.
        const std::string name = EnumName(color);
        ToolEntry(fmt::format("cone/{0}/Cone{0}1", name), [this, color] { return Tools::Stake(grid_, color); });
    }
    ToolEntry("SignBlockade/SignBlockade", [this] { return Tools::Stop(grid_, StopState::BlockadeAttacher); });
    ToolEntry("SignSleep/SignSleep", [this] { return Tools::Stop(grid_, StopState::SleepAttacher); });
    ToolEntry("Tar/TarPool", [this] { return Tools::Stop(grid_, StopState::TarAttacher); });
    ToolEntry(SpriteOf(GameplayPrefabUtils::kRoller),
              [this] { return Tools::Vehicle(grid_, kRollerId, FieldType::Roller); });
    ToolEntry(SpriteOf(GameplayPrefabUtils::kRunner),
              [this] { return Tools::Vehicle(grid_, kRunnerId, FieldType::Runner); });
    ToolEntry(SpriteOf(GameplayPrefabUtils::kPole), [this] { return Tools::Pole(grid_, 2); });
    ToolEntry(SpriteOf(GameplayPrefabUtils::kChangeablePole), [this] { return Tools::Pole(grid_, 4); });
}

void BookmarkPanel::FillStates() {
    ToolEntry({}, [this] { return Tools::State(grid_, CarStateTypes::SLEEP); }, "Sleep");
    Overlay(last_, "SleepState");
    // Called after the overlay, on the same entry: the words leave the lower strip, where the
    // badge would otherwise share their place.
    WordsAtTop(last_);
    ToolEntry("Tarpaulin/Tarpaulin", [this] { return Tools::Tarpaulin(grid_, FieldColor::None); });
    for (const FieldColor color : {FieldColor::Blue, FieldColor::Green, FieldColor::Orange, FieldColor::Red,
                                   FieldColor::Violet, FieldColor::Yellow}) {
        ToolEntry("Tarpaulin/Tarpaulin" + EnumName(color), [this, color] { return Tools::Tarpaulin(grid_, color); });
    }
    // Shares its picture with the uncoloured tarpaulin above, so the word tells them apart. It
    // arms the general state tool instead of the tarpaulin one.
    ToolEntry("Tarpaulin/Tarpaulin", [this] { return Tools::State(grid_, CarStateTypes::TARPAULIN); }, "Toggle");
    // The blockade's sign and its count say what it is.
    ToolEntry({}, [this] { return Tools::Blocked(grid_); });
    Overlay(last_, "BlockadeState1");
}

void BookmarkPanel::FillBlockers() {
    for (const auto& blocker : RowsOf(windows_.Services().SettingsService().Content().blocker)) {
        // The row handle is captured by value, because the loop variable is gone by the time of
        // the click; the row itself is read only then.
        ToolEntry(SpriteOf(blocker->asset), [this, blocker] { return Tools::Blocker(grid_, *blocker); });
    }
}

void BookmarkPanel::FillBoard() {
    for (const auto& [label, action] : {std::pair{"Add row", BoardPanelAction::ADD_ROW},
                                        {"Remove row", BoardPanelAction::REMOVE_ROW},
                                        {"Add column", BoardPanelAction::ADD_COLUMN},
                                        {"Remove column", BoardPanelAction::REMOVE_COLUMN}}) {
        // These buttons skip `ToolEntry`: a click changes the grid at once instead of arming a
        // tool for a later click on a cell. `action = action` makes a copy, as a structured
        // binding cannot be captured plainly before C++20.
        WordsOnly(CreatePanelButton(label, [this, action = action] { grid_.ExecuteAction(action); }));
    }
    ToolEntry("arrow/Arrow", [this] { return Tools::Arrow(grid_); });
    ToolEntry({}, [this] { return Tools::Field(grid_); }, "Field");
    // With no sprite, `ToolEntry` only hides the icon; this call gives the word the whole entry,
    // to match the buttons above.
    WordsOnly(last_);
}

// Reached only through the `SEED_FINDER` bookmark. The entries show the same car pictures as the
// colours do, but arm `Tools::SeedCar`, and each holds its own copy of the car.
void BookmarkPanel::FillSeedCars() {
    for (const Gameplay::Car& car : GameplayPrefabUtils::GetCars()) {
        ToolEntry(SpriteOf(car.asset), [this, car] { return Tools::SeedCar(grid_, car); });
    }
}

}  // namespace Vantor::Editor
