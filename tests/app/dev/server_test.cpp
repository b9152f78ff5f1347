#include "app/dev/automation/server.h"

#include <gmock/gmock.h>

#include "tests/app/dev/automation_client.h"

namespace Vantor {
namespace {

using namespace std::string_literals;

struct ServerTest : testing::Test {
    AutomationClient Connect() {
        return AutomationClient(server.Port(), [this] { server.Poll(); });
    }

    // NOLINTNEXTLINE(bugprone-string-constructor): more than the sockets' buffers hold, so a reply can break off midway
    const std::string huge = std::string(12'000'000, 'x');
    AutomationServer server{
        0, [this](const std::string& command) { return (command == "huge" ? huge : command) + "\r\n"; }};
};

TEST_F(ServerTest, AnswersEveryCommandOfAFrameToTheNewestConnection) {
    server.SendMessage("to nobody");
    const AutomationClient older = Connect();
    const AutomationClient newer = Connect();
    older.Send("one\r\nline\n");
    newer.Send("café");
    EXPECT_EQ(newer.Read("caf?\r\n"), "oneline\r\n");
    EXPECT_THROW(AutomationServer(server.Port(), {}), std::system_error);
}

TEST_F(ServerTest, GoesOnAfterGarbageAndAClientThatVanishesInMidReply) {
    {
        const AutomationClient rude = Connect();
        for (const std::string& bytes :
             {"\xff\xff\xff\x7f\0\0"s, "\x0c\0\0\0\1\0\0\0\0\0\0\0\xff\xff\xff\x7f"s, "huge"s}) {
            rude.Send(bytes);
            server.Poll();
        }
    }
    server.Poll();
    server.Poll();
    EXPECT_TRUE(Connect().Ask("huge") == huge);
}

TEST(Packets, AreCutByTheirLengthsAndNeverReadBeyondTheirEnd) {
    PacketFramer framer;
    EXPECT_THAT(framer.HandleData("\1\0\0\0a\2\0\0\0bc\3\0\0\0d"s), testing::ElementsAre("a", "bc"));
    EXPECT_THAT(framer.HandleData("ef"), testing::ElementsAre("def"));
    for (const std::string& dropped : {"getArrows"s, "\0\0\0\0x"s, "\xff\xff\xff\xffx"s}) {
        EXPECT_THAT(framer.HandleData(dropped), testing::IsEmpty());
        EXPECT_THAT(framer.HandleData("\1\0\0\0z"s), testing::ElementsAre("z"));
    }
    EXPECT_EQ(Packet("\2\0\0\0hi!"s).ReadString(), "hi");
    EXPECT_THROW(Packet("abc").ReadInt(), std::out_of_range);
    EXPECT_THROW(Packet("\3\0\0\0hi"s).ReadString(), std::out_of_range);
    EXPECT_THROW(Packet("\xff\xff\xff\xffhi").ReadString(), std::out_of_range);
}

}  // namespace
}  // namespace Vantor
