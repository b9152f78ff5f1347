/*
 * Turns a level's tutorial record into a `Tutorial`, mostly one whose course is fixed in code.
 * `CreateTutorial` picks a class by the record's type, and `Make` first checks that the record
 * holds as many helper points as that class will index; null means that no tutorial runs. In
 * `CreateModel` a class queues items from `items_` on the builder, and `FinishStep` closes a group
 * of them. Work that must wait for its turn, such as reading the next car, sits in a `Custom`
 * lambda.
 */
#include <fmt/format.h>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/social/contracts/i_car_facebook_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/tutorial/contracts/tutorial_view_services.h"
#include "app/tutorial/gameplay_generic_tutorial.h"
#include "app/ui/contracts/i_car_view.h"
#include "gameplay/phases/spawn.h"
#include "gameplay/rules/i_played_level.h"
#include "shared/log.h"

namespace Vantor {
namespace {

constexpr char kNext[] = "FTUE_Button_Next";

/// A fixed course round the helper points of a level's own record.
class ScriptedTutorial : public Tutorial {
public:
    using Tutorial::Tutorial;

protected:
    // Throws when the record has no helper points or too few, so the count that `CreateTutorial`
    // passes to `Make` must be at least the highest index used plus one: indexes 0 to 2 need 3.
    Point HelperStep(std::size_t index) const { return record_.helperSteps.value().at(index); }
    IAnalyticsHelper& Analytics() const { return stage_.Peers().analytics->Helper(); }
    Car NextCar() const { return Game().Controller().ColorController().GetCar(); }
    IRibbonPanel& Ribbon() const { return stage_.Hud().RibbonPanel(); }
    TutorialItem LiftRibbon() { return items_.ChangeLayer(GameViewElement::RibbonPanel, LayerType::TutorialCanvas); }
    TutorialItem LowerRibbon() { return items_.ChangeLayer(GameViewElement::RibbonPanel, LayerType::GameCanvas); }

    void LogCompletedEvent(TutorialType type) const {
        ICarFacebookService::AppEventParameters parameters;
        parameters["tutorial_behaviour"] = EnumName(type);
        stage_.Services<TutorialViewServices>().FacebookService().LogAppEvent(
            "fb_mobile_tutorial_completion", static_cast<float>(Game().Position()), parameters);
    }

    void TryAddPopupTutorial(TutorialModelBuilder& builder) {
        if (auto data = stage_.Peers().settings.GetPopupTutorial(Game().Board().id)) {
            builder.AddItem(items_.PopupTutorial(std::move(data)));
        }
    }

    // The lift and the lowering are queued as a pair round the item; without the second the ribbon
    // would stay on the tutorial canvas.
    void AddWithHightlight(TutorialModelBuilder& builder, TutorialItem item) {
        builder.AddItem(LiftRibbon()).AddItem(std::move(item)).AddItem(LowerRibbon());
    }

    /// A text that leaves the board undimmed, with the hand and the ghost.
    TutorialItem PopupGhost(std::string lockit, Point point, float offset = 0, GhostCarType type = GhostCarType::Car,
                            FieldColor color = FieldColor::None) {
        // The text goes first in the pair, since `HideBlend` is there to clear the dimming that
        // comes with it. `offset` reaches the text alone, `type` and `color` the ghost alone.
        const TutorialItem text = items_.Combined(items_.ShowTextTutorialImmediate(std::move(lockit), {}, offset),
                                                  items_.Custom([this] { stage_.Views().CarView().HideBlend(); }));
        return items_.Combined(text, items_.HandAndGhost(point, type, color));
    }
};

// Builds one step for each helper point, after the level's popup if it has one; three points give
// three steps. A subclass changes what a step shows through `GetItem`.
class DefaultTutorial : public ScriptedTutorial {
public:
    using ScriptedTutorial::ScriptedTutorial;

    void CreateModel(TutorialModelBuilder& builder) final {
        TryAddPopupTutorial(builder);
        // `Make` asks for no helper points here, so a record without any is accepted and leaves at
        // most the popup.
        if (!record_.helperSteps) return;
        for (const Point point : *record_.helperSteps) builder.AddItem(GetItem(point)).FinishStep();
    }

