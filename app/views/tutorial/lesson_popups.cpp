/*
 * Shows the lessons that explain the game inside a running level. MechanicTutorialPopup is the
 * common base: it sets the text, ignores Back, and closes through Play, after which OnPopupHidden
 * calls the caller's callback. The booster lesson and the content's lesson override Play to report
 * completion before they close. The content's lesson also runs a ribbon, driven by the clip events
 * of its miniature board for as long as the popup is shown. LessonTemplates binds the template of
 * every lesson in the content, and TutorialPopups creates the popups.
 */
#include "app/contracts/game/i_board_view.h"
#include "app/contracts/game/i_game_service.h"
#include "app/contracts/social/i_car_facebook_service.h"
#include "app/contracts/ui/i_layers.h"
#include "app/contracts/ui/i_popups_manager.h"
#include "app/model/content/level_rows.h"
#include "app/ui/bases/popup.h"
#include "app/views/hud/ribbon/ribbon_panel.h"
#include "app/views/tutorial/tutorial_popups.h"
#include "app/views/tutorial/tutorial_reports.h"
#include "app/views/tutorial/tutorial_templates.h"
#include "gameplay/field/gameplay_prefab_utils.h"

namespace Vantor {
namespace {

struct MechanicTutorialPopupReferences : PopupReferences {
    Node window;
    Ref<Label> description;
    Ref<Button> playButton;

    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("MainWindow", window);
        member("Description", description);
        member("PlayButton", playButton);
    }
};

/// An explanation in a running level, which only its button closes.
class MechanicTutorialPopup : public Popup<MechanicTutorialPopupReferences> {
public:
    static constexpr PrefabType kPrefab{"TutorialPopup"};

    // The prefab can be replaced, so that each lesson of the content has a template of its own
    // with the same parts. The offset moves the window from its anchor; the two derived lessons
    // pass none.
    MechanicTutorialPopup(ICarViews& views, std::string_view lockit, Point offset, Callback onClose,
                          std::string_view prefab = kPrefab.prefab)
        : Popup(views, kPlainPrefab, PopupType::TUTORIAL, prefab),
          game_(Services().GameService().Game()),
          onClose_(std::move(onClose)) {
        SetLockit(Component().description, lockit);
        Component().window.SetAnchoredPosition({offset.x, offset.y});
    }

    // Empty on purpose: Back must not skip the lesson.
    void Back() override {}

protected:
    // Runs on a tap of the play button. An override has to call Close() itself, or the popup stays
    // open.
    virtual void Play() { Close(); }
    void OnPopupShown() override {
        AddOnClickEvent(Component().playButton, [this] { Play(); });
    }
    // An override has to call this, or the caller's callback never runs.
    void OnPopupHidden() override { CallIfSet(onClose_); }

    // Dereferenced without a check, so the popup may be created only while there is a game.
    IGame& Game() const { return *game_; }

    // Reports the level's position as the event's value and the given name as its "tutorial_popup"
    // parameter.
    void LogCompletion(std::string popup) const {
        Services().FacebookService().LogAppEvent("fb_mobile_tutorial_completion", static_cast<float>(Game().Position()),
                                                 {{"tutorial_popup", std::move(popup)}});
    }

private:
    // Shared, so the game stays alive as long as the popup does, even if the service moves on to
    // another one.
    std::shared_ptr<IGame> game_;
    Callback onClose_;
};

struct BoosterLesson {
    const char* description;
    BoostType booster;
};

// Pairs a lesson with its text key and with the booster named in the analytics. The names do not
// always match: SPRAYER_BOOST goes with TOWTRUCK.
BoosterLesson LessonOf(TutorialType type) {
    switch (type) {
        case TutorialType::POLICE_BOOST: return {"BoostTutorialPopup_LineDescription", BoostType::POLICE};
        case TutorialType::JOKER_BOOST: return {"BoostTutorialPopup_JokerDescription", BoostType::JOKER};
        case TutorialType::CLOWN_BOOST: return {"BoostTutorialPopup_ClownDescription", BoostType::CLOWN};
        case TutorialType::SPRAYER_BOOST: return {"BoostTutorialPopup_SprayerDescription", BoostType::TOWTRUCK};
        // A type without a case still gets a text key, but no booster.
        default: return {"BoostTutorialPopup_ClownDescription", BoostType::NONE};
    }
}

class BoostTutorialPopup final : public MechanicTutorialPopup {
public:
    // The description is looked up from the parameter, because type_ is not yet set while the base
    // is being built.
    BoostTutorialPopup(ICarViews& views, TutorialType type, Callback onClose)
        : MechanicTutorialPopup(views, LessonOf(type).description, {}, std::move(onClose)), type_(type) {}

private:
    void Play() override {
        const auto& goals = Game().Settings().targets.Ordered();
        // Only the first goal is reported; a level without goals reports Empty.
        const TargetType goal = goals.empty() ? TargetType::Empty : goals.front().value.type;
        Services().AnalyticsService().Helper().ShowBoostTutorial(goal, LessonOf(type_).booster);
        LogCompletion(EnumName(type_));
        Close();
    }

