#pragma once

#include "app/common/contracts/popup_click_action.h"
#include "app/game/views/level/components/ribbon.h"
#include "app/game/views/level/components/target_score.h"
#include "app/game/views/level/popup_component_activator.h"
#include "app/ui/bases/popup.h"

namespace Vantor {

class IAnalyticsHelper;
struct WinStreakBadgeOptions;

/// The parts of Level/Popup.
struct LevelPopupReferences : PopupReferences {
    Node ribbonComponent;
    Node endlessLevelsComponent;
    Ref<Image> mainBackground;

    void Members(MemberVisitor& member) override;
};

/// The part that the popups about one level share: the frame's look, the ribbon, the goals, the fuel and the win-streak
/// badge, and the first choice that closes the popup, which the popup acts on in `OnPopupHidden`. Whatever leads back
/// to such a popup opens a new one.
class LevelPopupFrame {
public:
    template <class TPopup>
    LevelPopupFrame(TPopup& popup, ICarViews& views, const Board& board, GameType gameType)
        : LevelPopupFrame(popup, popup, views, board, gameType) {}

    /// The frame's references and its ribbon's; the goals' on both parts that `AddGoals` may choose.
    static void Bind(Node go);
    static void BindGoals(Node single, Node several);

    /// What the popup's `Back` does.
    void Back();
    PopupClickAction ClickAction() const { return clickAction_; }
    void HandleClickAction(PopupClickAction action);
    /// `HandleClickAction`, for a component.
    CloseAction Closer();

    bool ShouldBeActive(PopupComponent component) const { return componentActivator_.ShouldBeActive(component); }
    /// Without `closable`, the back key does nothing either.
    void AddRibbon(std::function<std::string()> title, bool closable);
    /// On the first object for a single goal, on the second for more.
    void AddGoals(Node single, Node several, Goals goals);
    void AddFuelIfActive();
    /// A tap on it closes the popup as `WinStreakEventPopup`, which `ShowWinStreakEvent` answers.
    void AddWinStreakBadgeIfActive(Node part, WinStreakBadgeOptions options);
    void ShowWinStreakEvent(Callback onHidden) const;
    /// Shows another feature's widget on its object.
    void AddWidget(Node part, std::shared_ptr<IViewElement> widget);

    IAnalyticsHelper& Analytics() const;

private:
    LevelPopupFrame(BaseView& view, IPopup& popup, ICarViews& views, const Board& board, GameType gameType);

    LevelPopupReferences& Frame() const { return *view_.Go().GetOrAdd<LevelPopupReferences>(); }

    BaseView& view_;
    IPopup& popup_;
    ICarViews& views_;
    PopupComponentActivator componentActivator_;
    bool isHard_;
    bool closable_ = true;
    PopupClickAction clickAction_ = PopupClickAction::Default;
};

}  // namespace Vantor