    void OnFinished() final {
        stage_.Hud().TutorialHaze().HazeParentToGameCanvas();
        // The type is a constant, so Blocker, Helicopter and DEFAULT_NO_GHOST records are also
        // logged as DEFAULT.
        LogCompletedEvent(TutorialType::DEFAULT);
    }

private:
    virtual TutorialItem GetItem(Point point) { return items_.HandAndGhost(point); }
};

class NoGhostDefaultTutorial final : public DefaultTutorial {
public:
    using DefaultTutorial::DefaultTutorial;

private:
    TutorialItem GetItem(Point point) override { return items_.BoardHand(point); }
};

// Filled by position in `CreateTutorial`, so the order of the fields matters. `color` stays None
// except for the sprayer, whose ghost is recoloured on arrival.
struct BoostTutorialSetup {
    BoostType boostType;
    Point handPoint;
    GhostCarType ghost;
    FieldColor color = FieldColor::None;
};

class BoostTutorial final : public ScriptedTutorial {
public:
    BoostTutorial(const TutorialSetup& setup, BoostTutorialSetup boostSetup)
        : ScriptedTutorial(setup), boostSetup_(boostSetup) {
        // Done in the constructor, so the booster is held before `CreateModel` queues the hand
        // that points at it.
        stage_.HoldFreeBooster(boostSetup_.boostType, false);
    }

    void CreateModel(TutorialModelBuilder& builder) override {
        builder.AddItem(items_.BoostPopup(record_.type))
            .AddItem(items_.BoostHand(boostSetup_.boostType, false))
            .AddItem(items_.HandAndGhost(boostSetup_.handPoint, boostSetup_.ghost, boostSetup_.color));
    }

    void OnFinished() override {
        stage_.Hud().BoostPanel().IndicateBoost(boostSetup_.boostType);
        Ribbon().SetLayerType(LayerType::GameCanvas);
        LogCompletedEvent(record_.type);
    }

private:
    BoostTutorialSetup boostSetup_;
};

class AmbulanceTutorial final : public ScriptedTutorial {
public:
    using ScriptedTutorial::ScriptedTutorial;

    void CreateModel(TutorialModelBuilder& builder) override {
        builder
            .AddItem(items_.HighlightFields([](const FieldModel& field) { return field.HasType(FieldType::Target); }))
            .AddItem(
                items_.ShowEmptyTutorial("EmptyTutorial_GoForIt", "Tutorial_AmbulanceDescription1", false, {50, -90}))
            .AddItem(items_.BoardHand(HelperStep(0)))
            .AddItem(items_.Custom([this] { Analytics().ShowAmbulanceTutorial(); }));
    }

    void OnFinished() override { LogCompletedEvent(TutorialType::AMBULANCE); }
};

class EmptyTutorial final : public ScriptedTutorial {
public:
    using ScriptedTutorial::ScriptedTutorial;

    // The first two steps end after the hand on helper points 0 and 1. The reports number the
    // stages 1 to 5, each queued just ahead of what it counts, so a stage that moves has to take
    // its report along.
    void CreateModel(TutorialModelBuilder& builder) override {
        builder.AddItem(Report(1))
            .AddItem(items_.ShowEmptyTutorial("EmptyTutorial_GoForIt", "EmptyTutorialPopup_FirstDesc", false, {0, -35}))
            .AddItem(items_.Custom([this] {
                // The next car is read when this lambda runs, not when the model is built.
                Ribbon().Show();
                Ribbon().Animator().ReplaceCar(NextCar());
            }))
            .AddItem(Report(2))
            .AddItem(Explain("EmptyTutorialPopup_SecondDesc"))
            .AddItem(items_.NextCarPopup("EmptyTutorialPopup_ThirdDesc", true, {0, -150}))
            .AddItem(items_.BoardHand(HelperStep(0)))
            .FinishStep();
        builder.AddItem(Report(3))
            .AddItem(items_.NextCarPopup("EmptyTutorialPopup_FourthDesc", true, {0, -300}))
            .AddItem(Report(4))
            .AddItem(items_.BoardHand(HelperStep(1)))
            .FinishStep();
        // The prompt's cell {6, 4} is fixed in code and is no helper point, so the board has to be
        // laid out to match it.
        builder.AddItem(Report(5))
            .AddItem(items_.Combined(Explain("EmptyTutorialPopup_FifthDesc"), items_.Wait()))
            .AddItem(items_.PromptBehaviour({6, 4}));
    }

private:
    // `step` is captured by value because the lambda outlives this call.
    TutorialItem Report(int step) {
        return items_.Custom([this, step] { Analytics().FirstTutorialStepDisplay(step); });
    }

    TutorialItem Explain(std::string lockit) {
        return items_.ShowEmptyTutorial("LevelWinPopup_ButtonNext", std::move(lockit), false, {0, -375});
    }
};

class FirstLevelTutorial final : public ScriptedTutorial {
public:
    using ScriptedTutorial::ScriptedTutorial;

