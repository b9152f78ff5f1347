/*
 * Builds the popups that announce an unlocked feature or hand out boosters. Sprites, text keys and
 * analytics names come from the constant table `kFeatures`, which is searched by booster or by
 * full-screen type. The garage and booster dialogs leave showing, hiding and the callback to a
 * `Notice`, while the other two hold the callback themselves. The full-screen popup starts the
 * level from its hidden hook, and the granted popup calls back at the end of its tween.
 * `UnlockTemplates` lists the bindings of the same four classes that the methods at the end
 * create.
 */
#include "app/assets/audio_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/model/sprite_utils.h"
#include "app/common/views/notice_popup.h"
#include "app/foundation/input_service.h"
#include "app/foundation/rx_service.h"
#include "app/game/contracts/i_game_screens.h"
#include "app/game/contracts/level_start.h"
#include "app/play/contracts/i_unlock_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/tutorial/contracts/tutorial_view_services.h"
#include "app/tutorial/views/tutorial_popups.h"
#include "app/tutorial/views/tutorial_reports.h"
#include "app/tutorial/views/tutorial_templates.h"
#include "app/ui/popups_manager.h"
#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Vantor {
namespace {

// The rows live in a constant table for the whole run, so popups may keep a pointer or a reference
// to one without owning it.
struct Feature {
    FullScreenUnlockPopupType type;
    // `NONE` marks a row that unlocks something other than a booster: the search by booster skips
    // it, and the full screen gives it a subtitle of its own.
    BoostType booster;
    const char* analyticsName;
    const char* sprite;
    const char* title;         ///< and with "_Body" its description, on the full screen
    const char* dialogPrefix;  ///< of "Title" and "Description"
};

// clang-format off
constexpr Feature kFeatures[] = {
    {FullScreenUnlockPopupType::Joker, BoostType::JOKER, "joker", SpriteUtils::kUnlockPopupJoker,
     "Ftue_Joker_Popup", "BoostUnlockPopup_Joker"},
    {FullScreenUnlockPopupType::Clown, BoostType::CLOWN, "clown", SpriteUtils::kUnlockPopupClown,
     "Ftue_Clown_Popup", "BoostUnlockPopup_Clown"},
    {FullScreenUnlockPopupType::Police, BoostType::POLICE, "police", SpriteUtils::kUnlockPopupPolice,
     "Ftue_Police_Popup", "BoostUnlockPopup_Police"},
    {FullScreenUnlockPopupType::TowTruck, BoostType::TOWTRUCK, "tow_truck", SpriteUtils::kUnlockPopupTowTruck,
     "Ftue_TowTruck_Popup", "BoostUnlockPopup_Sprayer"},
    {FullScreenUnlockPopupType::Garage, BoostType::NONE, "garage", SpriteUtils::kUnlockPopupGarage,
     "Ftue_Garage_Popup", "BoostBarUnlockPopup_"},
};
// clang-format on

/// What is no booster counts as the joker.
const Feature& FeatureOf(BoostType type) {
    for (const Feature& feature : kFeatures) {
        // Without the test for `NONE` the garage row would match it. With the test,
        // `FeatureOf(NONE)` passes all rows and ends at the fallback.
        if (type != BoostType::NONE && feature.booster == type) return feature;
    }
    // The fallback depends on the joker being the first row; reordering the table would change it.
    return kFeatures[0];
}

// Unlike `FeatureOf` it has no fallback, so callers must handle null for a type without a row.
const Feature* FindFeature(FullScreenUnlockPopupType type) {
    for (const Feature& feature : kFeatures) {
        if (feature.type == type) return &feature;
    }
    return nullptr;
}

class GarageTutorialPopup final : public Popup<DialogReferences> {
public:
    static constexpr PrefabType kPrefab{"BoosterTutorialScreen"};

    GarageTutorialPopup(ICarViews& views, Callback onClose)
        : Popup(views, kPrefab, PopupType::UNLOCK), notice_(*this, std::move(onClose)) {}

private:
    // Closing the popup is what unlocks the garage, so the caller's callback need not do it.
    void OnPopupClose() override { ApplicationServices().UnlockService().Garage().Unlock(UnlockState::Full); }
    void OnPopupShown() override { notice_.Shown(Component()); }
    void OnPopupHidden() override { notice_.Hidden(); }

    Notice notice_;
};

class BoostUnlockPopup final : public Popup<DialogReferences> {
public:
    // A pooled instance may come back with the texts and icon of the last booster, which is why
    // `OnPopupShown` sets all of them anew.
    static constexpr PrefabType kPrefab{.prefab = "BoosterUnlockScreen", .poolable = true};

