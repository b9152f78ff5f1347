#pragma once

#include "shared/storage/json.h"

namespace Jastrel::Shared {

/// A map that an asset may also store as two parallel lists, {"k": [keys], "v": [values]}.
/// A key that stands twice in the lists keeps its first value.
template <class Key, class Value>
struct SerializableDictionary : OrderedMap<Key, Value> {
    static SerializableDictionary FromJson(const JsonReader& json) {
        SerializableDictionary dictionary;
        const auto keys = json.Find("k");
        if (!keys || !keys->IsArray()) {
            JSON::Populate<OrderedMap<Key, Value>>(json, dictionary);
            return dictionary;
        }
        for (std::size_t i = 0; i < keys->Size(); ++i) {
            dictionary.TryAdd(JSON::Read<Key>((*keys)[i]), JSON::Read<Value>(json["v"][i]));
        }
        return dictionary;
    }
};

}  // namespace Jastrel::Shared
