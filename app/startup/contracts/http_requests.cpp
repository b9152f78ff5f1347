/*
 * Supplies the paths, headers and bodies of the requests and reads their answers. Storage requests
 * name a file below the address for the app version, server requests a route below serverApiUrl,
 * and each kind sends its own secret from the config. The OnSuccess overrides here parse the body
 * into typed members; settings and boards keep the raw bytes.
 */
#include "app/startup/contracts/http_requests.h"

#include "app/common/model/content/content_paths.h"
#include "app/common/model/game_config.h"
#include "shared/encoding.h"
#include "shared/storage/json.h"
#include "shared/text.h"

namespace Vantor {

namespace {

// The header of a zlib stream: deflate, a window of at most 32 KB, and the check bits.
bool OpensZlibStream(std::string_view bytes) {
    if (bytes.size() < 2) return false;
    // Unsigned, because a plain char may be signed and a byte such as 0x9C would turn negative in
    // the sum below.
    const auto method = static_cast<unsigned char>(bytes[0]);
    const auto flags = static_cast<unsigned char>(bytes[1]);
    // The bytes 0x78 0x9C pass: the low four bits are 8, the high four are 7, and 0x789C is 30876
    // = 31 * 996. A text that opens with "{" (0x7B) or "<" (0x3C) fails on the low bits.
    return (method & 0x0F) == 8 && (method >> 4) <= 7 && (method << 8 | flags) % 31 == 0;
}

std::string ObjectWith(std::string_view key, std::string_view text) {
    return JsonWriter({.asciiOnly = true}).BeginObject().Key(key).String(text).EndObject().Text();
}

}  // namespace

HttpHeaders HttpStorageRequest::Headers(const GameConfig& config) const {
    return {{"Authorization", config.storageApiSecret}};
}

HttpHeaders HttpServerRequest::Headers(const GameConfig& config) const {
    return {{"Authorization", config.serverApiSecret}};
}

std::string StorageFileRequest::CreatePath(const GameConfig& config, std::string_view appVersion) const {
    // Joined without a separator, so the address has to end with its own.
    return config.GetAWSStorageURL(appVersion) + file_;
}

GetVersionsRequest::GetVersionsRequest() : StorageFileRequest("GetVersionsRequest", StoragePaths::kVersions) {}

void GetVersionsRequest::OnSuccess(std::string body) {
    versions = JSON::Parse<Versions>(body);
}

GetAvailableTestsRequest::GetAvailableTestsRequest()
    : StorageFileRequest("GetAvailableTestsRequest", StoragePaths::kTests) {}

void GetAvailableTestsRequest::OnSuccess(std::string body) {
    tests = JSON::Parse<std::vector<AbTest>>(body);
}

GetSettingsRequest::GetSettingsRequest(int testId)
    : StorageFileRequest("GetSettingsRequest", StoragePaths::SettingsFor(testId)) {}

const std::string& GetSettingsRequest::GetSettings() const {
    // Checked when the settings are asked for, not in OnSuccess, so the exception reaches the
    // caller of GetSettings. Only the first two bytes are looked at; damage further on shows when
    // unpacking.
    if (!OpensZlibStream(bytes)) throw std::runtime_error("Settings not in binary format");
    return bytes;
}

GetBoardsRequest::GetBoardsRequest() : StorageFileRequest("GetBoardsRequest", StoragePaths::kBoards) {}

std::string GetAbTestRequest::CreatePath(const GameConfig& config, std::string_view /*appVersion*/) const {
    return config.serverApiUrl + "abtest/" + EscapeUrl(userId) + "/";
}

void GetAbTestRequest::OnSuccess(std::string body) {
    const std::optional<int> number = ParseInt(body);
    // The exception leaves testId at 0 and makes the request a failed one.
    if (!number) throw std::runtime_error("The A/B test is not an integer");
    testId = *number;
}

std::string GetFriendsRequest::CreatePath(const GameConfig& config, std::string_view /*appVersion*/) const {
    return config.serverApiUrl + "levels/";
}

std::optional<std::string> GetFriendsRequest::Body() const {
    // The ids travel as one string, not as an array: "7" and "9" become {"ids":"7,9"}.
    return ObjectWith("ids", Join(ids, ","));
}

void GetFriendsRequest::OnSuccess(std::string body) {
    friends = JSON::Parse<std::vector<VerifiedFriend>>(body);
}

std::string UpdateLevelRequest::CreatePath(const GameConfig& config, std::string_view /*appVersion*/) const {
    // Escaping keeps an id with a slash or a question mark within its own path segment.
    return config.serverApiUrl + "levels/" + EscapeUrl(playerId) + "/";
}

std::optional<std::string> UpdateLevelRequest::Body() const {
    // The level is sent as a JSON string: 12 becomes {"level":"12"}.
    return ObjectWith("level", std::to_string(level));
}

}  // namespace Vantor
