/*
 * Reads and replaces whole files, finds the running program's folder and ties a scratch directory
 * to an object's lifetime. A write goes to a draft beside the target, which is renamed over it
 * only once its bytes are flushed and synced, so a reader doesn't meet a half-written file. Failed
 * reads and writes surface as `std::system_error` built from `errno`.
 */
#include "shared/files.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <fmt/format.h>
#include <unistd.h>

namespace Jastrel::Shared {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

std::system_error Failure(std::string_view action, const std::filesystem::path& path) {
    // Braces evaluate left to right, so `errno` is copied before the formatting can change it.
    return {errno, std::generic_category(), fmt::format("Cannot {} {}", action, path.string())};
}

bool WriteThrough(const std::filesystem::path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    // `fflush` must come first: `fsync` covers only what has left the stdio buffer.
    return file && (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size()) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) throw Failure("read", path);
    std::string bytes;
    char chunk[1 << 14];
    std::size_t count = 0;
    do {  // a short read means the end or an error: stop there
        count = std::fread(chunk, 1, sizeof chunk, file.get());
        bytes.append(chunk, count);
    } while (count == sizeof chunk);
    // A short read looks the same at the end and on an error; only `ferror` tells them apart.
    if (std::ferror(file.get()) != 0) throw Failure("read", path);
    return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    static std::atomic<int> writes = 0;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // Process id and counter keep concurrent writers off each other's drafts: the first write of
    // process 42 to "a.json" uses "a.json.42-1.tmp".
    const std::string draft = fmt::format("{}.{}-{}.tmp", path.string(), getpid(), ++writes);
    if (WriteThrough(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return;
    // Built before the clean-up, since `remove` may overwrite `errno`.
    const std::system_error failure = Failure("write", path);
    std::remove(draft.c_str());
    throw std::system_error(failure);
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "carpool-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace Jastrel::Shared
