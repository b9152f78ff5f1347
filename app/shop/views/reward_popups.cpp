/*
 * Shows two popups about what the player receives: a set of rewards in one of several templates,
 * and a notice about multiplied coins. The ShopPopups methods create them through the popup
 * manager and pass on the caller's callback, which runs when the popup is hidden. Neither popup
 * grants anything itself. RewardPopupTemplates binds the template names to the structs that hold
 * their parts.
 */
#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/common/views/reward_slots.h"
#include "app/foundation/rx_service.h"
#include "app/shop/views/shop_popups.h"
#include "app/shop/views/shop_templates.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/bases/popup.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_emitter.h"

namespace Vantor {

namespace {

constexpr std::string_view kDefaultRewardTemplate = "EventYourReward";

// Each feature that shows what it gave has a template of its own; they differ in their look alone.
constexpr std::string_view kRewardTemplates[] = {
    kDefaultRewardTemplate,        "StarRaceFinalRewards",        "StarRaceQualificationRewards",
    "EventYourRewardExtended_1v3", "EventYourRewardExtended_2v3", "EventYourRewardExtended_3v3",
};

/// The parts of the templates above.
struct UniversalRewardPopupReferences : PopupReferences {
    Ref<Label> your;
    Ref<Label> reward;
    Ref<Label> okButtonText;
    Ref<Button> okButton;
    Ref<Animator> slotsAnimator;
    std::vector<Ref<GenericPromotionSlotReference>> slots;
    Color blendColor;

    // The Slot* pattern gathers the slots into a list, so the template decides how many there are.
    // OnPopupShown therefore checks the list's size before it indexes.
    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("Your", your);
        member("Reward", reward);
        member("OkButtonText", okButtonText, "MainWindow/OkButton/Text");
        member("OkButton", okButton);
        member("Rewards", slotsAnimator, "MainWindow/Content/Rewards");
        member("Slots", slots, "MainWindow/Content/Rewards/Slot*");
        member("BlendColor", blendColor);
    }
};

/// Up to five rewards that the caller has granted or will grant.
class UniversalRewardPopup final : public Popup<UniversalRewardPopupReferences> {
public:
    static constexpr int kSlotsCount = 5;

    UniversalRewardPopup(ICarViews& views, std::string_view name, std::vector<Reward> rewards, Callback onClose)
        : Popup(views, kPlainPrefab, PopupType::REWARD, name),
          rewards_(std::move(rewards)),
          onClose_(std::move(onClose)) {}

    // A colour with all four channels at zero means that the template sets none of its own, and
    // the popup's usual blend colour is used. A single nonzero channel is enough for the
    // template's colour to win.
    Color BlendColor() const override {
        const Color own = Component().blendColor;
        return own == Color{0, 0, 0, 0} ? Popup::BlendColor() : own;
    }

private:
    void OnPopupShown() override {
        const UniversalRewardPopupReferences& parts = Component();
        CloseOnClick(parts.okButton);
        parts.your->SetText(Translate("RewardPopup_TitleYour"));
        parts.reward->SetText(Translate("RewardPopup_TitleReward"));
        parts.okButtonText->SetText(Translate("OK"));
        const SpriteService& sprites = ApplicationServices().SpriteFactoryService();
        // The smallest of the three limits keeps the index inside both vectors. With 7 rewards and
        // 5 slots the first five rewards are shown; with 2 rewards, slots 0 and 1 are filled and
        // the others are not set up.
        const int shown =
            std::min({kSlotsCount, static_cast<int>(rewards_.size()), static_cast<int>(parts.slots.size())});
        for (int i = 0; i < shown; ++i)
            parts.slots[i]->SetupSlot(rewards_[i], sprites, ApplicationServices().TranslationService());
        // Advance(0) follows the trigger so that the animator can act on it now, with no time
        // added, instead of at its next regular update.
        parts.slotsAnimator->SetTrigger(TriggerFor(static_cast<int>(rewards_.size())));
        parts.slotsAnimator->Advance(0);
    }
    void OnPopupHidden() override { CallIfSet(onClose_); }

