#pragma once

#include <deque>

#include "gameplay/board/i_board_view_base.h"
#include "gameplay/setup/timed/field_presenter.h"

namespace Jastrel::Gameplay {

/// The rules' side of the board on screen. It keeps every field's presenter until the game ends.
class PresentedBoard final : public IBoardViewBase {
public:
    explicit PresentedBoard(Stage stage) : stage_(stage) {}

    /// Gives the fields on the board their presenters, and from now on every field that asks for a view.
    void Attach();
    /// Until then the level's intro may show statuses without the rules taking it for a move.
    void Start() { started_ = true; }

    void CreateField(FieldModel& model) override;
    void ShowScoreFx(int score, std::string_view color, Point point) override;
    void ShowScoreFxDelayed(int score, std::string_view color, Point point, float delay) override;
    void RefreshScore() override { onScoreRefresh_.Invoke(); }
    Event<>& OnScoreRefresh() override { return onScoreRefresh_; }
    std::vector<float> GetTileDestroyTimings(int tileNumber) override;

private:
    void WaitForTar();

    Stage stage_;
    std::deque<FieldPresenter> presenters_;
    bool started_ = false;
    Event<> onScoreRefresh_;
};

}  // namespace Jastrel::Gameplay
