#include "engine/platform/native/sqlite_store.h"

#include <system_error>

#include <fmt/format.h>

#include "shared/encoding.h"
#include "shared/log.h"
#include "shared/storage/files.h"
#include "shared/text.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;

// The last good copy: the SHA-256 of the rest, then a line for each key, its value beside it, both in base64.
std::string Pack(const SqliteStore::Values& values) {
    std::string lines;
    for (const auto& [key, value] : values) lines += fmt::format("{} {}\n", ToBase64(key), ToBase64(value));
    return GetSha256Hash(lines) + "\n" + lines;
}

/// Throws when the copy is not whole.
SqliteStore::Values Unpack(std::string_view text) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos || GetSha256Hash(text.substr(end + 1)) != text.substr(0, end)) {
        throw std::runtime_error("The last good copy of the preferences is damaged");
    }
    SqliteStore::Values values;
    for (const std::string& line : Split(std::string(text.substr(end + 1)), '\n')) {
        if (line.empty()) continue;
        const std::size_t space = line.find(' ');
        values[FromBase64(line.substr(0, space))] = FromBase64(line.substr(space + 1));
    }
    return values;
}

// What could not be read is kept for whoever repairs it, a few copies deep.
constexpr int kKeptAside = 3;

/// Moves what cannot be read out of the way, to `to`. What earlier starts set aside there moves on to `to`.1 and
/// `to`.2, and only the oldest beyond them goes.
std::error_code SetAside(const fs::path& from, const fs::path& to) {
    const auto numbered = [&to](int number) { return number == 0 ? to : fs::path(to) += fmt::format(".{}", number); };
    std::error_code failed;
    remove_all(numbered(kKeptAside - 1), failed);
    for (int number = kKeptAside - 2; number >= 0 && !failed; --number) {
        if (exists(symlink_status(numbered(number)))) rename(numbered(number), numbered(number + 1), failed);
    }
    if (!failed) rename(from, to, failed);
    return failed;
}

/// None when there is no copy, or a damaged one, which is set aside: every copy is written over it by a rename, which
/// fails on a folder.
std::optional<SqliteStore::Values> ReadLastGood(const fs::path& file) {
    if (!exists(symlink_status(file))) return std::nullopt;
    try {
        if (!is_regular_file(symlink_status(file))) throw std::runtime_error(file.string() + ": not a file");
        return Unpack(ReadFile(file));
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("Setting the damaged copy of the preferences aside: {}", error.what()));
        // A copy that stays in the way only fails to be written again, which is told then: the store opens all the
        // same.
        if (const std::error_code failed = SetAside(file, fs::path(file) += ".damaged")) {
            Log::Warning(fmt::format("{} cannot be set aside: {}", file.string(), failed.message()));
        }
        return std::nullopt;
    }
}

}  // namespace

SqliteStore::SqliteStore(const fs::path& folder) : backup_(folder / "prefs.backup") {
    create_directories(folder);
    const fs::path file = folder / "prefs.sqlite";
    lastGood_ = ReadLastGood(backup_);
    try {
        // SQLite takes an empty file for an empty store, but a store is never written empty; and what is not a file,
        // such as a folder, is no store at all.
        if (exists(file) && !is_regular_file(file)) throw SqliteError(file.string() + ": not a file");
        if (exists(file) && file_size(file) == 0) throw SqliteError(file.string() + ": the file is empty");
        Open(file);
    } catch (const SqliteError& error) {
        // A full disk or a missing permission says nothing against the file, and must not cost the player's progress.
        if (!error.BlamesTheFile()) throw;
        Log::Warning(fmt::format("Setting the damaged preferences aside: {}", error.what()));
        database_.reset();
        values_.clear();
        if (const std::error_code failed = SetAside(file, folder / "prefs.damaged")) {
            throw std::system_error(failed, file.string() + " cannot be set aside");
        }
        Open(file);
        Restore();
    }
    if (values_.empty() && lastGood_ && !lastGood_->empty()) Restore();
    // A value that differs from its copy may be newer than the copy, or damaged: until it is read whole or written
    // anew, the copy keeps what it has.
    if (!lastGood_) return;
    for (const auto& [key, value] : values_) {
        if (FindLastGood(key) != value) unread_.insert(key);
    }
    for (const auto& [key, value] : *lastGood_) {
        if (!values_.contains(key)) unread_.insert(key);
    }
}

void SqliteStore::Restore() {
    if (!lastGood_) {
        lost_ = true;
        Log::Error("The preferences were damaged, and there is no good copy to restore them from");
        return;
    }
    Log::Warning("Restoring the preferences from their last good copy");
    for (const auto& [key, value] : *lastGood_) SetString(key, value);
    CommitIfChanged();
}

SqliteStore::~SqliteStore() {
    CommitIfChanged();
}

