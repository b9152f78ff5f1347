/*
 * Joins a file name and a format into one path and passes whole-file reads and writes on to the
 * platform. Failures surface in different ways: Read lets the exception through, Load swaps it for
 * a marker, and the changing operations log it. SaveAsync moves the write to a background thread
 * and resumes with its outcome.
 */
#include "app/state/storage/local_storage_provider.h"

#include "app/foundation/rx_service.h"
#include "engine/platform/i_platform.h"
#include "shared/log.h"

namespace Vantor {

namespace {

std::string PathOf(std::string_view fileName, FileFormat format) {
    return std::string(fileName) + "." + EnumName(format);
}

}  // namespace

LocalStorageProvider::LocalStorageProvider(LifetimeRef lifetime, IFiles& files, RxService& rx)
    : lifetime_(lifetime), files_(files), rx_(rx) {}

std::filesystem::path LocalStorageProvider::GetFilePath(std::string_view fileName, FileFormat format) const {
    return files_.FullPath(PathOf(fileName, format));
}

bool LocalStorageProvider::DoesExist(std::string_view fileName, FileFormat format) const {
    return files_.Exists(PathOf(fileName, format));
}

std::string LocalStorageProvider::Read(std::string_view fileName, FileFormat format) const {
    return files_.Read(PathOf(fileName, format));
}

std::string LocalStorageProvider::Load(std::string_view fileName, FileFormat format) const {
    try {
        return Read(fileName, format);
    } catch (const std::exception&) {
        // One zero byte, rather than an empty string, tells a failed read apart from an empty
        // file.
        return std::string(1, '\0');
    }
}

bool LocalStorageProvider::Save(std::string_view bytes, std::string_view fileName, FileFormat format) {
    const std::string path = PathOf(fileName, format);
    return Log::Catch("Saving " + path, [&] { files_.Write(path, bytes); });
}

// The text and name are taken by value because the coroutine can outlast the caller's strings. The
// job captures the files and not `this`, so it does not depend on the provider still being there.
Task<bool> LocalStorageProvider::SaveAsync(std::string bytes, std::string fileName, FileFormat format) {
    const std::string path = PathOf(fileName, format);
    try {
        // The files belong to the platform, which finishes its jobs before it goes.
        co_await rx_.ThreadAsync(Life(),
                                 [&files = files_, path, bytes = std::move(bytes)] { files.Write(path, bytes); });
    } catch (...) {
        Log::Exception("Saving " + path);
        co_return false;
    }
    co_return true;
}

bool LocalStorageProvider::Delete(std::string_view fileName, FileFormat format) {
    const std::string path = PathOf(fileName, format);
    return Log::Catch("Deleting " + path, [&] { files_.Remove(path); });
}

void LocalStorageProvider::SetAside(std::string_view fileName, FileFormat format) {
    const std::string path = PathOf(fileName, format);
    // The suffix follows the whole name, as in "a.bin.damaged". Renaming replaces an existing
    // file, so just the latest damaged one is kept.
    Log::Catch("Setting " + path + " aside",
               [&] { std::filesystem::rename(files_.FullPath(path), files_.FullPath(path + ".damaged")); });
}

}  // namespace Vantor