    BoostUnlockPopup(ICarViews& views, BoostType type, Callback onClose)
        : Popup(views, kPrefab, PopupType::BOOST), notice_(*this, std::move(onClose)), feature_(FeatureOf(type)) {
        // Tied to construction, so it plays once per popup and not with each showing.
        PlaySound("banner_boost");
    }

private:
    void OnPopupShown() override {
        notice_.Shown(Component());
        // The prefix is completed here: "BoostUnlockPopup_Joker" gives the keys
        // "BoostUnlockPopup_JokerTitle" and "BoostUnlockPopup_JokerDescription".
        const std::string prefix = feature_.dialogPrefix;
        SetLockit(Component().title, prefix + "Title");
        SetLockit(Component().description, prefix + "Description");
        const int bonus = ApplicationServices().SettingsService().GetParameters().boostUnlockBonus;
        Go().Search("NumberOfBoosts")
            .Require<Label>()
            ->SetText(QuantityText(ApplicationServices().TranslationService(), bonus));
        // Asks for the row's booster and not for the type passed in, so a type that fell back to
        // the joker gets the joker's icon along with its texts.
        Go().Search("Picture").Require<Image>()->SetSprite(
            ApplicationServices().SpriteFactoryService().GetBoostIcon(feature_.booster));
    }

    void OnPopupHidden() override { notice_.Hidden(); }

    Notice notice_;
    const Feature& feature_;
};

struct FullScreenUnlockPopupReferences : PopupReferences {
    Ref<Label> tooltip;
    Ref<Label> title;
    Ref<Label> description;
    Ref<Image> icon;
    Ref<Button> accept;

    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("Tooltip", tooltip);
        member("Title", title);
        member("Description", description);
        member("Icon", icon);
        member("Accept", accept);
    }
};

/// However it is closed, it leads into the level.
class FullScreenUnlockPopup final : public Popup<FullScreenUnlockPopupReferences> {
public:
    static constexpr Color kDefaultBlendColor{0.137F, 0.075F, 0.169F, 0.9F};
    static constexpr float kSoundDelay = 0.5F;
    static constexpr PrefabType kPrefab{"FullScreenUnlockPopup"};

    FullScreenUnlockPopup(ICarViews& views, std::shared_ptr<Board> board, FullScreenUnlockPopupType type,
                          Callback onClose)
        : Popup(views, kPrefab, PopupType::FULL_SCREEN_UNLOCK),
          board_(std::move(board)),
          feature_(FindFeature(type)),
          onClose_(std::move(onClose)) {
        // Runs under the life of the view, so the delayed call, which uses `this`, does not
        // outlast a popup destroyed within the half second.
        ApplicationServices().Rx().Delay(Life(), [this] { PlaySound("booster_unlock"); }, kSoundDelay);
    }

    Color BlendColor() const override { return kDefaultBlendColor; }

private:
    static constexpr char kButton[] = "Ftue_Booster_Popup_CTA";

    // A type without a row is reported under an empty name, so showing and closing are still
    // reported as a pair.
    const char* UnlockedFeature() const { return feature_ != nullptr ? feature_->analyticsName : ""; }

    void OnPopupShown() override {
        // The button and the report come before the early return, so a popup without a feature can
        // still be closed and is still reported.
        CloseOnClick(Component().accept);
        TutorialReports(ApplicationServices()).ShowFullScreenPopup(UnlockedFeature(), kButton);
        if (feature_ == nullptr) return;
        Component().icon->SetSprite(ApplicationServices().SpriteFactoryService().Get(feature_->sprite));
        SetLockit(Component().title, feature_->title);
        // "Ftue_Joker_Popup" becomes "Ftue_Joker_Popup_Body".
        SetLockit(Component().description, std::string(feature_->title) + "_Body");
        // The boosters share one subtitle; the row with `NONE`, the garage, has its own.
        SetLockit(Component().tooltip,
                  feature_->booster == BoostType::NONE ? "Ftue_Garage_Popup_Subtitle" : "Ftue_Booster_Popup_Subtitle");
    }

    // The start comes last, so the caller's callback, the input and the closing report are all
    // dealt with before the level begins. Doing this in the hidden hook and not in the button's
    // handler covers the other ways of closing as well.
    void OnPopupHidden() override {
        CallIfSet(onClose_);
        // Does not depend on the callback, so a caller that switched the input off before opening
        // need not switch it on again.
        Services<TutorialViewServices>().InputService().Activate();
        TutorialReports(ApplicationServices()).CloseFullScreenPopup(UnlockedFeature(), kButton);
        Services<TutorialViewServices>().StartManager().CallStart(board_, GameType::RegularGame, 0);
    }

    // Shared ownership keeps the board alive from the request until `CallStart` receives it.
    std::shared_ptr<Board> board_;
    const Feature* feature_;
    Callback onClose_;
};

