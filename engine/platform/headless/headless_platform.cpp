/*
 * Wires up a platform whose time moves one fixed step per frame, with a disk that can be made to
 * fail. `BeginFrame` advances clock, window and audio; `DeliverResults` then hands out finished
 * jobs and requests.
 */
#include "engine/platform/headless/headless_platform.h"

#include <stdexcept>

namespace Engine {

// The initializers lean on the order of declaration: `scratch_` before `files_`, and `files_`
// before `store_`, which lives in its folder.
HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : random_(options.seed),
      window_(options.size),
      resources_(options.resourceFolder),
      files_(options.dataFolder.empty() ? scratch_.Path() : options.dataFolder, DiskFiles::Use::Private),
      store_(files_.FullPath("")) {
    device_.facts.language = options.language;
    if (options.utcMilliseconds) clock_.SetUtcMilliseconds(*options.utcMilliseconds);
}

void HeadlessPlatform::BeginFrame() {
    clock_.Step();
    window_.TakePosted();
    audio_.Advance(clock_.FrameSeconds());
}

void HeadlessPlatform::DeliverResults() {
    jobs_.Deliver();
    http_.Deliver();
}

void HeadlessPlatform::FailingFiles::Write(std::string_view path, std::string_view bytes) {
    // Throws before the base class is reached, so the file keeps its old content.
    if (full) throw std::runtime_error("The disk is full");
    DiskFiles::Write(path, bytes);
}

HeadlessPlatform::FailingStore::~FailingStore() {
    // Has to happen here, before the base destructor runs.
    if (full) Abandon();
}

void HeadlessPlatform::FailingStore::Commit() {
    if (full) throw std::runtime_error("The disk is full");
    SqliteStore::Commit();
}

}  // namespace Engine
