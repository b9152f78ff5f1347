#pragma once

#include <memory>

#include "app/editor/views/screens.h"
#include "app/game/contracts/i_game.h"
#include "app/game/contracts/i_game_hud.h"
#include "app/game/contracts/i_interactivity.h"
#include "app/ui/contracts/i_layers.h"

namespace Vantor::Editor {

/// What test play needs of the game's views, made on the first test play and kept for the run: the game's canvases,
/// its HUD, and an overlay that offers only the dimming.
class TestStage {
public:
    explicit TestStage(IApplicationServices& services);
    ~TestStage();

    IGameHud& Hud();
    ILayers& Layers();

private:
    struct Parts;
    IApplicationServices& services_;
    std::unique_ptr<Parts> parts_;
};

/// A test game of the edited board, played with the game's own code: the game's screen, with a back button over
/// it, until the game ends and the result is shown. Both lead back to a new editor screen of the same board.
class EditorGameScreen final : public EditorView {
public:
    EditorGameScreen(EditorWindows& windows, int boardId, LevelEditorMode mode, GameSeedsModel seeds);
    ~EditorGameScreen() override;

    void Show();
    void Destroy() override;
    /// Back to the editor, without a result.
    void Back();
    IGame* Game() const { return game_.get(); }

private:
    void Build();
    void ShowResult();
    void EndGame();

    int boardId_;
    LevelEditorMode mode_;
    GameSeedsModel seeds_;
    std::shared_ptr<IGame> game_;
    IGameInput* input_ = nullptr;
    Node background_;
    Lifetime pending_;
    bool ended_ = false;
};

/// The outcome of a test game, with its seeds to copy.
class GameResultPopup final : public EditorView {
public:
    GameResultPopup(EditorWindows& windows, IGame& game, int boardId, LevelEditorMode mode);
    void Show();

private:
    int boardId_;
    LevelEditorMode mode_;
    std::string boardSeed_;
};

/// The seeds and booster pools of the next test game.
class SeedPopup final : public EditorView {
public:
    explicit SeedPopup(EditorWindows& windows, std::function<void()> onPlayClicked);
    ~SeedPopup() override;
    void Show();
    /// Remembers the four inputs for the next opening.
    void Destroy() override;

private:
    void FillRememberedFields();
    void RememberFieldsValues() const;
    void OnPlayButtonClicked();

    std::function<void()> onPlayClicked_;
};

/// Starts a test game of the board with the seeds given, or with fresh ones from the clock; a board seed that the
/// game cannot read is replaced by one from the clock.
void StartTestGame(EditorWindows& windows, int boardId, LevelEditorMode mode, bool keepSeeds);

}  // namespace Vantor::Editor
