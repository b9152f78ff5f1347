#pragma once

#include "app/ui/bases/views.h"

namespace Vantor {

struct HeartComponentReferences : ViewReferences {
    Ref<Label> lifesText;
    Ref<Label> timeText;
    Ref<Button> addButton;
    std::vector<Node> icons;

    void Members(MemberVisitor& member) override;
};

/// The top bar's lives. Its two kinds take turns on one object.
class HeartComponent : public View<HeartComponentReferences> {
protected:
    enum class Icons { Default, InfiniteLives };

    using View::View;
    /// Which of the heart's pictures this kind shows.
    virtual Icons IconIndex() const = 0;
    void ShowIcon() const;
};

/// The number of lives, and the time until the next.
class DefaultHeartComponent final : public HeartComponent {
public:
    explicit DefaultHeartComponent(ICarViews& views) : HeartComponent(views) {}

private:
    Icons IconIndex() const override { return Icons::Default; }
    void OnShow() override;
    void Refresh() const;
};

/// The time that is left of unlimited lives.
class InfiniteLivesHeartComponent final : public HeartComponent {
public:
    explicit InfiniteLivesHeartComponent(ICarViews& views) : HeartComponent(views) {}

private:
    static constexpr std::int64_t kUpdateInterval = 1000;

    Icons IconIndex() const override { return Icons::InfiniteLives; }
    void OnShow() override;
    void Refresh() const;
};

}  // namespace Vantor
