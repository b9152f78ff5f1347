/*
 * Builds the popups that explain a mechanic, a booster or a level's own lesson over a running
 * game. Each popup owns a `Lesson`, which sets the translated text and the window position while
 * the popup is being constructed, connects the button when it is shown and fires the caller's
 * callback when it is hidden. The booster and level lessons also report to analytics. The level
 * lesson adds a ribbon that lives from showing to hiding and is driven by the events of the
 * template's animator. `LessonTemplates` lists the templates that these popups use.
 */
#include "app/common/model/content/level_rows.h"
#include "app/game/contracts/i_board_view.h"
#include "app/game/contracts/i_game_service.h"
#include "app/game/views/hud/ribbon_panel.h"
#include "app/social/contracts/i_car_facebook_service.h"
#include "app/tutorial/contracts/tutorial_view_services.h"
#include "app/tutorial/views/tutorial_popups.h"
#include "app/tutorial/views/tutorial_reports.h"
#include "app/tutorial/views/tutorial_templates.h"
#include "app/ui/bases/popup.h"
#include "app/ui/contracts/i_layers.h"
#include "app/ui/popups_manager.h"
#include "gameplay/field/gameplay_prefab_utils.h"

namespace Vantor {
namespace {

struct MechanicTutorialPopupReferences : PopupReferences {
    Node window;
    Ref<Label> description;
    Ref<Button> playButton;

    // The base call visits the parts that any popup has; without it they would be left out of the
    // binding.
    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("MainWindow", window);
        member("Description", description);
        member("PlayButton", playButton);
    }
};

/// The template of the explanations; a lesson of the content names its own.
constexpr PrefabType kLessonPrefab{"TutorialPopup"};

/// The part of an explanation in a running level, which only its button closes. The popup's `OnPopupShown` calls
/// `Shown` with what the button does, and its `OnPopupHidden` calls `Hidden`.
class Lesson {
public:
    template <class TPopup>
    Lesson(TPopup& popup, ICarViews& views, std::string_view lockit, Point offset, Callback onClose)
        : view_(popup),
          views_(views),
          game_(views.ApplicationServices().GameService().Game()),
          onClose_(std::move(onClose)) {
        // The popup base is constructed before its members, so its object can be asked for here,
        // although the popup around this lesson is still unfinished.
        const auto& parts = *popup.Go().template GetOrAdd<MechanicTutorialPopupReferences>();
        parts.description->SetText(views.ApplicationServices().TranslationService().Translate(lockit));
        // Replaces the position saved in the template, also for the booster and level lessons,
        // which pass an empty offset.
        parts.window.SetAnchoredPosition({offset.x, offset.y});
    }

    // Must run at each showing: `BaseView::Hide` clears the click handlers, so a button connected
    // once in the constructor would be dead the second time.
    void Shown(const MechanicTutorialPopupReferences& parts, Callback play) {
        view_.AddOnClickEvent(parts.playButton, std::move(play));
    }
    void Hidden() const { CallIfSet(onClose_); }

    // Needs a game to have existed when the lesson was built, as the pointer taken then is
    // dereferenced unchecked.
    IGame& Game() const { return *game_; }

    // The level position travels as the event's value: at position 12 the event carries 12.0 and
    // the given popup name.
    void LogCompletion(std::string popup) const {
        views_.Services<TutorialViewServices>().FacebookService().LogAppEvent("fb_mobile_tutorial_completion",
                                                                              static_cast<float>(Game().Position()),
                                                                              {{"tutorial_popup", std::move(popup)}});
    }

private:
    BaseView& view_;
    ICarViews& views_;
    std::shared_ptr<IGame> game_;
    Callback onClose_;
};

// Its button just closes it; unlike the other two lessons it logs no completion.
class MechanicTutorialPopup final : public Popup<MechanicTutorialPopupReferences> {
public:
    MechanicTutorialPopup(ICarViews& views, std::string_view lockit, Point offset, Callback onClose)
        : Popup(views, kPlainPrefab, PopupType::TUTORIAL, kLessonPrefab.prefab),
          lesson_(*this, views, lockit, offset, std::move(onClose)) {}

