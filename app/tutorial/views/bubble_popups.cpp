/*
 * Builds the tutorial popups that speak to the player, from a plain card to a bubble that keeps
 * off given areas of the screen. The `TutorialPopups` functions at the end pack the texts and the
 * close callback and have the popups manager create the matching class. Four of the five classes
 * pass their shown and hidden events to a `Speaker`, which fills in the texts, reports to the
 * analytics and runs the callback. Two prefabs are pooled, so their popups must set, or put back,
 * whatever a previous showing changed.
 */
#include <algorithm>
#include <iterator>

#include "app/assets/prefab_service.h"
#include "app/assets/sprite_service.h"
#include "app/foundation/event_service.h"
#include "app/foundation/input_service.h"
#include "app/foundation/rx_service.h"
#include "app/game/contracts/i_game_service.h"
#include "app/map/contracts/i_map_screen.h"
#include "app/tutorial/contracts/tutorial_view_services.h"
#include "app/tutorial/views/tutorial_popups.h"
#include "app/tutorial/views/tutorial_reports.h"
#include "app/tutorial/views/tutorial_templates.h"
#include "app/ui/bases/popup.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_layers.h"
#include "app/ui/hand_drawer.h"
#include "app/ui/popups_manager.h"
#include "engine/ui/image.h"
#include "gameplay/phases/i_spawn_controller.h"
#include "gameplay/rules/i_played_level.h"

