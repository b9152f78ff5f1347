#pragma once

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "engine/platform/system.h"

namespace Engine {

class SystemClock final : public IClock {
public:
    double Seconds() const override;
    float FrameSeconds() const override { return frameSeconds_; }
    int64_t UtcMilliseconds() const override;
    int UtcOffsetSeconds() const override;

    void StartFrame();

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    double frameStart_ = 0;
    float frameSeconds_ = 0;
};

class SystemRandom final : public IRandom {
public:
    SystemRandom();
    uint32_t NextBits() override { return static_cast<uint32_t>(generator_()); }

private:
    std::mt19937 generator_;
};

/// The two-letter language of the locale that a program's messages take: LC_ALL, else LC_MESSAGES, else LANG, the
/// first that is set. Empty for the C locale or one with no such language.
std::string LanguageOfLocale(const char* all, const char* messages, const char* lang);

class DesktopDevice final : public IDevice {
public:
    /// In the language of the locale, unless one is given.
    DesktopDevice(std::string graphicsDevice, std::string language = {});
    const DeviceFacts& Facts() const override { return facts_; }
    /// Reachable while any interface but the loopback is up.
    Reachability Network() const override;

private:
    DeviceFacts facts_;
    mutable Reachability network_ = Reachability::NotReachable;
    mutable std::chrono::steady_clock::time_point nextLook_;
};

/// Makes the folder and keeps other instances out of it. The system lets go even if the program crashes.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace Engine
