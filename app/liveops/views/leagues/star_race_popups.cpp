/*
 * Builds the star race's popups and the LiveOpsPopups methods that open them. Each popup fills its
 * texts and wires its buttons in OnPopupShown, and leaves what must follow the closing, such as
 * giving rows back or running the caller's callback, to OnPopupHidden, so that it happens
 * whichever button was pressed. The intro and the ranking write the remaining time once and then
 * follow the view controller's tick until they are hidden. The intro, ranking and result popups
 * report their opening, clicks and closing under their own analytics name, while the unlock popup
 * reports one feature event as it is constructed.
 */
#include <algorithm>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/live_ops_analytics.h"
#include "app/common/contracts/i_application_services.h"
#include "app/common/views/league_group_rows.h"
#include "app/common/views/notice_popup.h"
#include "app/foundation/app_state_service.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_live_ops_view_controller.h"
#include "app/liveops/contracts/i_star_race.h"
#include "app/liveops/contracts/live_ops_view_services.h"
#include "app/liveops/model/league_data.h"
#include "app/liveops/model/live_op_models.h"
#include "app/liveops/views/leagues/leagues_templates.h"
#include "app/liveops/views/live_ops_popups.h"
#include "app/map/contracts/i_map_screen.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/state/model/game_state.h"
#include "app/ui/bases/popup.h"
#include "app/ui/contracts/i_slot_factory.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/popups_manager.h"

namespace Vantor {

namespace {

constexpr PrefabType kIntroPrefab{"StarRaceIntroPopup"};
constexpr PrefabType kRankingPrefab{"StarRaceRankingPopup"};
constexpr PrefabType kResultPrefab{"StarRaceResultPopup"};
constexpr PrefabType kUnlockPrefab{"StarRaceUnlockPopup"};

IStarRaceAnalytics& Analytics(IApplicationServices& services) {
    return services.AnalyticsService().Helper().TempEvents().StarRace();
}

// Chooses which click event CloseReporting sends; the popup closes in either case.
enum class Answer { Ok, Close };

// The button reports its click under the popup's analytics name, then closes the popup; `first` runs before both.
template <class TPopup>
void CloseReporting(TPopup& popup, IApplicationServices& services, const Ref<Button>& button, Answer answer,
                    Callback first = {}) {
    // The handler keeps the popup and the services by reference, so both must outlive the button's
    // subscription. The answer and `first` are held by value, because the arguments are gone by
    // the time of the click.
    popup.AddOnClickEvent(button, [&popup, &services, answer, first = std::move(first)] {
        // Runs ahead of Close so that a flag set here is already in place when OnPopupHidden reads
        // it, as the intro's getStars_ is.
        CallIfSet(first);
        IStarRaceAnalytics& analytics = Analytics(services);
        if (answer == Answer::Ok) {
            analytics.PopupOkClicked(TPopup::kAnalyticsName);
        } else {
            analytics.PopupCloseClicked(TPopup::kAnalyticsName);
        }
        popup.Close();
    });
}

struct StarRaceIntroPopupReferences : CommonPopupReferences {
    Ref<Label> okButtonText;
    Ref<Label> stars;
    Ref<Label> time;
    Ref<Button> okButton;

    // The base call binds the shared parts, such as the title, the description and the close
    // button, which the popup uses beside its own. A third argument gives a nested path, as in
    // "OkButton/Text"; a member without one gives just its name.
    void Members(MemberVisitor& member) override {
        CommonPopupReferences::Members(member);
        member("OkButtonText", okButtonText, "OkButton/Text");
        member("Stars", stars, "Stars/Count");
        member("Time", time, "Timer/Count");
        member("OkButton", okButton);
    }
};

// Four labels carry two captions. rankingRankingTab and rewardsRankingTab both show the ranking
// caption, and the other two show the rewards caption. The label inside RewardsButton is
// rankingRewardsTab and the one inside RankingButton is rewardsRankingTab, so the first word of
// the name is not the caption.
struct StarRaceRankingPopupReferences : CommonPopupReferences {
    Node container;
    Node rewardsContainer;
    Node playerContainer;
    Node rankingTab;
    Node rewardsTab;
    Ref<Label> description2;
    Ref<Label> time;
    Ref<Label> rankingRankingTab;
    Ref<Label> rankingRewardsTab;
    Ref<Label> rewardsRankingTab;
    Ref<Label> rewardsRewardsTab;
    Ref<Button> rewardsButton;
    Ref<Button> rankingButton;

