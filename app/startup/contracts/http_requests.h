#pragma once

#include <string>
#include <vector>

#include "app/common/model/content/versions.h"
#include "app/social/model/player.h"
#include "app/startup/contracts/i_http_service.h"

namespace Vantor {

struct HttpStorageRequest : IHttpRequest {
    HttpHeaders Headers(const GameConfig& config) const override;
};

struct HttpServerRequest : IHttpRequest {
    HttpHeaders Headers(const GameConfig& config) const override;
    bool ActsForThePlayer() const override { return true; }
};

/// A file in the storage's folder for this app version.
class StorageFileRequest : public HttpStorageRequest {
public:
    std::string Name() const override { return name_; }
    std::string CreatePath(const GameConfig& config, std::string_view appVersion) const override;
    void OnSuccess(std::string body) override { bytes = std::move(body); }

    std::string bytes;

protected:
    StorageFileRequest(std::string name, std::string file) : name_(std::move(name)), file_(std::move(file)) {}

private:
    std::string name_;
    std::string file_;
};

struct GetVersionsRequest final : StorageFileRequest {
    GetVersionsRequest();
    void OnSuccess(std::string body) override;

    Versions versions;
};

struct GetAvailableTestsRequest final : StorageFileRequest {
    GetAvailableTestsRequest();
    void OnSuccess(std::string body) override;

    std::vector<AbTest> tests;
};

/// Its bytes are compressed `Settings` JSON.
struct GetSettingsRequest final : StorageFileRequest {
    explicit GetSettingsRequest(int testId);
    std::size_t MaxAnswerBytes() const override { return kContentAnswerBytes; }
    /// The answer, when it opens a zlib stream; a text (an error page that came with a success status, or the
    /// settings' JSON itself) throws "Settings not in binary format".
    const std::string& GetSettings() const;
};

/// Its bytes are the compressed board database.
struct GetBoardsRequest final : StorageFileRequest {
    GetBoardsRequest();
    std::size_t MaxAnswerBytes() const override { return kContentAnswerBytes; }
};

struct GetAddressableRequest final : StorageFileRequest {
    explicit GetAddressableRequest(const std::string& fileName)
        : StorageFileRequest("GetAddressableRequest", "addressables/" + fileName) {}
    std::size_t MaxAnswerBytes() const override { return kContentAnswerBytes; }
};

struct GetAbTestRequest final : HttpServerRequest {
    explicit GetAbTestRequest(std::string userId) : userId(std::move(userId)) {}

    std::string Name() const override { return "GetAbTestRequest"; }
    std::string CreatePath(const GameConfig& config, std::string_view appVersion) const override;
    void OnSuccess(std::string body) override;

    std::string userId;
    int testId = 0;
};

/// Answers with the levels of those friends whom the server knows.
struct GetFriendsRequest final : HttpServerRequest {
    explicit GetFriendsRequest(std::vector<std::string> ids) : ids(std::move(ids)) {}

    std::string Name() const override { return "GetFriendsRequest"; }
    std::string CreatePath(const GameConfig& config, std::string_view appVersion) const override;
    std::optional<std::string> Body() const override;
    void OnSuccess(std::string body) override;

    std::vector<std::string> ids;
    std::vector<VerifiedFriend> friends;
};

struct UpdateLevelRequest final : HttpServerRequest {
    UpdateLevelRequest(std::string playerId, int level) : playerId(std::move(playerId)), level(level) {}

    std::string Name() const override { return "UpdateLevelRequest"; }
    std::string CreatePath(const GameConfig& config, std::string_view appVersion) const override;
    std::optional<std::string> Body() const override;

    std::string playerId;
    int level;
};

}  // namespace Vantor
