/*
 * Writes the saved boards into the storage tree once on the constructing thread, and starts a
 * thread of its own only where that first try fails. Both go through the same step, which turns an
 * exception into a stored reason that other threads read under the mutex. The thread ends with its
 * first success or with the destructor.
 */
#include "server/board_publisher.h"

#include <cstdio>

#include "server/routes.h"

namespace Vantor::Server {

using namespace std::chrono_literals;

BoardPublisher::BoardPublisher(Database& database, std::filesystem::path storage)
    : database_(database), storage_(std::move(storage)) {
    if (Publish()) return;
    retrying_ = std::jthread([this](const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (!stop.stop_requested()) {
            // The predicate is always false, so only the end of the second or a stop request ends
            // this wait.
            wake_.wait_for(lock, stop, 1s, [] { return false; });
            if (stop.stop_requested()) return;
            // `Publish` takes the same mutex, so holding it here would deadlock.
            lock.unlock();
            if (Publish()) return;
            lock.lock();
        }
    });
}

BoardPublisher::~BoardPublisher() {
    retrying_.request_stop();
}

std::string BoardPublisher::Lacking() const {
    const std::scoped_lock lock(mutex_);
    return lacking_;
}

bool BoardPublisher::Publish() {
    std::string why;
    try {
        PublishSavedBoards(database_, storage_);
    } catch (const std::exception& error) {
        why = error.what();
    }
    const std::scoped_lock lock(mutex_);
    // Said once for each cause, and once when they are in after all, rather than each second.
    if (why.empty() && !lacking_.empty()) {
        std::fprintf(stderr, "The saved boards are in %s now\n", storage_.c_str());
    } else if (!why.empty() && why != lacking_) {
        std::fprintf(stderr, "The saved boards are not yet in %s, and are written in as soon as they can be: %s\n",
                     storage_.c_str(), why.c_str());
    }
    lacking_ = why;
    return why.empty();
}

}  // namespace Vantor::Server
