#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/state/contracts/i_local_storage_provider.h"
#include "shared/storage/json.h"

namespace Vantor {

/// One data file per record type and suffix, named after the record's `kTypeName`. A file must always be read in the
/// form that it was written in. A missing file loads as nothing; so does a damaged one, which is reported and set
/// aside. A save that fails is logged, gives false and leaves the old file whole.
class ILocalStorageService {
public:
    using Suffix = std::optional<std::string_view>;

    virtual ~ILocalStorageService() = default;

    /// For raw files.
    virtual ILocalStorageProvider& Provider() = 0;

    template <class T>
    bool DoesExist(Suffix suffix = {}) const {
        return HasRecord(FileName<T>(suffix));
    }

    template <class T>
    std::optional<T> Load(Suffix suffix = {}, bool decompress = true) {
        const auto value = std::make_shared<std::optional<T>>();
        ReadRecord(FileName<T>(suffix), decompress, ParseInto(value));
        return std::move(*value);
    }

    template <class T>
    bool Save(const T& value, Suffix suffix = {}, bool compress = true) {
        return WriteRecord(FileName<T>(suffix), compress, JSON::Stringify(value));
    }

    /// Parses on a worker. Null for nothing.
    template <class T>
    Task<std::shared_ptr<T>> LoadUncompressedAsync([[maybe_unused]] LifetimeRef lifetime, Suffix suffix) {
        const auto value = std::make_shared<std::optional<T>>();
        co_await ReadRecordAsync(FileName<T>(suffix), ParseInto(value));
        co_return *value ? std::make_shared<T>(std::move(**value)) : nullptr;
    }

    /// Encodes on a worker, so leave the value alone until the task has ended.
    template <class T>
    Task<bool> SaveUncompressedAsync(std::shared_ptr<T> value, Suffix suffix) {
        return WriteRecordAsync(FileName<T>(suffix), [value] { return JSON::Stringify(*value); });
    }

    /// The same, for a record that is JSON already.
    template <class T>
    Task<bool> SaveUncompressedAsync(std::string json, Suffix suffix) {
        return WriteRecordAsync(FileName<T>(suffix), [json = std::move(json)] { return json; });
    }

    /// Without its extension.
    template <class T>
    static std::string FileName(Suffix suffix) {
        std::string name = "String";
        if constexpr (!std::is_same_v<T, std::string>) name = T::kTypeName;
        return suffix ? name.append("_").append(*suffix) : name;
    }

protected:
    using Parser = std::function<void(std::string_view json)>;

    virtual bool HasRecord(const std::string& name) const = 0;
    virtual void ReadRecord(const std::string& name, bool compressed, const Parser& parse) = 0;
    virtual bool WriteRecord(const std::string& name, bool compressed, std::string_view json) = 0;
    virtual Task<> ReadRecordAsync(std::string name, Parser parse) = 0;
    virtual Task<bool> WriteRecordAsync(std::string name, std::function<std::string()> stringify) = 0;

private:
    template <class T>
    static Parser ParseInto(std::shared_ptr<std::optional<T>> value) {
        return [value](std::string_view json) { *value = JSON::Parse<std::optional<T>>(json); };
    }
};

}  // namespace Vantor