    // The ribbon's car is hidden first, so that it can appear on the lifted ribbon between the two
    // texts, with a delay of 0.5 before it and 0.45 after. The ribbon is lowered again ahead of
    // the level's own popup and the taps.
    void CreateModel(TutorialModelBuilder& builder) override {
        builder.AddItem(items_.Custom([this] { Ribbon().Animator().HideCar(); }))
            .AddItem(items_.HighlightBoard())
            .AddItem(items_.ShowTextTutorial("FTUE_Level1_Description_01", "FTUE_Level1_Button_01", 0))
            .AddItem(LiftRibbon())
            .AddItem(items_.ShowBlend())
            .AddItem(items_.Delay(0.5F))
            .AddItem(items_.Custom([this] { Ribbon().Animator().ShowCar(NextCar()); }))
            .AddItem(items_.Delay(0.45F))
            .AddItem(items_.ShowTextTutorial("FTUE_Level1_Description_02", kNext, 0))
            .AddItem(LowerRibbon());
        TryAddPopupTutorial(builder);
        // The three taps use helper points 0, 1 and 2, hence the 3 given to `Make`; the middle one
        // carries no text.
        builder.AddItem(PopupGhost("FTUE_Level1_Description_04", HelperStep(0))).FinishStep();
        builder.AddItem(items_.HandAndGhost(HelperStep(1))).FinishStep();
        builder.AddItem(PopupGhost("FTUE_Level1_Description_05", HelperStep(2)));
    }
};

class SecondLevelTutorial final : public ScriptedTutorial {
public:
    using ScriptedTutorial::ScriptedTutorial;

    void CreateModel(TutorialModelBuilder& builder) override {
        const auto isLit = [](const FieldModel& field) {
            return field.HasType(FieldType::Car) || field.HasType(FieldType::Target);
        };
        builder.AddItem(items_.HighlightFields(isLit))
            .AddItem(items_.ShowTextTutorial("FTUE_Level2_Description_01", kNext, 0))
            .AddItem(items_.HandAndGhost(HelperStep(0)))
            .FinishStep();
        builder.AddItem(items_.HandAndGhost(HelperStep(1)));
    }
};

class FourthLevelTutorial final : public ScriptedTutorial {
public:
    using ScriptedTutorial::ScriptedTutorial;

    void CreateModel(TutorialModelBuilder& builder) override {
        // The offset of 500 belongs to this step's text; the next step goes back to 0 and shows a
        // joker ghost that turns red on arrival, a colour fixed here and not read from the board.
        builder.AddItem(PopupGhost("FTUE_Match4Tutorial_Description_01", HelperStep(0), 500)).FinishStep();
        AddWithHightlight(builder, PopupGhost("FTUE_Match4Tutorial_Description_02", HelperStep(1), 0,
                                              GhostCarType::Joker, FieldColor::Red));
    }
};

class FifthLevelTutorial final : public ScriptedTutorial {
public:
    using ScriptedTutorial::ScriptedTutorial;

    void CreateModel(TutorialModelBuilder& builder) override {
        builder.AddItem(PopupGhost("FTUE_Match5Tutorial_Description_01", HelperStep(0)));
    }
};

class MoveCountTutorial final : public ScriptedTutorial {
public:
    using ScriptedTutorial::ScriptedTutorial;

    void CreateModel(TutorialModelBuilder& builder) override {
        AddWithHightlight(builder, items_.ShowTextTutorial("FTUE_MoveCount_Description_01", kNext, 0));
    }
};

class GarageTutorial final : public ScriptedTutorial {
public:
    using ScriptedTutorial::ScriptedTutorial;

    void CreateModel(TutorialModelBuilder& builder) override {
        builder.AddItem(items_.ShowMechanic("BoostBarTutorial_Description_01")).FinishStep();
        // With a total of 4 the opening step is followed by three waits, for `move` 1 to 3, and
        // the closing text comes in the fifth step. A total of 1 or less skips the loop, so the
        // closing text is in the second.
        for (int move = 1; move < Game().Garage().TotalSteps(); ++move) builder.AddItem(items_.Wait()).FinishStep();
        builder.AddItem(items_.Combined(items_.ShowMechanic("BoostBarTutorial_Description_02"), items_.Wait()));
    }
};

class JokerTutorial final : public ScriptedTutorial {
public:
    explicit JokerTutorial(const TutorialSetup& setup) : ScriptedTutorial(setup) {
        stage_.HoldFreeBooster(BoostType::JOKER, false);
    }