struct InGameBoostGrantedPopupReferences : PopupReferences {
    Node rect;
    Node backGlowImage;
    Ref<Image> boosterImage;
    Ref<Label> text;

    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("Rect", rect);
        member("BackGlowImage", backGlowImage);
        member("BoosterImage", boosterImage);
        member("Count", text);
    }
};

/// Shows the boosters, flies them into their button and calls back; the caller grants them then.
class InGameBoostGrantedPopup final : public Popup<InGameBoostGrantedPopupReferences> {
public:
    static constexpr float kFirstSoundDelay = 0.5F;
    static constexpr float kSecondSoundDelay = 1;
    // The flight waits until both sounds have been started, at 0.5 and at 1.
    static constexpr float kInitialDelay = 2;
    static constexpr float kMoveDuration = 0.5F;
    static constexpr PrefabType kPrefab{.prefab = "tutorial/InGameBoosterGranted/InGameBoosterGranted",
                                        .poolable = true};

    InGameBoostGrantedPopup(ICarViews& views, BoostType type, int amount, Callback onClose)
        : Popup(views, kPrefab, PopupType::NONE), type_(type), onClose_(std::move(onClose)) {
        // The tween leaves a pooled instance moved to the button, with the window at scale 1 and
        // the glow at 0.1, so position and scales are reset before it is used again.
        Component().rect.SetAnchoredPosition({0, 0});
        Component().rect.SetLocalScale(kStartingScale);
        Component().backGlowImage.SetLocalScale(1.0F);
        // A type without a row shows the joker's sprite.
        Component().boosterImage->SetSprite(ApplicationServices().SpriteFactoryService().Get(FeatureOf(type).sprite));
        Component().text->SetNumber(amount);
    }

    bool ShowBlend() const override { return false; }
    // Closing early would skip the end of the tween and with it the callback on which the grant
    // depends.
    void Back() override {}

private:
    static constexpr float kStartingScale = 1.5F;
    static constexpr float kSecondSoundVolume = 0.25F;

    void OnPopupShown() override {
        // Looked up when the popup is shown, by `type_` itself and not through the feature table,
        // so the joker fallback of the sprite does not apply to the target.
        const Vec2 targetPosition =
            Services<TutorialViewServices>().ViewService().Hud().BoostPanel().GetPosition(type_);
        // The lambdas capture the service behind this reference, not the local name, so they may
        // run after the method has returned.
        AudioService& audio = ApplicationServices().AudioService();
        // clang-format off
        Tween(Life(), Component().rect)
            .At(kFirstSoundDelay).Call([&audio] { audio.Play("banner_boost"); })
            .At(kSecondSoundDelay).Call([&audio] { audio.Play("joker_choose", AudioPlayMode::OneShot, kSecondSoundVolume); })
            .At(kInitialDelay).Move(targetPosition, kMoveDuration, Ease::InBack)
            .With().Scale(1.0F, kMoveDuration)
            .With().On(Component().backGlowImage).Scale(0.1F, kMoveDuration)
            .OnComplete([this] {
                // The callback comes before `Close`, so the caller grants the boosters while the
                // popup is still open. There is no hidden hook here, so hiding the popup by other
                // means does not call back.
                CallIfSet(onClose_);
                Close();
            });
        // clang-format on
    }

    BoostType type_;
    Callback onClose_;
};

}  // namespace

// Each class brings its own `kPrefab`, so no template name is passed, unlike for the lessons,
// whose templates come partly from the content.
TemplateBindings UnlockTemplates() {
    return {BindingOf<GarageTutorialPopup>(), BindingOf<BoostUnlockPopup>(), BindingOf<FullScreenUnlockPopup>(),
            BindingOf<InGameBoostGrantedPopup>()};
}

PopupPtr TutorialPopups::ShowGarageTutorialPopup(Callback onClose) {
    return views_.Popups().Manager().Create<GarageTutorialPopup>(std::move(onClose));
}

PopupPtr TutorialPopups::ShowBoostUnlock(BoostType type, Callback onClose) {
    return views_.Popups().Manager().Create<BoostUnlockPopup>(type, std::move(onClose));
}

PopupPtr TutorialPopups::ShowFullScreenUnlockPopup(std::shared_ptr<Board> board, FullScreenUnlockPopupType type,
                                                   Callback onClose) {
    return views_.Popups().Manager().Create<FullScreenUnlockPopup>(std::move(board), type, std::move(onClose));
}

PopupPtr TutorialPopups::ShowInGameBoostGrantedPopup(BoostType type, int amount, Callback onClose) {
    return views_.Popups().Manager().Create<InGameBoostGrantedPopup>(type, amount, std::move(onClose));
}

}  // namespace Vantor
