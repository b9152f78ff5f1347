/*
 * Gives typed access to single values in a key-value store. The classes keep no copy of a value:
 * each read asks the store, so two objects over one key agree. They hold the store by reference,
 * and it must outlive them.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "engine/platform/storage.h"
#include "shared/text.h"

namespace Vantor {

/// The framework's view of the key-value store. Changes reach the disk at the end of the frame.
class ZPlayerPrefs {
public:
    explicit ZPlayerPrefs(IKeyValueStore& store) : store_(store) {}

    bool HasKey(std::string_view key) const { return store_.Has(key); }
    // Tells a missing key from a stored false. A stored 0 or negative number is false, and
    // anything above 0 is true.
    std::optional<bool> FindBool(std::string_view key) const {
        return HasKey(key) ? std::optional(store_.GetInt(key) > 0) : std::nullopt;
    }
    bool GetBool(std::string_view key, bool defaultValue) const { return FindBool(key).value_or(defaultValue); }
    void SetBool(std::string_view key, bool value) { store_.SetInt(key, value ? 1 : 0); }
    void SetString(std::string_view key, std::string_view value) { store_.SetString(key, value); }

private:
    IKeyValueStore& store_;
};

// Keeps a 64-bit number as decimal text under one key.
class LongPP {
public:
    LongPP(IKeyValueStore& store, std::string key, std::int64_t defaultValue)
        : store_(store), key_(std::move(key)), default_(defaultValue) {}

    // Text that is not a number gives the default, which is not written back to the store.
    std::int64_t Value() const { return ParseInt64(store_.GetString(key_)).value_or(default_); }
    void SetValue(std::int64_t value) { store_.SetString(key_, std::to_string(value)); }

private:
    IKeyValueStore& store_;
    std::string key_;
    std::int64_t default_;
};

/// A list of texts under one key. No item may hold the separator.
class StringArrayPP {
public:
    StringArrayPP(IKeyValueStore& store, std::string key, char separator)
        : store_(store), key_(std::move(key)), separator_(separator) {}

    // Empty text stands for a list without items, so it never reaches Split.
    std::vector<std::string> Value() const {
        const std::string text = store_.GetString(key_);
        return text.empty() ? std::vector<std::string>{} : Split(text, separator_);
    }
    // With ',' as separator, adding "c" to "a,b" stores "a,b,c". Repeated items are kept, and an
    // empty item added to an empty list leaves it empty.
    void Add(const std::string& item) {
        const std::string text = store_.GetString(key_);
        store_.SetString(key_, text.empty() ? item : text + separator_ + item);
    }
    // The empty text is what Value and Add take for an empty list.
    void Clear() { store_.SetString(key_, ""); }

private:
    IKeyValueStore& store_;
    std::string key_;
    char separator_;
};

}  // namespace Vantor
