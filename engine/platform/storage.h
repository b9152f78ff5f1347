#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The files below one folder. Paths are relative and use '/'; one that would leave the folder throws.
/// Safe to use on worker threads.
class IFiles {
public:
    virtual ~IFiles() = default;
    /// For libraries that open files themselves.
    virtual std::filesystem::path FullPath(std::string_view path) const = 0;
    virtual bool Exists(std::string_view path) const = 0;
    /// Throws if the file is missing or unreadable.
    virtual std::string Read(std::string_view path) const = 0;
    /// The same, as bytes: for large data that is kept as it is read (a page of glyphs).
    virtual std::vector<std::uint8_t> ReadBytes(std::string_view path) const = 0;
    /// The paths of all files below `folder` ("" for everything), sorted. None if there is no such folder.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;
    /// Replaces the file whole or not at all, making folders as needed. Throws on failure.
    virtual void Write(std::string_view path, std::string_view bytes) = 0;
    /// A file or a whole folder; a missing one is no error.
    virtual void Remove(std::string_view path) = 0;
};

/// Preferences. Changes show at once and reach the disk together, at the end of the frame.
class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;
    virtual std::optional<std::string> Find(std::string_view key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void Remove(std::string_view key) = 0;
    virtual void Clear() = 0;
    /// Writes now, and keeps what it wrote as the last good copy. Throws on failure, and keeps the changes for the next
    /// try.
    virtual void Commit() = 0;
    /// The value in the last good copy, for a caller that cannot read the one that it found.
    virtual std::optional<std::string> FindLastGood(std::string_view key) const = 0;
    /// The caller has read the value under the key whole. A value that the store opened with, and that differs from
    /// the last good copy's, replaces that one only once it is vouched for or written anew: until then it may be
    /// damaged.
    virtual void Vouch(std::string_view key) = 0;
    /// Whether the store was damaged when it opened, and nothing could be restored. Only the first call says so: the
    /// player is told once in a run of the app, however often the game restarts in it.
    virtual bool TakeLost() = 0;
    /// Whether the last good copy could not be written, so that a damage to the store would lose what was saved. Only
    /// the first call after a failure says so, and a failure after a copy that succeeds again says so anew.
    virtual bool TakeCopyFailed() = 0;

    bool Has(std::string_view key) const { return Find(key).has_value(); }
    // The fallback also stands in for a value that is not a number.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
};

}  // namespace Engine
