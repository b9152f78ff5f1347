/*
 * Attaches three recording behaviours to a controller and finishes moves on a bare board, then
 * reads from one shared string who was told, who was destroyed and in what order.
 */
#include "gameplay/behaviours/behaviour_controller.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/gameplay/support/bare_board.h"

namespace Jastrel::Gameplay {
namespace {

// Writes its name when a move has finished, and a dash before it when it is destroyed.
struct Witness : IBehaviour {
    Witness(std::string witnessName, std::string& sharedTrace) : name(std::move(witnessName)), trace(sharedTrace) {}

    void Init() override {}
    void Destroy() override { trace += "-" + name; }
    void MoveFinished() override {
        trace += name;
        // The controller destroys the one that leaves before it tells the next, so B's turn reads
        // "B-B" and A still gets its own: "CB-BA".
        if (leaves != nullptr) leaves->DetachBehaviour(*this);
    }

    std::string name;
    std::string& trace;
    BehaviourController* leaves = nullptr;
};

TEST(BehaviourController, TellsTheLastAttachedFirstAndLetsOneLeaveOnTheWay) {
    BareBoard bare;
    BehaviourController controller(bare.board.Life(), bare.board.MoveController().OnMoveFinished());
    std::string trace;
    for (const char* name : {"A", "B", "C"}) controller.AttachBehaviour(std::make_unique<Witness>(name, trace));
    dynamic_cast<Witness&>(*controller.Behaviours().at(1)).leaves = &controller;
    EXPECT_EQ(dynamic_cast<Witness&>(*controller.Behaviours().front()).name, "A");

    bare.FinishMove();
    EXPECT_EQ(std::exchange(trace, ""), "CB-BA");
    bare.FinishMove();
    EXPECT_EQ(std::exchange(trace, ""), "CA");
    // Destroying follows the order of attachment, A before C, and the move finished after it
    // reaches nobody.
    controller.Destroy();
    bare.FinishMove();
    EXPECT_EQ(trace, "-A-C");
}

}  // namespace

}  // namespace Jastrel::Gameplay
