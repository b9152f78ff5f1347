#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "server/database.h"

namespace Vantor::Server {

/// Keeps the boards of a storage tree that nginx or a CDN serves in step with the saved ones from the server's start,
/// also where the tree was copied in afresh while the database was away: it writes them in at once, and where it
/// cannot (the database is away, the tree cannot be written), again each second until it has.
class BoardPublisher {
public:
    /// The database outlives it.
    BoardPublisher(Database& database, std::filesystem::path storage);
    ~BoardPublisher();
    BoardPublisher(const BoardPublisher&) = delete;
    BoardPublisher& operator=(const BoardPublisher&) = delete;

    /// Why the tree may still lack saved boards; empty once they are in. Any thread may ask.
    std::string Lacking() const;

private:
    /// Whether they are in now.
    bool Publish();

    Database& database_;
    const std::filesystem::path storage_;
    mutable std::mutex mutex_;
    std::string lacking_;
    std::condition_variable_any wake_;
    std::jthread retrying_;
};

}  // namespace Vantor::Server
