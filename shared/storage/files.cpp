/*
 * Reads whole files and replaces them atomically, reporting failures as system errors that carry
 * `errno` and the path. A write goes to a draft beside the target, is forced to the disk and only
 * then renamed over it. The draft's name carries the process ID, by which a later cleanup can tell
 * drafts that nobody will finish from those still being written.
 */
#include "shared/storage/files.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Jastrel::Shared {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

std::system_error Failure(std::string_view action, const std::filesystem::path& path) {
    // Braces evaluate from left to right, so `errno` is read before the formatting could change
    // it.
    return {errno, std::generic_category(), fmt::format("Cannot {} {}", action, path.string())};
}

constexpr std::string_view kDraftEnd = ".tmp";

bool WriteThrough(const std::filesystem::path& path, std::string_view bytes, Readers readers) {
    const int descriptor =
        open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, readers == Readers::Owner ? 0600 : 0666);
    const File file(descriptor < 0 ? nullptr : fdopen(descriptor, "wb"));
    // When `fdopen` fails it does not take over the descriptor, which must then be closed here.
    if (!file && descriptor >= 0) close(descriptor);
    // `fflush` hands the buffer to the kernel and `fsync` forces it to the disk. Both must succeed
    // before the caller renames, or a crash could leave the final name on a file without its
    // contents.
    return file && (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size()) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

// The drafts of a process are named "FILE.PID-COUNT.tmp"; this gives the PID, or 0 for another name.
pid_t WriterOfDraft(const std::string& name) {
    if (!name.ends_with(kDraftEnd)) return 0;
    const std::string_view stem = std::string_view(name).substr(0, name.size() - kDraftEnd.size());
    const std::size_t dash = stem.rfind('-');
    // For "a.json.4711-3.tmp" the stem is "a.json.4711-3": the last dash and the last dot before
    // it enclose "4711", and "3" is the count.
    const std::size_t dot = stem.rfind('.', dash);
    if (dash == std::string_view::npos || dot == std::string_view::npos) return 0;
    const std::string_view pid = stem.substr(dot + 1, dash - dot - 1);
    const std::string_view count = stem.substr(dash + 1);
    const auto isNumber = [](std::string_view digits) {
        // At most nine digits, so that `std::stoi` below cannot overflow.
        return !digits.empty() && digits.size() < 10 && digits.find_first_not_of("0123456789") == digits.npos;
    };
    return isNumber(pid) && isNumber(count) ? static_cast<pid_t>(std::stoi(std::string(pid))) : 0;
}

void MakeFolders(const std::filesystem::path& folder, Readers readers) {
    if (folder.empty() || std::filesystem::is_directory(folder)) return;
    if (readers == Readers::Everyone) {
        std::filesystem::create_directories(folder);
        return;
    }
    // Goes up to the nearest folder that exists, then makes each missing one on the way back, so
    // that every new folder gets the owner's permissions. Folders that were already there keep
    // theirs.
    MakeFolders(folder.parent_path(), readers);
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

}  // namespace

namespace {

// Reads in one go into a buffer of the file's size, and on in chunks if it has grown since: a large file (a glyph
// page, an atlas) is copied once, not again at each doubling of a growing buffer.
template <typename Bytes>
Bytes ReadWhole(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) throw Failure("read", path);
    struct stat status{};
    const std::size_t expected =
        fstat(fileno(file.get()), &status) == 0 && status.st_size > 0 ? static_cast<std::size_t>(status.st_size) : 0;
    Bytes bytes;
    bytes.resize(expected);
    bytes.resize(std::fread(bytes.data(), 1, expected, file.get()));
    if (bytes.size() == expected) {  // a short read means the end or an error: stop there
        // This loop also reads files that report a size of 0, as those under /proc do.
        char chunk[1 << 14];
        std::size_t count = 0;
        do {
            count = std::fread(chunk, 1, sizeof chunk, file.get());
            bytes.insert(bytes.end(), chunk, chunk + count);
        } while (count == sizeof chunk);
    }
    if (std::ferror(file.get()) != 0) throw Failure("read", path);
    return bytes;
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
    return ReadWhole<std::string>(path);
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    return ReadWhole<std::vector<std::uint8_t>>(path);
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes, Readers readers) {
    static std::atomic<int> writes = 0;
    MakeFolders(path.parent_path(), readers);
    // The counter keeps apart the drafts of threads that write the same file at once. The draft
    // shares the target's folder because a rename cannot cross file systems.
    const std::string draft = fmt::format("{}.{}-{}{}", path.string(), getpid(), ++writes, kDraftEnd);
    if (WriteThrough(draft, bytes, readers) && std::rename(draft.c_str(), path.c_str()) == 0) return;
    // Taken before the draft is removed, since `std::remove` may overwrite `errno`.
    const std::system_error failure = Failure("write", path);
    std::remove(draft.c_str());
    throw std::system_error(failure);
}

void RemoveStaleDrafts(const std::filesystem::path& folder) {
    std::error_code ignored;
    // Collected first and removed after the walk, so that the folders do not change under the
    // iterator.
    std::vector<std::filesystem::path> stale;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, ignored);
         entry != std::filesystem::recursive_directory_iterator(); entry.increment(ignored)) {
        const pid_t writer = WriterOfDraft(entry->path().filename().string());
        // Signal 0 sends nothing and only asks whether the process exists. `ESRCH` alone proves
        // that it has ended; another error, such as a lack of permission, keeps the draft.
        if (writer > 0 && entry->is_regular_file(ignored) && kill(writer, 0) != 0 && errno == ESRCH) {
            stale.push_back(entry->path());
        }
    }
    for (const std::filesystem::path& draft : stale) std::filesystem::remove(draft, ignored);
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "carpool-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `pattern` then holds the real name.
    if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code the removal reports failure without throwing, as a destructor must not
    // throw.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace Jastrel::Shared
