#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/app/dev/automation_client.h"
#include "tests/support/processes.h"

namespace Vantor {

/// The developer build as a process of its own, in a window of the virtual display, driven from outside as a harness
/// would: through the automation server, and by clicks.
class DevProgram {
public:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 640;

    static std::vector<std::string> Command(const std::filesystem::path& data, std::vector<std::string> options = {});
    explicit DevProgram(const std::filesystem::path& data, std::vector<std::string> options = {});

    /// Gives up after three minutes, with what the game said.
    void WaitUntil(const char* what, const std::function<bool()>& condition) const;
    /// Fractions of the screen, from the bottom left. A reply takes a frame, so the game has seen the tap on return.
    void Tap(double x, double y) const;
    /// The path of a button that is on screen, or empty; with `within`, of one whose path holds those words.
    std::string OnScreen(std::string_view name, std::string_view within = {}) const;
    /// Waits for the button, and taps it until it has gone from the screen.
    void TapUntilGone(std::string_view name, std::string_view within) const;
    /// Into the field that has the keyboard, as the keys of a keyboard.
    void Type(const std::string& text) const;
    /// Turns the mouse wheel towards the player `clicks` times, over that point of the screen.
    void Wheel(double x, double y, int clicks) const;
    /// False if it has gone from the screen.
    bool TapButton(const std::string& path) const;
    /// Empty while the dialog is not up.
    std::string ConsentButton() const { return OnScreen("PrimaryButton"); }
    void AcceptConsent() const;
    void WaitForRest() const;
    int MovesLeft() const;

    Testing::Process game;
    AutomationClient client;

private:
    int Port() const;
    /// As a harness does: with the token that the game wrote into its data folder.
    AutomationClient Connect(const std::filesystem::path& data) const;
};

}  // namespace Vantor
