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
    void ShowIcon(Icons icon) const;
};

/// The number of lives, and the time until the next.
class DefaultHeartComponent final : public HeartComponent {
public:
    explicit DefaultHeartComponent(ICarViews& views) : HeartComponent(views) {}

private:
    void OnShow() override;
    void Refresh() const;
};

/// The time that is left of unlimited lives.
class InfiniteLivesHeartComponent final : public HeartComponent {
public:
    explicit InfiniteLivesHeartComponent(ICarViews& views) : HeartComponent(views) {}

private:
    void OnShow() override;
    void Refresh() const;
};

}  // namespace Vantor
