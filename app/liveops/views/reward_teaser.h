#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/common/model/content/reward.h"
#include "app/ui/bases/views.h"

namespace Vantor {

/// The speech bubble on an event's screen that previews what can be won. The screen pops it in and out with
/// `Clicked` and closes it with `Hide`, as on a back press; a tap on the bubble closes it too.
class IRewardTeaser {
public:
    virtual ~IRewardTeaser() = default;

    /// Rewards beyond the bubble's slots are not shown.
    virtual void Setup(const std::vector<Reward>& rewards) = 0;
    /// Pops it in or out; a tap while it pops out is ignored.
    virtual void Clicked() = 0;
    /// Takes off the handlers that it added; the bubble stays with its screen.
    virtual void Destroy() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
};

/// The parts of a bubble: the reward slots "Image1" to "Image3" in the first row, "Image4" to "Image6" in the second
/// ("Container2"), each with its "Icon" and "Count".
struct TeaserViewReferences : ViewReferences {
    Ref<Button> child;
    Node container2;
    std::array<Node, 6> slots;
    std::array<Ref<Image>, 6> images;
    std::array<Ref<Label>, 6> texts;

    void Members(MemberVisitor& member) override;
};

/// One bubble over its object on the screen. Its animator's "showIn" and "showOut" triggers pop it in and out; the
/// bubbles differ in their slots, their rows and the clip that ends the pop-out.
class RewardTeaser : public IRewardTeaser {
public:
    RewardTeaser(const RewardTeaser&) = delete;
    RewardTeaser& operator=(const RewardTeaser&) = delete;
    ~RewardTeaser() override { Destroy(); }

    void Setup(const std::vector<Reward>& rewards) override;
    void Clicked() override;
    void Destroy() override { clicks_.Renew(); }
    void Hide() override;
    bool IsShown() const override { return state_ == State::Shown; }

protected:
    struct Kind {
        int slots;
        int numberOfContainers;
        std::string_view showOutClip;
    };

    RewardTeaser(ICarViews& views, Node bubble, Kind kind);

private:
    enum class State { Hidden, Hiding, Shown };

    /// The bubble's parts, bound from its hierarchy the first time, with the bubbles' own animator if it has none.
    const TeaserViewReferences& InitComponent();

    ICarViews& views_;
    Node bubble_;
    Kind kind_;
    State state_ = State::Hidden;
    Lifetime clicks_;
};

/// A chest's small bubble.
struct ThreeRewardsTeaser final : RewardTeaser {
    ThreeRewardsTeaser(ICarViews& views, Node bubble) : RewardTeaser(views, bubble, {3, 1, "Bubble3ShowOut"}) {}
};

/// The reward rush's own bubble: its five rewards in one row.
struct FiveRewardsOneContainerTeaser final : RewardTeaser {
    FiveRewardsOneContainerTeaser(ICarViews& views, Node bubble)
        : RewardTeaser(views, bubble, {5, 1, "Bubble5ShowOut"}) {}
};

struct FiveRewardsTeaser final : RewardTeaser {
    FiveRewardsTeaser(ICarViews& views, Node bubble) : RewardTeaser(views, bubble, {5, 2, "Bubble5ShowOut_Extended"}) {}
};

/// A chest's big bubble.
struct SixRewardsTeaser final : RewardTeaser {
    SixRewardsTeaser(ICarViews& views, Node bubble) : RewardTeaser(views, bubble, {6, 2, "Bubble5ShowOut_Extended"}) {}
};

/// Picks the bubble that a number of rewards fits: up to three rewards go in a small bubble of one row, more in a big
/// one of two.
class TeaserProvider final {
public:
    static constexpr int kLargeBubbleAmount = 3;

    explicit TeaserProvider(ICarViews& views) : views_(views) {}

    std::unique_ptr<IRewardTeaser> Get(int rewardsAmount, Node bubble);

private:
    ICarViews& views_;
};

}  // namespace Vantor
