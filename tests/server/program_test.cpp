#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "shared/json/json_reader.h"
#include "tests/support/processes.h"

namespace Vantor {
namespace {

using namespace Jastrel::Shared;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kSecret = "open-sesame";

class RunningServer : public Testing::Process {
public:
    explicit RunningServer(const std::filesystem::path& folder, const std::string& secret = kSecret)
        : Process({"env", "CARPOOL_SECRET=" + secret, Testing::BuildFolder() / "bin/carpool-server", "--port", "0",
                   "--data-dir", folder}) {}

    std::string Address() const {
        for (int tries = 0; tries < 3000 && Output().find('\n') == std::string::npos; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const std::string line = Output().substr(0, Output().find('\n'));
        return line.substr(line.find("http"));
    }
};

class Device {
public:
    Device(const std::string& address, int number) : client_(address) {
        client_.set_read_timeout(60);
        client_.set_default_headers({{"Authorization", kSecret}, {"X-Device-Token", fmt::format("{:064}", number)}});
        const auto session = Patiently([&] { return client_.Post("/profiles/session", "{}", "application/json"); });
        if (session) path_ = "/profiles/" + JsonDocument::Parse(session->body).Root()["playerId"].AsString() + "/data";
    }

    int Put(const std::string& body) {
        const auto answer = Patiently([&] { return client_.Put(path_, body, "application/json"); });
        return answer ? answer->status : 0;
    }

    std::string Get() {
        const auto answer = Patiently([&] { return client_.Get(path_); });
        return answer ? answer->body : "no answer";
    }

private:
    // A hundred devices on one address are more than the server takes at once from one, so they do as the game does
    // with a busy server: ask again a little later.
    template <class Send>
    static httplib::Result Patiently(Send send) {
        for (int tries = 1;; ++tries) {
            auto answer = send();
            if (!answer || answer->status != 503 || tries == 500) return answer;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    httplib::Client client_;
    std::string path_;
};

TEST(ServerProgram, RefusesToStartWithoutASecret) {
    const Testing::TemporaryFolder folder;
    RunningServer server(folder.Path(), "");
    EXPECT_EQ(server.Wait(), 1);
    EXPECT_THAT(server.Output(), HasSubstr("CARPOOL_SECRET"));
}

TEST(ServerProgram, KeepsEveryAcknowledgedWriteOfAHundredClientsAcrossAKill) {
    constexpr int kClients = 100;
    const Testing::TemporaryFolder folder;
    RunningServer first(folder.Path());
    std::vector<std::jthread> clients;
    clients.reserve(kClients);
    for (int client = 0; client < kClients; ++client) {
        clients.emplace_back([client, address = first.Address()] {
            Device device(address, client);
            for (int save = 0; save < 3; ++save) {
                EXPECT_EQ(device.Put(fmt::format(R"({{"data": "{}/{}", "revision": {}}})", client, save, save)), 200);
            }
        });
    }
    clients.clear();
    first.Kill();

    RunningServer second(folder.Path());
    for (int client = 0; client < kClients; ++client) {
        EXPECT_EQ(Device(second.Address(), client).Get(), fmt::format(R"({{"data":"{}/2","revision":3}})", client));
    }
    EXPECT_EQ(Device(second.Address(), 0).Put(std::string(10 << 20, ' ')), 413);
    EXPECT_EQ(httplib::Client(second.Address()).Get("/game/time")->status, 401);
    EXPECT_EQ(second.Terminate(), 0);
    EXPECT_THAT(second.Output(), HasSubstr("GET /profiles/{playerId}/data 200"));
    EXPECT_THAT(second.Output(), Not(HasSubstr(kSecret)));
}

}  // namespace
}  // namespace Vantor
