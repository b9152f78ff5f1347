/*
 * Checks the automation server over real sockets, and the cutting of bytes into packets. The
 * server works inside Poll, on the test's own thread, so a client is given a callback that polls
 * it, or the test polls by hand. The cases cover the token a client must show first, the limit on
 * clients that have not shown it, which connection gets the replies, and broken input.
 */
#include "app/dev/automation/server.h"

#include <algorithm>
#include <memory>
#include <thread>

#include <gmock/gmock.h>

#include "tests/app/dev/automation_client.h"

namespace Vantor {
namespace {

using namespace std::string_literals;

struct ServerTest : testing::Test {
    AutomationClient Connect(const std::string& token = kAutomationToken) {
        return AutomationClient(server.Port(), token, [this] { server.Poll(); });
    }

    // NOLINTNEXTLINE(bugprone-string-constructor): more than the sockets' buffers hold, so a reply can break off midway
    const std::string huge = std::string(12'000'000, 'x');
    // The server's handler uses this list and the huge text, so both are declared before the
    // server and outlive it.
    std::vector<std::string> handled;
    // Port 0 lets the system choose a free one, which Port() then reports.
    AutomationServer server{0, kAutomationToken, [this](const std::string& command) {
                                handled.push_back(command);
                                return (command == "huge" ? huge : command) + "\r\n";
                            }};
};

// Any account of the machine reaches the port: one that cannot read the token gets a refusal and nothing more, and
// the commands and messages of a client that has shown it still reach that client alone.
TEST_F(ServerTest, RefusesAClientThatDoesNotShowTheTokenFirst) {
    const AutomationClient trusted = Connect();
    // Only the character at index 31 is replaced, so a comparison that stopped early would take
    // this for the token.
    const std::string almost = std::string(kAutomationToken).replace(31, 1, "0");
    for (const std::string& first : {"consoleCommand@setCoins 4242"s, "token@"s + almost, "token@"s,
                                     "token@"s + kAutomationToken + "0", "Token@"s + kAutomationToken}) {
        SCOPED_TRACE(first);
        const AutomationClient stranger = Connect("");
        stranger.Send(first + "\r\n");
        EXPECT_THAT(stranger.Read(), testing::HasSubstr("automation.token"));
        EXPECT_THROW(stranger.Read(), std::runtime_error) << "it is cut off";
        // Sent after each refusal, this shows that the stranger did not take the trusted client's
        // place as the newest connection.
        server.SendMessage("for the trusted\r\n");
        EXPECT_EQ(trusted.Read(), "for the trusted");
    }
    // This must come before the trusted client asks, since its command is recorded in the same
    // list.
    EXPECT_THAT(handled, testing::IsEmpty());
    EXPECT_EQ(trusted.Ask("logAndCopyLocalGameState"), "logAndCopyLocalGameState");
    EXPECT_THROW(AutomationServer(0, "", {}), std::invalid_argument);
}

// Strangers that show nothing hold no place for long, and however many come, one with the token is let in.
TEST(ServerStrangers, WhoShowNoTokenAreCutOffInTimeAndOnlyAFewAreHeld) {
    constexpr auto kProofTime = std::chrono::seconds(1);
    AutomationServer server{0, kAutomationToken, [](const std::string& command) { return command + "\r\n"; },
                            kProofTime};
    const auto pump = [&server] { server.Poll(); };
    const AutomationClient early(server.Port(), "", pump);
    server.Poll();
    std::vector<std::unique_ptr<AutomationClient>> crowd;
    for (int at = 0; at < 100; ++at) {
        crowd.push_back(std::make_unique<AutomationClient>(server.Port(), ""));
        // The crowd has no callback, so the server is polled here, at 0, 10 and so on to 90. That
        // takes the connections in by tens instead of leaving a hundred waiting to be accepted.
        if (at % 10 == 0) server.Poll();
    }
    const AutomationClient trusted(server.Port(), kAutomationToken, pump);
    server.Poll();
    const auto open = [&crowd] {
        return std::count_if(crowd.begin(), crowd.end(), [](const auto& client) { return !client->Closed(); });
    };
    EXPECT_TRUE(early.Closed()) << "the oldest made room";
    EXPECT_LE(open(), AutomationServer::kMaxStrangers);
    EXPECT_GT(open(), 0) << "the newest are still given their time";

    // Ten times the proof time bounds the wait on a slow machine; the loop ends as soon as the
    // last stranger is closed.
    const auto deadline = std::chrono::steady_clock::now() + 10 * kProofTime;
    while (open() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        server.Poll();
    }
    EXPECT_EQ(open(), 0) << "silent strangers are cut off after their time";
    EXPECT_EQ(trusted.Ask("still here"), "still here") << "one who showed the token keeps its place";
}

TEST_F(ServerTest, AnswersEveryCommandOfAFrameToTheNewestConnection) {
    server.SendMessage("to nobody");
    const AutomationClient older = Connect();
    const AutomationClient newer = Connect();
    older.Send("one\r\nline\n");
    newer.Send("café");
    // Both commands are answered to the newer client, though the older one sent the first. The
    // line breaks within a command are gone, the two bytes of é come back as one question mark,
    // and the message sent to nobody is not kept for a later client.
    EXPECT_EQ(newer.Read("caf?\r\n"), "oneline\r\n");
    EXPECT_THROW(AutomationServer(server.Port(), kAutomationToken, {}), std::system_error);
}

TEST_F(ServerTest, GoesOnAfterGarbageAndAClientThatVanishesInMidReply) {
    {
        // The block ends this client before it reads the huge reply, which leaves the server with
        // a reply cut off midway.
        const AutomationClient rude = Connect();
        for (const std::string& bytes :
             {"\xff\xff\xff\x7f\0\0"s, "\x0c\0\0\0\1\0\0\0\0\0\0\0\xff\xff\xff\x7f"s, "huge"s}) {
            rude.Send(bytes);
            server.Poll();
        }
    }
    server.Poll();
    server.Poll();
    // Compared with == inside EXPECT_TRUE, so that a failure does not print 12 million characters.
    EXPECT_TRUE(Connect().Ask("huge") == huge);
}

TEST(Packets, AreCutByTheirLengthsAndNeverReadBeyondTheirEnd) {
    PacketFramer framer;
    // A packet is a four-byte length, lowest byte first, and then its content. The third announces
    // 3 bytes but brings only d, so it is held until ef completes it.
    EXPECT_THAT(framer.HandleData("\1\0\0\0a\2\0\0\0bc\3\0\0\0d"s), testing::ElementsAre("a", "bc"));
    EXPECT_THAT(framer.HandleData("ef"), testing::ElementsAre("def"));
    // The first four letters of getArrows, read as a length, give about 1.1 billion. Such input is
    // dropped whole, so the next packet starts clean.
    for (const std::string& dropped : {"getArrows"s, "\0\0\0\0x"s, "\xff\xff\xff\xffx"s}) {
        EXPECT_THAT(framer.HandleData(dropped), testing::IsEmpty());
        EXPECT_THAT(framer.HandleData("\1\0\0\0z"s), testing::ElementsAre("z"));
    }
    EXPECT_EQ(Packet("\2\0\0\0hi!"s).ReadString(), "hi");
    EXPECT_THROW(Packet("abc").ReadInt(), std::out_of_range);
    EXPECT_THROW(Packet("\3\0\0\0hi"s).ReadString(), std::out_of_range);
    // A length with every bit set must not slip past the bounds check as a negative number or by
    // overflow.
    EXPECT_THROW(Packet("\xff\xff\xff\xffhi").ReadString(), std::out_of_range);
}

}  // namespace
}  // namespace Vantor