    // `BackPressHandler` gives a back press to the active popup, so this empty body swallows it
    // and the screen below does not react.
    void Back() override {}

private:
    void OnPopupShown() override {
        lesson_.Shown(Component(), [this] { Close(); });
    }
    void OnPopupHidden() override { lesson_.Hidden(); }

    Lesson lesson_;
};

struct BoosterLesson {
    const char* description;
    BoostType booster;
};

// The text key and the reported booster can differ in name: `SPRAYER_BOOST` shows the sprayer text
// but reports `TOWTRUCK`. A type without a case gets the clown text and reports `NONE`.
BoosterLesson LessonOf(TutorialType type) {
    switch (type) {
        case TutorialType::POLICE_BOOST: return {"BoostTutorialPopup_LineDescription", BoostType::POLICE};
        case TutorialType::JOKER_BOOST: return {"BoostTutorialPopup_JokerDescription", BoostType::JOKER};
        case TutorialType::CLOWN_BOOST: return {"BoostTutorialPopup_ClownDescription", BoostType::CLOWN};
        case TutorialType::SPRAYER_BOOST: return {"BoostTutorialPopup_SprayerDescription", BoostType::TOWTRUCK};
        default: return {"BoostTutorialPopup_ClownDescription", BoostType::NONE};
    }
}

class BoostTutorialPopup final : public Popup<MechanicTutorialPopupReferences> {
public:
    // `LessonOf` is given the parameter, because `type_` is declared after `lesson_` and is not
    // yet set when the lesson is built.
    BoostTutorialPopup(ICarViews& views, TutorialType type, Callback onClose)
        : Popup(views, kPlainPrefab, PopupType::TUTORIAL, kLessonPrefab.prefab),
          lesson_(*this, views, LessonOf(type).description, {}, std::move(onClose)),
          type_(type) {}

    void Back() override {}

private:
    void OnPopupShown() override {
        lesson_.Shown(Component(), [this] { Play(); });
    }
    void OnPopupHidden() override { lesson_.Hidden(); }

    void Play() {
        const auto& goals = lesson_.Game().Settings().targets.Ordered();
        // A level may have no goals, and `front()` on an empty list is undefined, so that case
        // reports `Empty`.
        const TargetType goal = goals.empty() ? TargetType::Empty : goals.front().value.type;
        ApplicationServices().AnalyticsService().Helper().ShowBoostTutorial(goal, LessonOf(type_).booster);
        lesson_.LogCompletion(EnumName(type_));
        Close();
    }

    Lesson lesson_;
    TutorialType type_;
};

/// Lets the clip of a miniature board drive a ribbon of its own, with the events "ShowRed" (or another colour, or
/// "ShowJoker"), "SetText" with the moves left, and "Hide" with the node below "Map" that the car flies to.
class TutorialRibbonBehaviour {
public:
    TutorialRibbonBehaviour(ICarViews& views, IBoardView& board, Node map)
        : ribbonPanel_(views.ApplicationServices(), views), board_(board), map_(map) {
        ribbonPanel_.Show();
        ribbonPanel_.SetLayerType(LayerType::TutorialCanvas);
        // Keeps the count blank until the clip sends its first "SetText".
        ribbonPanel_.MovesLeftAnimator().SetMoves(" ");
    }

