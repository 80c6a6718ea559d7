/*
 * Downloads pictures into the writable folder with checks on both sides of the request: fetch
 * tests the id and the address before sending, and store tests the reply before touching the disk.
 * The two run at different times, linked by the file path that the request's callback carries. A
 * caller of fetch learns that a request was sent, not that a picture arrived.
 */
#include "online/AvatarDownload.h"

#include "engine/base/Log.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileUtils.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/Url.h"
#include "online/HttpSend.h"

std::string AvatarDownload::path(const std::string& id) {
    if (!isPlainFileName(id)) return std::string();
    return eng::FileUtils::getInstance()->getWritablePath() + id + ".png";
}

bool AvatarDownload::isPlainFileName(const std::string& id) {
    if (id.empty() || id == "." || id == "..") return false;
    // The count of 3 is needed: built from the literal alone, the string would end at the NUL and
    // leave it out of the search.
    return id.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool AvatarDownload::isAllowedAddress(const std::string& address) {
    if (!eng::network::Url::httpsHost(address).empty()) return true;
    static const std::string PLAIN = "http://";
    if (address.compare(0, PLAIN.size(), PLAIN) != 0) return false;
    const size_t end = address.find_first_of("/?#", PLAIN.size());
    // An authority of localhost:8080 splits into host localhost and port 8080. The host is
    // compared whole, so a longer name that merely begins with localhost is refused, as is
    // anything but digits after the first colon.
    const std::string authority = address.substr(PLAIN.size(), end == std::string::npos ? end : end - PLAIN.size());
    const size_t colon = authority.find(':');
    const std::string host = authority.substr(0, colon);
    const std::string port = colon == std::string::npos ? "" : authority.substr(colon + 1);
    if (port.find_first_not_of("0123456789") != std::string::npos) return false;
    return host == "127.0.0.1" || host == "localhost";
}

bool AvatarDownload::looksLikeImage(const std::string& body) {
    static const std::string PNG("\x89PNG\r\n\x1a\n", 8);
    static const std::string JPEG("\xff\xd8\xff", 3);
    // A body shorter than a signature compares unequal, so no length check is needed.
    return body.compare(0, PNG.size(), PNG) == 0 || body.compare(0, JPEG.size(), JPEG) == 0;
}

bool AvatarDownload::fetch(const std::string& address, const std::string& id) {
    if (!isPlainFileName(id) || !isAllowedAddress(address)) {
        eng::logWarn("avatar: not fetched (address of %zu bytes, id of %zu bytes)", address.size(), id.size());
        return false;
    }
    const std::string file = path(id);
    eng::network::HttpClient::getInstance()->setTimeoutForConnect(CONNECT_TIMEOUT);
    HttpSend::send(eng::network::HttpRequest::Type::GET, address, "", MAX_BYTES,
                   [file](eng::network::HttpClient*, eng::network::HttpResponse* response) { store(file, response); });
    return true;
}

void AvatarDownload::store(const std::string& file, const eng::network::HttpResponse* response) {
    const std::string body = response->getResponseText();
    if (!response->isSucceed() || response->getResponseCode() != 200 || body.empty()) return;
    if (!looksLikeImage(body)) {
        eng::logWarn("avatar: a body of %zu bytes that is no PNG or JPEG, not stored", body.size());
        return;
    }
    // Leftovers of an earlier write of this picture that a kill cut short.
    eng::AtomicFile::removeTemporaries(file);
    if (!eng::AtomicFile::write(file, body.data(), body.size()))
        eng::logError("avatar: cannot write the picture (%zu bytes)", body.size());
}
