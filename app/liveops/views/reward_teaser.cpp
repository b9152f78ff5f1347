/*
 * Fills an event's speech bubble with a preview of rewards and pops it in and out. Construction
 * binds the parts, hides the slots and adds the handlers; Setup then decides which slots and rows
 * are seen. Clicked and Hide share one state, which runs from Hidden to Shown to Hiding and
 * returns to Hidden only when the pop-out clip reports its end.
 */
#include "app/liveops/views/reward_teaser.h"

#include <algorithm>
#include <string>

#include "app/assets/effects/fx_component.h"
#include "app/assets/sprite_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/common/model/content/reward_format_utils.h"
#include "engine/animation/animator.h"

namespace Vantor {

namespace {

constexpr std::string_view kBubbleAnimator = "events/reward_bubble";

}  // namespace

void TeaserViewReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("Child", child);
    member.Optional("Container2", container2);
    static constexpr const char* kIcons[] = {"Image1/Icon", "Image2/Icon", "Image3/Icon",
                                             "Image4/Icon", "Image5/Icon", "Image6/Icon"};
    static constexpr const char* kTexts[] = {"Image1/Count", "Image2/Count", "Image3/Count",
                                             "Image4/Count", "Image5/Count", "Image6/Count"};
    // Six slots are looked for whatever the kind of bubble, so a smaller one leaves the rest null;
    // that is why they are optional and tested before use.
    for (std::size_t n = 0; n < slots.size(); ++n) {
        const std::string number = std::to_string(n + 1);
        member.Optional("Image" + number, slots[n]);
        member.Optional("Icon" + number, images[n], kIcons[n]);
        member.Optional("Text" + number, texts[n], kTexts[n]);
    }
}

RewardTeaser::RewardTeaser(ICarViews& views, Node bubble, Kind kind)
    : views_(views), bubble_(bubble), kind_(kind), clicks_(views.Life()) {
    const TeaserViewReferences& parts = InitComponent();
    // Until it is set up, the bubble shows no reward.
    for (const Node& slot : parts.slots) {
        if (slot) slot.SetActive(false);
    }
    parts.child->OnClick().Subscribe(clicks_, [this] { Hide(); });
    // The clip named here has to be the one that the animator plays on "showOut": if its end went
    // unreported, the state would stay Hiding and Clicked would ignore later taps.
    bubble_.GetOrAdd<FxComponent>()->SetCompletedCallback(clicks_, kind_.showOutClip,
                                                          [this](Node) { state_ = State::Hidden; });
}

const TeaserViewReferences& RewardTeaser::InitComponent() {
    const Ref<Animator> animator = bubble_.GetOrAdd<Animator>();
    if (animator->ControllerName().empty())
        animator->SetController(fmt::format("{}(showOut={})", kBubbleAnimator, kind_.showOutClip));
    return *bubble_.GetOrAdd<TeaserViewReferences>();
}

void RewardTeaser::Setup(const std::vector<Reward>& rewards) {
    const TeaserViewReferences& parts = *bubble_.GetOrAdd<TeaserViewReferences>();
    const SpriteService& sprites = views_.ApplicationServices().SpriteFactoryService();
    // Runs over the bubble's slots, not the rewards: with three slots and two rewards, slots 0 and
    // 1 are filled and slot 2 is switched off, which also clears what an earlier call left.
    for (int i = 0; i < kind_.slots; ++i) {
        const Node& slot = parts.slots.at(i);
        if (!slot) continue;
        const bool shown = i < static_cast<int>(rewards.size());
        slot.SetActive(shown);
        if (!shown) continue;
        if (const Ref<Image>& image = parts.images.at(i)) image->SetSprite(sprites.GetRewardIcon(rewards[i].Type()));
        if (const Ref<Label>& text = parts.texts.at(i))
            text->SetText(RewardFormatUtils::ToRewardText(
                rewards[i], RewardWordsOf(views_.ApplicationServices().TranslationService())));
    }
    // The bubble is as large as what it holds: a second row without a reward goes.
    if (parts.container2) {
        // Only active slots directly under the second row count, so this has to follow the loop
        // that switches them.
        const bool holds = std::any_of(parts.slots.begin(), parts.slots.end(), [&parts](const Node& slot) {
            return slot && slot.ActiveSelf() && slot.Parent() == parts.container2;
        });
        parts.container2.SetActive(kind_.numberOfContainers > 1 && holds);
    }
}

void RewardTeaser::Clicked() {
    const Ref<Animator> animator = bubble_.Require<Animator>();
    if (state_ == State::Hidden) {
        animator->SetTrigger("showIn");
        state_ = State::Shown;
    } else if (state_ == State::Shown) {
        animator->SetTrigger("showOut");
        state_ = State::Hiding;
    }
}

void RewardTeaser::Hide() {
    // Clicked toggles, so without this test hiding a closed bubble would pop it in.
    if (state_ == State::Shown) Clicked();
}

std::unique_ptr<IRewardTeaser> TeaserProvider::Get(int rewardsAmount, Node bubble) {
    if (rewardsAmount <= kLargeBubbleAmount) return std::make_unique<ThreeRewardsTeaser>(views_, bubble);
    return std::make_unique<SixRewardsTeaser>(views_, bubble);
}

}  // namespace Vantor