void SqliteStore::Open(const std::filesystem::path& file) {
    database_.emplace(file, SqliteDatabase::Access::ReadWrite);
    // The whole check, not the quick one: an index that has lost rows of its table passes the quick check, and then
    // a key that is removed through it stays in the file.
    const auto verdict = database_->Query("PRAGMA integrity_check");
    if (verdict.empty() || verdict.front().values.front() != SqliteDatabase::Value("ok")) {
        throw SqliteError(file.string() + ": the store is damaged");
    }
    // Before the journal exists, which takes the same permissions: the store holds the key to the cloud profile.
    permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // With these a commit survives a crash without making the frame wait for the disk.
    database_->Query("PRAGMA synchronous = NORMAL");
    database_->Query("PRAGMA journal_mode = WAL");
    database_->Execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    // A database of another shape was not written by the store, and would fail at every start: it is damaged too.
    const auto damaged = [&file] { return SqliteError(file.string() + ": the store is damaged"); };
    const auto kind = database_->Query("SELECT type FROM sqlite_master WHERE name = 'prefs'");
    const auto columns = database_->Query("SELECT name FROM pragma_table_info('prefs') WHERE name IN ('key', 'value')");
    if (kind.size() != 1 || kind.front().values.front() != SqliteDatabase::Value("table") || columns.size() != 2) {
        throw damaged();
    }
    for (const SqliteDatabase::Row& row : database_->Query("SELECT key, value FROM prefs")) {
        const auto* key = std::get_if<std::string>(&row.values[0]);
        const auto* value = std::get_if<std::string>(&row.values[1]);
        if (key == nullptr || value == nullptr) throw damaged();
        values_[*key] = *value;
    }
}

std::optional<std::string> SqliteStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> SqliteStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    Vouch(key);
    if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
    values_[std::string(key)] = value;
    changed_.emplace(key);
}

void SqliteStore::Remove(std::string_view key) {
    Vouch(key);
    if (values_.erase(std::string(key)) > 0) changed_.emplace(key);
}

void SqliteStore::Vouch(std::string_view key) {
    if (const auto found = unread_.find(key); found != unread_.end()) {
        unread_.erase(found);
        copyDue_ = true;
    }
}

void SqliteStore::Clear() {
    for (const std::string& key : Keys()) Remove(key);
}

void SqliteStore::Commit() {
    if (changed_.empty()) return;
    database_->Transaction([this] {
        for (const std::string& key : changed_) {
            if (const auto value = Find(key)) {
                database_->Execute("INSERT OR REPLACE INTO prefs VALUES (?, ?)", {key, *value});
            } else {
                database_->Execute("DELETE FROM prefs WHERE key = ?", {key});
            }
        }
    });
    changed_.clear();
    failing_ = false;
    lastGood_ = GoodCopy();
    // An empty store beside a copy that holds something is taken for a damaged one at the next start, so emptying the
    // store reaches the copy at once; anything else waits for the end of the frame.
    copyDue_ = true;
    if (values_.empty()) KeepLastGood();
}

SqliteStore::Values SqliteStore::GoodCopy() const {
    Values copy = values_;
    for (const std::string& key : unread_) {
        if (const auto good = FindLastGood(key)) {
            copy[key] = *good;
        } else {
            copy.erase(key);
        }
    }
    return copy;
}

void SqliteStore::KeepLastGood() {
    // Read back, so that a copy that did not reach the disk whole never stands in for the store.
    Values copy = GoodCopy();
    const std::string packed = Pack(copy);
    try {
        WriteFile(backup_, packed, Readers::Owner);
        if (ReadFile(backup_) != packed) throw std::runtime_error("it does not read back");
    } catch (const std::exception& error) {
        // Told once for each run of failures: the next frames try again.
        if (!std::exchange(copyFailing_, true)) copyFailed_ = true;
        throw std::runtime_error(fmt::format("The last good copy of the preferences, {}, cannot be written: {}",
                                             backup_.string(), error.what()));
    }
    lastGood_ = std::move(copy);
    copyDue_ = false;
    copyFailing_ = false;
}

std::optional<std::string> SqliteStore::FindLastGood(std::string_view key) const {
    if (!lastGood_) return std::nullopt;
    const auto found = lastGood_->find(key);
    return found == lastGood_->end() ? std::nullopt : std::optional(found->second);
}

void SqliteStore::CommitIfChanged() {
    try {
        // From the destructor this is the store's own commit, as meant: a subclass that must not write abandons first.
        if (!changed_.empty()) Commit();  // NOLINT(clang-analyzer-optin.cplusplus.VirtualCall)
        // Once for all the commits of a frame: each copy is the whole store, and a frame may commit many times.
        if (copyDue_) KeepLastGood();
    } catch (...) {
        if (!std::exchange(failing_, true)) Log::Exception("Saving the preferences");
    }
}

}  // namespace Engine