    void Members(MemberVisitor& member) override {
        CommonPopupReferences::Members(member);
        member("Container", container, "RankingTab/List/Content");
        member("RewardsContainer", rewardsContainer, "RewardsTab/List/Content");
        member("PlayerContainer", playerContainer);
        member("RankingTab", rankingTab);
        member("RewardsTab", rewardsTab);
        member("Description2", description2);
        member("Time", time, "Timer/Count");
        member("RankingRankingTab", rankingRankingTab, "RankingRankingTab/Label");
        member("RankingRewardsTab", rankingRewardsTab, "RewardsButton/Label");
        member("RewardsRankingTab", rewardsRankingTab, "RankingButton/Label");
        member("RewardsRewardsTab", rewardsRewardsTab, "RewardsRewardsTab/Label");
        member("RewardsButton", rewardsButton);
        member("RankingButton", rankingButton);
    }
};

// Extends the league group's references because the result popup hands this same object to
// LeagueGroupRows::Load, which fills the group's part of it.
struct StarRaceResultPopupReferences : LeagueGroupReferences {
    Ref<Label> okButtonText;
    Ref<Button> okButton;

    void Members(MemberVisitor& member) override {
        LeagueGroupReferences::Members(member);
        member("OkButtonText", okButtonText, "OkButton/Text");
        member("OkButton", okButton);
    }
};

/// Tells the player how far the stars are from the race, and sends them to play.
class StarRaceIntroPopup final : public Popup<StarRaceIntroPopupReferences> {
public:
    static constexpr PrefabType kPrefab = kIntroPrefab;
    static constexpr std::string_view kAnalyticsName = "qualification_popup";

    explicit StarRaceIntroPopup(ICarViews& views) : Popup(views, kPrefab, PopupType::STAR_RACE) {}

private:
    void OnPopupShown() override {
        const StarRaceIntroPopupReferences& parts = Component();
        // The OK button differs from the close button by the flag it raises: both close the popup,
        // but only this one makes OnPopupHidden go on to the level start.
        CloseReporting(*this, ApplicationServices(), parts.okButton, Answer::Ok, [this] { getStars_ = true; });
        CloseReporting(*this, ApplicationServices(), parts.close, Answer::Close);
        SetLockit(parts.title, "StarRace_Title");
        SetLockit(parts.description, "StarRaceIntro_Description");
        SetLockit(parts.okButtonText, "StarRace_Btn");
        IStarRaceViewController& race = Views().LiveOps().StarRace();
        // While the player is still qualifying, this text holds the score and the target, such as
        // "3/10"; in the other states it is the bare score.
        parts.stars->SetText(race.GetScore());
        // Written by hand once, because the controller's tick brings the next value only after its
        // interval has passed, and the label would show the template's text until then.
        parts.time->SetText(TimeLeft(race.RemainingTime()));
        // Bound to UntilHidden, so the handler that captures this popup is dropped with its
        // showing. A tick that finds no game object is skipped, since there is no label to write
        // to.
        race.OnTimeChanged().Subscribe(UntilHidden(), [this](std::int64_t left) {
            if (Go()) Component().time->SetText(TimeLeft(left));
        });
        Analytics(ApplicationServices()).PopupOpened(kAnalyticsName);
    }
    void OnPopupHidden() override {
        // The level start is opened from here and not from the click, so it comes after the intro
        // has gone. The level is read at this moment, from the current game state.
        if (getStars_)
            Views().MapScreen().Clicked(ApplicationServices().GameStateService().Level(),
                                        LevelStartSource::StarRaceEvent);
        Analytics(ApplicationServices()).PopupClosed(kAnalyticsName);
    }

    // Raised by the OK button's handler and read when the popup hides; it stays false when the
    // player uses the close button.
    bool getStars_ = false;
};

/// The player's bucket and what each place wins, on two pages.
class StarRaceRankingPopup final : public Popup<StarRaceRankingPopupReferences> {
public:
    static constexpr PrefabType kPrefab = kRankingPrefab;
    static constexpr std::string_view kAnalyticsName = "leaderboard_popup";

