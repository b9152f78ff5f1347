/*
 * Draws the hand at the first remaining prompt point: two seconds after Init or a finished move,
 * or as soon as the move finishes when the tap went to another arrow. A sent car takes the hand
 * away and shortens the list; once that is empty, MoveFinished detaches the behaviour. Sending a
 * booster detaches it too.
 */
#include "app/tutorial/tutorial_prompt_behaviour.h"

#include "gameplay/behaviours/behaviour_controller.h"
#include "gameplay/phases/i_spawn_controller.h"
#include "gameplay/rules/i_played_level.h"

namespace Vantor {

TutorialPromptBehaviour::TutorialPromptBehaviour(HandDrawer& hand, RxService& rx, IGame& game,
                                                 std::vector<Point> promptPoints)
    : hand_(hand), rx_(rx), game_(game), promptPoints_(std::move(promptPoints)), lifetime_(game.Life()) {}

void TutorialPromptBehaviour::Init() {
    game_.Controller().SpawnController().OnBeforeSpawn().Subscribe(
        lifetime_, [this](PlayerInputType type, Point arrow) { OnBeforeSpawn(type, arrow); });
    DrawHandLater();
}

void TutorialPromptBehaviour::MoveFinished() {
    if (promptPoints_.empty()) {
        Detach();
    } else if (std::exchange(shouldShowInstant_, false)) {
        DrawHand();
    } else {
        DrawHandLater();
    }
}

void TutorialPromptBehaviour::Destroy() {
    lifetime_.End();
    if (!std::exchange(destroyed_, true)) hand_.Undraw();  // by a second call the hand may be somebody else's
}

void TutorialPromptBehaviour::OnBeforeSpawn(PlayerInputType type, Point arrow) {
    pendingHand_.Renew();
    hand_.Undraw();
    if (type == PlayerInputType::Boost) return Detach();
    if (promptPoints_.empty()) return;
    // With points A, B, C and a tap on B, A goes as the front and then B as the arrow used. C is
    // left, and MoveFinished points to it without the delay.
    shouldShowInstant_ = arrow != promptPoints_.front();
    promptPoints_.erase(promptPoints_.begin());
    std::erase(promptPoints_, arrow);
}

void TutorialPromptBehaviour::DrawHandLater() {
    // Drops a delay that is still pending, so that a single one is left.
    pendingHand_.Renew();
    rx_.Delay(pendingHand_, [this] { DrawHand(); }, kHandDelay);
}

void TutorialPromptBehaviour::DrawHand() {
    if (!promptPoints_.empty()) hand_.Draw(promptPoints_.front(), game_.View());
}

void TutorialPromptBehaviour::Detach() {
    game_.Controller().BehaviourController().DetachBehaviour(*this);
}

}  // namespace Vantor