    // Any other event name is ignored, so the clip may carry events meant for something else.
    void OnEvent(const ClipEvent& event) {
        if (event.name == "SetText") {
            // The cast drops the fraction, so an event number of 12.0 is shown as " 12".
            ribbonPanel_.MovesLeftAnimator().SetMoves(" " + std::to_string(static_cast<int>(event.number)));
        } else if (event.name == "Hide") {
            ribbonPanel_.Animator().HideCar();
            // The trail takes the colour of the last "Show" event, so the clip has to send one
            // before "Hide"; otherwise the colour is `None`.
            board_.AnimateTrail(lastColor_, Vec2(2 * board_.PositionProvider().GetTileScale()),
                                Vec2(ribbonPanel_.CarPosition()), Vec2(map_.At(event.text).Position()));
        } else if (event.name.starts_with("Show")) {
            // Cutting the four letters of "Show" leaves "Red" of "ShowRed". A rest that is no
            // colour becomes `None`, and a colour without a car plays the joker's animation.
            lastColor_ = ParseEnum<FieldColor>(event.name.substr(4)).value_or(FieldColor::None);
            const Car* const car = GameplayPrefabUtils::Car(lastColor_);
            ribbonPanel_.Animator().PlayDefaultAnimation(car ? car->asset : GameplayPrefabUtils::kJoker);
        }
    }

private:
    RibbonPanel ribbonPanel_;
    IBoardView& board_;
    Node map_;
    FieldColor lastColor_ = FieldColor::None;
};

/// The lesson that the content gives a level: its template plays a miniature board, "Map".
class TutorialPopup final : public Popup<MechanicTutorialPopupReferences> {
public:
    TutorialPopup(ICarViews& views, const TutorialPopupData& data, Callback onClose)
        : Popup(views, kPlainPrefab, PopupType::TUTORIAL, data.asset),
          lesson_(*this, views, data.description, {}, std::move(onClose)),
          description_(data.description) {
        // Sent once, at construction, whereas the report in `OnPopupShown` goes out with the
        // showing.
        ApplicationServices().AnalyticsService().Helper().ShowTargetTutorial(Game());
    }

    void Back() override {}

private:
    IGame& Game() const { return lesson_.Game(); }

    void OnPopupShown() override {
        lesson_.Shown(Component(), [this] {
            lesson_.LogCompletion("DEFAULT");
            Close();
        });
        TutorialReports(ApplicationServices()).ShowTutorialPopup(GameLocation::Gameplay, description_);
        const Node map = Go().Search("Map");
        // Has to exist before the subscription below, whose handler dereferences it.
        ribbon_.emplace(Views(), Game().View(), map);
        if (const auto animator = map.Get<Animator>()) {
            // `Hide` renews this lifetime before it runs its hooks, so no event reaches the
            // handler after `OnPopupHidden` has reset the ribbon.
            animator->OnEvent().Subscribe(UntilHidden(), [this](const ClipEvent& event) { ribbon_->OnEvent(event); });
        }
    }

    void OnPopupHidden() override {
        // The ribbon goes first and the caller's callback comes last, so the callback finds the
        // ribbon gone and the closing reported.
        ribbon_.reset();
        TutorialReports(ApplicationServices()).CloseTutorialPopup(GameLocation::Gameplay, description_);
        lesson_.Hidden();
    }

    Lesson lesson_;
    std::string description_;
    std::optional<TutorialRibbonBehaviour> ribbon_;
};

}  // namespace

TemplateBindings LessonTemplates(const Settings& content) {
    // The shared template comes first, then one binding for each row: three rows give four
    // bindings, all with the same references.
    TemplateBindings bindings{BindingOf<MechanicTutorialPopupReferences>(kLessonPrefab.prefab)};
    for (const auto& lesson : RowsOf(content.tutorialPopup))
        bindings.push_back(BindingOf<MechanicTutorialPopupReferences>(lesson->asset));
    return bindings;
}

PopupPtr TutorialPopups::ShowTutorial(const TutorialPopupData& data, Callback onClose) {
    return views_.Popups().Manager().Create<TutorialPopup>(data, std::move(onClose));
}

PopupPtr TutorialPopups::ShowBoostTutorial(TutorialType type, Callback onClose) {
    return views_.Popups().Manager().Create<BoostTutorialPopup>(type, std::move(onClose));
}

// The popup's constructor translates `lockit` at once and keeps no view of it, so the string need
// not outlive the construction.
PopupPtr TutorialPopups::ShowMechanicTutorial(std::string lockit, Point offset, Callback onClose) {
    return views_.Popups().Manager().Create<MechanicTutorialPopup>(lockit, offset, std::move(onClose));
}

}  // namespace Vantor
