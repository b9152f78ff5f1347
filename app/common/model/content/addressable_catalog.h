#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/common/model/primitives.h"
#include "shared/storage/record.h"

namespace Vantor {

/// The list of downloadable assets, which lies beside them in the storage.
struct AddressableCatalog {
    static constexpr char kFolder[] = "addressables/";
    static constexpr char kFile[] = "catalog.json";
    /// Begins the location of a file in that folder.
    static constexpr char kRemoteUrl[] = "remote://";

    struct Entry {
        std::string key;
        std::string kind;  ///< "Template" or "Sprite"
        std::string location;
        std::int64_t size = 0;
        std::string sha256;

        static void Members(auto& member) {
            member("key", &Entry::key, kRequired);
            member("kind", &Entry::kind, kRequired);
            member("location", &Entry::location, kRequired);
            member("size", &Entry::size, kRequired);
            member("sha256", &Entry::sha256, kRequired);
        }
    };

    std::vector<Entry> assets;

    static void Members(auto& member) { member("assets", &AddressableCatalog::assets, kRequired); }
};

}  // namespace Vantor
