#include "platform/builtin/SystemDevice.h"

#include <fstream>

#include <SDL_cpuinfo.h>
#include <SDL_power.h>
#include <SDL_video.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

namespace drovana {
namespace {

std::string systemName() {
    utsname system{};
    return uname(&system) == 0 ? std::string(system.sysname) + ' ' + system.release : "";
}

std::string modelName() {
    std::string name;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), name);
    return name;
}

// MB. A graphics processor that reports no memory of its own draws on the system's.
int graphicsMemory() {
    constexpr long long kBytesPerMegabyte = 1024LL * 1024;
    long long bytes = 0;
    std::ifstream("/sys/class/drm/card0/device/mem_info_vram_total") >> bytes;
    return bytes > 0 ? static_cast<int>(bytes / kBytesPerMegabyte) : SDL_GetSystemRAM();
}

float batteryLevel() {
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    return percent < 0 ? 1 : static_cast<float>(percent) / 100;
}

bool leadsOutside(const ifaddrs& link) {
    const int family = link.ifa_addr ? link.ifa_addr->sa_family : AF_UNSPEC;
    return (family == AF_INET || family == AF_INET6) && (link.ifa_flags & IFF_RUNNING) != 0 &&
           (link.ifa_flags & IFF_LOOPBACK) == 0;
}

} // namespace

Device::Facts SystemDevice::facts() const {
    return {systemName(), modelName(), SDL_GetSystemRAM(), graphicsMemory(), batteryLevel()};
}

bool SystemDevice::isOnline() const {
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return false;
    bool online = false;
    for (const ifaddrs* link = links; link; link = link->ifa_next) online |= leadsOutside(*link);
    freeifaddrs(links);
    return online;
}

void SystemDevice::keepScreenAwake() {
    SDL_DisableScreenSaver();
}

} // namespace drovana
