/*
 * Plays the board open in the editor as a real game, using the game's own services and HUD.
 * StartTestGame settles the seeds in the shared NextTest settings and shows EditorGameScreen,
 * which waits two frames and then builds the game from those settings and the current board. When
 * the game ends, the result popup copies its figures and EndGame then releases it; the back button
 * skips the popup. SeedPopup fills the same settings before it runs its play callback. TestStage
 * makes the canvases and HUD once, and successive test screens reuse them.
 */
#include "app/editor/views/test_play.h"

#include <fmt/format.h>

#include "app/assets/prefab_service.h"
#include "app/foundation/rx_service.h"
#include "app/game/contracts/i_board_view.h"
#include "app/game/contracts/i_game_service.h"
#include "app/game/views/hud/game_hud.h"
#include "app/play/creation.h"
#include "app/play/flow/level_animations.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/blend.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_game_view_model.h"
#include "app/ui/contracts/i_view_controller.h"
#include "app/ui/layers.h"
#include "engine/platform/i_platform.h"
#include "engine/scene/scene.h"
#include "engine/ui/text_input.h"
#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/field/board_model.h"
#include "gameplay/field/field_model.h"
#include "gameplay/phases/spawn.h"
#include "gameplay/rules/i_played_level.h"
#include "gameplay/score/i_score_controller.h"
#include "gameplay/setup/game_session.h"
#include "gameplay/targets/i_target_controller.h"
#include "shared/log.h"
#include "shared/text.h"

namespace Vantor::Editor {
namespace {

constexpr std::string_view kBackground = "Board/BoardBgMain1";

// The game's code asks the overlay for the dimming; the editor has no map, icons or settings ring.
class CarEditorView final : public ICarView {
public:
    explicit CarEditorView(IBlend& blend) : blend_(blend) {}

    IBlend& Blend() override { return blend_; }
    Node ContainersParent() const override { return {}; }
    Node LeftIconContainer() const override { return {}; }
    Node RightIconContainer() const override { return {}; }
    void RebuildLeftContainerLayout() override { throw std::logic_error("The editor has no icon columns"); }
    void RebuildRightContainerLayout() override { throw std::logic_error("The editor has no icon columns"); }
    ISettingsRingButton& SettingsRingButton() override { throw std::logic_error("The editor has no settings ring"); }
    IGameFreeBoostIcon& GameFreeBoostIcon() override { throw std::logic_error("The editor has no free boosters"); }
    SettingsMode Mode() const override { return SettingsMode::DEFAULT; }
    void OnTutorialStarted() override {}
    void OnTutorialFinished() override {}

private:
    IBlend& blend_;
};

// The editor handles no back key: its own back button ends a test game.
class NoBackKey final : public IBackPressHandler {
public:
    void Back() override {}
    void SetEnabled(bool) override {}
};

// Holds only references, so the layers and car view must outlive it; TestStage::Parts owns all
// three.
class EditorGameViewModel final : public IGameViewModel {
public:
    EditorGameViewModel(ILayers& layers, ICarView& carView) : layers_(layers), carView_(carView) {}

