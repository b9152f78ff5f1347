#pragma once

#include "app/ui/bases/views.h"

namespace Vantor {

struct BottomBarButtonReferences : ViewReferences {
    Ref<Label> text;
    Ref<Button> button;
    Node indicator;
    Node buttonRect;   ///< what rises
    Node buttonImage;  ///< what is tinted
    Node plate;        ///< what fades into the bar

    void Members(MemberVisitor& member) override;
};

/// A tab of the bottom bar. The active one is raised, coloured and named.
class BottomBarButton : public View<BottomBarButtonReferences> {
public:
    bool IsActive() const { return isActive_; }
    void Activate();
    void Deactivate();
    /// A locked tab takes no taps.
    void SetLocked(bool locked);
    void HideIndicator();
    Event<>& OnActivated() { return onActivated_; }

protected:
    BottomBarButton(ICarViews& views, std::string_view nameLockit) : View(views), nameLockit_(nameLockit) {}

    virtual void OnClick() = 0;
    /// Whether there is a page behind it.
    virtual bool IsAvailable() const { return true; }
    virtual void OnRaised();
    virtual void OnLowered();
    void OnShow() override;

private:
    void Move(float y, Color color, float plateAlpha);

    std::string_view nameLockit_;
    bool isActive_ = false;
    Event<> onActivated_;
    Lifetime motion_{Life()};
};

class SettingsBottomBarButton final : public BottomBarButton {
public:
    explicit SettingsBottomBarButton(ICarViews& views) : BottomBarButton(views, "Button_Settings") {}

private:
    void OnClick() override;
};

class MapBottomBarButton final : public BottomBarButton {
public:
    explicit MapBottomBarButton(ICarViews& views) : BottomBarButton(views, "Button_Home") {}

private:
    void OnClick() override;
};

}  // namespace Vantor
