/*
 * Shows rewards in a teaser bubble whose `kind_` gives the number of slots and containers and the
 * pop-out clip. Setup() fills the slots, Clicked() toggles the bubble and Hide() closes it only
 * when it is open. Clicks during the pop-out are ignored; its end is known from an event in the
 * clip, which the constructor adds where it is missing.
 */
#include "app/views/liveops/leagues/reward_teaser.h"

#include <algorithm>
#include <string>

#include "app/contracts/assets/i_sprite_service.h"
#include "app/model/content/reward_format_utils.h"
#include "engine/animation/animator.h"

namespace Vantor {

namespace {

constexpr std::string_view kPoppedOut = "TeaserPoppedOut";

}  // namespace

void TeaserViewReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("Child", child);
    member.Optional("Container2", container2);
    // Indexed together with `images`, so that array must not have more entries than there are
    // paths here.
    static constexpr const char* kTexts[] = {"Image1/Count", "Image2/Count", "Image3/Count",
                                             "Image4/Count", "Image5/Count", "Image6/Count"};
    for (std::size_t n = 0; n < images.size(); ++n) {
        member.Optional("Image" + std::to_string(n + 1), images[n]);
        member.Optional("Text" + std::to_string(n + 1), texts[n], kTexts[n]);
    }
}

RewardTeaser::RewardTeaser(ICarViews& views, Node bubble, Kind kind)
    : views_(views), bubble_(bubble), kind_(kind), clicks_(views.Life()) {
    bubble_.GetOrAdd<TeaserViewReferences>()->child->OnClick().Subscribe(clicks_, [this] { Hide(); });
    const Ref<Animator> animator = bubble_.Require<Animator>();
    if (Clip* const out = animator->FindClip(kind_.showOutClip)) {
        const auto isMark = [](const ClipEvent& event) { return event.name == kPoppedOut; };
        // A clip that already has the mark is left alone, so a second teaser on the same clip adds
        // no duplicate. Without the mark state_ would stay Hiding, and no tap could open the
        // bubble again.
        if (std::none_of(out->events.begin(), out->events.end(), isMark))
            out->AddEvent({0.95F, std::string(kPoppedOut)});
    }
    animator->On(clicks_, std::string(kPoppedOut), [this] { state_ = State::Hidden; });
}

void RewardTeaser::Setup(const std::vector<Reward>& rewards) {
    const TeaserViewReferences& parts = *bubble_.GetOrAdd<TeaserViewReferences>();
    if (parts.container2) parts.container2.SetActive(kind_.containers > 1);
    const ISpriteService& sprites = views_.Services().SpriteFactoryService();
    // `kind_.slots` must not exceed the size of the arrays, or at() throws. With 3 slots and 2
    // rewards the third image is switched off; with 5 rewards the last two are not shown.
    for (int i = 0; i < kind_.slots; ++i) {
        const Ref<Image>& image = parts.images.at(i);
        if (!image) continue;
        const bool shown = i < static_cast<int>(rewards.size());
        image->GetNode().SetActive(shown);
        if (!shown) continue;
        image->SetSprite(sprites.GetRewardIcon(rewards[i].Type()));
        if (const Ref<Label>& text = parts.texts.at(i)) text->SetText(RewardFormatUtils::ToRewardText(rewards[i]));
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
    if (state_ == State::Shown) Clicked();
}

}  // namespace Vantor
