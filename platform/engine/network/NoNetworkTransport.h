#pragma once

#include "engine/network/HttpTransport.h"

namespace eng::network {

// The default transport: there is no network, so every transfer fails with code 0.
class NoNetworkTransport : public HttpTransport {
public:
    static constexpr const char* kError = "no network";

    void start(const HttpRequest& request, Done done) override;
};

}  // namespace eng::network