    ILayers& Layers() const override { return layers_; }
    ICarView& CarView() const override { return carView_; }
    IBackPressHandler& BackPressHandler() const override { return backKey_; }

private:
    ILayers& layers_;
    ICarView& carView_;
    // Mutable because the const accessor has to hand out a non-const handler.
    mutable NoBackKey backKey_;
};

/// The back button over a running test game. It stays until the test game ends.
class BackPopup final : public EditorView {
public:
    // The click is bound to the popup's own lifetime, so the callback cannot fire once the popup
    // has ended.
    BackPopup(EditorWindows& windows, std::function<void()> onBack)
        : EditorView(windows, "Editor/EditorGameBackPopup") {
        GetChild<Button>("Button")->OnClick().Subscribe(Life(), std::move(onBack));
    }
};

// A seed from 0 to 999, the millisecond part of the clock: 1700000000912 gives 912. Two calls in a
// row often return the same number.
int Millisecond(IApplicationServices& services) {
    return static_cast<int>(services.Platform().Clock().UtcMilliseconds() % 1000);
}

// Each random car's car id and direction in the board's order: the seed that sets this very game up again.
std::string LayoutSeed(const IGame& game) {
    std::string seed;
    for (const FieldModel* field : game.Model().GameFields()) {
        if (field->FieldType() != FieldType::Car) continue;
        // Either flag is enough to include a car; fully fixed cars add nothing. Entries are joined
        // without a separator: id 3 with direction 2, then id 5 with direction 0, gives "3250".
        if (!field->HasState(CarStateTypes::RANDOM_COLOR) && !field->HasState(CarStateTypes::RANDOM_DIRECTION))
            continue;
        seed += fmt::format("{}{}", field->Id(), static_cast<int>(field->Direction()));
    }
    return seed;
}

// Adds up the listed types only. A type that was never collected has no entry and counts as 0, so
// {WAKES: 30} summed over WAKES and BLOCKER gives "30".
std::string SumOf(const std::map<ScoreType, int>& collected, std::initializer_list<ScoreType> types) {
    int sum = 0;
    for (const ScoreType type : types) {
        if (const auto found = collected.find(type); found != collected.end()) sum += found->second;
    }
    return std::to_string(sum);
}

// Remembered across openings for the whole run, as the designer typed them.
struct RememberedSeeds {
    std::string boardSeed;
    std::string seedCars;
    std::string boostMovesPool;
    std::string boostPool;
};

// Returns a reference to a single static, so what one popup stores is there for the next. It keeps
// raw text, apart from the parsed values in NextTest.
RememberedSeeds& Remembered() {
    static RememberedSeeds remembered;
    return remembered;
}

// The number of parts must match the current pool, otherwise the whole text is ignored. A single
// part that is not a number becomes 1. With a current pool of 2,2,2,2 the text "3,x,1,4" gives
// 3,1,1,4, while "3,1" leaves 2,2,2,2.
std::vector<int> GetBoostPool(std::string_view text, const std::vector<int>& current) {
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() != current.size()) return current;
    std::vector<int> pool;
    pool.reserve(parts.size());
    for (const std::string& part : parts) pool.push_back(ParseInt(part).value_or(1));
    return pool;
}

}  // namespace

struct TestStage::Parts {
    explicit Parts(IApplicationServices& services)
        : layers(services.PrefabService(), services.GetScene().GetCamera()),
          blend(services.PrefabService(), layers),
          carView(blend),
          model(std::make_shared<EditorGameViewModel>(layers, carView)) {
        // The service receives the shared pointer, but the model itself only refers to layers and
        // carView, so it is usable only as long as these Parts exist.
        services.GameService().SetGameViewModel(model);
        hud = std::make_unique<GameHud>(services, *model);
    }

    // The declaration order matters: each member is built from the ones above it, and destruction
    // runs in reverse, so the HUD goes before the model, overlay and layers it was built on.
    Vantor::Layers layers;
    Vantor::Blend blend;
    CarEditorView carView;
    std::shared_ptr<EditorGameViewModel> model;
    std::unique_ptr<GameHud> hud;
};

TestStage::TestStage(IApplicationServices& services) : services_(services) {}

// Defined here because unique_ptr needs the complete Parts type to delete it, and the header only
// declares that type.
TestStage::~TestStage() = default;

// The first call builds the whole stage; later calls return the same HUD.
IGameHud& TestStage::Hud() {
    if (!parts_) parts_ = std::make_unique<Parts>(services_);
    return *parts_->hud;
}

ILayers& TestStage::Layers() {
    // Called for its side effect: parts_ is null until the HUD has been asked for once.
    Hud();
    return parts_->layers;
}

