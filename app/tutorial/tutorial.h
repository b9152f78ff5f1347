#pragma once

#include "app/tutorial/contracts/i_tutorials.h"
#include "app/tutorial/tutorial_item_factory.h"

namespace Vantor {

using TutorialStepModel = std::vector<TutorialItem>;

class TutorialModelBuilder {
public:
    TutorialModelBuilder& AddItem(TutorialItem item) {
        open_.push_back(std::move(item));
        return *this;
    }

    /// Also a step without items: that one only waits for a move.
    TutorialModelBuilder& FinishStep() {
        steps_.push_back(std::exchange(open_, {}));
        return *this;
    }

    std::vector<TutorialStepModel> Build() {
        if (!open_.empty()) FinishStep();
        return std::move(steps_);
    }

private:
    std::vector<TutorialStepModel> steps_;
    TutorialStepModel open_;
};

struct TutorialSetup {
    ICarViews& views;
    IGame& game;
    const BoardTutorial& record;  ///< outlives the game
};

/// The lesson of one game. It is made before the intro, and stays after its last step, for as long as the game does.
class Tutorial : public ITutorial {
public:
    explicit Tutorial(const TutorialSetup& setup) : record_(setup.record), stage_(setup.views, setup.game) {}

    IGame& Game() const final { return stage_.Game(); }
    const BoardTutorial& Record() const { return record_; }
    TutorialStage& Stage() { return stage_; }

    /// Once the intro is over.
    virtual void CreateModel(TutorialModelBuilder& builder) = 0;
    virtual void Start() { stage_.Hud().BoostPanel().Disable(); }
    /// The last step is done. A tutorial that is cut short is not told: its stage is cleared.
    virtual void OnFinished() {}

protected:
    const BoardTutorial& record_;
    TutorialStage stage_;
    TutorialItemFactory items_{stage_};
};

/// By the record's type. Null when that names none, or the record lacks what its type needs, which is logged.
std::unique_ptr<Tutorial> CreateTutorial(const TutorialSetup& setup);

}  // namespace Vantor
