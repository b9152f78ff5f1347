#include "app/framework/core/json_lines_file.h"

#include <fstream>
#include <mutex>

#include "engine/runtime/runtime.h"
#include "shared/log.h"

namespace Vantor {

namespace {

constexpr auto kOwnerReadsAndWrites = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

}  // namespace

// Shared with the worker. Whoever holds `diskMutex` takes all that is pending, so the lines stay in order.
struct JsonLinesFile::Buffer {
    std::filesystem::path path;
    std::mutex pendingMutex;
    std::string pending;
    std::mutex diskMutex;

    std::filesystem::path OlderPath() const { return path.string() + ".1"; }

    bool HasPending() {
        const std::lock_guard lock(pendingMutex);
        return !pending.empty();
    }

    std::string TakePending() {
        const std::lock_guard lock(pendingMutex);
        return std::exchange(pending, {});
    }

    // A failure is only a warning: an error would become a crash report, which would fail to be written in turn.
    void Write() {
        const std::lock_guard lock(diskMutex);
        const std::string text = TakePending();
        if (text.empty()) return;
        std::error_code failure;
        std::filesystem::create_directories(path.parent_path(), failure);
        // What the player did and where the game failed is the player's alone, as the rest of the data folder is.
        std::filesystem::permissions(path.parent_path(), std::filesystem::perms::owner_all, failure);
        const std::uintmax_t size = std::filesystem::file_size(path, failure);
        if (!failure && size + text.size() > kMaxBytes) std::filesystem::rename(path, OlderPath(), failure);
        std::ofstream file(path, std::ios::binary | std::ios::app);
        if (!(file << text << std::flush)) Log::Warning("Cannot write " + path.string());
        std::filesystem::permissions(path, kOwnerReadsAndWrites, failure);
    }
};

JsonLinesFile::JsonLinesFile(ZFramework& framework, std::string_view path, double batchSeconds)
    : framework_(framework), buffer_(std::make_shared<Buffer>()), lifetime_(framework.Life()) {
    buffer_->path = framework.Platform().Files().FullPath(path);
    framework.Process().GetRuntime().EachEndOfFrame(lifetime_, [this, batchSeconds](float) {
        if (framework_.Platform().Clock().Seconds() >= lastFlush_ + batchSeconds) Flush();
    });
    framework.Process().ApplicationFocusChanged().Subscribe(lifetime_, [this](bool hasFocus) {
        if (!hasFocus) Flush();
    });
}

JsonLinesFile::~JsonLinesFile() {
    buffer_->Write();
}

void JsonLinesFile::Append(std::string_view line) {
    const std::lock_guard lock(buffer_->pendingMutex);
    if (buffer_->pending.size() + line.size() >= kMaxBytes) return;
    buffer_->pending.append(line).push_back('\n');
}

void JsonLinesFile::Flush() {
    lastFlush_ = framework_.Platform().Clock().Seconds();
    if (!buffer_->HasPending()) return;
    framework_.Platform().Jobs().Run(lifetime_, [buffer = buffer_] { buffer->Write(); }, [](std::exception_ptr) {});
}

std::vector<std::string> JsonLinesFile::ReadLines() const {
    buffer_->Write();
    const std::lock_guard lock(buffer_->diskMutex);
    std::vector<std::string> lines;
    for (const std::filesystem::path& path : {buffer_->OlderPath(), buffer_->path}) {
        std::ifstream file(path, std::ios::binary);
        for (std::string line; std::getline(file, line);) lines.push_back(line);
    }
    return lines;
}

}  // namespace Vantor
