#pragma once

#include <cstddef>
#include <string>

#include "engine/network/HttpRequest.h"

// One request through the shared client the way every online service sends: built, sent with
// the client's time-outs as they stand, and released.
class HttpSend {
public:
    static void send(eng::network::HttpRequest::Type type, const std::string& url, const std::string& body,
                     size_t cap, eng::network::HttpRequest::Callback callback);
};
