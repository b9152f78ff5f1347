/*
 * Turns one command text into one reply text. The part before the first separator picks the action
 * by exact name, and an exception derived from std::exception becomes the reply instead of
 * reaching the caller.
 */
#include "app/dev/automation/actions.h"

#include "shared/storage/json_writer.h"
#include "shared/text.h"

namespace Vantor {
namespace {

constexpr char kCommandSeparator = '@';

std::string Perform(const TelnetAction& action, const ActionCall& call) try {
    return action.run(call);
} catch (const CommandError& error) {
    // An expected refusal: its text is the reply, and nothing is logged.
    return error.what();
} catch (const std::exception& error) {
    Log::Exception(action.name);
    return error.what();
}

}  // namespace

std::string ReplyObject(const std::vector<std::pair<std::string_view, std::string>>& members) {
    JsonWriter json;
    json.BeginObject();
    for (const auto& [name, value] : members) json.Key(name).String(value);
    return json.EndObject().Text();
}

std::string ReplyList(const std::vector<std::string>& items) {
    // Items are joined unescaped, so each must already be JSON; no items give "[]".
    return "[" + Join(items, ",") + "]";
}

std::string Answer(const std::string& command, AppProcess& process, Terminal& terminal, LogService& errors) {
    if (command.empty()) return "Action is null\n ";
    const ActionCall call{process, terminal, errors, Split(command, kCommandSeparator)};
    // State actions are searched first, so they win if a name is in both lists.
    for (const auto& actions : {StateActions(), ElementActions()}) {
        for (const TelnetAction& action : actions) {
            if (action.name == call.parameters.front()) return Perform(action, call) + "\r\n";
        }
    }
    return "Command not recognized: \n\r\n";
}

}  // namespace Vantor
