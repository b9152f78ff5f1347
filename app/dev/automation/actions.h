#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/common/contracts/app_process.h"
#include "app/dev/log_service.h"
#include "app/dev/terminal.h"

namespace Vantor {

/// One received command, with what it may look at.
struct ActionCall {
    AppProcess& process;
    Terminal& terminal;
    LogService& errors;
    /// The command's name comes first.
    std::vector<std::string> parameters;

    /// Empty for one that was left out.
    std::string GetParameter(std::size_t index) const { return index < parameters.size() ? parameters[index] : ""; }
};

/// An action gives its reply without the line end, or throws it as a `CommandError`.
struct TelnetAction {
    std::string_view name;
    std::string (*run)(const ActionCall& call);
};

/// The board, the content, the console and the error log.
std::vector<TelnetAction> StateActions();
/// Finding and inspecting the nodes of the scene.
std::vector<TelnetAction> ElementActions();

/// The children of the active node at a path that are tagged as clickable; all of them, if it is a button.
std::vector<Node> GetAllElementsFromLocation(Scene& scene, std::string_view path);

/// Replies are JSON lists of objects whose values are all texts.
std::string ReplyObject(const std::vector<std::pair<std::string_view, std::string>>& members);
std::string ReplyList(const std::vector<std::string>& items);

/// Runs "name@parameter@parameter", and gives the whole reply.
std::string Answer(const std::string& command, AppProcess& process, Terminal& terminal, LogService& errors);

}  // namespace Vantor
