/*
 * Runs programs beside a test and collects their output in a file inside a temporary folder. The
 * constructor spawns, and the ending methods send a signal and then reap the child through Wait,
 * which stores how it ended. A virtual display is such a process, polled through its output until
 * it reports its number.
 */
#include "tests/support/processes.h"

#include <csignal>
#include <regex>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {

Process::Process(std::vector<std::string> command) {
    // The extra element stays null, which ends the argument list as posix_spawnp expects.
    std::vector<char*> arguments(command.size() + 1);
    std::transform(command.begin(), command.end(), arguments.begin(), [](std::string& word) { return word.data(); });
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (folder_ / "output").c_str(), O_WRONLY | O_CREAT, 0600);
    // Standard error shares the open file and its write position, so neither stream overwrites the
    // other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error and leaves errno out of it.
    if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
}

Process::~Process() {
    Terminate();
}

int Process::Wait() {
    // The id is cleared before waiting, so a later Wait returns the stored code and later signals
    // cannot reach a process that has since been given the same id.
    if (int status = 0; id_ != 0 && waitpid(std::exchange(id_, 0), &status, 0) > 0) {
        if (WIFEXITED(status)) exitCode_ = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) endingSignal_ = WTERMSIG(status);
    }
    return exitCode_;
}

int Process::Terminate() {
    // An id of 0 must not reach kill, which would signal the test's own process group.
    if (id_ != 0) kill(id_, SIGTERM);
    return Wait();
}

void Process::Kill() {
    if (id_ != 0) kill(id_, SIGKILL);
    Wait();
}

void Process::Signal(int number) const {
    if (id_ != 0) kill(id_, number);
}

std::string Process::Output() const {
    return Jastrel::Shared::ReadFile(folder_ / "output");
}

// The server picks a free display and prints its number when it is ready.
VirtualDisplay::VirtualDisplay() : server_({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1024x768x24"}) {
    // The newline after the digits is required, so that a number written only in part is not taken
    // for the whole.
    const std::regex numberLine("(?:^|\n)([0-9]+)\n");
    // 3000 tries of 10 ms wait about 30 seconds.
    for (int tries = 0; tries < 3000; ++tries) {
        const std::string output = server_.Output();
        if (std::smatch match; std::regex_search(output, match, numberLine)) {
            setenv("DISPLAY", (":" + match.str(1)).c_str(), 1);
            // A driver forced by this variable would keep SDL from choosing the X11 display.
            unsetenv("SDL_VIDEODRIVER");
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw std::runtime_error("Xvfb did not start: " + server_.Output());
}

}  // namespace Testing