    StarRaceRankingPopup(ICarViews& views, Callback onClose)
        : Popup(views, kPrefab, PopupType::STAR_RACE), onClose_(std::move(onClose)) {
        // A season that has ended has no occurrence, and so no prizes to list.
        const LiveOpEntity<StarRaceModel> race = Services<LiveOpsViewServices>().LiveOps().StarRace().Entity();
        // Read once, so the prizes stay the same for as long as the popup lives. Without an
        // occurrence the list stays empty: the ranking rows then get a null pack and the rewards
        // page gets no rows.
        if (!race.IsEmpty()) rewards_ = ApplicationServices().SettingsService().GetContestRewards(race.Model());
    }

private:
    void OnPopupShown() override {
        const StarRaceRankingPopupReferences& parts = Component();
        CloseReporting(*this, ApplicationServices(), parts.close, Answer::Close);
        // The two page buttons use a plain click handler: they switch pages without closing the
        // popup or reporting a click.
        AddOnClickEvent(parts.rewardsButton, [this] { ShowPage(false); });
        AddOnClickEvent(parts.rankingButton, [this] { ShowPage(true); });
        SetLockit(parts.title, "StarRace_Title");
        SetLockit(parts.description, "StarRace_Description");
        SetLockit(parts.description2, "StarRace_MyPosition");
        for (const Ref<Label>& tab : {parts.rankingRankingTab, parts.rewardsRankingTab})
            SetLockit(tab, "StarRace_RankingTab");
        for (const Ref<Label>& tab : {parts.rankingRewardsTab, parts.rewardsRewardsTab})
            SetLockit(tab, "StarRace_RewardsTab");
        RebuildRows();
        IStarRaceViewController& race = Views().LiveOps().StarRace();
        parts.time->SetText(TimeLeft(race.RemainingTime()));
        race.OnTimeChanged().Subscribe(UntilHidden(), [this](std::int64_t left) {
            if (Go()) Component().time->SetText(TimeLeft(left));
        });
        Analytics(ApplicationServices()).PopupOpened(kAnalyticsName);
    }
    void OnPopupHidden() override {
        // The rows go back to the factory before the caller's callback runs, so whatever the
        // callback opens does not meet rows still held by this popup.
        ClearRows();
        CallIfSet(onClose_);
        Analytics(ApplicationServices()).PopupClosed(kAnalyticsName);
    }

    // Exactly one page is active after a call. OnPopupShown does not call this, so the page seen
    // first is the one the template leaves active.
    void ShowPage(bool ranking) const {
        const StarRaceRankingPopupReferences& parts = Component();
        parts.rankingTab.SetActive(ranking);
        parts.rewardsTab.SetActive(!ranking);
    }

    // Fills both pages in one pass, whichever is visible, so ShowPage has only to toggle nodes.
    // Clearing first lets the method be called again without doubling the rows.
    void RebuildRows() {
        ClearRows();
        const StarRaceRankingPopupReferences& parts = Component();
        ISlotFactory& factory = Views().SlotFactory();
        const StarRaceProgress& progress = ApplicationServices().GameStateService().GameState().starRaceProgress;
        // The ranking may be absent, and then only the rewards page is filled.
        if (progress.contestModels) {
            // The loop works on a copy, so its indices do not depend on the stored list staying
            // unchanged while rows are being loaded.
            const std::vector<ContestModel> players = *progress.contestModels;
            for (std::size_t i = 0; i < players.size(); ++i) {
                // There may be fewer prizes than players, and a place may hold an empty entry.
                // With 3 packs and 5 players, the player at index 3 gets a null pack, and the row
                // is still made.
                const ContestRewards* pack = i < rewards_.size() ? rewards_[i].get() : nullptr;
                // The place comes from the index alone: index 0 is place 1. The list must
                // therefore already be in ranking order, as the scores are not compared here.
                const int position = static_cast<int>(i) + 1;
                rankingSlots_.push_back(factory.LoadRankingSlot(parts.container, players[i], position, pack));
                // The player's own entry gets a second row in a separate container, in addition to
                // the one in the list. Both are kept in rankingSlots_, so one pass of ClearRows
                // returns them.
                if (players[i].playerId == progress.currentPlayerId)
                    rankingSlots_.push_back(
                        factory.LoadPlayerRankingSlot(parts.playerContainer, players[i], position, pack));
            }
        }
        // Places without a pack are skipped but keep their number: with prizes at indices 0 and 2
        // only, the page lists places 1 and 3.
        for (std::size_t i = 0; i < rewards_.size(); ++i) {
            if (rewards_[i])
                rewardsSlots_.push_back(
                    factory.LoadRewardSlot(parts.rewardsContainer, static_cast<int>(i) + 1, *rewards_[i]));
        }
    }
    // Each vector is emptied by the exchange before its slots are handed over, so a second call
    // finds nothing to return. Ownership of every slot passes to the factory.
    void ClearRows() {
        ISlotFactory& factory = Views().SlotFactory();
        for (auto& slot : std::exchange(rankingSlots_, {})) factory.Save(std::move(slot));
        for (auto& slot : std::exchange(rewardsSlots_, {})) factory.Save(std::move(slot));
    }

    Callback onClose_;
    // Indexed by place minus one; entries may be null.
    Rows<ContestRewards> rewards_;
    std::vector<std::unique_ptr<IStarRaceRankingSlot>> rankingSlots_;
    std::vector<std::unique_ptr<IStarRaceRewardsSlot>> rewardsSlots_;
};

/// The final ranking of a season: the podium and the player's own place. Closing it pays the place.
class StarRaceResultPopup final : public Popup<StarRaceResultPopupReferences> {
public:
    static constexpr PrefabType kPrefab = kResultPrefab;
    static constexpr std::string_view kAnalyticsName = "results_popup";
    static constexpr std::size_t kSlotsLimit = 3;