// With keepSeeds the values already in NextTest are used; without it both seeds are overwritten.
// The booster pools are left alone either way.
void StartTestGame(EditorWindows& windows, int boardId, LevelEditorMode mode, bool keepSeeds) {
    LevelEditorView::TestSettings& next = LevelEditorView::NextTest();
    IApplicationServices& services = windows.Services();
    if (!keepSeeds) {
        next.boardSeed = std::to_string(Millisecond(services));
        next.seedCars = Millisecond(services);
    }
    // Whether a board seed fits depends on the number of random cars, so it is counted on the
    // board as it stands now, not when the seed was typed.
    const std::size_t randomCars = BoardDataBuilder(windows.Boards().Current()).RandomCars().size();
    // An empty or unreadable seed would stop the game being built: the clock stands in for it, as for an empty input.
    if (!IsPlayableBoardSeed(next.boardSeed, randomCars)) {
        Log::Warning(fmt::format("The board seed \"{}\" does not suit this board: a seed from the clock is used",
                                 next.boardSeed));
        next.boardSeed = std::to_string(Millisecond(services));
    }
    // The seeds are copied into the screen here, but the booster pools are not: Build reads them
    // from NextTest two frames later.
    windows.ShowScreen<EditorGameScreen>(boardId, mode, GameSeedsModel{.board = next.boardSeed, .car = next.seedCars})
        ->Show();
}

EditorGameScreen::EditorGameScreen(EditorWindows& windows, int boardId, LevelEditorMode mode, GameSeedsModel seeds)
    : EditorView(windows, "Editor/GameScreen"), boardId_(boardId), mode_(mode), seeds_(std::move(seeds)) {}

EditorGameScreen::~EditorGameScreen() = default;

void EditorGameScreen::Show() {
    Go().SetShape(RectShape::Stretched());
    windows_.ShowPopup<BackPopup>([this] { Back(); });
    // The game is built two frames later, once the editor's screen has gone.
    RxService& rx = windows_.Services().Rx();
    // Both waits hang on pending_, which EndGame ends, so leaving before the second frame means
    // Build does not run on a closed screen.
    rx.NextFrame(pending_, [this, &rx] { rx.NextFrame(pending_, [this] { Build(); }); });
}

void EditorGameScreen::Build() {
    IApplicationServices& services = windows_.Services();
    IGameHud& hud = windows_.Stage().Hud();
    hud.Show();
    background_ =
        services.PrefabService().GetActive(kPlainPrefab, kBackground, windows_.Stage().Layers().GetGameCanvas());
    background_.SetAsFirstSibling();

    // Works on a fresh copy of the content row, so the test pools and board data set below do not
    // alter the shared content.
    auto board = std::make_shared<Board>();
    if (const auto header = FindRow(services.SettingsService().Content().boards,
                                    [this](const Board& row) { return row.id == boardId_; })) {
        *board = *header;
    }
    // Set separately because a board without a content row keeps the default header and would
    // otherwise have no matching id.
    board->id = boardId_;
    const LevelEditorView::TestSettings& next = LevelEditorView::NextTest();
    // Both difficulty variants get the same pools, so the designer's values apply whichever one
    // the game picks.
    board->easyBoostMoves = board->regularBoostMoves = next.boostMovesPool;
    board->easyBoostPool = board->regularBoostPool = next.boostPool;
    // The layout comes from the board open in the editor, not from the content row.
    board->boardData = std::make_shared<BoardData>(windows_.Boards().Current()->ToBoardData());

    IGameService& games = services.GameService();
    try {
        game_ = games.CreateGame(hud.GetGameRectAnchors(), board,
                                 {.type = GameType::Editor, .seeds = seeds_, .extraMoves = 0});
        // Subscribed before Init and Start, so an end reported during those steps still reaches
        // ShowResult. If both events arrive, ended_ stops the second.
        game_->Controller().OnCompleted().Subscribe(game_->Life(), [this](bool) { ShowResult(); });
        game_->Controller().OnOutOfMoves().Subscribe(game_->Life(), [this] { ShowResult(); });
        games.InitProcess().Process(*game_, hud);
        game_->Init();
        hud.Init(*game_);
        IntroAnimation(LevelAnimationPeersOf(services)).Skip(*game_);
        game_->Start();
        input_ = &games.CreateInput(hud);
        game_->Session().OpenForTaps();
        hud.BoostPanel().Enable();
        // The designer's boosters never run out: they show the endless face, not a count.
        for (const BoostType type : {BoostType::JOKER, BoostType::CLOWN, BoostType::TOWTRUCK, BoostType::POLICE}) {
            hud.BoostPanel().SetInfinite(type, true);
        }
        hud.RibbonPanel().Animator().ShowCar(game_->Session().NextCar());
        seeds_.board = LayoutSeed(*game_);
        // Kept last: if the game is already decided, this can lead through ShowResult to EndGame,
        // which resets game_. Nothing after it may use the game.
        game_->Controller().FinishIfShould();
    } catch (const std::exception& error) {
        // Any standard exception from the steps above lands here, including the logic_error thrown
        // by CarEditorView. If CreateGame itself threw, game_ is still null, which EndGame allows
        // for.
        windows_.ShowError(std::string("The board cannot be played: ") + error.what());
        Back();
    }
}

