/*
 * Serves files from a folder, at a path joined from the route's arguments. Both routes let
 * IsFileWithin judge the finished path before they read it, and answer the same 404 for a file
 * that is missing, is a folder or lies outside. AddFileRoute appends a fixed extension and may
 * pass the bytes through a filter, while AddPageRoute picks the content type by the file's own
 * extension.
 */
#include <map>

#include "server/routes.h"
#include "shared/storage/files.h"

namespace Vantor::Server {
namespace {

namespace fs = std::filesystem;

// Compares the real paths, so that neither ".." nor a link leads out of the folder.
bool IsFileWithin(const fs::path& file, const fs::path& folder) {
    // With an error code, canonical gives an empty path for a missing file instead of throwing,
    // and `inside` is then empty too.
    std::error_code error;
    const fs::path inside = fs::canonical(file, error).lexically_relative(fs::canonical(folder, error));
    return !inside.empty() && *inside.begin() != ".." && fs::is_regular_file(file, error);
}

}  // namespace

void AddFileRoute(Router& router, std::string route, const fs::path& folder, std::string extension,
                  std::string contentType, FileFilter filter) {
    router.Add(std::move(route), [folder, extension = std::move(extension), contentType = std::move(contentType),
                                  filter = std::move(filter)](const Call& call) {
        fs::path file = folder;
        // An absolute segment replaces the path built so far, so the check has to follow the
        // joining.
        for (const std::string& segment : call.arguments) file /= segment;
        file += extension;
        if (!IsFileWithin(file, folder)) throw Refusal(404, "not found");
        std::string bytes = ReadFile(file);
        if (filter) bytes = filter(file, std::move(bytes));
        return Reply{.body = std::move(bytes), .contentType = contentType};
    });
}

void AddPageRoute(Router& router, std::string route, const fs::path& folder) {
    router.Add(std::move(route), [folder](const Call& call) {
        fs::path file = folder;
        for (const std::string& segment : call.arguments) file /= segment;
        if (!IsFileWithin(file, folder)) throw Refusal(404, "not found");
        static const std::map<std::string, std::string> kTypes{
            {".html", "text/html; charset=utf-8"}, {".js", "text/javascript"}, {".wasm", "application/wasm"}};
        // The match is exact, so ".HTML" goes out as application/octet-stream.
        const auto type = kTypes.find(file.extension().string());
        return Reply{.body = ReadFile(file),
                     .contentType = type != kTypes.end() ? type->second : "application/octet-stream"};
    });
}

}  // namespace Vantor::Server