    // The season and the players are taken by value and moved in, so the popup keeps its own
    // copies and does not depend on the caller's data while it is open.
    StarRaceResultPopup(ICarViews& views, Callback onClose, LeagueSeasonData season, LeaguePlayersList playersList)
        : Popup(views, kPrefab, PopupType::STAR_RACE),
          onClose_(std::move(onClose)),
          season_(std::move(season)),
          playersList_(std::move(playersList)) {}

private:
    void OnPopupShown() override {
        const StarRaceResultPopupReferences& parts = Component();
        CloseReporting(*this, ApplicationServices(), parts.close, Answer::Close);
        CloseReporting(*this, ApplicationServices(), parts.okButton, Answer::Ok);
        SetLockit(parts.title, "StarRaceComplete_Title");
        SetLockit(parts.description, "StarRace_MyPosition");
        // A place without a prize closes the race with a plain OK: there is nothing to collect.
        const bool prize = playersList_.currentUser && season_.PrizeOfPlace(playersList_.currentUser->position);
        // A player who is missing from the list has no place to look up, so the button falls back
        // to the plain OK as well.
        SetLockit(parts.okButtonText, prize ? "StarRaceResult_Btn" : "ButtonOk");
        slots_.Load(Views().SlotFactory(), parts, playersList_, kSlotsLimit);
        Analytics(ApplicationServices()).PopupOpened(kAnalyticsName);
    }
    void OnPopupHidden() override {
        // The rows need the factory to be released, so they are cleared here explicitly and before
        // the callback, which may lead on to other views.
        slots_.Clear(Views().SlotFactory());
        // Both buttons end here, so closing with the cross has the same effect as pressing OK.
        CallIfSet(onClose_);
        Analytics(ApplicationServices()).PopupClosed(kAnalyticsName);
    }

    Callback onClose_;
    LeagueSeasonData season_;
    LeaguePlayersList playersList_;
    LeagueGroupRows slots_;
};

/// Announces that the events have opened.
class StarRaceUnlockPopup final : public Popup<DialogReferences> {
public:
    static constexpr PrefabType kPrefab = kUnlockPrefab;

    StarRaceUnlockPopup(ICarViews& views, Callback onClose)
        : Popup(views, kPrefab, PopupType::STAR_RACE), onClose_(std::move(onClose)) {
        // Sent on construction and not on showing, so each popup object reports the unlock once,
        // however it is closed.
        ApplicationServices().AnalyticsService().Helper().FeatureUnlocked("events");
    }

private:
    // These buttons close the popup without a click event. The class has no kAnalyticsName, which
    // CloseReporting would need.
    void OnPopupShown() override {
        CloseOnClick(Component().close);
        CloseOnClick(Component().okButton);
    }
    void OnPopupHidden() override { CallIfSet(onClose_); }

    Callback onClose_;
};

}  // namespace

// Its button leads to the map's level start, so it belongs to the map: over a level it would send the player back.
PopupPtr LiveOpsPopups::ShowStarRaceIntro() {
    // Null tells LiveOpIntroductor that nothing opened: it then writes no show time, so the intro
    // is not put on cooldown and can be tried again at a later entrance.
    if (!views_.ApplicationServices().AppStateService().OnMap()) return nullptr;
    return views_.Popups().Manager().Create<StarRaceIntroPopup>();
}

PopupPtr LiveOpsPopups::ShowStarRaceUnlockPopup(Callback onClose) {
    return views_.Popups().Manager().Create<StarRaceUnlockPopup>(std::move(onClose));
}

PopupPtr LiveOpsPopups::ShowStarRaceRanking(Callback onClose) {
    return views_.Popups().Manager().Create<StarRaceRankingPopup>(std::move(onClose));
}

PopupPtr LiveOpsPopups::ShowStarRaceResults(Callback onClose, const LeagueSeasonData& seasonData,
                                            const LeaguePlayersList& playersList) {
    // The constructor takes the season and the players by value, so the references given here need
    // to last only for this call.
    return views_.Popups().Manager().Create<StarRaceResultPopup>(std::move(onClose), seasonData, playersList);
}

// Pairs the popup classes of this file with their templates. A new star race popup needs its entry
// here too.
TemplateBindings StarRacePopupTemplates() {
    return {BindingOf<StarRaceIntroPopup>(), BindingOf<StarRaceRankingPopup>(), BindingOf<StarRaceResultPopup>(),
            BindingOf<StarRaceUnlockPopup>()};
}

}  // namespace Vantor
