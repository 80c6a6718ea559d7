/*
 * Checks the URL helpers for percent-encoding and for reading the host of an https address, each
 * by comparing fixed inputs with expected texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/network/Url.h"

using eng::network::Url;

namespace {

TEST(Url, PercentEncodingKeepsOnlyUnreservedBytes) {
    EXPECT_EQ(Url::percentEncode("1.2.3-beta_x~"), "1.2.3-beta_x~");
    EXPECT_EQ(Url::percentEncode("a&lid=9 b"), "a%26lid%3D9%20b");
    // The length of 3 is needed because the first byte is NUL. Bytes are encoded one by one with
    // uppercase hex digits, so 0xff becomes %FF.
    EXPECT_EQ(Url::percentEncode(std::string("\0\xff%", 3)), "%00%FF%25");
    EXPECT_EQ(Url::percentEncode(""), "");
}

TEST(Url, OnlyHttpsAddressesHaveAHost) {
    struct Case {
        const char* address;
        const char* host;
    };
    const Case cases[] = {
        {"https://offers.example/api/", "offers.example"},
        {"HTTPS://Offers.Example:8443/x", "offers.example"},
        {"https://cdn.example?x=1", "cdn.example"},
        {"https://cdn.example", "cdn.example"},
        {"http://offers.example/", ""},
        {"ftp://offers.example/", ""},
        {"https://user@evil.example/", ""},
        {"https://offers.example\\@evil.example/", ""},
        {"https:///path", ""},
        {"https:/", ""},
        {"", ""},
    };
    // The host comes back in lower case and without its port, so Offers.Example:8443 gives
    // offers.example. Addresses with a user part or a backslash before the @ yield no host.
    for (const Case& c : cases) EXPECT_EQ(Url::httpsHost(c.address), c.host) << c.address;
}

}  // namespace