    TutorialType type_;
};

/// Lets the clip of a miniature board drive a ribbon of its own, with the events "ShowRed" (or another colour, or
/// "ShowJoker"), "SetText" with the moves left, and "Hide" with the node below "Map" that the car flies to.
class TutorialRibbonBehaviour {
public:
    TutorialRibbonBehaviour(ICarViews& views, IBoardView& board, Node map)
        : ribbonPanel_(views.Services(), views), board_(board), map_(map) {
        ribbonPanel_.Show();
        ribbonPanel_.SetLayerType(LayerType::TutorialCanvas);
        // A blank, so that no number shows before the first "SetText".
        ribbonPanel_.MovesLeftAnimator().SetMoves(" ");
    }

    // The exact names are tested before the prefix "Show", and an event that matches none of them
    // is ignored.
    void OnEvent(const ClipEvent& event) {
        if (event.name == "SetText") {
            // The clip's number is cut to a whole one: 12.0 reads " 12".
            ribbonPanel_.MovesLeftAnimator().SetMoves(" " + std::to_string(static_cast<int>(event.number)));
        } else if (event.name == "Hide") {
            ribbonPanel_.Animator().HideCar();
            // The trail is drawn by the running level's board, from the ribbon's car to the named
            // node of the miniature. It takes the colour of the last "Show" event, so the clip has
            // to send one before "Hide".
            board_.AnimateTrail(lastColor_, Vec2(2 * board_.PositionProvider().GetTileScale()),
                                Vec2(ribbonPanel_.CarPosition()), Vec2(map_.At(event.text).Position()));
        } else if (event.name.starts_with("Show")) {
            // The first four characters are dropped: "ShowRed" leaves "Red". A rest that names no
            // colour becomes None.
            lastColor_ = ParseEnum<FieldColor>(event.name.substr(4)).value_or(FieldColor::None);
            const Car* const car = GameplayPrefabUtils::Car(lastColor_);
            // A colour without a car of its own plays the joker's picture.
            ribbonPanel_.Animator().PlayDefaultAnimation(car ? car->asset : GameplayPrefabUtils::JOKER);
        }
    }

private:
    RibbonPanel ribbonPanel_;
    IBoardView& board_;
    Node map_;
    FieldColor lastColor_ = FieldColor::None;
};

/// The lesson that the content gives a level: its template plays a miniature board, "Map".
class TutorialPopup final : public MechanicTutorialPopup {
public:
    // The text key is copied, because the reports on showing and on hiding need it after the data
    // may be gone.
    TutorialPopup(ICarViews& views, const TutorialPopupData& data, Callback onClose)
        : MechanicTutorialPopup(views, data.description, {}, std::move(onClose), data.asset),
          description_(data.description) {
        Services().AnalyticsService().Helper().ShowTargetTutorial(Game());
    }

private:
    void OnPopupShown() override {
        MechanicTutorialPopup::OnPopupShown();
        TutorialReports(Services()).ShowTutorialPopup(GameLocation::Gameplay, description_);
        const Node map = Go().Search("Map");
        // The ribbon has to exist before the subscription, since the handler dereferences it
        // unchecked. It gets the level's real board and the miniature's node.
        ribbon_.emplace(Views(), Game().View(), map);
        // A template whose map has no animator still shows its ribbon, but nothing drives it.
        if (const auto animator = map.Get<Animator>()) {
            animator->OnEvent().Subscribe(UntilHidden(), [this](const ClipEvent& event) { ribbon_->OnEvent(event); });
        }
    }

    void Play() override {
        LogCompletion("DEFAULT");
        Close();
    }

    // The ribbon goes first and the base comes last: the base calls the caller's callback, which
    // may open something else, and by then the ribbon is gone and the closing is reported.
    void OnPopupHidden() override {
        ribbon_.reset();
        TutorialReports(Services()).CloseTutorialPopup(GameLocation::Gameplay, description_);
        MechanicTutorialPopup::OnPopupHidden();
    }

    std::string description_;
    std::optional<TutorialRibbonBehaviour> ribbon_;
};

}  // namespace

// The lessons' templates are named by the content, so the list has to be built from it at run
// time. Every asset is bound to the same parts, and each of those templates must therefore provide
// them.
TemplateBindings LessonTemplates(const Settings& content) {
    TemplateBindings bindings{BindingOf<MechanicTutorialPopup>()};
    for (const auto& lesson : RowsOf(content.tutorialPopup))
        bindings.push_back(BindingOf<MechanicTutorialPopup::Parts>(lesson->asset));
    return bindings;
}

// Opens the lesson on the template named by the data, unlike the two below, which use the base's
// default.
PopupPtr TutorialPopups::ShowTutorial(const TutorialPopupData& data, Callback onClose) {
    return views_.Popups().Manager().Create<TutorialPopup>(data, std::move(onClose));
}

PopupPtr TutorialPopups::ShowBoostTutorial(TutorialType type, Callback onClose) {
    return views_.Popups().Manager().Create<BoostTutorialPopup>(type, std::move(onClose));
}

PopupPtr TutorialPopups::ShowMechanicTutorial(std::string lockit, Point offset, Callback onClose) {
    return views_.Popups().Manager().Create<MechanicTutorialPopup>(lockit, offset, std::move(onClose));
}

}  // namespace Vantor
