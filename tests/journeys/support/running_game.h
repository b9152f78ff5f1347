#pragma once

#include <memory>
#include <type_traits>

#include "app/root/app_controller.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_layers.h"
#include "engine/runtime/test_driver.h"
#include "server/backend.h"
#include "shared/storage/files.h"
#include "tests/journeys/support/looks.h"

namespace Vantor {

/// For a game whose requests go to `RunningGame::Serve`.
inline LaunchSettings Online() {
    return {.serverAddress = "http://server.test", .serverSecret = "secret"};
}

/// Has each launch put a `Double` in the place of `Interface` in `doubles`' container. It is made from `arguments`,
/// after that container and then the service that it displaces where its constructor takes them; `latest`, unless
/// null, is pointed at the newest.
template <class Interface, class Double, class Tag = void, class Container, class... Arguments>
void MakeDouble(Doubles<Container>& doubles, Double** latest, Arguments... arguments) {
    doubles.template Add<Interface, Tag>([latest, arguments...](Container& container, Interface& displaced) {
        std::unique_ptr<Double> made;
        if constexpr (std::is_constructible_v<Double, Container&, Interface&, const Arguments&...>) {
            made = std::make_unique<Double>(container, displaced, arguments...);
        } else if constexpr (std::is_constructible_v<Double, Container&, const Arguments&...>) {
            made = std::make_unique<Double>(container, arguments...);
        } else if constexpr (std::is_constructible_v<Double, Interface&, const Arguments&...>) {
            made = std::make_unique<Double>(displaced, arguments...);
        } else {
            made = std::make_unique<Double>(arguments...);
        }
        if (latest != nullptr) *latest = made.get();
        return made;
    });
}

/// The whole game on the headless platform. Any logged error fails the frame in which it happens.
class RunningGame : public TestDriver {
public:
    explicit RunningGame(const HeadlessOptions& options = {}, const LaunchSettings& launch = {})
        : TestDriver(options), app_(GetRuntime(), launch) {
        app_.Process().Lend(serviceDoubles_);
        app_.Process().Lend(viewDoubles_);
    }

    /// Doubles that each launch of the game puts in the place of its services and views as it makes them, so that
    /// all of them see the double. Added before the first frame, since the game's containers refuse a later swap.
    Doubles<ICarServices>& ServiceDoubles() { return serviceDoubles_; }
    Doubles<ICarViews>& ViewDoubles() { return viewDoubles_; }

    /// Has the real server answer this game's requests, without a socket. It must outlive the game.
    void Serve(const Server::Backend& backend) {
        Platform().Http().Serve([&backend](const Engine::HttpRequest& request) { return Answer(backend, request); });
    }

    static HttpResponse Answer(const Server::Backend& backend, const Engine::HttpRequest& request) {
        const std::string target = request.url.substr(Online().serverAddress.size());
        // As every HTTP client does, it names the host it asks.
        auto headers = request.headers;
        headers.emplace_back("Host", "server.test");
        const Server::Reply reply = backend.Handle({request.method, target, headers, request.body});
        return {.status = reply.status, .body = reply.body};
    }

    AppController& App() { return app_; }

    /// Leaves the picture at `file` for people to look at, and holds it against the look that it had before.
    void SaveScreenshot(const std::filesystem::path& file) {
        const std::string png = Platform().Images().EncodePng(GetRuntime().Screenshot());
        Jastrel::Shared::WriteFile(file, png);
        ExpectLooksAsBefore(Platform().Images(), png, file.filename());
    }
    /// The picture, and every text of the node `root` on screen and translated.
    void Look(Node root, const std::filesystem::path& file) {
        SaveScreenshot(file);
        ExpectTextsOnScreen(root, Views().Layers().GetCanvas().WorldRect(), file.stem().string());
    }
    void Look(std::string_view root, const std::filesystem::path& file) { Look(At(root), file); }

    /// Watches the simulated ad that is opening to its end, and closes it.
    void WatchAdToItsEnd() {
        WaitFor("AdScreen/MainWindow/Skip");
        Run(5.5F);
        Tap("AdScreen/MainWindow/Close");
        WaitUntilGone("AdScreen");
    }
    /// Waits for the daily wheel to stop, and closes the prize.
    void ClaimWheelPrize() {
        WaitUntilGone("DailySpin2", 600);
        WaitFor("YourReward/MainWindow/OkButton");
        Run(0.5F);
        Tap("YourReward/MainWindow/OkButton");
        WaitUntilGone("YourReward");
    }

    /// Runs frames until the services exist.
    ICarServices& Services() {
        WaitUntil([this] { return app_.Services() != nullptr; }, "the services");
        return *app_.Services();
    }
    /// The same; a journey that needs only these need not see the whole container.
    ICarViews& Views();
    IApplicationServices& ApplicationServices();

private:
    Doubles<ICarServices> serviceDoubles_;  // outlive the game
    Doubles<ICarViews> viewDoubles_;
    AppController app_;
};

}  // namespace Vantor
