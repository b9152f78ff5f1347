/*
 * Shows two popups for gifts from the game server. MassCompensationPopup works through a queue of
 * messages: ShowCurrent fills the labels and reward slots from the front message, and Confirm
 * removes that message, reports it to the mass compensation service and either shows the next one
 * or closes. ChurnReturnPopup lays a fixed list of rewards out over rows of slots and only
 * displays them. LiveOpsPopups creates both, and ServerGiftTemplates binds each to its prefab. The
 * references structs tell the binding which template nodes the popup code uses.
 */
#include <deque>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/live_ops_analytics.h"
#include "app/assets/sprite_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/common/model/content/reward_format_utils.h"
#include "app/common/views/reward_slots.h"
#include "app/liveops/contracts/i_mass_compensation_service.h"
#include "app/liveops/contracts/live_ops_view_services.h"
#include "app/liveops/views/leagues/leagues_templates.h"
#include "app/liveops/views/live_ops_popups.h"
#include "app/social/model/compensation_message.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/ui/bases/popup.h"

namespace Vantor {

namespace {

// Translation keys for a message whose own header, text or button label is empty.
constexpr std::string_view kDefaultHeader = "MassCompensation_Header";
constexpr std::string_view kDefaultText = "MassCompensation_Text";
constexpr std::string_view kDefaultButton = "MassCompensation_Button";

// One reward slot of the popup. Slots are reused from message to message, so Init has to set the
// visibility each time, not just the contents.
struct MassCompensationItem : References {
    Ref<Image> contentImage;
    Ref<Label> countText;

    /// Without a sprite the slot is hidden.
    void Init(const Sprite* sprite, const std::string& count) const {
        // Visibility is set before the early return, so a slot that the previous message used
        // disappears when the next message has fewer rewards.
        GetNode().SetActive(sprite != nullptr);
        if (!sprite) return;
        contentImage->SetSprite(*sprite);
        countText->SetText(count);
    }

    void Members(MemberVisitor& member) override {
        member("Icon", contentImage);
        member("Count", countText);
    }
};

struct MassCompensationPopupReferences : PopupReferences {
    Ref<Label> titleText;
    Ref<Label> rewardDescriptionText;
    Ref<Label> confirmText;
    Ref<Button> confirmButton;
    std::vector<Ref<MassCompensationItem>> items;

    // The base members are visited first so that the references of PopupReferences are bound too.
    // The pattern "Item*" fills a vector, so the template decides how many reward slots there are.
    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("Title", titleText);
        member("Description", rewardDescriptionText);
        member("ConfirmText", confirmText, "Confirm/Text");
        member("Confirm", confirmButton);
        member("Items", items, "Item*");
    }
};

/// The game server's gifts, one message at a time. Each confirmation acknowledges one; the service grants it once the
/// server has confirmed.
class MassCompensationPopup final : public Popup<MassCompensationPopupReferences> {
public:
    static constexpr PrefabType kPrefab{"MassCompensationPopup"};
    using Message = std::pair<std::string, CompensationMessage>;

    // The messages are copied into a queue that the popup consumes, so the caller's list stays as
    // it was. The list must hold at least one message: with none, ShowCurrent and Confirm both
    // return at once, and Back does nothing.
    MassCompensationPopup(ICarViews& views, const std::vector<Message>& messages, Callback onClose)
        : Popup(views, kPrefab, PopupType::NONE),
          messages_(messages.begin(), messages.end()),
          onClose_(std::move(onClose)) {}

    // Every way out would confirm a message the player has not read.
    void Back() override {}

private:
    // The click handler is attached once here, not in ShowCurrent, which runs again for each
    // further message and would add a handler each time.
    void OnPopupShown() override {
        ShowCurrent();
        AddOnClickEvent(Component().confirmButton, [this] { Confirm(); });
    }
    void OnPopupHidden() override {
        CallIfSet(onClose_);
        Analytics().SendCloseEvent();
    }

    // Fills the popup from the front of the queue without removing it; Confirm does that. Runs
    // once when the popup is shown and again after each confirmation that leaves messages waiting.
    void ShowCurrent() {
        if (messages_.empty()) return;
        const CompensationMessage& message = messages_.front().second;
        const MassCompensationPopupReferences& parts = Component();
        // The operator names a text, or types the words themselves, which then show as typed.
        const auto show = [this](const Ref<Label>& label, const std::string& text, std::string_view fallback) {
            // Three cases: an empty text takes the fallback key, a text that is a key in the
            // translation data is translated, and anything else is shown literally.
            if (text.empty()) return SetLockit(label, fallback);
            if (ApplicationServices().TranslationService().Data().contains(text)) return SetLockit(label, text);
            label->SetText(text);
        };
        show(parts.confirmText, message.buttonLabel, kDefaultButton);
        show(parts.titleText, message.ingameHeader, kDefaultHeader);
        show(parts.rewardDescriptionText, message.ingameText, kDefaultText);

        const int most = Services<LiveOpsViewServices>().MassCompensation().MaxAmountOfRewards();
        struct Item {
            Sprite sprite;
            std::string count;
        };
        std::vector<Item> shown;
        // The table pairs a member pointer of the message with a reward type, so its order decides
        // which rewards are shown first and which fall off at the limit. With a limit of 3 and
        // five positive counts, the first three in table order are shown. Counts of zero or less
        // are skipped and use up no place.
        for (const auto& [amount, type] : kCompensationRewards) {
            const int count = message.*amount;
            if (count >= 1 && static_cast<int>(shown.size()) < most)
                // A time reward's count is milliseconds.
                shown.push_back({ApplicationServices().SpriteFactoryService().GetRewardIcon(type),
                                 RewardFormatUtils::ToRewardText(
                                     count, type, RewardWordsOf(ApplicationServices().TranslationService()))});
        }
        // A template with fewer slots shows those that fit; all of them are granted.
        for (std::size_t i = 0; i < parts.items.size(); ++i) {
            if (i < shown.size()) {
                // The slot gets a pointer into `shown`, which no longer grows at this point, so
                // the sprite stays where it is during the call.
                parts.items[i]->Init(&shown[i].sprite, shown[i].count);
            } else {
                parts.items[i]->Init(nullptr, {});
            }
        }
        Analytics().SendOnShowDisplayEvent(!shown.empty());
    }

