/*
 * Declares the holder of the menu's pages, which owns them by type and tracks the current one and
 * the one sliding out.
 */
#pragma once

#include <map>

#include "app/menu/views/screen_transition_animator.h"
#include "app/ui/contracts/i_sub_screens.h"

namespace Vantor {

class SubScreens final : public ISubScreens {
public:
    SubScreens(ICarViews& views, SubScreenMakers makers);

    ISubScreen* Current() const override { return current_; }
    void Show(SubScreenType type) override;
    void Hide() override;

    /// Another page has become the current one.
    Event<SubScreenType>& OnSwitched() { return onSwitched_; }

private:
    ISubScreen& GetSubScreen(SubScreenType type);
    void PreloadSubscreens();
    void SetUpObject(const ISubScreen& page) const;
    void HidePrevious();

    ICarViews& views_;
    // An entry may hold an empty maker, which Show and PreloadSubscreens test for before use.
    std::map<SubScreenType, SubScreenMaker> makers_;
    std::map<SubScreenType, std::shared_ptr<ISubScreen>> typeToScreen_;
    // Points into typeToScreen_ without owning; null before the first Show and after Hide.
    ISubScreen* current_ = nullptr;
    ISubScreen* previous_ = nullptr;  // while it slides out
    Event<SubScreenType> onSwitched_;
    Lifetime lifetime_;
    // Built from lifetime_, so it must stay declared after it.
    ScreenTransitionAnimator animator_{lifetime_};
};

}  // namespace Vantor