namespace Vantor {
namespace {

struct TutorialPopupRefs : PopupReferences {
    Node window;
    Ref<Label> descriptionText;
    Ref<Label> buttonText;
    Ref<Image> icon;
    Ref<Button> closeButton;

    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("MainWindow", window);
        member("DescriptionText", descriptionText);
        member("ButtonText", buttonText, "MainWindow/Panel/CloseButton/Text");
        member("Icon", icon);
        member("CloseButton", closeButton);
    }
};

Vec2 ToVec2(Point point) {
    return {point.x, point.y};
}

/// Mirrors the panel, and its texts back again so that they can be read.
void Flip(const TutorialPopupRefs& parts, bool shouldFlip) {
    // The scale is set rather than multiplied, so calling this again does not turn the panel back.
    // A prefab used with it needs the panel and both texts.
    for (const Node node : {parts.window.At("Panel"), parts.descriptionText->GetNode(), parts.buttonText->GetNode()}) {
        node.SetLocalScale({shouldFlip ? -1 : 1, 1, 1});
    }
}

/// The shortest way up or down that takes `bubble` off all the areas and leaves it on the screen. The areas come
/// most important first: where no way clears them all, the last gives way, and then the one before; of the ways that
/// clear the rest, the bubble takes the one that covers the least of those that gave way, the more important first, as
/// over a bar at the screen's edge rather than on the board beside it; 0 if none is left.
float ShiftToClear(Rect bubble, const std::vector<Rect>& areas, Rect screen) {
    // The distance kept from an area, in world units. It shapes the candidate shifts but is no
    // condition: a bubble that merely touches an area without overlapping it may stay where it is.
    constexpr float kGap = 0.12F;
    // The height of the overlap after the shift. The sides are not looked at, so an area to the
    // left or right of the bubble counts as in its way too. A bubble from 0 to 2 and an area from
    // 1 to 3 overlap by 1.
    const auto covered = [&](const Rect& area, float shift) {
        return std::max(std::min(bubble.max.y + shift, area.max.y) - std::max(bubble.min.y + shift, area.min.y), 0.0F);
    };
    // Each round requires the areas before `end` to be clear and gives up one more from the back.
    // With three areas it tries for all three, then the first two, then the first alone. An empty
    // list gives 0 at once, without a look at the screen's edges.
    for (auto end = areas.end(); end != areas.begin(); --end) {
        const auto fits = [&](float shift) {
            const float bottom = bubble.min.y + shift;
            const float top = bubble.max.y + shift;
            return bottom >= screen.min.y && top <= screen.max.y &&
                   std::none_of(areas.begin(), end, [&](const Rect& area) { return covered(area, shift) > 0; });
        };
        // The places worth trying: where it stands, flush with the bottom or top of the screen,
        // and just above or below each area. Areas that gave way are included, since a place
        // beside them may still be the best.
        std::vector<float> shifts{0, screen.min.y - bubble.min.y, screen.max.y - bubble.max.y};
        for (auto area = areas.begin(); area != areas.end(); ++area) {
            shifts.push_back(area->max.y + kGap - bubble.min.y);
            shifts.push_back(area->min.y - kGap - bubble.max.y);
        }
        // Sorted by distance so that `fitting` runs from the shortest way to the longest. Take a
        // bubble from 0 to 2, an area from 1 to 3 and a screen from -5 to 5: 0 overlaps and 3.12
        // leaves the screen, while -1.12, 3 and -5 fit, and -1.12 is taken.
        std::sort(shifts.begin(), shifts.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
        std::vector<float> fitting;
        std::copy_if(shifts.begin(), shifts.end(), std::back_inserter(fitting), fits);
        if (fitting.empty()) continue;
        // The first of the shortest ways that covers least of what gave way, by order of importance.
        const auto least = [&](float one, float other) {
            for (auto area = end; area != areas.end(); ++area) {
                const float a = covered(*area, one);
                const float b = covered(*area, other);
                // Differences up to 0.06 count as equal and leave the choice to the next area:
                // overlaps of 0.50 and 0.54 do not decide.
                if (std::abs(a - b) > kGap / 2) return a < b;
            }
            return false;
        };
        // `min_element` gives the first among equals, which is the shorter way because of the
        // sorting. While no area has given way, `least` is false for all pairs and the shortest
        // way wins.
        return *std::min_element(fitting.begin(), fitting.end(), least);
    }
    return 0;
}

// What a popup says and what follows when it closes. It is filled by position in the code below,
// so the order of the fields matters.
struct Speech {
    std::string button;  ///< empty for none
    std::string description;
    Callback onClose;
    TextParameters parameters = {};  ///< of the description
};

/// The part of a tutorial popup that says its speech: the description, and the button that closes it, if it has one.
/// The popup's `OnPopupShown` calls `Shown` and its `OnPopupHidden` calls `Hidden`.
class Speaker {
public:
    // A template because the popup is kept under two of its bases, the view for the click and the
    // popup for closing. Both are references, so a speaker has to live inside the popup it speaks
    // for.
    template <class TPopup>
    Speaker(TPopup& popup, ICarViews& views, Speech speech)
        : view_(popup), popup_(popup), views_(views), speech_(std::move(speech)) {}

    bool HasButton() const { return !speech_.button.empty(); }

    void Shown(const TutorialPopupRefs& parts) {
        view_.AddOnClickEvent(parts.closeButton, [this] { popup_.Close(); });
        parts.descriptionText->SetText(Translate(speech_.description, speech_.parameters));
        // Set both ways, since a pooled instance may last have been shown with the opposite
        // choice. A popup without a button ends here and is not reported, and `Hidden` keeps to
        // the same rule.
        parts.closeButton->GetNode().SetActive(HasButton());
        if (!HasButton()) return;
        parts.buttonText->SetText(Translate(speech_.button));
        TutorialReports(views_.ApplicationServices()).ShowTutorialPopup(Location(), speech_.description);
    }

    // Runs however the popup was closed. The report comes before the callback, which may change
    // the screen and with it the location to be reported.
    void Hidden() const {
        if (HasButton())
            TutorialReports(views_.ApplicationServices()).CloseTutorialPopup(Location(), speech_.description);
        CallIfSet(speech_.onClose);
    }

private:
    std::string Translate(std::string_view lockit, const TextParameters& parameters = {}) const {
        return views_.ApplicationServices().TranslationService().Translate(lockit, parameters);
    }

    GameLocation Location() const {
        // A visible map decides first, even while a game exists.
        if (views_.MapScreen().IsVisible()) return GameLocation::Map;
        return views_.ApplicationServices().GameService().InGame() ? GameLocation::Gameplay : GameLocation::None;
    }

    BaseView& view_;
    IPopup& popup_;
    ICarViews& views_;
    Speech speech_;
};

// A card that can also point at something. With no subject, or with one that is inactive when the
// popup shows, it stays a plain card without hole or hand.
class SimpleTutorialPopup final : public Popup<TutorialPopupRefs> {
public:
    static constexpr PrefabType kPrefab{"tutorial/TutorialDailySpin/TutorialDailySpin"};

    SimpleTutorialPopup(ICarViews& views, Speech speech, Node subject)
        : Popup(views, kPrefab, PopupType::TUTORIAL), speaker_(*this, views, std::move(speech)), subject_(subject) {}

private:
    // Its round hole, as wide as the picture on a level's button.
    static constexpr float kSpotSide = 260;
    // Between the card and the hole, in the canvas's units.
    static constexpr float kGap = 40;

    void OnPopupShown() override {
        speaker_.Shown(Component());
        if (subject_ && subject_.ActiveInHierarchy()) PointAtSubject();
    }
    void OnPopupHidden() override {
        // The hand and the hole go before the callback runs. If that opens another popup with a
        // hand of its own, a later `Undraw` here would take away the wrong one.
        Views().HandDrawer().Undraw();
        if (spot_) ApplicationServices().PrefabService().Return(std::exchange(spot_, {}));
        speaker_.Hidden();
    }

    /// Lights what the popup speaks of, points the hand at it, and stands the card beside it, towards the middle of
    /// the screen, where the card does not hide it.
    void PointAtSubject() {
        // A subject without an extent of its own is pointed at by its position.
        const Vec2 place = subject_.WorldRect().Empty() ? Vec2(subject_.Position()) : subject_.WorldRect().Center();
        spot_ = ApplicationServices().PrefabService().GetActive(kPooledPrefab, "CircleCutOff",
                                                                Views().Layers().GetPopupCanvas());
        spot_.SetSize(Vec2(kSpotSide));
        spot_.SetPosition(place);
        Views().CarView().Blend().SetCutOff(spot_, ApplicationServices().SpriteFactoryService().Get("UI/Circle"));
        const Node card = Component().window;
        const Rect screen = Go().WorldRect();
        HandDrawer& hand = Views().HandDrawer();
        hand.Draw(place, place.x > screen.Center().x, Vec3(0), PopupOrder::kOverLowest);
        const Rect handArea = hand.Reach();
        const Rect hole = spot_.WorldRect();
        // The hole and the hand together, so that the card covers neither.
        const Rect lit{glm::min(hole.min, handArea.min), glm::max(hole.max, handArea.max)};
        // World units for one canvas unit, read off the hole, whose size is known in both. If the
        // hole is 2.6 wide, a unit is 0.01, and a card 600 high gets a reach of (300 + 40) * 0.01
        // = 3.4 from its middle to the edge of the lit area.
        const float unit = hole.Width() / kSpotSide;
        // The card grows in as it shows, so its own size counts rather than what it covers now.
        const float reach = (card.Size().y / 2 + kGap) * unit;
        // A subject above the middle of the screen gets its card below it, and one in the lower
        // half above it. Sideways the card is centred in both cases.
        const bool below = place.y > screen.Center().y;
        card.SetPosition(Vec2(screen.Center().x, below ? lit.min.y - reach : lit.max.y + reach));
    }

    Speaker speaker_;
    Node subject_;
    Node spot_;
};

class EmptyTutorialPopup final : public Popup<TutorialPopupRefs> {
public:
    static constexpr PrefabType kPrefab{"tutorial/TutorialEmpty/EmptyTutorial_Policeman/EmptyTutorialPopup"};

    EmptyTutorialPopup(ICarViews& views, Speech speech, bool shouldFlip, Point offset)
        : Popup(views, kPrefab, PopupType::TUTORIAL), speaker_(*this, views, std::move(speech)) {
        Flip(Component(), shouldFlip);
        Component().window.SetAnchoredPosition(ToVec2(offset));
    }

private:
    void OnPopupShown() override { speaker_.Shown(Component()); }
    void OnPopupHidden() override { speaker_.Hidden(); }

    Speaker speaker_;
};

// A bubble with text stands `offset` high with its icon on the chosen side, and in a level goes away when a car is
// sent. The pooled instance keeps its last side.
void PlaceBubble(IPopup& popup, IApplicationServices& services, const TutorialPopupRefs& parts, float offset,
                 PopupAlignment alignment, LifetimeRef life) {
    parts.window.SetAnchoredPosition({0, offset});
    const Node icon = parts.icon->GetNode();
    const Node description = parts.descriptionText->GetNode();
    const bool wantsRight = alignment == PopupAlignment::ICON_RIGHT;
    // The side is read from where the parts stand now, because a pooled instance may come back
    // mirrored. With the icon at -200 and the text at 100, `ICON_RIGHT` moves them to 200 and
    // -100; asked for again, it changes nothing. `NONE` keeps the side as it is.
    const bool isRight = icon.AnchoredPosition().x > description.AnchoredPosition().x;
    if (alignment != PopupAlignment::NONE && wantsRight != isRight) {
        icon.SetLocalEulerAngles({0, wantsRight ? 180 : 0, 0});
        for (const Node node : {icon, description}) node.SetAnchoredPosition(node.AnchoredPosition() * Vec2(-1, 1));
    }
    // Outside a level there is no car to wait for, and the bubble stays until something else
    // closes it.
    if (const auto game = services.GameService().Game()) {
        game->Controller().SpawnController().OnBeforeSpawn().Subscribe(
            life, [&popup](PlayerInputType, Point) { popup.Close(); });
    }
}

class TextTutorialPopup final : public Popup<TutorialPopupRefs> {
public:
    static constexpr PrefabType kPrefab{.prefab = "tutorial/TutorialBubble/TutorialBubblewithPoliceGirl",
                                        .poolable = true};

    TextTutorialPopup(ICarViews& views, Speech speech, float offset, PopupAlignment alignment)
        : Popup(views, kPrefab, PopupType::TUTORIAL), speaker_(*this, views, std::move(speech)) {
        PlaceBubble(*this, ApplicationServices(), Component(), offset, alignment, Life());
        // Its button hangs below the bubble, which stands higher by as much: the button keeps clear of the bar below.
        if (speaker_.HasButton()) {
            const Node button = Component().closeButton->GetNode();
            // How far the button reaches below its anchor: a height of 80 at -20 gives 40 + 20 =
            // 60. This is added to a position that `PlaceBubble` has just set outright, so it does
            // not add up when the instance is reused.
            const float below = button.Size().y / 2 - button.AnchoredPosition().y;
            Component().window.SetAnchoredPosition(Component().window.AnchoredPosition() + Vec2(0, below));
        }
    }

private:
    void OnPopupShown() override { speaker_.Shown(Component()); }
    void OnPopupHidden() override { speaker_.Hidden(); }

    Speaker speaker_;
};

// A bubble set up by its parameters: icon, offsets, blend and ways to close. It is placed roughly
// when constructed and moved clear of the given areas when shown.
class BubbleTutorialPopup final : public Popup<TutorialPopupRefs> {
public:
    static constexpr PrefabType kPrefab{.prefab = "tutorial/TutorialBubble/TutorialBubble", .poolable = true};

    BubbleTutorialPopup(ICarViews& views, const BubblePopupParameters& parameters, std::vector<Rect> keepClear,
                        Callback onClose)
        : Popup(views, kPrefab, PopupType::TUTORIAL),
          speaker_(*this, views, {parameters.buttonLockit, parameters.descriptionLockit, std::move(onClose)}),
          parameters_(parameters),
          keepClear_(std::move(keepClear)) {
        PlaceBubble(*this, ApplicationServices(), Component(), parameters.popupVerticalOffset, parameters.alignment,
                    Life());
    }

    bool ShowBlend() const override { return parameters_.showBlockingBlend; }

private:
    // The order counts: `Shown` switches the button on or off and sets the text before `KeepClear`
    // measures the bubble.
    void OnPopupShown() override {
        speaker_.Shown(Component());
        ShowIcon();
        MoveContents(SpriteOffset());
        KeepClear();
        CloseByItself();
    }

    void OnPopupHidden() override {
        // Takes back exactly what `OnPopupShown` added. Otherwise a pooled instance would drift,
        // and an offset of 30 would have become 60 at its second showing. This relies on the
        // parameters and the button's text staying the same in between.
        MoveContents(-SpriteOffset());
        speaker_.Hidden();
    }

    Vec2 SpriteOffset() const {
        // Without a button the contents also move up by twice the padding: 15 gives 30.
        return {parameters_.contentsHorizontalOffset,
                speaker_.HasButton() ? 0 : 2 * parameters_.autoCenteringVerticalPadding};
    }

    void MoveContents(Vec2 by) const {
        for (const Node node : {Component().icon->GetNode(), Component().descriptionText->GetNode()}) {
            node.SetAnchoredPosition(node.AnchoredPosition() + by);
        }
    }

    void ShowIcon() const {
        const Ref<Image>& icon = Component().icon;
        const Vec2 flip(parameters_.flipIconHorizontal ? -1 : 1, parameters_.flipIconVertical ? -1 : 1);
        // A negative scale mirrors the picture: flipped sideways at a scale of 0.8 it becomes
        // (-0.8, 0.8, 1). The scale is set outright, so nothing remains of an earlier bubble's.
        icon->GetNode().SetLocalScale(Vec3(flip * parameters_.spriteScale, 1));
        // Without a path the icon keeps the sprite it has.
        if (parameters_.spritePath.empty()) return;
        icon->SetSprite(ApplicationServices().SpriteFactoryService().Get(parameters_.spritePath));
    }

    void KeepClear() const {
        const Node window = Component().window;
        window.SetLocalScale(1.0F);  // measured at rest; its clip has yet to begin
        Rect bubble = window.WorldRect();
        // The button hangs out below the window, so the measured bubble is lengthened to the
        // button's lower edge. Otherwise the button could end up over an area that was to stay
        // clear.
        if (speaker_.HasButton()) bubble.min.y = Component().closeButton->GetNode().WorldRect().min.y;
        window.SetPosition(Vec2(window.Position()) + Vec2(0, ShiftToClear(bubble, keepClear_, Go().WorldRect())));
    }

    // The ways to close are independent and can be combined; the first to happen closes the
    // bubble. They are bound to `Life()`, so none of them outlasts the popup. A delay of 0 or less
    // sets no timer.
    void CloseByItself() {
        if (parameters_.selfCloseAfterDelay > 0) {
            ApplicationServices().Rx().Delay(Life(), [this] { Close(); }, parameters_.selfCloseAfterDelay);
        }
        if (parameters_.tapAnywhereToClose) {
            Services<TutorialViewServices>().InputService().Activate();
            Services<TutorialViewServices>().InputService().OnInputDetected().Subscribe(
                Life(), [this](InputState) { Close(); });
        }
        const auto game = ApplicationServices().GameService().Game();
        if (parameters_.tapOnBoostPanelToClose && game) {
            // Any report of a selection closes the bubble, `BoostType::NONE` included, unlike the
            // stage's `kBoosterChosen` cue.
            game->Boost().OnBoostSelected().Subscribe(Life(), [this](BoostType) { Close(); });
        }
    }

    Speaker speaker_;
    BubblePopupParameters parameters_;
    std::vector<Rect> keepClear_;
};

/// Goes away at the first touch on the board.
class NextCarTutorialPopup final : public Popup<TutorialPopupRefs> {
public:
    static constexpr PrefabType kPrefab{"tutorial/TutorialColorPopup_6901"};

    // This popup has no `Speaker`: it sends no reports, takes no close callback and does not touch
    // the button's text.
    NextCarTutorialPopup(ICarViews& views, const std::string& lockit, bool shouldFlip, Point offset)
        : Popup(views, kPrefab, PopupType::NONE) {
        SetLockit(Component().descriptionText, lockit);
        Flip(Component(), shouldFlip);
        Component().window.SetAnchoredPosition(ToVec2(offset));
        ApplicationServices().EventService().AddListener<PlayerInputEvent>(
            Life(), [this](const PlayerInputEvent&) { Close(); });
    }

    bool ShowBlend() const override { return false; }
    // Left empty so that going back does not dismiss the hint; the touch on the board does.
    void Back() override {}
};

}  // namespace

// Names the popup classes that the functions below create. A class added to them belongs in this
// list as well.
TemplateBindings BubbleTemplates() {
    return {BindingOf<SimpleTutorialPopup>(), BindingOf<EmptyTutorialPopup>(), BindingOf<TextTutorialPopup>(),
            BindingOf<BubbleTutorialPopup>(), BindingOf<NextCarTutorialPopup>()};
}

PopupPtr TutorialPopups::ShowSimpleTutorial(std::string lockitButton, std::string lockitDescription, Callback onClose,
                                            TextParameters parameters, Node subject) {
    // The manager supplies the views as the constructor's first argument; those given here follow
    // in the constructor's order.
    return views_.Popups().Manager().Create<SimpleTutorialPopup>(
        Speech{std::move(lockitButton), std::move(lockitDescription), std::move(onClose), std::move(parameters)},
        subject);
}

PopupPtr TutorialPopups::ShowEmptyTutorial(std::string lockitButton, std::string lockitDescription, bool shouldFlip,
                                           Point offset, Callback onClose) {
    return views_.Popups().Manager().Create<EmptyTutorialPopup>(
        Speech{std::move(lockitButton), std::move(lockitDescription), std::move(onClose)}, shouldFlip, offset);
}

PopupPtr TutorialPopups::ShowTextTutorial(std::string lockitButton, std::string lockitDescription, float offset,
                                          PopupAlignment alignment, Callback onClose) {
    return views_.Popups().Manager().Create<TextTutorialPopup>(
        Speech{std::move(lockitButton), std::move(lockitDescription), std::move(onClose)}, offset, alignment);
}

PopupPtr TutorialPopups::ShowBubbleTutorial(const BubblePopupParameters& parameters, std::vector<Rect> keepClear,
                                            Callback onClose) {
    // The parameters and the areas travel apart from a `Speech`, which this popup puts together
    // itself.
    return views_.Popups().Manager().Create<BubbleTutorialPopup>(parameters, std::move(keepClear), std::move(onClose));
}

PopupPtr TutorialPopups::ShowNextCarTutorial(std::string lockit, bool shouldFlip, Point offset) {
    return views_.Popups().Manager().Create<NextCarTutorialPopup>(lockit, shouldFlip, offset);
}

}  // namespace Vantor
