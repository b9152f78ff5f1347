/*
 * Builds what the popups of a level have in common: a frame dressed for a normal or hard board, to
 * which derived popups add the ribbon, goals, fuel, win streak badge and other widgets. The back
 * key, the ribbon's close action and a tap on the badge all run through HandleClickAction(), which
 * notes the action and closes the popup. The Bind functions put the references on the nodes that
 * the matching Add functions later fill.
 */
#include "app/views/level/level_popup.h"

#include "app/contracts/analytics/i_analytics_helper.h"
#include "app/contracts/analytics/i_analytics_service.h"
#include "app/contracts/assets/i_sprite_service.h"
#include "app/contracts/liveops/i_live_ops_service.h"
#include "app/contracts/liveops/i_live_ops_widgets.h"
#include "app/contracts/ui/popups/i_live_ops_popups.h"
#include "app/views/common/top_counters.h"
#include "app/views/level/style.h"

namespace Vantor {

void LevelPopupReferences::Members(MemberVisitor& member) {
    PopupReferences::Members(member);
    member("RibbonComponent", ribbonComponent, "MainWindow");
    member("EndlessLevelsComponent", endlessLevelsComponent);
    member("MainBackground", mainBackground, "MainWindow");
}

LevelPopupBase::LevelPopupBase(ICarViews& views, const PrefabType& prefab, PopupType type, const Board& board,
                               GameType gameType)
    : PopupBase(views, prefab, type, {}),
      componentActivator_(views.Services(), board, gameType),
      isHard_(board.isHard) {
    Frame().mainBackground->SetSprite(Services().SpriteFactoryService().Get(Style::Of(isHard_).background));
    Frame().endlessLevelsComponent.SetActive(ShouldBeActive(PopupComponent::EndlessLevels));
}

// AddRibbon() sets closable_, so the back key and the ribbon's close action are allowed or
// withheld together.
void LevelPopupBase::Back() {
    if (closable_ && InteractionEnabled()) HandleClickAction(PopupClickAction::Close);
}

void LevelPopupBase::HandleClickAction(PopupClickAction action) {
    // The first action wins: a tap while the popup is closing must not replace the recorded
    // clickAction_.
    if (IsClosing()) return;
    clickAction_ = action;
    Close();
}

void LevelPopupBase::BindFrame(Node go) {
    go.GetOrAdd<LevelPopupReferences>()->ribbonComponent.GetOrAdd<RibbonPopupComponentViewReferences>();
}

void LevelPopupBase::BindGoals(Node single, Node several) {
    // Both layouts get the references, because AddGoals() picks one only once the number of goals
    // is known.
    for (const Node part : {single, several}) part.GetOrAdd<TargetScorePopupComponentReferences>();
}

CloseAction LevelPopupBase::Closer() {
    return [this](PopupClickAction action) { HandleClickAction(action); };
}

void LevelPopupBase::AddRibbon(std::function<std::string()> title, bool closable) {
    closable_ = closable;
    MakeChild<RibbonPopupComponent>(Frame().ribbonComponent, Views(), std::move(title), isHard_,
                                    closable ? Closer() : CloseAction());
}

void LevelPopupBase::AddGoals(Node single, Node several, Goals goals) {
    // Counted before `goals` is moved below. No goals or one take the single layout, two or more
    // the several layout.
    const bool isSingleTarget = goals.items.size() < 2;
    (isSingleTarget ? several : single).SetActive(false);
    MakeChild<TargetScorePopupComponent>(isSingleTarget ? single : several, Views(), std::move(goals), isHard_);
}

void LevelPopupBase::AddFuelIfActive() {
    if (ShouldBeActive(PopupComponent::TopFuel)) AddChild(std::make_shared<TopFuel>(Views()));
}

void LevelPopupBase::AddWinStreakBadgeIfActive(Node part, WinStreakBadgeOptions options) {
    auto* const widgets = Views().Find<ILiveOpsWidgets>();
    if (widgets == nullptr || !ShouldBeActive(PopupComponent::WinStreakBadge)) return;
    // Replaces any handler that the caller put into `options`.
    options.onClick = [this] { HandleClickAction(PopupClickAction::WinStreakEventPopup); };
    AddWidget(part, widgets->MakeWinStreakEventPlayerBadge(std::move(options)));
}

// The caller's flow goes on either way: `onHidden` runs at once when no event is active, and is
// otherwise handed to the event's popup.
void LevelPopupBase::ShowWinStreakEvent(Callback onHidden) const {
    // An event that has ended meanwhile shows nothing and would never call back.
    if (!Services().LiveOps().WinStreakEvent().Service().IsEventActive()) return onHidden();
    Views().Popups().LiveOps().ShowWinStreakEventPopup(std::move(onHidden), WinStreakPopupClickAction::Close);
}

void LevelPopupBase::AddWidget(Node part, std::shared_ptr<IViewElement> widget) {
    AddChild(std::move(widget), [part] { return part; });
}

IAnalyticsHelper& LevelPopupBase::Analytics() const {
    return Services().AnalyticsService().Helper();
}

}  // namespace Vantor
