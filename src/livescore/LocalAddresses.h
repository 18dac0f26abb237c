#pragma once

#include <string>
#include <vector>

namespace turnova {

// The IPv4 addresses by which other devices on the local network reach this
// computer: every interface that is up, loopback left out, each once.
std::vector<std::string> localNetworkAddresses();

// "http://192.168.1.20:8080/m": the phone page at `address` and `port`.
std::string phonePageUrl(const std::string& address, int port);

}  // namespace turnova
