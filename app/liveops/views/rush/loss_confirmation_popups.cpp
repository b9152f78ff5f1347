/*
 * Builds the popup that asks for confirmation when the player is about to leave a level with
 * something at stake, and opens it for LiveOpsPopups. The constructor first works out two flags,
 * streak rewards to lose and progress points to gain, and the steps that fill the card read them,
 * so the flags must be set before those steps run. A button only records the choice and closes the
 * popup; the matching callback runs once the popup is hidden. Analytics hear of the opening and of
 * the choice.
 */
#include <algorithm>
#include <memory>

#include "app/analytics/contracts/live_ops_analytics.h"
#include "app/assets/car_tween_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/game/contracts/i_game.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_progress_event.h"
#include "app/liveops/contracts/i_win_streak_event.h"
#include "app/liveops/contracts/live_ops_view_services.h"
#include "app/liveops/views/live_ops_popups.h"
#include "app/liveops/views/progress/progress_views.h"
#include "app/liveops/views/rush/rush_templates.h"
#include "app/play/views/losing/continue_popup.h"
#include "app/ui/bases/popup.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_groups.h"

namespace Vantor {

namespace {

struct ProgressBarReferences : References {
    Ref<Image> icon;

    void Members(MemberVisitor& member) override { member("Icon", icon); }
};

struct LoseConfirmationPopupEventsReferences : PopupReferences {
    Ref<Label> title;
    Ref<Label> description;
    Ref<Label> count;
    Ref<Label> playText;
    Ref<Label> exitText;
    Ref<Button> play;
    Ref<Button> exit;
    Node rewardsContainer;
    Node rewardsRow;
    Node pointsRow;
    Node dogContainer;
    Node window;
    Ref<ProgressBarReferences> progressBarReferences;

    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("Title", title);
        member("Description", description);
        member("Count", count);
        member("PlayText", playText, "Play/Text");
        member("ExitText", exitText, "Exit/Text");
        member("Play", play);
        member("Exit", exit);
        member("RewardsContainer", rewardsContainer);
        member("RewardsRow", rewardsRow, "RewardsContainer/Rewards");
        member("PointsRow", pointsRow, "RewardsContainer/Points");
        member("DogContainer", dogContainer);
        member("Window", window, "MainWindow");
        member("ProgressBarReferences", progressBarReferences, "ProgressBar");
    }
};

/// Asks once more before the player leaves a level in which something is at stake: the win streak's rewards, and the
/// points that the level would bring to the progress event. The back key keeps the player in the level.
class LoseConfirmationPopupEvents final : public Popup<LoseConfirmationPopupEventsReferences> {
public:
    static constexpr PrefabType kPrefab{"Events/LoseConfirmationPopupEvents"};
    static constexpr PrefabType kPlusDivider{"Events/LoseConfirmationPopupPlusDivider"};
    // The largest scale of the rewards block; FitRewards only goes down from here.
    static constexpr float kRewardScale = 1.2F;
    static constexpr float kDogSeconds = 0.5F;
    static constexpr float kWordsOnlyHeight = 560;  // of the card that has nothing at stake to show but its words
    static constexpr float kWordsOnlyTop = -60;     // of the words, below the title

    enum class CloseState { Play, Exit };

    // Takes shared ownership of the game, which must therefore already be held by a shared
    // pointer; this keeps it alive for the progress queries made up to the hiding of the popup.
    LoseConfirmationPopupEvents(ICarViews& views, IGame& game, Callback onPlay, Callback onClose)
        : Popup(views, kPrefab, PopupType::NONE),
          game_(game.shared_from_this()),
          onPlay_(std::move(onPlay)),
          onClose_(std::move(onClose)) {
        ILiveOpsService& liveOps = views.Services<LiveOpsViewServices>().LiveOps();
        IWinStreakEvent& streak = liveOps.WinStreakEvent();
        canMakeProgress_ = liveOps.ProgressEvent().CanMakeProgress(game);
        // Both halves are needed: at tier 0 the streak has earned nothing yet, and outside a
        // streak level leaving does not put it at stake.
        hasWinStreakRewardsToLose_ =
            streak.ProgressManager().GetCurrentTier() >= 1 && streak.Service().IsOnWinStreakLevel();
        SetTexts();
        SetIcon();
        AddRewards();
        HugTheWords();
        Report("open");
    }

private:
    // The streak takes precedence: when it is at stake, points only change the choice of
    // description. With points alone the title goes and the count is filled. With neither, the
    // title and description are left as they are.
    void SetTexts() {
        const LoseConfirmationPopupEventsReferences& parts = Component();
        if (hasWinStreakRewardsToLose_) {
            SetLockit(parts.title, "StreakLost_Confirm_Title");
            SetLockit(parts.description,
                      canMakeProgress_ ? "StreakLost_Confirm_Description_PE" : "StreakLost_Confirm_Description");
        } else if (canMakeProgress_) {
            // Without a title, the ribbon that would carry it goes too.
            parts.title->SetText("");
            parts.title->GetNode().Parent().SetActive(false);
            SetLockit(parts.description, "LevelLose_Confirm_Description");
            parts.count->SetText("+" + std::to_string(LevelProgress()));
        }
        // The separate count is for points alone, for example "+12"; beside streak rewards the
        // points appear in the rewards block instead.
        parts.count->GetNode().SetActive(!hasWinStreakRewardsToLose_ && canMakeProgress_);
        SetLockit(parts.playText, "LevelLose_Confirm_Play");
        SetLockit(parts.exitText, "LevelLose_Confirm_Exit");
    }

