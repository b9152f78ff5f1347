/*
 * Gives asset tests a process with the asset services and a fake download cache. Tests fill the
 * maps of the fake, or add templates to the runtime, and then ask the services for them.
 */
#pragma once

#include <map>

#include <gtest/gtest.h>

#include "app/assets/empty_addressable_service.h"
#include "app/assets/prefab_service.h"
#include "tests/app/support/asset_services.h"
#include "tests/app/support/test_services.h"

namespace Vantor {

// A name in neither map is simply not cached: the lookups return nothing or an empty sprite.
struct FakeDownloads final : EmptyAddressableService {
    std::optional<std::string> TryGetTemplateFromCache(std::string_view name) const override {
        const auto found = templates.find(name);
        return found == templates.end() ? std::nullopt : std::optional(found->second);
    }
    Sprite TryGetSpriteFromCache(std::string_view name) const override {
        const auto found = sprites.find(name);
        return found == sprites.end() ? Sprite() : found->second;
    }
    bool IsCached(std::string_view name) const override { return templates.contains(name) || sprites.contains(name); }

    std::map<std::string, std::string, std::less<>> templates;
    std::map<std::string, Sprite, std::less<>> sprites;
};

struct AssetFixture : testing::Test, TestProcess {
    // The members are built before this body runs, so the fake is registered before the asset
    // services are added.
    AssetFixture() { AddAssetServices(services); }

    void AddTemplate(std::string_view path, std::string_view json = "{}") {
        driver.GetRuntime().Templates().Add(path, json);
    }

    TestServices services{process};
    FakeDownloads& downloads = services.Create<IAddressableServiceCached, FakeDownloads>();
    Lifetime life;
};

/// The message of what `action` throws.
std::string ErrorOf(auto action) {
    // Exceptions not derived from std::exception pass through to the test.
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

#define EXPECT_CLOSE(a, b) EXPECT_LT(glm::distance(a, b), 1e-3F)

}  // namespace Vantor
