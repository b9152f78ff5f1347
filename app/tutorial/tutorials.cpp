/*
 * Gives a starting level its tutorial and takes it through the game's events. `Start` creates the
 * tutorial when the game starts, `Run` builds its steps and hands them to the runner once the game
 * has loaded, and `Stop` clears its stage when the level is completed, settled or destroyed.
 * `tutorial_` links the three: while it is empty, `Run` and `Stop` do nothing.
 */
#include "app/tutorial/tutorials.h"

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/rx_service.h"
#include "app/game/contracts/i_game_service.h"
#include "app/play/contracts/i_play_service.h"
#include "app/tutorial/contracts/i_tutorial_service.h"
#include "app/tutorial/tutorial_runner.h"
#include "engine/runtime/runtime.h"
#include "gameplay/rules/i_played_level.h"
#include "gameplay/tutorial/hardcoded_tutorials.h"

namespace Vantor {
namespace {

float HeightToWidth(ICarServices& services) {
    // A screen of 1080 by 1920 gives about 1.78.
    const Vec2 screen = services.GetRuntime().GetCamera().ScreenSize();
    return screen.y / screen.x;
}

class Tutorials final : public ITutorials {
public:
    Tutorials(ICarViews& views, ICarServices& services)
        : views_(views), services_(services), hardcoded_(HeightToWidth(services)), lifetime_(views.Life()) {
        services.PlayService().OnStart().Subscribe(lifetime_, [this](IGame& game) { Start(game); });
        services.PlayService().OnLoaded().Subscribe(lifetime_, [this](IGame&) { Run(); });
        services.PlayService().OnGameSettle().Subscribe(lifetime_, [this](GameResult) { Stop(); });
        services.GameService().OnDestroyGame().Subscribe(lifetime_, [this] { Stop(); });
    }

    Event<ITutorial&>& OnStarted() override { return onStarted_; }
    Event<ITutorial&>& OnFinished() override { return onFinished_; }

private:
    const BoardTutorial* FindRecord(const Board& board) const {
        if (services_.TutorialService().DisableTutorial()) return nullptr;
        // A built-in tutorial takes precedence over one in the board's own data. The pointer leads
        // into `hardcoded_` or the board, so the record is not the caller's to delete.
        if (const BoardTutorial* builtIn = hardcoded_.Find(board.id)) return builtIn;
        return board.IsTutorialBoard() ? &*board.boardData->tutorial : nullptr;
    }

    void Start(IGame& game) {
        const BoardTutorial* const record = FindRecord(game.Board());
        if (record == nullptr) return;
        tutorial_ = CreateTutorial({views_, game, *record});
        // No hand is to wave over a level that has been decided early.
        game.Controller().OnCompleted().Subscribe(game.Life(), [this](bool) { Stop(); });
    }

    void Run() {
        if (!tutorial_) return;
        TutorialModelBuilder builder;
        tutorial_->CreateModel(builder);
        std::vector<TutorialStepModel> steps = builder.Build();
        // A tutorial without steps is neither announced as started nor, later, as finished.
        if (steps.empty()) return;

        onStarted_.Invoke(*tutorial_);
        // Held on the stage, this runs once, whether the runner gets to the end or `Clear` cuts
        // the tutorial short. As it is entered before the runner starts, `Clear` undoes the steps'
        // effects first and reports the finish after them.
        Callback finish = tutorial_->Stage().Hold([this, &tutorial = *tutorial_] {
            tutorial.Stage().Hud().BoostPanel().Enable();
            onFinished_.Invoke(tutorial);
        });
        runner_.Run(*tutorial_, std::move(steps), std::move(finish));
    }

    void Stop() {
        // Emptied first, because several events can end the same game: the second call finds
        // nothing and returns. Shared ownership lets the callback below hold the tutorial until
        // the next frame.
        const std::shared_ptr<Tutorial> tutorial = std::exchange(tutorial_, {});
        if (!tutorial) return;
        tutorial->Stage().Clear();
        // This may be one of its own callbacks.
        views_.ApplicationServices().Rx().NextFrame(lifetime_, [tutorial] {});
    }

    ICarViews& views_;
    ICarServices& services_;
    HardcodedTutorials hardcoded_;
    std::unique_ptr<Tutorial> tutorial_;
    TutorialRunner runner_;
    Event<ITutorial&> onStarted_;
    Event<ITutorial&> onFinished_;
    Lifetime lifetime_;
};

}  // namespace

std::unique_ptr<ITutorials> CreateTutorials(ICarViews& views, ICarServices& services) {
    return std::make_unique<Tutorials>(views, services);
}

}  // namespace Vantor
