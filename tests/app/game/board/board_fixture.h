#pragma once

#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "app/game/board/board_view.h"
#include "app/ui/layers.h"
#include "gameplay/setup/game_session.h"
#include "tests/app/game/board/fake_hud.h"
#include "tests/app/support/test_services.h"

namespace Vantor {

/// A level that is written as text, played by the real rules under the real board view.
class BoardFixture : public testing::Test, public TestProcess {
public:
    BoardFixture();
    ~BoardFixture() override;

    /// Leaves the last board, and opens this one for taps with every field on it.
    void Open(std::string_view levelText);
    void Leave();

    /// Only sends the car; no frame is run.
    void Send(Point arrow);
    /// Until the board is at rest.
    void Settle();
    void Tap(Point arrow) {
        Send(arrow);
        Settle();
    }

    BoardView& View() const;
    GameSession& Session() const;
    /// Throws for a cell without a field, or a field without a view.
    FieldView& FieldAt(Point cell) const;
    void ExpectFieldsInPlace() const;
    /// Leaves a picture of this very frame in the build folder's screenshots/.
    void Screenshot(std::string_view name);

    TestServices services{process};
    FakeHud hud;
    std::vector<ScoreFxSetup> scores;  ///< of the present board

private:
    class TextGame;
    std::shared_ptr<TextGame> game_;
    std::unique_ptr<Layers> layers_;  ///< made once the services are there
};

}  // namespace Vantor
