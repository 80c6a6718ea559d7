#pragma once

#include <string>

namespace eng::network {

// Small URL helpers for building requests and checking where an address points.
class Url {
public:
    // Every byte but the unreserved ones (letters, digits, "-", ".", "_", "~") as "%XX".
    static std::string percentEncode(const std::string& text);
    // The host of an "https://" address, lower-cased, without its port; empty for any other
    // scheme, for an address with user information or a backslash before its path, or no host.
    static std::string httpsHost(const std::string& address);
};

}  // namespace eng::network
