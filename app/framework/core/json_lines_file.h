#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/framework/z_framework.h"

namespace Vantor {

/// A file of one JSON value a line under the data folder, written by a worker. When it is full it becomes
/// "<name>.1" and replaces the one before, so the two never take more than twice the limit.
class JsonLinesFile {
public:
    static constexpr std::size_t kMaxBytes = 1 << 20;

    /// What was appended is written after at most `batchSeconds`, when the app loses the focus, and at the end.
    JsonLinesFile(ZFramework& framework, std::string_view path, double batchSeconds);
    ~JsonLinesFile();

    /// Any thread may call it. It never waits for the disk, and drops the line while a whole file is waiting.
    void Append(std::string_view line);
    void Flush();
    /// Everything that is kept, oldest first. It waits for the disk: for tests and developer tools.
    std::vector<std::string> ReadLines() const;

private:
    struct Buffer;

    ZFramework& framework_;
    std::shared_ptr<Buffer> buffer_;
    double lastFlush_ = 0;
    Lifetime lifetime_;
};

}  // namespace Vantor
