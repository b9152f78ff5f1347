/*
 * Turns a typed line into a call of a registered command and gathers what it has to say. Run
 * splits the line, finds the command, checks the argument count and hands over a CommandCall,
 * through which the command reads its arguments, reaches the services and leaves a result. A
 * helper that cannot go on throws CommandError, which Run turns into an error line, so commands
 * need no return codes. Register keeps the list sorted, and completion and help rely on that
 * order.
 */
#include "app/dev/terminal.h"

#include "app/common/contracts/i_car_services.h"
#include "app/state/contracts/i_game_state_service.h"
#include "shared/log.h"
#include "shared/text.h"

namespace Vantor {
namespace {

// A command goes no further than an argument that it cannot read, so that the argument changes nothing.
template <class T>
T Checked(CommandCall& call, std::size_t index, std::optional<T> parsed, std::string_view expected) {
    // The message quotes the argument as typed, so the index must exist: callers deal with a
    // left-out argument before they come here.
    if (!parsed) throw CommandError(fmt::format("Incorrect type for {}, expected {}", call.arguments[index], expected));
    return *parsed;
}

void CheckArgumentCount(const TerminalCommand& command, std::size_t count) {
    // The clamp gives the nearest allowed count, and needs minArguments to be no more than
    // maxArguments. For help, which takes 0 to 1, a count of 2 clamps to 1 and reads "help takes
    // at most 1 argument".
    const std::size_t allowed = std::clamp(count, command.minArguments, command.maxArguments);
    if (count == allowed) return;
    const char* bound = count < allowed ? "at least" : "at most";
    if (command.minArguments == command.maxArguments) bound = "exactly";
    throw CommandError(fmt::format("{} takes {} {} argument{}", command.name, bound, allowed, allowed == 1 ? "" : "s"));
}

}  // namespace

std::string CommandOutput::Text() const {
    std::vector<std::string> lines = errors;
    if (!result.empty()) lines.push_back(result);
    return Join(lines, "\n");
}

int CommandCall::Int(std::size_t index, int absent) {
    return index < arguments.size() ? Checked(*this, index, ParseInt(arguments[index]), "an integer") : absent;
}

float CommandCall::Float(std::size_t index) {
    // A missing argument makes at() throw std::out_of_range, which Run logs as an accident, so the
    // command must demand this argument through minArguments.
    std::optional<double> number = ParseDouble(arguments.at(index));
    // The negated comparison also rejects NaN. 1e39 is a valid double but lies beyond the range of
    // float, so it is refused before the cast.
    if (number && !(std::abs(*number) <= std::numeric_limits<float>::max())) number.reset();
    return static_cast<float>(Checked(*this, index, number, "a number"));
}

bool CommandCall::Bool(std::size_t index, bool absent) {
    if (index >= arguments.size()) return absent;
    const std::string word = ToLower(arguments[index]);
    const auto truth = word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
    return Checked(*this, index, truth, "true or false");
}

ICarServices& CommandCall::Services() const {
    if (terminal.Services() == nullptr) throw CommandError("The game has not started yet");
    return *terminal.Services();
}

ICarServices& CommandCall::WithState() const {
    if (!Services().GameStateService().HasGameState()) throw CommandError("The player's state is not loaded yet");
    return Services();
}

Terminal::Terminal() {
    Register({{"help", 0, 1, "Lists the commands, or those that begin with [o]", Help}});
}

void Terminal::Register(const std::vector<TerminalCommand>& commands) {
    // This copies views, not text: the names and help texts must outlive the terminal, as string
    // literals do.
    commands_.insert(commands_.end(), commands.begin(), commands.end());
    std::sort(commands_.begin(), commands_.end(),
              [](const auto& a, const auto& b) { return ToLower(a.name) < ToLower(b.name); });
}

void Terminal::SetCarServices(ICarServices& services) {
    services_ = &services;
    servicesLife_ = services.Life();
}

CommandOutput Terminal::Run(std::string_view line) {
    std::vector<std::string> words = Split(Trim(line), ' ');
    // Several spaces in a row leave empty words, which would otherwise count as arguments. There
    // is no quoting, so an argument cannot contain a space.
    std::erase(words, "");
    if (words.empty()) return {};
    CommandCall call{{}, *this, {words.begin() + 1, words.end()}};
    try {
        const TerminalCommand& command = Named(words.front());
        CheckArgumentCount(command, call.arguments.size());
        command.run(call);
    } catch (const CommandError& error) {
        call.errors.emplace_back(error.what());
    } catch (const std::exception& error) {
        Log::Exception(words.front());
        call.errors.emplace_back(error.what());
    }
    // A result that was set before the command threw is still returned, beside the error.
    return {std::move(call.errors), std::move(call.result)};
}

std::vector<std::string> Terminal::Complete(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const TerminalCommand& command : commands_) {
        // substr stops at the end of the name, so a name shorter than the prefix does not match,
        // and an empty prefix matches every name.
        if (EqualsIgnoringCase(command.name.substr(0, prefix.size()), prefix)) names.emplace_back(command.name);
    }
    return names;
}

const TerminalCommand& Terminal::Named(std::string_view name) const {
    for (const TerminalCommand& command : commands_) {
        if (EqualsIgnoringCase(command.name, name)) return command;
    }
    throw CommandError(fmt::format("Command {} could not be found", name));
}

void Terminal::Help(CommandCall& call) {
    const std::string prefix = call.arguments.empty() ? "" : call.arguments.front();
    std::vector<std::string> lines;
    for (const std::string& name : call.terminal.Complete(prefix)) {
        lines.push_back(fmt::format("{}: {}", name, call.terminal.Named(name).help));
    }
    if (lines.empty()) throw CommandError("No command begins with " + prefix);
    call.result = Join(lines, "\n");
}

}  // namespace Vantor
