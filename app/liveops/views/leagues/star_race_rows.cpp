/*
 * Makes and fills the rows that the star race's ranking popup lists. SlotFactory creates a row on
 * the template for its place, calls Init to show, parent and fill it, and hands it out as an
 * interface; Save takes it back and hides it through Destroy. A rewards row also owns one small
 * cell for each reward, which it must release together with itself. The reference structs bind the
 * template's elements that Init writes to.
 */
#include "app/liveops/views/leagues/star_race_rows.h"

#include "app/assets/sprite_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/common/model/content/reward_format_utils.h"
#include "app/liveops/model/live_op_models.h"
#include "app/liveops/model/live_ops_progress.h"
#include "shared/text.h"

namespace Vantor {

namespace {

constexpr int kNameLength = 12;
// The second field marks the template as pooled, so reward cells are reused from one row to the
// next.
constexpr PrefabType kRewardCell{"Icon_Gift_Silver", true};

/// A row of the ranking. The list's rows are pooled; the player's own row is made and destroyed with its list.
class StarRaceRankingSlot final : public View<StarRaceRankingSlotReferences>, public IStarRaceRankingSlot {
public:
    StarRaceRankingSlot(ICarViews& views, int position, bool pooled)
        : View(views, PrefabType{StarRaceRankingSlotTemplate(position), pooled}) {}

    // Show comes before any use of Go or Component, and the row is activated last, once its texts
    // are set. Because a pooled row may still carry another player's values, every text is written
    // each time.
    void Init(Node container, const ContestModel& model, int position) {
        Show();
        Go().SetParent(container);
        const StarRaceRankingSlotReferences& parts = Component();
        parts.count->SetText(PlaceText(ApplicationServices().TranslationService(), position));
        SetPlayerName(parts.playerName, model.name, kNameLength);
        parts.points->SetNumber(model.score);
        Go().SetActive(true);
    }
    void Destroy() override { Hide(); }
};

/// One reward of a place.
class StarRaceRewardSlot final : public View<StarRaceRewardSlotReferences> {
public:
    // A cell needs no separate Init: it shows and fills itself on construction, and its owner
    // later calls Hide.
    StarRaceRewardSlot(ICarViews& views, Node parent, const Reward& reward) : View(views, kRewardCell) {
        Show();
        Go().SetParent(parent);
        const StarRaceRewardSlotReferences& parts = Component();
        parts.count->SetText(
            RewardFormatUtils::ToRewardText(reward, RewardWordsOf(ApplicationServices().TranslationService())));
        parts.icon->SetSprite(ApplicationServices().SpriteFactoryService().GetRewardIcon(reward.Type()));
        Go().SetActive(true);
    }
};

class StarRaceRewardsSlot final : public View<StarRaceRewardsSlotReferences>, public IStarRaceRewardsSlot {
public:
    StarRaceRewardsSlot(ICarViews& views, int position)
        : View(views, PrefabType{StarRaceRewardsSlotTemplate(position), true}) {}

    void Init(Node container, int position, const ContestRewards& contestRewards) {
        Show();
        Go().SetParent(container);
        const StarRaceRewardsSlotReferences& parts = Component();
        parts.count->SetText(PlaceText(ApplicationServices().TranslationService(), position));
        // Held in a local because both the empty check and the loop below use the same list.
        const std::vector<Reward> rewards = contestRewards.PackRewards();
        // A pooled row may come from a place that won nothing.
        parts.noRewards.SetActive(rewards.empty());
        for (const Reward& reward : rewards)
            slots_.push_back(std::make_unique<StarRaceRewardSlot>(Views(), parts.container, reward));
        Go().SetActive(true);
    }
    // The cells are hidden before the row. The row goes back to a pool, so cells left under its
    // container would turn up again beside the next place's rewards. The exchange leaves slots_
    // empty, so a later Init starts from nothing.
    void Destroy() override {
        for (const auto& slot : std::exchange(slots_, {})) slot->Hide();
        Hide();
    }

private:
    std::vector<std::unique_ptr<StarRaceRewardSlot>> slots_;
};

}  // namespace

// Markup is switched off before the text is set, so a name such as "<b>Ann</b>" is drawn with its
// brackets and cannot change the label's look. The style is changed on a copy and written back,
// which leaves its other settings as they were.
void SetPlayerName(const Ref<Label>& label, std::string_view name, int length) {
    TextStyle style = label->Style();
    style.markup = false;
    label->SetStyle(style);
    label->SetText(Shorten(name, length, true));
}

void StarRaceRankingSlotReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("Count", count);
    member("PlayerName", playerName);
    member("Points", points);
    member("Gift", gift);
}

void StarRaceRewardsSlotReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("Count", count);
    member("NoRewards", noRewards);
    member("Container", container);
}

void StarRaceRewardSlotReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("Icon", icon);
    member("Count", count);
}

// Place 1 maps to index 0, gold, and place 3 to index 2, bronze. Zero, negative places and places
// from 4 up take the plain template, so the array is never read out of range. The returned view
// points to a string literal and stays valid after the call.
std::string_view StarRaceRankingSlotTemplate(int position) {
    constexpr std::string_view kPodium[] = {"BGBoxWhiteSlot_Gold", "BGBoxWhiteSlot_Silver", "BGBoxWhiteSlot_Bronze"};
    return position >= 1 && position <= 3 ? kPodium[position - 1] : "BGBoxWhiteSlot";
}

// Uses the same places as the ranking template but a separate set of names, since the rewards row
// has other elements to bind.
std::string_view StarRaceRewardsSlotTemplate(int position) {
    constexpr std::string_view kPodium[] = {"BGBoxWhiteSlot_Rewards_Gold", "BGBoxWhiteSlot_Rewards_Silver",
                                            "BGBoxWhiteSlot_Rewards_Bronze"};
    return position >= 1 && position <= 3 ? kPodium[position - 1] : "BGBoxWhiteSlot_Rewards";
}

std::unique_ptr<IStarRaceRankingSlot> SlotFactory::LoadRankingSlot(Node container, const ContestModel& model,
                                                                   int position, const ContestRewards*) {
    auto slot = std::make_unique<StarRaceRankingSlot>(views_, position, true);
    slot->Init(container, model, position);
    return slot;
}

std::unique_ptr<IStarRaceRankingSlot> SlotFactory::LoadPlayerRankingSlot(Node container, const ContestModel& model,
                                                                         int position, const ContestRewards*) {
    // Not pooled, unlike the list's rows: there is just one such row in a list, on the same
    // template for its place.
    auto slot = std::make_unique<StarRaceRankingSlot>(views_, position, false);
    slot->Init(container, model, position);
    return slot;
}

// Takes the pack by reference, so the caller must filter out places without one; the popup does so
// before it calls.
std::unique_ptr<IStarRaceRewardsSlot> SlotFactory::LoadRewardSlot(Node container, int position,
                                                                  const ContestRewards& contestRewards) {
    auto slot = std::make_unique<StarRaceRewardsSlot>(views_, position);
    slot->Init(container, position, contestRewards);
    return slot;
}

// A null slot is ignored. The pointer is taken by value, so the view object itself is deleted on
// return, after Destroy has hidden its game object.
void SlotFactory::Save(std::unique_ptr<IStarRaceRankingSlot> slot) {
    if (slot) slot->Destroy();
}

void SlotFactory::Save(std::unique_ptr<IStarRaceRewardsSlot> slot) {
    if (slot) slot->Destroy();
}

}  // namespace Vantor