    // A count of 3 reads kTriggers[2], which is threeRewards. Counts outside 1 to 4 stay away from
    // the array and give fiveRewards, so 7 rewards use the same trigger as 5.
    static std::string_view TriggerFor(int count) {
        static constexpr std::string_view kTriggers[] = {"oneReward", "twoRewards", "threeRewards", "fourRewards"};
        return count >= 1 && count <= 4 ? kTriggers[count - 1] : "fiveRewards";
    }

    std::vector<Reward> rewards_;
    Callback onClose_;
};

struct MultiplyCoinsPopupReferences : PopupReferences {
    Ref<Label> multiplier;
    Ref<Label> title;
    Ref<Label> description1;
    Ref<Label> description2;
    Ref<Label> buttonText;
    Ref<Button> button;
    Ref<ParticleEmitter> coinParticles;

    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("Multiplier", multiplier);
        member("Title", title);
        member("Description1", description1);
        member("Description2", description2);
        member("ButtonText", buttonText, "MainWindow/Button/Text");
        member("Button", button);
        member("CoinParticles", coinParticles);
    }
};

/// Says once that the player's coins have been multiplied by ten.
class MultiplyCoinsPopup final : public Popup<MultiplyCoinsPopupReferences> {
public:
    static constexpr PrefabType kPrefab{"GoldCoinChangePopup"};
    /// The coins' lifetime in the template: run ahead by it, the popup opens full of falling coins.
    static constexpr float kCoinLifetime = 3;

    MultiplyCoinsPopup(ICarViews& views, Callback onClose)
        : Popup(views, kPrefab, PopupType::NONE), onClose_(std::move(onClose)) {}

private:
    void OnPopupShown() override {
        const MultiplyCoinsPopupReferences& parts = Component();
        parts.multiplier->SetText(Translate("CoinMulti_multiplier"));
        parts.title->SetText(Translate("CoinMulti_title"));
        parts.description1->SetText(Translate("CoinMulti_description1"));
        parts.description2->SetText(Translate("CoinMulti_description2"));
        parts.buttonText->SetText(Translate("CoinMulti_buttonText"));
        CloseOnClick(parts.button);
        ApplicationServices().AnalyticsService().Helper().MultiplyCoinsEvent("open");
        // The particles start a frame later, and the UntilHidden lifetime ties that wait to the
        // popup being shown. The lambda holds its own copy of the reference to the emitter.
        // Simulate has to come before Play, so that playback goes on from the advanced state.
        ApplicationServices().Rx().NextFrame(UntilHidden(), [coins = parts.coinParticles] {
            coins->Simulate(kCoinLifetime);
            coins->Play();
        });
    }
    void OnPopupHidden() override {
        ApplicationServices().AnalyticsService().Helper().MultiplyCoinsEvent("close");
        CallIfSet(onClose_);
    }

    Callback onClose_;
};

}  // namespace

TemplateBindings RewardPopupTemplates() {
    TemplateBindings bindings{BindingOf<MultiplyCoinsPopup>()};
    // One struct describes all the reward templates, so each is bound by name; the coin popup's
    // binding follows from its class alone.
    for (const std::string_view name : kRewardTemplates)
        bindings.push_back(BindingOf<UniversalRewardPopupReferences>(name));
    return bindings;
}

// The name may be a view into prefabName, which is a by-value parameter and so outlives the Create
// call, but not this method. The popup's constructor takes the rewards by value and keeps a vector
// of its own.
PopupPtr ShopPopups::ShowReward(const std::vector<Reward>& rewards, Callback onClose, std::string prefabName) {
    const std::string_view name = prefabName.empty() ? kDefaultRewardTemplate : std::string_view(prefabName);
    return views_.Popups().Manager().Create<UniversalRewardPopup>(name, rewards, std::move(onClose));
}

PopupPtr ShopPopups::ShowMultiplyCoinsPopup(Callback onClose) {
    return views_.Popups().Manager().Create<MultiplyCoinsPopup>(std::move(onClose));
}

}  // namespace Vantor