    void SetIcon() {
        // The same condition as for the count, so the icon and its number come and go together.
        const bool shown = canMakeProgress_ && !hasWinStreakRewardsToLose_;
        Component().progressBarReferences->GetNode().SetActive(shown);
        if (shown) Component().progressBarReferences->icon->SetSprite(TaskIcon());
    }

    void AddRewards() {
        const LoseConfirmationPopupEventsReferences& parts = Component();
        parts.dogContainer.SetActive(hasWinStreakRewardsToLose_);
        parts.rewardsContainer.SetActive(hasWinStreakRewardsToLose_);
        if (!hasWinStreakRewardsToLose_) return;
        // The scale has to be read before it is zeroed: OnPopupShown grows the dog back to this
        // value, and in the other order it would grow to nothing.
        dogInitialScale_ = parts.dogContainer.LocalScale();
        parts.dogContainer.SetLocalScale(Vec3(0));
        for (const Reward& reward :
             Services<LiveOpsViewServices>().LiveOps().WinStreakEvent().Service().GetCurrentTierRewards()) {
            // A reward with a quantity below one gets no control, so the row holds only what can
            // be counted.
            if (reward.quantity >= 1) MakeChild<WinStreakTierRewardControl>(parts.rewardsRow, Views(), reward);
        }
        if (!canMakeProgress_) return;
        // The divider goes in before the points, and both into the points row. FitRewards can then
        // move them together and in order, and takes an empty points row to mean that no points
        // are at stake.
        ApplicationServices().PrefabService().GetActive(kPlusDivider, parts.pointsRow);
        points_ = &MakeChild<ProgressEventProgressControl>(parts.pointsRow, Views(), *game_);
    }

    // With neither rewards nor points at stake, as on an event's board, the card holds its words alone: it is as
    // short as they need, not left empty below them.
    void HugTheWords() const {
        // Only the height and the vertical position change; the card's width and the words'
        // horizontal place are kept.
        if (hasWinStreakRewardsToLose_ || canMakeProgress_) return;
        const Node window = Component().window;
        window.SetSize({window.Size().x, kWordsOnlyHeight});
        const Node words = Component().description->GetNode();
        words.SetAnchoredPosition({words.AnchoredPosition().x, kWordsOnlyTop});
    }

    // Without a progress task the level brings 0 points, so callers need no check of their own.
    int LevelProgress() const {
        IProgressEventTask* const task = Services<LiveOpsViewServices>().LiveOps().ProgressEvent().TaskManager().Task();
        return task != nullptr ? task->GetLevelProgress(*game_) : 0;
    }

    // Sent as "open" from the constructor and as "close" or "retry" on hiding. Without a task the
    // event still goes out, with an empty task name and 0 points.
    void Report(std::string_view name) const {
        IProgressEventTask* const task = Services<LiveOpsViewServices>().LiveOps().ProgressEvent().TaskManager().Task();
        Services<LiveOpsViewServices>().EventAnalytics<IProgressEventAnalytics>().SendLossScreenEvent(
            name, task != nullptr ? task->Name() : "", LevelProgress());
    }

    Sprite TaskIcon() const {
        IProgressEventTask* const task = Services<LiveOpsViewServices>().LiveOps().ProgressEvent().TaskManager().Task();
        return task != nullptr ? ApplicationServices().SpriteFactoryService().Get(task->Icon()) : Sprite();
    }

