/*
 * Turns the command line into the Options that Launch acts on. ParseOptions first ties the options
 * to fields and callbacks, and these are filled only when the parser runs near its end. What the
 * game reads as page parameters is gathered as text in the launch query, which WebParameters then
 * reads back. Help, version and bad input end as an exit code in the result, which Launch checks
 * before it opens anything.
 */
#include "app/root/options.h"

#include <CLI/CLI.hpp>

#include "app/common/model/web_parameters.h"
#include "shared/app_version.h"
#include "shared/encoding.h"
#include "shared/text.h"

namespace Vantor {
namespace {

Engine::PixelSize ParseWindowSize(const std::string& text) {
    const auto sides = Split(text, 'x');
    // A side that is no number becomes 0 and fails the range check. A lone "540" is both front and
    // back here, so only the count of sides refuses it.
    const int width = ParseInt(sides.front()).value_or(0);
    const int height = ParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < 180 || std::max(width, height) > 8192) {
        throw CLI::ValidationError("--window", "expected a size such as 540x960, each side from 180 to 8192");
    }
    return {width, height};
}

}  // namespace

Options ParseOptions(int argc, const char* const* argv, std::optional<int> automationPort, bool withEditor) {
    Options options{.desktop = {.title = "Carpool"}, .automationPort = automationPort};
    Engine::DesktopOptions& desktop = options.desktop;

    CLI::App line("Carpool: tap an arrow, a car drives in, three of a colour match.", "carpool");
    line.set_version_flag("--version", "Carpool " + std::string(BuildVersion()));
    line.add_option("--data-dir", desktop.dataFolder, "Where progress is kept (default: ~/.local/share/carpool)")
        ->type_name("DIR");
    // Runs during the parse, so a refused size is caught below and printed like other usage
    // mistakes.
    const auto setSize = [&](const std::string& text) { desktop.windowSize = ParseWindowSize(text); };
    line.add_option_function<std::string>("--window", setSize, "The window's size (default: fits the screen)")
        ->type_name("WxH");
    line.add_flag("--mute", desktop.mute, "Play without sound");
    line.add_option("--language", desktop.language, "Play as on a device in that language, such as de or ja")
        ->type_name("CODE");
    // The secret is read from the environment, and an empty one counts as unset. Both checks come
    // before the first assignment, so a refused --server leaves the launch settings as they were.
    const auto setServer = [&](const std::string& address) {
        const char* const secret = std::getenv("CARPOOL_SECRET");
        if (!IsWebAddress(address)) throw CLI::ValidationError("--server", "expected an http or https address");
        if (secret == nullptr || *secret == '\0') throw CLI::ValidationError("--server", "CARPOOL_SECRET is not set");
        options.launch.serverAddress = address;
        options.launch.serverSecret = secret;
        if (const char* const designerKey = std::getenv("CARPOOL_DESIGNER_KEY"))
            options.launch.designerKey = designerKey;
    };
    auto* const server = line.add_option_function<std::string>(
                                 "--server", setServer,
                                 "Use a separate server; its secret comes from CARPOOL_SECRET, and the level editor's "
                                 "key for saving boards from CARPOOL_DESIGNER_KEY")
                             ->type_name("URL");
    // Giving both --offline and --server is a parse error.
    line.add_flag("--offline", options.offline, "Use no server at all")->excludes(server);
    if (options.automationPort) {
        line.add_option("--automation-port", *options.automationPort, "Where outside tests connect; 0 is any free port")
            ->check(CLI::Range(0, 65535))
            ->capture_default_str();
    }
    if (withEditor) {
        line.add_flag_callback(
            "--editor", [&options] { options.launch.query += "&editor=true"; },
            "Open the level editor in place of the game");
        line.add_option_function<int>(
                "--board-id", [&options](int id) { options.launch.query += "&boardId=" + std::to_string(id); },
                "The board that the editor opens; without it, the list of boards")
            ->type_name("N");
    }
    // What a browser would give in the page's address.
    for (const char* const name : {"editor", "boardId", "testId"}) {
        // The flag above already holds this name, and CLI11 throws when an option is added twice.
        if (withEditor && std::string_view(name) == "editor") continue;
        const auto addToQuery = [&options, name](const std::string& value) {
            options.launch.query += "&" + std::string(name) + "=" + EscapeUrl(value);
        };
        // The value is escaped because a raw "&" in it would begin another parameter. The empty
        // group keeps the option out of the help.
        line.add_option_function<std::string>("--" + std::string(name), addToQuery)->group("");
    }
    try {
        line.parse(argc, argv);
        // The editor reads its boards and settings from a storage, and has nothing to open without one.
        if (withEditor && options.offline && WebParameters(options.launch.query).IsEditor()) {
            // Thrown inside the try, so it is reported and given an exit code like the parser's
            // own errors.
            throw CLI::ValidationError("--offline",
                                       "the level editor opens and saves its boards through a server: "
                                       "leave --offline out to have it start one of its own, or give "
                                       "--server URL");
        }
        // Asked for only after a successful parse without --data-dir; help and version never get
        // here.
        if (desktop.dataFolder.empty()) desktop.dataFolder = Engine::UserDataFolder("carpool");
    } catch (const CLI::ParseError& error) {
        // CLI11 prints the text itself and gives 0 for help and version. Its various error codes
        // all become 2, which keeps them apart from the 1 that Launch returns for an exception.
        options.exitCode = line.exit(error) == 0 ? 0 : 2;
    }
    return options;
}

}  // namespace Vantor
