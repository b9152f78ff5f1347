/*
 * Draws the edited board as a grid of clickable cells, and grows, shrinks, clears or rebuilds that
 * grid. A cell view keeps its coordinates and fetches the cell from the builder when it is clicked
 * or the panel redraws, so the board data stays the single source. A click hands the cell to the
 * armed tool, and if the tool accepts, the view throws its pictures away and draws them anew in
 * layers. Changes to the grid's shape update the builder and the views together and end in a
 * Refresh, which sizes and places the cells. Removed views live on until the next frame, since the
 * removal may come from a click on one of them.
 */
#include "app/editor/views/board_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/assets/sprite_service.h"
#include "app/common/model/sprite_utils.h"
#include "app/foundation/rx_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/setup/create_fields.h"
#include "shared/log.h"
#include "shared/text.h"

namespace Vantor::Editor {
namespace {

// Margin left on each side of a picture, in the cell's own units before the panel scales it.
constexpr float kInset = 5;
constexpr float kHalfField = 25;
// About 0.22: a position without a stored cell stays faintly visible and can still be clicked.
constexpr float kAbsentAlpha = 55.0F / 255;
// SetMain draws nothing for a blocker with this object id; the cell's other layers still appear.
constexpr int kNoPictureBlocker = 9;
// A runway direction stored as this number is drawn vertical, just as DOWN is.
constexpr int kVerticalRunway = 10;

// LEFT and RIGHT both get the plain sprite name; callers tell them apart by mirroring the picture
// for RIGHT.
std::string_view Suffix(Direction direction) {
    switch (direction) {
        case Direction::DOWN: return "Down";
        case Direction::UP: return "Up";
        default: return "";
    }
}

std::string WithoutPrefab(std::string_view asset) {
    return ReplaceAll(asset, ".prefab", "");
}

// Anchored to the parent's opposite corners, the node follows the parent's size, less the inset on
// every side.
void Stretch(Node node, float inset) {
    node.SetAnchors({0, 0}, {1, 1});
    node.SetOffsets({inset, inset}, {-inset, -inset});
}

// Sets the sign of the x scale instead of flipping it, so a second call with the same flag changes
// nothing.
void Mirror(Node node, bool mirrored) {
    const Vec3 scale = node.LocalScale();
    node.SetLocalScale(Vec3(mirrored ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z));
}

// Shared by rails, rally roads and race roads. Their sprite is chosen by the same piece number, so
// the two choices must stay in step.
float PieceRotation(int piece) {
    switch (piece) {
        case 4: return 90;
        case 5: return 270;
        case 1:
        case 2:
        case 3:
        case 6: return 0;
        default: return 270;
    }
}

// LEFT and an unset direction share the last case.
float FinishRotation(Direction direction) {
    switch (direction) {
        case Direction::DOWN: return 0;
        case Direction::RIGHT: return 90;
        case Direction::UP: return 180;
        default: return 270;
    }
}

// Where a quarter of a 2 x 2 picture sits, by the cell's part of it.
Vec2 QuarterOffset(int part) {
    // Local y grows upward, so part 1 moves by (25, -25), right and down. A part outside 1 to 4 is
    // placed like part 2.
    switch (part) {
        case 1: return {kHalfField, -kHalfField};
        case 2: return {-kHalfField, -kHalfField};
        case 3: return {kHalfField, kHalfField};
        case 4: return {-kHalfField, kHalfField};
        default: return {-kHalfField, -kHalfField};
    }
}

// The pointer refers to a row owned by the settings and is null for an unknown id, which callers
// must check.
const Gameplay::Target* FindTarget(const Settings& settings, int id) {
    for (const auto& target : RowsOf(settings.targets)) {
        if (target->id == id) return target.get();
    }
    return nullptr;
}

}  // namespace

BoardFieldElement::BoardFieldElement(BoardPanel& grid, EditorWindows& windows, int x, int y)
    : BaseGui(windows.Services().AudioService()), grid_(grid), windows_(windows), x_(x), y_(y) {
    SetGo(windows.Instantiate("Editor/FieldElement", {}));
    Go().SetName(fmt::format("Cell {}_{}", x, y));
    AddOnClickEvent([this] { OnClick(); });
    // Draws the cell at once; its place and scale come later, from the panel's Refresh.
    Refresh(grid_.Builder().GetField(x_, y_));
}

void BoardFieldElement::OnClick() {
    if (!grid_.Modifier()) return;
    const Cell field = grid_.Builder().GetField(x_, y_);
    // This share of the tool keeps it alive through Modify, even if another tool is armed
    // meanwhile.
    const Tool tool = grid_.Modifier();
    // The tool may rebuild the grid, and this cell with it.
    if (tool->Modify(field) && Go()) Refresh(field);
}

Node BoardFieldElement::AddPicture(std::string_view sprite, bool first) {
    // Named after what it shows, for the automation's eyes.
    const Node picture = Go().AddChild(std::string(sprite.substr(sprite.rfind('/') + 1)));
    // "Taxi/Parking" names the node "Parking". A path without a slash is kept whole, as npos + 1
    // wraps to 0.
    Stretch(picture, kInset);
    picture.Add<Image>()->SetSprite(windows_.Services().SpriteFactoryService().Get(sprite));
    // The first sibling is drawn behind the rest, which is how ground pictures get under an object
    // added before them.
    if (first) picture.SetAsFirstSibling();
    return picture;
}

Node BoardFieldElement::AddTemplate(std::string_view name, bool first) {
    const Node part = windows_.Instantiate("Editor/" + std::string(name), Go());
    if (first) part.SetAsFirstSibling();
    return part;
}

// Rebuilds the whole cell, so no picture of its former content can linger. The order of the calls
// below decides the layers: later additions lie on top, except those inserted as first sibling,
// where the latest lies lowest.
void BoardFieldElement::Refresh(const Cell& field) {
    RemoveChildren();
    const bool stored = grid_.Builder().Contains(field);
    if (const Ref<Image> square = Go().Get<Image>()) square->SetAlpha(stored ? 1 : kAbsentAlpha);
    // An absent cell shows only its faint square, whatever its data holds.
    if (!stored) return;
    SetMain(*field);
    AddStates(*field);
    if (field->arrow != Direction::NONE) {
        const Node arrow = AddPicture("arrow/Arrow" + std::string(Suffix(field->arrow)), true);
        Mirror(arrow, field->arrow == Direction::RIGHT);
    }
    // Must follow the arrow: both go to the back, and the later one ends up beneath, so the road
    // or grass does not hide the arrow.
    AddGround(*field);
    AddSpecialRules(*field);
    AddSeed(*field);
}

// Finds the asset of the cell's main object. An id the content does not know throws
// std::invalid_argument, which SetMain catches; a type without a main object gives an empty
// string.
std::string BoardFieldElement::MainAsset(const FieldData& field) const {
    const Settings& content = windows_.Services().SettingsService().Content();
    const FieldObjectData& object = field.objectData;
    switch (field.type) {
        case FieldType::Car:
            // A known car id wins over the random colour state, so a car random only in direction
            // keeps its own picture.
            if (const Gameplay::Car* car = GameplayPrefabUtils::Car(object.objectId)) return std::string(car->asset);
            if (field.HasStatus(CarStateTypes::RANDOM_COLOR)) return "QuestionMark";
            throw std::invalid_argument(fmt::format("Car with {} id not found", object.objectId));
        case FieldType::Blocker:
            // Cones and poles are recognised by their counters before the table is searched, so
            // their object id plays no part here.
            if (object.stake > 0) return StakeTypes::GetStake(object.stake, object.color);
            if (object.pole > 0) return PoleTypes::GetPole(object.pole);
            for (const auto& blocker : RowsOf(content.blocker)) {
                if (blocker->id == object.objectId) return blocker->asset;
            }
            throw std::invalid_argument(fmt::format("Blocker with {} id not found", object.objectId));
        case FieldType::Target: {
            const Gameplay::Target* target = FindTarget(content, object.objectId);
            // The goal may be recorded on the ground instead of the object, so the tile's id is
            // the second try.
            if (target == nullptr) target = FindTarget(content, field.tileData.objectId);
            if (target == nullptr)
                throw std::invalid_argument(fmt::format("Target with {} id not found", object.objectId));
            return target->asset;
        }
        case FieldType::Roller: return GameplayPrefabUtils::kRoller;
        case FieldType::Runner: return GameplayPrefabUtils::kRunner;
        case FieldType::Plow: return GameplayPrefabUtils::kPlow;
        default: return "";
    }
}

void BoardFieldElement::SetMain(const FieldData& field) {
    // Leaving here early also keeps types without a main object from asking for a sprite with an
    // empty name.
    const bool hasMain = field.IsTypeOf(FieldType::Car) || field.IsTypeOf(FieldType::Target) ||
                         field.IsTypeOf(FieldType::Roller) || field.IsTypeOf(FieldType::Runner) ||
                         field.IsTypeOf(FieldType::Plow) ||
                         (field.IsTypeOf(FieldType::Blocker) && field.objectData.objectId != kNoPictureBlocker);
    if (!hasMain) return;
    std::string asset;
    try {
        asset = MainAsset(field);
    } catch (const std::invalid_argument& error) {
        // A board with an object we do not know must still open, so that it can be mended.
        Log::Warning(error.what());
        const Node unknown = Go().AddChild("Image");
        Stretch(unknown, kInset);
        unknown.Add<Image>()->SetSprite(windows_.Services().SpriteFactoryService().Get(UiType::None));
        return;
    }
    // The question mark is a template, not a sprite, and it is never turned.
    if (asset == "QuestionMark") {
        AddTemplate("QuestionMark");
        return;
    }
    const Direction direction = field.objectData.direction;
    // A blocker's direction, such as a fountain's, tells how it lies and selects no sprite here.
    // For the others, asset "A.prefab" facing DOWN becomes "ADown", and facing RIGHT becomes "A"
    // mirrored.
    const bool turned = direction != Direction::NONE && !field.IsTypeOf(FieldType::Blocker);
    const std::string base = WithoutPrefab(asset);
    const Node main = AddPicture(turned ? base + std::string(Suffix(direction)) : base);
    if (turned) Mirror(main, direction == Direction::RIGHT);
}

void BoardFieldElement::AddStates(const FieldData& field) {
    // States are independent: a cell with several gets a template for each, stacked in the order
    // of the list.
    for (const std::string& status : field.objectData.status) {
        if (status == "RANDOM_COLOR") AddTemplate("RandomColorState");
        if (status == "RANDOM_DIRECTION") AddTemplate("RandomDirectionState");
        if (status == "SLEEP") AddTemplate("SleepState");
        // The template number is one more than the stored block, held within 1 to 3: block 0 gives
        // 1, block 2 gives 3, and so does block 5.
        if (status == "BLOCKED")
            AddTemplate(fmt::format("BlockadeState{}", std::clamp(field.objectData.block + 1, 1, 3)));
        if (status == "TARPAULIN") {
            // Without a colour the plain template is used; otherwise the colour's name completes
            // the template's name.
            const FieldColor color = field.objectData.tarpaulin;
            AddTemplate("TarpaulinState" + (color == FieldColor::None ? std::string() : EnumName(color)));
        }
    }
}

void BoardFieldElement::AddGround(const FieldData& field) {
    const FieldObjectData& object = field.objectData;
    // Only a cell with a direction draws the fountain, so its other cells, left without one, add
    // no second picture.
    if (object.obstacle == 3 && object.direction != Direction::NONE) {
        const bool horizontal = object.direction == Direction::RIGHT;
        const Node fountain = AddTemplate(horizontal ? "FountainHorizontal" : "FountainVertical");
        fountain.Get<Image>()->SetSprite(windows_.Services().SpriteFactoryService().Get(
            horizontal ? "Fountain/Horizontal/FountainHorizontal" : "Fountain/Vertical/Fountain"));
        // The picture reaches over neighbouring cells, which would cover it if they were drawn
        // later.
        grid_.BringToFront(*this);
    } else if (object.obstacle == 4 && object.direction == Direction::NONE) {
        // Only the silo cell without a direction draws it. Moving it half a field right and down
        // centres it on the two by two block whose top-left cell this is.
        const Node silo = AddTemplate("Silo");
        silo.SetLocalPosition(Vec2{kHalfField, -kHalfField});
        grid_.BringToFront(*this);
    }

    const TileObjectData& tile = field.tileData;
    // Zero means no goal on the ground. Any other value selects the piece or part of the goal
    // named by the tile's object id.
    if (tile.target == 0) return;
    const Gameplay::Target* target = FindTarget(windows_.Services().SettingsService().Content(), tile.objectId);
    if (target == nullptr) return;
    SpriteService& sprites = windows_.Services().SpriteFactoryService();
    const bool vertical =
        static_cast<int>(tile.runwayDirection) == kVerticalRunway || tile.runwayDirection == Direction::DOWN;
    // The upper bound follows the number of finish pictures, so the index tile.target - 2756 used
    // below stays within the list: 2756 takes entry 0.
    const bool finish =
        tile.target >= 2756 && tile.target <= 2755 + static_cast<int>(SpriteUtils::kRaceFinishes.size());
    switch (target->type) {
        case TargetType::Train:
        case TargetType::Tram:
            AddPicture(sprites.GetRailsSpritePath(tile.target), true).SetRotation(PieceRotation(tile.target));
            break;
        case TargetType::Snow: AddPicture("snow/Snow", true); break;
        case TargetType::Grass: AddPicture("grass/Grass", true); break;
        case TargetType::Taxi: AddPicture("Taxi/Parking", true); break;
        case TargetType::Chopper: {
            const Node pad = AddTemplate("ChopperLanding", true);
            pad.SetLocalPosition(QuarterOffset(tile.target));
            break;
        }
        case TargetType::SmallPlane:
            AddPicture(vertical ? "AirPlane/LandingStrip/Road_Vertical" : "AirPlane/LandingStrip/Road_Horizontal",
                       true);
            break;
        case TargetType::BigPlane:
            AddPicture(
                vertical ? "AirPlane/LandingStrip/Road_Vertical_Big" : "AirPlane/LandingStrip/Road_Horizontal_Big",
                true);
            break;
        case TargetType::Rally:
        case TargetType::Race: {
            const bool rally = target->type == TargetType::Rally;
            // Finish pieces turn by the stored direction, while road pieces turn by their piece
            // number.
            if (finish) {
                const std::string sprite = rally ? (tile.target == 2756 ? "Rally/RallyFinish_N" : "Rally/RallyStart_N")
                                                 : SpriteUtils::kRaceFinishes.at(tile.target - 2756);
                AddPicture(sprite, true).SetRotation(FinishRotation(tile.runwayDirection));
            } else {
                const std::string road =
                    rally ? sprites.GetRallyRoadSpritePath(tile.target) : sprites.GetRaceRoadSpritePath(tile.target);
                AddPicture(road, true).SetRotation(PieceRotation(tile.target));
            }
            break;
        }
        default: break;
    }
}

void BoardFieldElement::AddSpecialRules(const FieldData& field) {
    if (field.sign != Direction::NONE) {
        Mirror(AddPicture("sign/sign" + std::string(Suffix(field.sign))), field.sign == Direction::RIGHT);
    }
    const FieldObjectData& object = field.objectData;
    if (object.barrier > 0) {
        const bool upright = object.direction == Direction::UP || object.direction == Direction::DOWN;
        // The sign value draws the complete barrier template; other positive values draw only the
        // base, turned to the barrier's direction. Only RIGHT needs mirroring, since UP and DOWN
        // have templates of their own.
        if (object.barrier == kBarrierSign) {
            AddTemplate(upright ? "VerticalBarrier" : "HorizontalBarrier");
        } else {
            const Node base = AddTemplate(object.direction == Direction::UP     ? "VerticalBarrierUp"
                                          : object.direction == Direction::DOWN ? "VerticalBarrierDown"
                                                                                : "HorizontalBarrierBase");
            Mirror(base, object.direction == Direction::RIGHT);
        }
    }
    // Drawn after the sign and the barrier, and therefore above them.
    switch (field.stop) {
        case StopState::SleepAttacher: AddPicture("SignSleep/SignSleep"); break;
        case StopState::BlockadeAttacher: AddPicture("SignBlockade/SignBlockade"); break;
        case StopState::TarAttacher: AddPicture("Tar/TarPool"); break;
        case StopState::None: break;
    }
}

void BoardFieldElement::AddSeed(const FieldData& field) {
    // A missing asset and an empty one both mean that no car is chosen. The const reference keeps
    // the temporary string alive to the end of the method.
    const std::string& asset = field.seedAsset.value_or("");
    if (asset.empty()) return;
    const Node seed = AddTemplate("SeedCar");
    const Node car = seed.At("Car");
    car.Require<Image>()->SetSprite(windows_.Services().SpriteFactoryService().Get(
        WithoutPrefab(asset) + std::string(Suffix(field.seedDirection))));
    Mirror(car, field.seedDirection == Direction::RIGHT);
}

BoardPanel::BoardPanel(BoardDataBuilder builder, Node panel, EditorWindows& windows, SeedFinder* seedFinder)
    : BaseGui(windows.Services().AudioService()),
      builder_(std::move(builder)),
      windows_(windows),
      seedFinder_(seedFinder) {
    // The node must be set before the first action, because new cell views are parented to it.
    SetGo(panel);
    ExecuteAction(builder_.Board().fields.empty() ? BoardPanelAction::RESET : BoardPanelAction::CREATE_FROM_DATA);
}

BoardPanel::~BoardPanel() = default;

void BoardPanel::ExecuteAction(BoardPanelAction action) {
    switch (action) {
        case BoardPanelAction::REFRESH: return Refresh();
        // RemoveField shortens elements_ each time, which ends the loop. It also takes the cells
        // out of the board data, so the new square starts from empty ones.
        case BoardPanelAction::RESET:
            while (!elements_.empty()) RemoveField(*elements_.back());
            return CreateBoard(kStartDimension, kStartDimension);
        case BoardPanelAction::ADD_ROW: return AddLine(true);
        case BoardPanelAction::ADD_COLUMN: return AddLine(false);
        case BoardPanelAction::REMOVE_ROW: return RemoveLine(true);
        case BoardPanelAction::REMOVE_COLUMN: return RemoveLine(false);
        // Drops only the views; the data they showed is what the grid is rebuilt from.
        case BoardPanelAction::CREATE_FROM_DATA: RemoveFieldsView(); return CreateBoardFromData();
    }
}

BoardFieldElement* BoardPanel::GetFieldElement(int x, int y) const {
    for (const auto& element : elements_) {
        if (element->X() == x && element->Y() == y) return element.get();
    }
    return nullptr;
}

void BoardPanel::BringToFront(const BoardFieldElement& element) const {
    element.Go().SetAsLastSibling();
}

// Fits the grid to the panel and redraws every cell. The smaller quotient keeps cells square and
// the whole grid inside: in a panel of 800 by 600, 10 columns and 5 rows give min(120, 80) = 80, a
// grid of 800 by 400.
void BoardPanel::Refresh() {
    const Rect panel = Go().LocalRect();
    const float size = std::min(panel.Height() / static_cast<float>(std::max(rows_, 1)),
                                panel.Width() / static_cast<float>(std::max(columns_, 1)));
    // The panel's own top-left corner, wherever the panel itself stands.
    const Vec2 origin{panel.min.x, panel.max.y};
    for (const auto& element : elements_) {
        // Positions are cell centres: with size 80, column 2 lies 40 + 160 = 200 from the left
        // edge. Rows count downward, hence the subtraction.
        element->Go().SetLocalPosition(Vec3(origin.x + size / 2 + size * static_cast<float>(element->X()),
                                            origin.y - size / 2 - size * static_cast<float>(element->Y()), 0));
        element->Go().SetLocalScale(
            Vec3(size / BoardFieldElement::kFieldSize, size / BoardFieldElement::kFieldSize, 1));
    }
    // The panel's picture, where it has one, takes the grid's own size from the same corner: a narrow grid leaves no
    // panel beside it.
    if (const Node backing = Go().Find("Backing")) {
        backing.SetSize({size * static_cast<float>(columns_), size * static_cast<float>(rows_)});
    }
    // Drawing a cell may move it to the front, which reorders the list being walked.
    for (const auto& element : std::vector(elements_)) element->Refresh(builder_.GetField(element->X(), element->Y()));
}

void BoardPanel::CreateFieldModel(int x, int y) {
    // GetField hands out a cell even where none is stored, so the check prevents adding a stored
    // one twice.
    const Cell field = builder_.GetField(x, y);
    if (!builder_.Contains(field)) builder_.AddField(field);
}

// Adds a view whether or not the cell is stored. The caller must Refresh afterwards, as the view
// has no place or scale yet.
void BoardPanel::CreateFieldView(int x, int y) {
    auto element = std::make_shared<BoardFieldElement>(*this, windows_, x, y);
    element->Go().SetParent(Go());
    elements_.push_back(std::move(element));
}

void BoardPanel::CreateBoard(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            CreateFieldModel(x, y);
            CreateFieldView(x, y);
        }
    }
    Refresh();
}

