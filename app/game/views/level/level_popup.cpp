/*
 * Carries what the popups about one level have in common: background, ribbon, goals, fuel and
 * win-streak badge. Parts are added as children of the popup's view, and an activator built for
 * the board and game type decides on the optional ones. Taps on the ribbon, the badge and the
 * components that were given a closer meet in HandleClickAction, which stores the action and
 * closes the popup. The popup reads it back through ClickAction when it has been hidden.
 */
#include "app/game/views/level/level_popup.h"

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/views/top_counters.h"
#include "app/game/contracts/game_view_services.h"
#include "app/game/views/level/style.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_live_ops_widgets.h"

namespace Vantor {

void LevelPopupReferences::Members(MemberVisitor& member) {
    PopupReferences::Members(member);
    member("RibbonComponent", ribbonComponent, "MainWindow");
    member("EndlessLevelsComponent", endlessLevelsComponent);
    member("MainBackground", mainBackground, "MainWindow");
}

// The view and the popup are the same object, passed twice by the public constructor. Its base
// must already be constructed, because the body reaches the view's object through Frame().
LevelPopupFrame::LevelPopupFrame(BaseView& view, IPopup& popup, ICarViews& views, const Board& board, GameType gameType)
    : view_(view),
      popup_(popup),
      views_(views),
      componentActivator_(views.ApplicationServices(), views.Services<GameViewServices>(), board, gameType),
      isHard_(board.isHard) {
    Frame().mainBackground->SetSprite(
        views.ApplicationServices().SpriteFactoryService().Get(Style::Of(isHard_).background));
    Frame().endlessLevelsComponent.SetActive(ShouldBeActive(PopupComponent::EndlessLevels));
}

void LevelPopupFrame::Back() {
    // The back key is also ignored while the view has its interaction disabled.
    if (closable_ && view_.InteractionEnabled()) HandleClickAction(PopupClickAction::Close);
}

void LevelPopupFrame::HandleClickAction(PopupClickAction action) {
    // The first choice wins: a tap on close while a retry is already closing the popup changes
    // nothing.
    if (popup_.IsClosing()) return;
    // Stored before closing, so that it is in place whenever the popup comes to read it.
    clickAction_ = action;
    popup_.Close();
}

void LevelPopupFrame::Bind(Node go) {
    go.GetOrAdd<LevelPopupReferences>()->ribbonComponent.GetOrAdd<RibbonPopupComponentViewReferences>();
}

void LevelPopupFrame::BindGoals(Node single, Node several) {
    for (const Node part : {single, several}) part.GetOrAdd<TargetScorePopupComponentReferences>();
}

CloseAction LevelPopupFrame::Closer() {
    // Holds a plain pointer to the frame, so whoever keeps the closer must not outlive it.
    return [this](PopupClickAction action) { HandleClickAction(action); };
}

void LevelPopupFrame::AddRibbon(std::function<std::string()> title, bool closable) {
    closable_ = closable;
    // An empty action is how the ribbon learns that it has to hide its button.
    view_.MakeChild<RibbonPopupComponent>(Frame().ribbonComponent, views_, std::move(title), isHard_,
                                          closable ? Closer() : CloseAction());
}

void LevelPopupFrame::AddGoals(Node single, Node several, Goals goals) {
    // Taken before the goals are moved away below. No items, as for a level to be emptied, count
    // as single; two or more go to the other part.
    const bool isSingleTarget = goals.items.size() < 2;
    (isSingleTarget ? several : single).SetActive(false);
    view_.MakeChild<TargetScorePopupComponent>(isSingleTarget ? single : several, views_, std::move(goals), isHard_);
}

void LevelPopupFrame::AddFuelIfActive() {
    if (ShouldBeActive(PopupComponent::TopFuel)) view_.AddChild(std::make_shared<TopFuel>(views_));
}

void LevelPopupFrame::AddWinStreakBadgeIfActive(Node part, WinStreakBadgeOptions options) {
    auto* const widgets = views_.Find<ILiveOpsWidgets>();
    // The badge is left out when the widgets cannot be found as well as when the activator
    // declines it.
    if (widgets == nullptr || !ShouldBeActive(PopupComponent::WinStreakBadge)) return;
    // Replaces any click handler the caller put into the options.
    options.onClick = [this] { HandleClickAction(PopupClickAction::WinStreakEventPopup); };
    AddWidget(part, widgets->MakeWinStreakEventPlayerBadge(std::move(options)));
}

void LevelPopupFrame::ShowWinStreakEvent(Callback onHidden) const {
    // An event that has ended meanwhile shows nothing and would never call back.
    if (!views_.Services<GameViewServices>().LiveOps().WinStreakEvent().Service().IsEventActive()) return onHidden();
    views_.Popups().LiveOps().ShowWinStreakEventPopup(std::move(onHidden), WinStreakPopupClickAction::Close);
}

void LevelPopupFrame::AddWidget(Node part, std::shared_ptr<IViewElement> widget) {
    // The node is captured by value, so the lambda does not depend on the caller's copy.
    view_.AddChild(std::move(widget), [part] { return part; });
}

IAnalyticsHelper& LevelPopupFrame::Analytics() const {
    return views_.ApplicationServices().AnalyticsService().Helper();
}

}  // namespace Vantor