void EditorGameScreen::ShowResult() {
    if (ended_ || !game_) return;
    // The popup must be built before EndGame, because its constructor reads the live game.
    windows_.ShowPopup<GameResultPopup>(*game_, boardId_, mode_)->Show();
    EndGame();
}

// May be called repeatedly: ShowResult, Back and Destroy all come here, and a screen can pass
// through more than one of them. ended_ is set before the cleanup, so a nested call returns at
// once.
void EditorGameScreen::EndGame() {
    pending_.End();
    if (ended_) return;
    ended_ = true;
    input_ = nullptr;
    // The service may already have ended the game. The HUD is cleaned first, while the game it
    // refers to still exists, and only then is the game destroyed.
    if (game_ && game_->Life().Alive()) {
        windows_.Stage().Hud().CleanupGame(*game_);
        windows_.Services().GameService().DestroyActiveGame();
    }
    game_.reset();
    if (background_) background_.Destroy();
}

void EditorGameScreen::Back() {
    EndGame();
    windows_.OpenBoard(boardId_, static_cast<int>(mode_));
}

// The HUD is hidden rather than destroyed, since TestStage keeps it for the next test game.
void EditorGameScreen::Destroy() {
    EndGame();
    windows_.Stage().Hud().Hide();
    EditorView::Destroy();
}

GameResultPopup::GameResultPopup(EditorWindows& windows, IGame& game, int boardId, LevelEditorMode mode)
    : EditorView(windows, "Editor/EditorGameResultPopup"), boardId_(boardId), mode_(mode) {
    // The game is gone before the designer reads this, so everything is copied now.
    const IPlayedLevel& level = game.Controller();
    const IScoreController& score = level.ScoreController();
    const auto& collected = score.CollectedScore();
    using enum ScoreType;
    // The texts are Polish for won and lost. The targets decide, not which event ended the game.
    GetTextField("Panel/ResultText")->SetText(level.TargetController().IsComplete() ? "WYGRANA" : "PRZEGRANA");
    GetTextField("Panel/TotalPoints/Text")->SetText(std::to_string(score.Score()));
    GetTextField("Panel/MatchPoints/Text")->SetText(SumOf(collected, {CAR}));
    // Each row sums its own list of types, while the total above is read from Score(), so a type
    // missing from every list has no row.
    GetTextField("Panel/RulesPoints/Text")->SetText(SumOf(collected, {WAKES, BLOCKER}));
    GetTextField("Panel/TargetPoints/Text")
        ->SetText(SumOf(collected, {AMBULANCE, TRAIN, SNOW, SMOG, GRASS, BIN, TIRE, BALLOON, WRECK}));
    GetTextField("Panel/EmptyFieldsPoints/Text")->SetText(SumOf(collected, {RUN_CAR}));
    GetTextField("Panel/MovesLeft/Text")->SetText(std::to_string(level.MovesLeftController().Count()));
    boardSeed_ = game.Settings().seeds.board;
    GetChild<TextInput>("Panel/BoardInputField")->SetText(boardSeed_);
    GetChild<TextInput>("Panel/CarInputField")->SetText(std::to_string(game.Settings().seeds.car));
}

void GameResultPopup::Show() {
    // The exit and replay handlers carry their own copies instead of the popup pointer, so they do
    // not depend on its members while the screen is being replaced.
    EditorWindows& windows = windows_;
    const int boardId = boardId_;
    const LevelEditorMode mode = mode_;
    GetChild<Button>("Panel/ExitButton")->OnClick().Subscribe(Life(), [&windows, boardId, mode] {
        windows.OpenBoard(boardId, static_cast<int>(mode));
    });
    GetChild<Button>("Panel/ReplayButton")->OnClick().Subscribe(Life(), [&windows, boardId, mode] {
        // Replay repeats the same seeds only in SeedFinder mode; in Default mode it draws new ones
        // from the clock.
        StartTestGame(windows, boardId, mode, mode == LevelEditorMode::SeedFinder);
    });
    GetChild<Button>("Panel/ShowSeedButton")->OnClick().Subscribe(Life(), [this] {
        windows_.Page().ShowPopup("Seed: " + boardSeed_);
    });
}

