/*
 * Gives the state tests one device whose services can be rebuilt, as if the app were started
 * again, while its files and preferences remain.
 */
#pragma once

#include <gmock/gmock.h>

#include "tests/app/support/test_services.h"
#include "tests/app/support/test_state.h"

namespace Vantor {

/// The state services without any content, which a test can restart on the same device.
struct StateFixture : testing::Test, TestProcess {
    StateFixture() { Restart(); }

    // Destroys the former services, so references taken from them are dead. addFirst runs before
    // the state services are added, for what they must find in place.
    void Restart(const std::function<void()>& addFirst = {}) {
        services.emplace(process);
        if (addFirst) addFirst();
        AddStateServices(*services);
        saves.clear();
        StateService().OnSave().Subscribe(services->Life(), [this](bool saved) { saves.push_back(saved); });
    }

    void InstallContent(std::string_view json) {
        services->SettingsService().Replace(std::make_shared<Settings>(JSON::Parse<Settings>(json)));
    }

    void StartPlayer(std::string_view content = "{}") {
        InstallContent(content);
        StateService().Load();
        // Drops the saves made while starting.
        saves.clear();
    }

    IGameStateService& StateService() { return services->GameStateService(); }
    GameState& State() { return StateService().GameState(); }
    IPlayerPrefsService& Prefs() { return services->PlayerPrefs(); }
    IFiles& Files() { return driver.Platform().Files(); }
    // Throws if nothing readable is stored.
    GameState Stored() { return Prefs().GetEncrypted<GameState>("gs").value(); }

    // Declared before services and so destroyed after them: a save reported during their teardown
    // still finds the list.
    std::vector<bool> saves;
    std::optional<TestServices> services;
};

}  // namespace Vantor
