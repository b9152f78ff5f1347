/*
 * Answers from the operating system what the engine asks about time, chance, the machine and its
 * network, and holds the data folder for one instance. The machine's facts are gathered once, on
 * construction, while the network is looked at again as time passes. Frame lengths are measured
 * between calls of StartFrame, so it has to run once a frame, before the length is read.
 */
#include "engine/platform/desktop/desktop_system.h"

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/file.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace Engine {
namespace {

bool AnyInterfaceIsUp() {
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) != 0) return true;  // unknown: let requests find out
    bool up = false;
    for (const ifaddrs* each = all; each; each = each->ifa_next) {
        // True only if running is set and loopback is not, so a machine with nothing but its
        // loopback counts as offline.
        up = up || (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(all);
    return up;
}

}  // namespace

double SystemClock::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

int64_t SystemClock::UtcMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

void SystemClock::StartFrame() {
    const double now = Seconds();
    // Narrowed only after the subtraction, so frame times keep their precision in a long session.
    // The first frame counts from the clock's construction.
    frameSeconds_ = static_cast<float>(now - frameStart_);
    frameStart_ = now;
}

// Player ids come from here, so one 32-bit seed would not be enough.
SystemRandom::SystemRandom() {
    std::random_device source;
    std::seed_seq seed{source(), source(), source(), source(), source(), source()};
    generator_.seed(seed);
}

std::string LanguageOfLocale(const char* all, const char* messages, const char* lang) {
    for (const char* locale : {all, messages, lang}) {
        if (locale == nullptr || *locale == '\0') continue;
        const std::string_view name(locale);
        const std::string_view language = name.substr(0, name.find_first_of("_.@"));
        const bool letters = language.size() == 2 && std::islower(static_cast<unsigned char>(language[0])) &&
                             std::islower(static_cast<unsigned char>(language[1]));
        // The first locale that is set decides, even with nothing: LC_ALL=C with LANG=de_DE.UTF-8
        // gives an empty answer, LANG alone gives de.
        return letters ? std::string(language) : std::string();
    }
    return {};
}

DesktopDevice::DesktopDevice(std::string graphicsDevice, std::string language) {
    facts_.graphicsDevice = std::move(graphicsDevice);
    std::getline(std::ifstream("/sys/devices/virtual/dmi/id/product_name"), facts_.model);
    if (facts_.model.empty()) facts_.model = "Desktop";
    if (utsname system{}; uname(&system) == 0) {
        facts_.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    }
    facts_.language = language.empty()
                          ? LanguageOfLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"))
                          : std::move(language);
    if (SDL_Locale* locale = SDL_GetPreferredLocales()) {
        if (locale->country) facts_.country = locale->country;
        SDL_free(locale);
    }
    facts_.memoryMegabytes = SDL_GetSystemRAM();
    facts_.processorCount = SDL_GetCPUCount();
    // Needs SDL's video running, so the window has to be opened before this object is built.
    if (float dpi = 0; SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) facts_.dpi = dpi;
}

Reachability DesktopDevice::Network() const {
    // nextLook_ starts at the clock's epoch, so the first call looks at once; later ones reuse the
    // answer for two seconds.
    if (const auto now = std::chrono::steady_clock::now(); now >= nextLook_) {
        nextLook_ = now + std::chrono::seconds(2);
        network_ = AnyInterfaceIsUp() ? Reachability::LocalNetwork : Reachability::NotReachable;
    }
    return network_;
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;
    create_directories(folder, ignored);
    // The lock belongs to the open file, which a child process would share: without O_CLOEXEC a
    // browser opener that outlives the game would keep the folder locked.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) throw std::runtime_error(fmt::format("Cannot open the data folder {}", folder.string()));
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for a constructor that throws.
        close(descriptor_);
        throw std::runtime_error(fmt::format("Another instance is using the data folder {}", folder.string()));
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

}  // namespace Engine