SeedPopup::SeedPopup(EditorWindows& windows, std::function<void()> onPlayClicked)
    : EditorView(windows, "Editor/SeedPopup"), onPlayClicked_(std::move(onPlayClicked)) {}

SeedPopup::~SeedPopup() = default;

void SeedPopup::Show() {
    AddOnClickEvent("Panel/PlayButton", [this] { OnPlayButtonClicked(); });
    // Cancelling also passes through Destroy, so the typed texts are remembered, but NextTest
    // stays as it was.
    AddOnClickEvent("Panel/CancelButton", [this] { Destroy(); });
    AddOnClickEvent("Panel/PasteFirstSeedButton", [this] { PasteString("Panel/FirstSeedInput", "Enter board seed:"); });
    AddOnClickEvent("Panel/PasteSecondSeedButton",
                    [this] { PasteString("Panel/SecondSeedInput", "Enter cars seed:"); });
    AddOnClickEvent("Panel/PasteBoostPointsButton",
                    [this] { PasteString("Panel/BoostPointsInput", "Enter boost points:"); });
    AddOnClickEvent("Panel/PasteBoostPoolButton", [this] { PasteString("Panel/BoostPoolInput", "Enter boost pool:"); });
    FillRememberedFields();
}

// A remembered empty text leaves the template's.
void SeedPopup::FillRememberedFields() {
    const RememberedSeeds& remembered = Remembered();
    for (const auto& [path, text] : {std::pair{"Panel/FirstSeedInput", &remembered.boardSeed},
                                     {"Panel/SecondSeedInput", &remembered.seedCars},
                                     {"Panel/BoostPointsInput", &remembered.boostMovesPool},
                                     {"Panel/BoostPoolInput", &remembered.boostPool}}) {
        if (!text->empty()) GetChild<TextInput>(path)->SetText(*text);
    }
}

void SeedPopup::Destroy() {
    // The inputs have to be read before the base class tears the node down. Without a node there
    // is nothing to read, and the texts remembered earlier stay.
    if (Go()) RememberFieldsValues();
    EditorView::Destroy();
}

void SeedPopup::RememberFieldsValues() const {
    // Replaces all four texts at once, so a field the designer cleared is forgotten too.
    Remembered() = {
        GetChild<TextInput>("Panel/FirstSeedInput")->Text(), GetChild<TextInput>("Panel/SecondSeedInput")->Text(),
        GetChild<TextInput>("Panel/BoostPointsInput")->Text(), GetChild<TextInput>("Panel/BoostPoolInput")->Text()};
}

void SeedPopup::OnPlayButtonClicked() {
    LevelEditorView::TestSettings& next = LevelEditorView::NextTest();
    IApplicationServices& services = windows_.Services();
    const std::string board = GetChild<TextInput>("Panel/FirstSeedInput")->Text();
    // Only an empty text is replaced here; whether any other text suits the board is checked in
    // StartTestGame.
    next.boardSeed = board.empty() ? std::to_string(Millisecond(services)) : board;
    next.seedCars = ParseInt(GetChild<TextInput>("Panel/SecondSeedInput")->Text()).value_or(Millisecond(services));
    // The present pool is passed as the fallback, so a list of the wrong length keeps the previous
    // values.
    next.boostMovesPool = GetBoostPool(GetChild<TextInput>("Panel/BoostPointsInput")->Text(), next.boostMovesPool);
    next.boostPool = GetBoostPool(GetChild<TextInput>("Panel/BoostPoolInput")->Text(), next.boostPool);
    // Runs last, once all settings are written, and nothing after it touches this popup, which the
    // callback may close.
    onPlayClicked_();
}

}  // namespace Vantor::Editor