void BoardPanel::CreateBoardFromData() {
    columns_ = 0;
    rows_ = 0;
    // The size comes from the largest coordinates: cells (0,0) and (3,1) alone give 4 columns and
    // 2 rows. The six positions between them get views but no stored cell, so they appear faint.
    for (const Cell& field : builder_.Board().fields) {
        rows_ = std::max(rows_, field->Y() + 1);
        columns_ = std::max(columns_, field->X() + 1);
    }
    for (int x = 0; x < columns_; ++x) {
        for (int y = 0; y < rows_; ++y) CreateFieldView(x, y);
    }
    Refresh();
}

void BoardPanel::AddLine(bool row) {
    // A row at the bottom, or a column at the right, of stored empty cells.
    for (int i = 0; i < (row ? columns_ : rows_); ++i) {
        const int x = row ? i : columns_;
        const int y = row ? rows_ : i;
        CreateFieldModel(x, y);
        CreateFieldView(x, y);
    }
    // Counted up only after the loop, where the old count serves as the new line's index: with 5
    // rows the new cells have y = 5.
    ++(row ? rows_ : columns_);
    Refresh();
}

void BoardPanel::RemoveLine(bool row) {
    int& count = row ? rows_ : columns_;
    // Lowered first, so that count is now the index of the last line: of 5 rows, those with y = 4
    // go.
    --count;
    // A separate list, because RemoveField erases from elements_ while the line is being walked.
    std::vector<std::shared_ptr<BoardFieldElement>> line;
    std::copy_if(elements_.rbegin(), elements_.rend(), std::back_inserter(line),
                 [&](const auto& cell) { return (row ? cell->Y() : cell->X()) == count; });
    for (const auto& cell : line) {
        // Takes a barrier based here away with the cell.
        Tools::Field(*this)->Modify(builder_.GetField(cell->X(), cell->Y()));
        RemoveField(*cell);
    }
    // Removing the last row or column does not leave an empty grid: the board starts over at its
    // starting size.
    if (rows_ <= 0 || columns_ <= 0) return ExecuteAction(BoardPanelAction::RESET);
    Refresh();
}

// Removes the cell from the data and its view from the grid. The element must be in elements_,
// since the search result is used unchecked.
void BoardPanel::RemoveField(BoardFieldElement& element) {
    builder_.RemoveField(builder_.GetField(element.X(), element.Y()));
    const auto found =
        std::find_if(elements_.begin(), elements_.end(), [&](const auto& e) { return e.get() == &element; });
    element.Destroy();
    // Stored before the erase, which could otherwise release the last share of an element whose
    // click handler is still running.
    retired_.push_back(*found);
    elements_.erase(found);
    windows_.Services().Rx().NextFrame(retiring_, [this] { retired_.clear(); });
}

// Unlike RemoveField, leaves the builder's cells alone. The views are kept until the next frame
// for the same reason.
void BoardPanel::RemoveFieldsView() {
    for (auto element = elements_.rbegin(); element != elements_.rend(); ++element) (*element)->Destroy();
    retired_.insert(retired_.end(), elements_.begin(), elements_.end());
    elements_.clear();
    windows_.Services().Rx().NextFrame(retiring_, [this] { retired_.clear(); });
}

}  // namespace Vantor::Editor