    void CreateModel(TutorialModelBuilder& builder) override {
        builder.AddItem(items_.ShowTextTutorial("FTUE_JokerBoost_Description_01", kNext, 120));
        std::size_t step = 0;
        // Colours pair with helper points by order: Blue with 0, Yellow with 1, Yellow with 2. A
        // longer list needs a larger count in `CreateTutorial` too. The text queued above has no
        // `FinishStep` of its own, so it belongs to the first of these steps.
        for (const FieldColor color : {FieldColor::Blue, FieldColor::Yellow, FieldColor::Yellow}) {
            builder.AddItem(items_.BoostHand(BoostType::JOKER, false))
                .AddItem(items_.HandAndGhost(HelperStep(step++), GhostCarType::Joker, color))
                .FinishStep();
        }
    }

    void Start() override {
        // The base class starts first and the booster's button is raised afterwards; `OnFinished`
        // has to undo this, or the button would stay on the tutorial canvas.
        Tutorial::Start();
        stage_.Hud().BoostPanel().ChangeLayer(BoostType::JOKER, LayerType::TutorialCanvas);
    }

    void OnFinished() override { stage_.Hud().BoostPanel().ChangeLayer(BoostType::JOKER, LayerType::GameCanvas); }
};

std::unique_ptr<Tutorial> Refuse(const TutorialSetup& setup, std::string_view lack) {
    Log::Error(fmt::format("Board {} runs no tutorial: {} needs {}", setup.game.Board().id, EnumName(setup.record.type),
                           lack));
    return nullptr;
}

template <class T>
std::unique_ptr<Tutorial> Make(const TutorialSetup& setup, std::size_t helperPoints = 0) {
    // An absent list counts as 0 points. A Level1 record with two points is refused here for lack
    // of "3 helper points", before `HelperStep(2)` could throw.
    const auto& points = setup.record.helperSteps;
    if ((points ? points->size() : 0) < helperPoints)
        return Refuse(setup, fmt::format("{} helper points", helperPoints));
    return std::unique_ptr<Tutorial>(new T(setup));
}

std::unique_ptr<Tutorial> MakeBoost(const TutorialSetup& setup, BoostTutorialSetup boostSetup) {
    return std::make_unique<BoostTutorial>(setup, boostSetup);
}

}  // namespace

std::unique_ptr<Tutorial> CreateTutorial(const TutorialSetup& setup) {
    using enum TutorialType;
    const auto& points = setup.record.helperSteps;
    // Used for SPRAYER_BOOST alone; a record without points gives {0, 0} and no error.
    const Point firstPoint = points && !points->empty() ? points->front() : Point{0, 0};
    switch (setup.record.type) {
        case DEFAULT:
        case Blocker:
        case Helicopter: return Make<DefaultTutorial>(setup);
        case DEFAULT_NO_GHOST: return Make<NoGhostDefaultTutorial>(setup);
        // The cells for the police, joker and clown boosters are fixed here and not read from the
        // record, so a board with one of these types needs its arrow on exactly that cell.
        case POLICE_BOOST: return MakeBoost(setup, {BoostType::POLICE, {7, 4}, GhostCarType::Police});
        case JOKER_BOOST: return MakeBoost(setup, {BoostType::JOKER, {7, 2}, GhostCarType::Car});
        case CLOWN_BOOST: return MakeBoost(setup, {BoostType::CLOWN, {0, 4}, GhostCarType::Clown});
        case SPRAYER_BOOST:
            return MakeBoost(setup, {BoostType::TOWTRUCK, firstPoint, GhostCarType::Sprayer, FieldColor::Red});
        case EMPTY_TARGET: return Make<EmptyTutorial>(setup, 2);
        case AMBULANCE: return Make<AmbulanceTutorial>(setup, 1);
        case GARAGE: return Make<GarageTutorial>(setup);
        case Level1: return Make<FirstLevelTutorial>(setup, 3);
        case Level2: return Make<SecondLevelTutorial>(setup, 2);
        case MoveCount: return Make<MoveCountTutorial>(setup);
        case Match4Tutorial: return Make<FourthLevelTutorial>(setup, 2);
        case Match5Tutorial: return Make<FifthLevelTutorial>(setup, 1);
        case JOKER_BOOST_V2: return Make<JokerTutorial>(setup, 3);
        case FTUE2022:
            return setup.record.steps.empty() ? Refuse(setup, "steps") : Make<GameplayGenericTutorial>(setup);
        case NONE: break;
    }
    // Reached for NONE and for a type without a case. Unlike `Refuse` this logs nothing, and the
    // caller has to accept null either way.
    return nullptr;
}

}  // namespace Vantor
