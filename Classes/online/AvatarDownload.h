#pragma once

#include <cstddef>
#include <string>

namespace eng::network {
class HttpResponse;
}

// Avatar pictures of social users, cached as "<writable path><id>.png". Addresses and ids come
// from other players through the servers, so a download is taken only from https (plain http to
// the loopback host alone), for an id that is a plain file name, with a body of at most
// MAX_BYTES that starts as a PNG or JPEG does; the file is replaced atomically, and a failed
// download leaves an earlier file as it was.
class AvatarDownload {
public:
    static constexpr size_t MAX_BYTES = 1024 * 1024;
    static constexpr int CONNECT_TIMEOUT = 10;

    // Empty for an id that is not a plain file name: no picture is read or written for it.
    static std::string path(const std::string& id);
    // Neither empty, nor "." or "..", nor holding "/", "\" or a NUL byte.
    static bool isPlainFileName(const std::string& id);
    static bool isAllowedAddress(const std::string& address);
    static bool looksLikeImage(const std::string& body);
    // GETs the picture with the client's connect time-out at 10 s; false when nothing was sent.
    static bool fetch(const std::string& address, const std::string& id);

private:
    static void store(const std::string& file, const eng::network::HttpResponse* response);
};
