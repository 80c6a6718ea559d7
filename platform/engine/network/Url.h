#pragma once

#include <string>

namespace eng::network {

// Small URL helpers for building requests and checking where an address points.
class Url {
public:
    // Every byte but the unreserved ones (letters, digits, "-", ".", "_", "~") as "%XX".
    static std::string percentEncode(const std::string& text);
    // A value put into a form body ("&appid=%s&uid=%s"): the characters a form decoder acts on
    // ("&", "=", "+", "%", "#") and control bytes become "%XX"; every other byte stays, so JSON
    // text keeps its quotes and brackets and no value can add a field.
    static std::string formValue(const std::string& value);
    // The host of an "https://" address, lower-cased, without its port; empty for any other
    // scheme, for an address with user information or a backslash before its path, or no host.
    static std::string httpsHost(const std::string& address);
};

}  // namespace eng::network
