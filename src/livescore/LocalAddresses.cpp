#include "livescore/LocalAddresses.h"

#ifndef _WIN32
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#endif

#include <algorithm>

namespace turnova {

std::vector<std::string> localNetworkAddresses() {
  std::vector<std::string> addresses;
#ifdef _WIN32
  // A Windows build does not share the live score, so it has nothing to list.
  return addresses;
#else
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return addresses;
  for (const ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
    // Interfaces without an address and non-IPv4 addresses are skipped.
    if (it->ifa_addr == nullptr || it->ifa_addr->sa_family != AF_INET) continue;
    if ((it->ifa_flags & IFF_UP) == 0 || (it->ifa_flags & IFF_LOOPBACK) != 0) continue;
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(it->ifa_addr)->sin_addr, text, sizeof text);
    // An address reported by several interfaces is listed once, in the order first seen.
    if (std::find(addresses.begin(), addresses.end(), text) == addresses.end()) addresses.emplace_back(text);
  }
  freeifaddrs(list);
  return addresses;
#endif
}

std::string phonePageUrl(const std::string& address, int port) {
  return "http://" + address + ":" + std::to_string(port) + "/m";
}

}  // namespace turnova
