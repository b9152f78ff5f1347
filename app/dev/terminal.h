#pragma once

#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/contracts/primitives.h"

namespace Vantor {

class ICarServices;
class Terminal;

/// Thrown by a command that cannot do as it was asked. The console says why, and nothing is logged.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct CommandOutput {
    std::vector<std::string> errors;
    std::string result;

    /// The errors and then the result, one to a line.
    std::string Text() const;
};

/// One run of a command.
struct CommandCall : CommandOutput {
    Terminal& terminal;
    std::vector<std::string> arguments;

    /// An argument that was left out reads as `absent`. One that does not parse throws `CommandError`, which the
    /// console reports, and the command does nothing more.
    int Int(std::size_t index, int absent = 0);
    float Float(std::size_t index);
    bool Bool(std::size_t index, bool absent = false);

    /// Throws `CommandError` while the game is starting or restarting.
    ICarServices& Services() const;
    /// The same, and also until the player's state has been loaded.
    ICarServices& WithState() const;
};

struct TerminalCommand {
    static constexpr std::size_t kAny = std::numeric_limits<std::size_t>::max();

    std::string_view name;
    std::size_t minArguments;
    std::size_t maxArguments;
    /// "[x]" is a required argument, and "[o]" an optional one.
    std::string_view help;
    void (*run)(CommandCall& call);
};

/// The console without its window: it knows the commands, and runs lines. Names match in any letter case.
class Terminal {
public:
    Terminal();

    void Register(const std::vector<TerminalCommand>& commands);
    void SetCarServices(ICarServices& services);
    /// Null before the first run's services exist, and during a restart.
    ICarServices* Services() const { return servicesLife_.Alive() ? services_ : nullptr; }

    /// Never throws. What a command throws by accident is logged too.
    CommandOutput Run(std::string_view line);
    /// The names that begin so, in alphabetical order.
    std::vector<std::string> Complete(std::string_view prefix) const;

private:
    const TerminalCommand& Named(std::string_view name) const;
    static void Help(CommandCall& call);

    std::vector<TerminalCommand> commands_;
    ICarServices* services_ = nullptr;
    LifetimeRef servicesLife_;
};

}  // namespace Vantor