    void OnPopupShown() override {
        // The handlers are added only once the popup is shown. They note the choice before
        // closing, because OnPopupHidden reads it to pick the callback.
        AddOnClickEvent(Component().play, [this] {
            closeState_ = CloseState::Play;
            Close();
        });
        AddOnClickEvent(Component().exit, [this] {
            closeState_ = CloseState::Exit;
            Close();
        });
        if (!hasWinStreakRewardsToLose_) return;
        FitRewards();
        ApplicationServices().TweenService().Scale(Life(), Component().dogContainer, Vec2(dogInitialScale_),
                                                   kDogSeconds);
        PlaySound("scooter_streak_lost");
    }

    // The rows grow as a whole, since a layout places each element by its own size: one scaled alone would cover
    // its neighbours. The points join the rewards' row when both fit on one line; otherwise they take a second,
    // and the block shrinks until it lies between the sides and below the description.
    void FitRewards() const {
        const LoseConfirmationPopupEventsReferences& parts = Component();
        const Node block = parts.rewardsContainer;
        const auto length = [](Node row) { return PreferredSizeOf(row, Axis::X).value_or(0); };
        const float spacing = parts.rewardsRow.Get<HorizontalLayout>()->Spacing().x;
        // Say the block is 600 wide, the rewards 300, the spacing 20 and the points 200: 520 fits,
        // so the points join the first row. Each move takes child 0 out of the points row, so the
        // loop ends by itself and keeps the order. Without points nothing moves and the empty row
        // is just switched off.
        if (parts.pointsRow.ChildCount() == 0 ||
            length(parts.rewardsRow) + spacing + length(parts.pointsRow) <= block.Size().x) {
            while (parts.pointsRow.ChildCount() > 0) parts.pointsRow.Child(0).SetParent(parts.rewardsRow);
            parts.pointsRow.SetActive(false);
        }
        // Measured after the move, so a joined row counts with its points, while a points row that
        // was switched off does not count.
        const float widest =
            std::max(length(parts.rewardsRow), parts.pointsRow.ActiveSelf() ? length(parts.pointsRow) : 0);
        const float height = PreferredSizeOf(block, Axis::Y).value_or(0);
        // The smallest of three limits wins. A row of 520 in a block 600 wide allows about 1.15,
        // and a height of 100 in a block 110 high allows 1.1, so 1.1 is used rather than 1.2. A
        // size of zero sets no limit, which also avoids dividing by it.
        float scale = kRewardScale;
        if (widest > 0) scale = std::min(scale, block.Size().x / widest);
        if (height > 0) scale = std::min(scale, block.Size().y / height);
        block.SetLocalScale(Vec3(scale));
    }

    // The report goes first, so the level's points are read before the callback can act on the
    // game. Exactly one of the two callbacks is chosen, and an unset one is skipped.
    void OnPopupHidden() override {
        const bool exit = closeState_ == CloseState::Exit;
        Report(exit ? "close" : "retry");
        CallIfSet(exit ? onClose_ : onPlay_);
    }

    std::shared_ptr<IGame> game_;
    Callback onPlay_;
    Callback onClose_;
    // Play is the starting value, so closing the popup without pressing either button counts as
    // staying in the level.
    CloseState closeState_ = CloseState::Play;
    bool canMakeProgress_ = false;
    bool hasWinStreakRewardsToLose_ = false;
    ProgressEventProgressControl* points_ = nullptr;  ///< after the rewards, when the level would also bring points
    Vec3 dogInitialScale_{1};
};

}  // namespace

PopupPtr LiveOpsPopups::ShowLoseConfirmationPopupEvents(IGame& game, Callback onPlay, Callback onClose) {
    return views_.Popups().Manager().Create<LoseConfirmationPopupEvents>(game, std::move(onPlay), std::move(onClose));
}

// Which confirmation appears is decided in ChooseLossConfirmation; this method adds the views and
// passes both callbacks on by move.
PopupPtr LiveOpsPopups::ShowLossConfirmation(IGame& game, ContinueCallback onContinue, Callback onClose) {
    return ChooseLossConfirmation(views_, game, std::move(onContinue), std::move(onClose));
}

// The popup class is local to this file, so its template binding is handed out through this
// function.
TemplateBindings LossConfirmationTemplates() {
    return {BindingOf<LoseConfirmationPopupEvents>()};
}

}  // namespace Vantor
