#include "engine/platform/native/sqlite_store.h"

#include <fmt/format.h>

#include "shared/log.h"
#include "shared/text.h"

namespace Engine {

SqliteStore::SqliteStore(const std::filesystem::path& folder) {
    create_directories(folder);
    const std::filesystem::path file = folder / "prefs.sqlite";
    try {
        Open(file);
    } catch (const SqliteError& error) {
        // A full disk or a missing permission says nothing against the file, and must not cost the player's progress.
        if (!Contains(error.what(), "not a database") && !Contains(error.what(), "malformed")) throw;
        Log::Warning(fmt::format("Setting the damaged preferences aside: {}", error.what()));
        database_.reset();
        rename(file, folder / "prefs.damaged");
        Open(file);
    }
}

SqliteStore::~SqliteStore() {
    CommitIfChanged();
}

void SqliteStore::Open(const std::filesystem::path& file) {
    database_.emplace(file, SqliteDatabase::Access::ReadWrite);
    // Before the journal exists, which takes the same permissions: the store holds the key to the cloud profile.
    permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // With these a commit survives a crash without making the frame wait for the disk.
    database_->Query("PRAGMA synchronous = NORMAL");
    database_->Query("PRAGMA journal_mode = WAL");
    database_->Execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    for (const SqliteDatabase::Row& row : database_->Query("SELECT key, value FROM prefs")) {
        values_[row.Text(0)] = row.Text(1);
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
    if (const auto found = values_.find(key); found != values_.end() && found->second == value) return;
    values_[std::string(key)] = value;
    changed_.emplace(key);
}

void SqliteStore::Remove(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changed_.emplace(key);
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
}

void SqliteStore::CommitIfChanged() {
    try {
        // From the destructor this is the store's own commit, as meant: a subclass that must not write abandons first.
        if (!changed_.empty()) Commit();  // NOLINT(clang-analyzer-optin.cplusplus.VirtualCall)
    } catch (...) {
        if (!std::exchange(failing_, true)) Log::Exception("Saving the preferences");
    }
}

}  // namespace Engine
