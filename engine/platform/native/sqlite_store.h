#pragma once

#include <map>
#include <set>
#include <utility>

#include "engine/platform/storage.h"
#include "engine/primitives.h"
#include "shared/storage/sqlite.h"

namespace Engine {

/// Reads come from memory; a commit writes the changed keys in one transaction, and what it wrote is the last good copy
/// at once for `FindLastGood`. The end of the frame, or the store's closing, then writes the whole store to a second
/// file, that copy on the disk, once for all the commits before it. A value that the store opened with, and that
/// differs from the copy's, joins the copy only once it is vouched for or written anew.
class SqliteStore : public IKeyValueStore {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// A file that is not a readable store is set aside under another name, and the store starts from the last good
    /// copy, or empty when there is none.
    explicit SqliteStore(const std::filesystem::path& folder);
    ~SqliteStore() override;

    std::optional<std::string> Find(std::string_view key) const override;
    std::vector<std::string> Keys() const override;
    void SetString(std::string_view key, std::string_view value) override;
    void Remove(std::string_view key) override;
    void Clear() override;
    void Commit() override;
    std::optional<std::string> FindLastGood(std::string_view key) const override;
    void Vouch(std::string_view key) override;
    bool TakeLost() override { return std::exchange(lost_, false); }
    bool TakeCopyFailed() override { return std::exchange(copyFailed_, false); }

    /// For the end of a frame: commits, and keeps the last good copy of what was committed. Logs a failure once, and
    /// goes on trying in later frames.
    void CommitIfChanged();

protected:
    /// Gives up on the changes that are not written yet.
    void Abandon() { changed_.clear(); }

private:
    void Open(const std::filesystem::path& file);
    void Restore();
    void KeepLastGood();
    /// The store, but for the values that are not vouched for: those are as the last good copy has them.
    Values GoodCopy() const;

    std::filesystem::path backup_;
    std::optional<SqliteDatabase> database_;
    Values values_;
    std::optional<Values> lastGood_;
    std::set<std::string> changed_;
    std::set<std::string, std::less<>> unread_;  ///< keys whose value differs from the copy's, and is not vouched for
    bool copyDue_ = false;                       ///< something was committed after the last good copy
    bool failing_ = false;
    bool lost_ = false;
    bool copyFailed_ = false;  ///< the copy could not be written, and nobody has been told since
    bool copyFailing_ = false;
};

}  // namespace Engine
