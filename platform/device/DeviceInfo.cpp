/*
 * Answers each question afresh from the system: environment variables for language and country,
 * the interface list for the network, firmware and release files for the names. Nothing is cached
 * here; the only state is the online override, which goes before the interfaces and is dropped by
 * a static reset. Sources that cannot be read give empty text, and the callers fall back from
 * there.
 */
#include "platform/device/DeviceInfo.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/utsname.h>

#include <cctype>
#include <fstream>

#include "platform/core/StaticResets.h"
#include "platform/device/CountryCodes.h"
#include "platform/device/DeviceId.h"
#include "platform/device/Locale.h"

namespace engine {

namespace {

std::optional<bool>& OnlineOverride() {
    static std::optional<bool> online;
    return online;
}

const int kDeviceReset = StaticResets::Register("DeviceInfo", [] { OnlineOverride().reset(); });

std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

// An address that reaches beyond this machine: not loopback, not link-local.
bool Routable(const sockaddr* addr) {
    // getifaddrs can list an interface without an address.
    if (addr == nullptr) return false;
    if (addr->sa_family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(addr);
        const std::uint32_t a = ntohl(in->sin_addr.s_addr);
        return (a >> 24) != 127 && (a >> 16) != 0xA9FE && a != 0;  // 127/8, 169.254/16
    }
    if (addr->sa_family == AF_INET6) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(addr);
        return !IN6_IS_ADDR_LOOPBACK(&in6->sin6_addr) && !IN6_IS_ADDR_LINKLOCAL(&in6->sin6_addr) &&
               !IN6_IS_ADDR_UNSPECIFIED(&in6->sin6_addr);
    }
    return false;
}

}  // namespace

std::string DeviceInfo::LanguageCode(const std::string& language, const std::string& territory) {
    if (language.empty()) return "en";
    if (language == "zh") {
        return territory == "TW" || territory == "HK" || territory == "MO" ? "zh_TW" : "zh_CN";
    }
    // Other languages drop the territory: "pt" with "BR" gives "pt".
    return language;
}

std::string DeviceInfo::Language() {
    const LocaleName locale = Locale::FromEnvironment();
    return LanguageCode(locale.language, locale.territory);
}

std::string DeviceInfo::Country() { return CountryCodes::Alpha3(Locale::FromEnvironment().territory); }

bool DeviceInfo::IsOnline() {
    (void)kDeviceReset;
    if (OnlineOverride()) return *OnlineOverride();
    ifaddrs* list = nullptr;
    // A failed query counts as offline, and there is no list to free.
    if (::getifaddrs(&list) != 0) return false;
    bool online = false;
    for (const ifaddrs* it = list; it != nullptr && !online; it = it->ifa_next) {
        const unsigned flags = it->ifa_flags;
        // IFF_RUNNING is asked for too, as an interface can be switched on without a working link.
        if ((flags & IFF_UP) == 0 || (flags & IFF_RUNNING) == 0 || (flags & IFF_LOOPBACK) != 0) continue;
        online = Routable(it->ifa_addr);
    }
    ::freeifaddrs(list);
    return online;
}

void DeviceInfo::SetOnlineOverride(std::optional<bool> online) { OnlineOverride() = online; }

std::string DeviceInfo::DeviceId() { return engine::DeviceId::Get(); }

std::string DeviceInfo::Model() {
    const std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    std::string model = vendor;
    // The space goes in only after a vendor, so a product alone has no leading blank.
    if (!product.empty()) model += (model.empty() ? "" : " ") + product;
    if (!model.empty()) return model;
    utsname u{};
    if (::uname(&u) == 0) return u.machine;
    return "unknown";
}

std::string DeviceInfo::OperatingSystem() {
    std::string pretty;
    std::ifstream release("/etc/os-release");
    for (std::string line; std::getline(release, line);) {
        // Searching backwards from position 0 matches only at the line's start; the prefix is 12
        // characters long.
        if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
        pretty = line.substr(12);
        // Two characters are needed, or a lone quote would count as both the opening and the
        // closing one.
        if (pretty.size() >= 2 && (pretty.front() == '"' || pretty.front() == '\'') && pretty.back() == pretty.front()) {
            pretty = pretty.substr(1, pretty.size() - 2);
        }
        break;
    }
    utsname u{};
    std::string kernel = ::uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : std::string();
    // Either half may be missing; the "; " appears only between two known halves.
    if (pretty.empty()) return kernel.empty() ? "unknown" : kernel;
    return kernel.empty() ? pretty : pretty + "; " + kernel;
}

}  // namespace engine
