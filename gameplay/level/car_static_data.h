#pragma once

namespace Jastrel::Gameplay {

/// The base of every content record that has an id.
struct CarStaticData {
    int id = 0;

    static void Members(auto& member) { member("Id", &CarStaticData::id); }
};

}  // namespace Jastrel::Gameplay
