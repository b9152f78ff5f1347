/*
 * Reports tutorial steps, tutorial popups and the full-screen popups of unlocked features. Each
 * show and close pair shares one private method and differs only in the event name, "displayed" or
 * "clicked". TutorialStepCompleted stores the step that later popups in a level report, and
 * TutorialFinished sets it back, so the order of these calls shapes the popup events.
 */
#include "app/analytics/features/tutorial_analytics.h"

#include "app/analytics/analytics_utilities.h"
#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/tutorial/contracts/i_tutorial_service.h"

namespace Vantor {

using namespace AnalyticsUtilities;

void TutorialAnalytics::ShowTutorialPopup(GameLocation location, std::string_view lockitKey) {
    PopupEvent("displayed", location, lockitKey);
}

void TutorialAnalytics::CloseTutorialPopup(GameLocation location, std::string_view lockitKey) {
    PopupEvent("clicked", location, lockitKey);
}

void TutorialAnalytics::ShowTutorial(std::string_view name, std::string_view st2) {
    Send({std::string(name) + "_instruction", "gameplay", st2, "tutorial"},
         [&](Builder& event) { AddMovesLeft(event, RunningGame(Peers()).get()); });
}

void TutorialAnalytics::TutorialStepCompleted(std::string_view name, int step) {
    // Stored before the game check, so popups see the new step even when no game is running and no
    // event is sent.
    lastTutorialStep_ = step;
    const auto game = RunningGame(Peers());
    if (!game) return;
    Send({name, "gameplay", GoalIds(Peers()), "tutorial"}, [&](Builder& event) {
        AddMovesLeft(event, game.get());
        AddFlow(event);
        // Steps count from 0 in the code and from 1 in the events: step 0 is reported as 1.
        event.Parameter("tutorial_step", step + 1);
    });
}

void TutorialAnalytics::TutorialFinished(int stepAmount) {
    // Without this reset, the first popup of the next tutorial would carry the last step of this
    // one.
    lastTutorialStep_ = 0;
    if (!RunningGame(Peers())) return;
    Send({"finished", "gameplay", GoalIds(Peers()), "tutorial"}, [&](Builder& event) {
        AddFlow(event);
        event.Parameter("tutorial_step", stepAmount);
    });
}

void TutorialAnalytics::ShowFullScreenPopup(std::string_view unlockedFeature, std::string_view buttonLockit) {
    FullScreenEvent("displayed", unlockedFeature, buttonLockit);
}

void TutorialAnalytics::CloseFullScreenPopup(std::string_view unlockedFeature, std::string_view buttonLockit) {
    FullScreenEvent("clicked", unlockedFeature, buttonLockit);
}

void TutorialAnalytics::PopupEvent(std::string_view name, GameLocation location, std::string_view lockitKey) const {
    const bool inLevel = location == GameLocation::Gameplay;
    // A location other than gameplay or map still sends the event, with an empty area.
    const std::string_view area = inLevel ? "gameplay" : location == GameLocation::Map ? "map" : "";
    Send({name, area, "popup"}, [&](Builder& event) {
        const auto game = inLevel ? RunningGame(Peers()) : nullptr;
        // On the map, or in a level when no game is running, the level comes from the saved game
        // state instead of the game.
        const int level = game ? game->Position() : Peers().state->GameState().Level();
        event.Parameter("lockit", lockitKey).Parameter("level", level);
        if (const auto board = Peers().boards->GetBoard(level)) event.Parameter("level_id", board->id);
        AddFlow(event);
        // Uses the numbering of TutorialStepCompleted: after step 2 a popup reports 3, and before
        // the first completed step it reports 1.
        if (inLevel) event.Parameter("tutorial_step", lastTutorialStep_ + 1);
    });
}

void TutorialAnalytics::FullScreenEvent(std::string_view name, std::string_view unlockedFeature,
                                        std::string_view buttonLockit) const {
    Send({name, "map", "popup"}, [&](Builder& event) {
        event.Parameter("popup_name", std::string(unlockedFeature) + "_unlocked")
            .Parameter("button_name", buttonLockit);
    });
}

void TutorialAnalytics::AddFlow(Builder& event) const {
    // Without a tutorial service the event goes out with no flow parameter.
    if (const auto* tutorials = Peers().tutorials.Find()) {
        event.Parameter("tutorial_flow", tutorials->FTUEProvider().Flow());
    }
}

}  // namespace Vantor
