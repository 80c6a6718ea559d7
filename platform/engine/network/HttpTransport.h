#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng::network {

class HttpRequest;

// What a transport learnt of one transfer.
struct HttpReply {
    bool succeeded = false;
    long code = 0;
    std::vector<char> body;
    std::string error;
};

// Carries requests for the shared client. start() gets a sent request (stamped with the
// client's time-outs) and a completion to call once, from any thread, at once or later; a
// transport may also never call it. The request stays alive while the completion exists, so
// a transport that keeps the completion may keep reading the request. Drop a completion on the
// game thread (it releases the request).
class HttpTransport {
public:
    using Done = std::function<void(HttpReply)>;

    virtual ~HttpTransport() = default;
    virtual void start(const HttpRequest& request, Done done) = 0;
};

}  // namespace eng::network