    // With two messages, the first tap reports the first and shows the second, the second tap
    // reports the second and closes, and a further tap while the popup is closing finds the queue
    // empty and returns.
    void Confirm() {
        if (messages_.empty()) return;
        // A copy, because pop_front destroys the element that a reference would point to and the
        // message is still needed for the service call.
        const Message current = messages_.front();
        messages_.pop_front();
        Services<LiveOpsViewServices>().MassCompensation().RemoveRewardsFromServer(current.first, current.second);
        if (!messages_.empty()) return ShowCurrent();
        Close();
        Analytics().SendCtaPerformedEvent();
    }

    IMassCompensationAnalytics& Analytics() const {
        return Services<LiveOpsViewServices>().EventAnalytics<IMassCompensationAnalytics>();
    }

    // Messages not yet confirmed; the front one is on screen.
    std::deque<Message> messages_;
    Callback onClose_;
};

// One row of slots. The rows and the slots within them are both matched by pattern, so the layout
// can change in the template alone.
struct RewardRowReference : References {
    std::vector<Ref<GenericPromotionSlotReference>> slots;

    void Members(MemberVisitor& member) override { member("Slots", slots, "Slot*"); }
};

struct ChurnReturnPopupReferences : CommonPopupReferences {
    Ref<Button> buyButton;
    Ref<Label> priceValue;
    std::vector<Ref<RewardRowReference>> rows;

    // The price label sits inside the buy button, hence the explicit path.
    void Members(MemberVisitor& member) override {
        CommonPopupReferences::Members(member);
        member("BuyButton", buyButton);
        member("PriceValue", priceValue, "BuyButton/Text");
        member("Rows", rows, "Row*");
    }
};

/// Welcomes back a player who has been away, with what was granted for it.
class ChurnReturnPopup final : public Popup<ChurnReturnPopupReferences> {
public:
    static constexpr PrefabType kPrefab{"ChurnReturnPopup"};

    ChurnReturnPopup(ICarViews& views, std::vector<Reward> rewards)
        : Popup(views, kPrefab, PopupType::REWARD), rewards_(std::move(rewards)) {}

private:
    void OnPopupShown() override {
        const ChurnReturnPopupReferences& parts = Component();
        AddOnClickEvent(parts.close, [this] { Back(); });
        // The buy button sells nothing here: it goes back like the close button, and its price
        // label carries the closing text.
        AddOnClickEvent(parts.buyButton, [this] { Back(); });
        SetLockit(parts.title, "ChurnReturnPopup_Headline");
        SetLockit(parts.priceValue, "ChurnReturnPopup_ButtonClose");
        // Rows after the last reward stay as the template has them; rewards beyond the slots are granted unseen.
        std::size_t next = 0;
        // `next` runs on across the rows. Five rewards in two rows of three slots give 0 to 2 to
        // the first row and 3 and 4 to the second, whose third slot is left untouched.
        for (const Ref<RewardRowReference>& row : parts.rows) {
            if (next >= rewards_.size()) break;
            // A row is activated only once a reward is left for it, so a row that the template
            // hides by default stays hidden when it would be empty.
            row->GetNode().SetActive(true);
            for (const Ref<GenericPromotionSlotReference>& slot : row->slots) {
                if (next >= rewards_.size()) break;
                slot->SetupSlot(rewards_[next++], ApplicationServices().SpriteFactoryService(),
                                ApplicationServices().TranslationService());
            }
        }
        ApplicationServices().AnalyticsService().Helper().ChurnReturnPopup("open");
    }
    void OnPopupClose() override { ApplicationServices().AnalyticsService().Helper().ChurnReturnPopup("close"); }

    std::vector<Reward> rewards_;
};

}  // namespace

PopupPtr LiveOpsPopups::ShowMassCompensationPopup(
    const std::vector<std::pair<std::string, CompensationMessage>>& messages, Callback onClose) {
    return views_.Popups().Manager().Create<MassCompensationPopup>(messages, std::move(onClose));
}

// Whatever popup is active is hidden first, so the welcome does not open on top of it.
PopupPtr LiveOpsPopups::ShowChurnReturn(const std::vector<Reward>& rewards) {
    PopupsManager& popups = views_.Popups().Manager();
    popups.Hide(popups.Active().get());
    return popups.Create<ChurnReturnPopup>(rewards);
}

TemplateBindings ServerGiftTemplates() {
    return {BindingOf<MassCompensationPopup>(), BindingOf<ChurnReturnPopup>()};
}

}  // namespace Vantor
