/*
 * Reads and writes named JSON records, stored as base64 text. Reading finds which file exists,
 * builds a job that decodes and parses it, and then rewrites an old ".dat" file as ".bin"; a
 * standard exception on the way gets the file logged and set aside. The asynchronous forms hand
 * the decoding or encoding to a compute job, without compression, and keep the migration and the
 * saving outside it.
 */
#include "app/state/storage/local_storage_service.h"

#include <fmt/format.h>

#include "app/common/model/game_config.h"
#include "app/foundation/rx_service.h"
#include "app/state/storage/utf16.h"
#include "shared/log.h"
#include "shared/storage/compression.h"

namespace Vantor {

namespace {

// The text does not record which form was used, so a record must be read with the same
// `compressed` flag that it was written with.
std::string Encode(std::string_view json, bool compressed) {
    return ToBase64(compressed ? Compress(json) : ToUtf16(json));
}

std::string Decode(std::string_view text, bool compressed) {
    const std::string bytes = FromBase64(text);
    return compressed ? Decompress(bytes) : FromUtf16(bytes);
}

std::string Unscramble(const XorCipher& cipher, std::string_view text) {
    if (auto json = cipher.Decrypt(text)) return std::move(*json);
    throw EncodingError("The text does not unscramble");
}

}  // namespace

LocalStorageService::LocalStorageService(LifetimeRef lifetime, IFiles& files, RxService& rx, std::string scramblerKey)
    : rx_(rx), provider_(lifetime, files, rx), cipher_(std::move(scramblerKey)) {}

void LocalStorageService::ReadRecord(const std::string& name, bool compressed, const Parser& parse) {
    const auto format = StoredFormat(name);
    if (!format) return;
    try {
        // The second pair of parentheses runs the job at once. Migration comes after it, so an old
        // file is replaced only when `parse` has accepted its JSON.
        const std::string json = ReadJob(name, *format, compressed, parse)();
        if (format == FileFormat::dat) Migrate(name, compressed, json);
    } catch (const std::exception&) {
        ReportDamaged(name, *format);
    }
}

Task<> LocalStorageService::ReadRecordAsync(std::string name, Parser parse) {
    const auto format = StoredFormat(name);
    if (!format) co_return;
    try {
        const std::string json = co_await rx_.ComputeAsync(Life(), ReadJob(name, *format, false, parse));
        // A record that was saved meanwhile is newer than the old file.
        if (StoredFormat(name) == FileFormat::dat) Migrate(name, false, json);
    } catch (const std::exception&) {
        ReportDamaged(name, *format);
    }
}

bool LocalStorageService::WriteRecord(const std::string& name, bool compressed, std::string_view json) {
    return provider_.Save(Encode(json, compressed), name, FileFormat::bin);
}

Task<bool> LocalStorageService::WriteRecordAsync(std::string name, std::function<std::string()> stringify) {
    // `stringify` runs inside the job, so whatever it reads must stay valid until then. An
    // exception from it reaches whoever awaits this task.
    const std::string text =
        co_await rx_.ComputeAsync(Life(), [stringify = std::move(stringify)] { return Encode(stringify(), false); });
    co_return provider_.Save(text, name, FileFormat::bin);
}

std::optional<FileFormat> LocalStorageService::StoredFormat(const std::string& name) const {
    // The new format is looked for first, so it wins when both files exist, for instance after a
    // migration that could not delete the old one.
    for (const FileFormat format : {FileFormat::bin, FileFormat::dat}) {
        if (provider_.DoesExist(name, format)) return format;
    }
    return std::nullopt;
}

std::function<std::string()> LocalStorageService::ReadJob(const std::string& name, FileFormat format, bool compressed,
                                                          Parser parse) const {
    // The captures are evaluated here, so a failed read throws from this call and not from the
    // job. The job owns the text and a copy of the cipher, and needs nothing from the service.
    return [text = provider_.Read(name, format), cipher = cipher_, format, compressed, parse = std::move(parse)] {
        std::string json = format == FileFormat::dat ? Unscramble(cipher, text) : Decode(text, compressed);
        parse(json);
        return json;
    };
}

void LocalStorageService::Migrate(const std::string& name, bool compressed, std::string_view json) {
    // The old file goes only after the new one is written; if the write fails, the next read
    // migrates it again.
    if (WriteRecord(name, compressed, json)) provider_.Delete(name, FileFormat::dat);
}

void LocalStorageService::ReportDamaged(const std::string& name, FileFormat format) {
    Log::Exception(fmt::format("Setting the damaged file {}.{} aside", name, EnumName(format)));
    provider_.SetAside(name, format);
}

}  // namespace Vantor
