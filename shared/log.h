#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

/// The process-wide log. Until `SetUp`, warnings and errors go to standard error. Any thread may write.
namespace Jastrel::Shared::Log {

using Sink = std::function<void(std::string_view message)>;

/// An absent sink drops its messages.
struct Sinks {
    Sink info;
    Sink warning;
    Sink error;
};

/// Replaces all three sinks and returns the previous ones.
Sinks SetUp(Sinks sinks);

/// Hears every error while it exists, on the thread that logs it, whichever sinks are set up.
class ErrorWatch {
public:
    explicit ErrorWatch(Sink sink);
    ~ErrorWatch();
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;

private:
    Sink sink_;
};

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// Logs "context: message" as an error.
void Exception(std::string_view context, const std::exception_ptr& error = std::current_exception());

std::string MessageOf(const std::exception_ptr& error);

/// Runs an action and logs what it throws, so that one broken callback does not stop the others. False if it threw.
template <class Action>
bool Catch(std::string_view context, Action&& action) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (...) {
        Exception(context);
        return false;
    }
}

}  // namespace Jastrel::Shared::Log
