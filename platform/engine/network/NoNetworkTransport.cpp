/*
 * Fails each request by calling done before start returns, with only the error text filled in.
 */
#include "engine/network/NoNetworkTransport.h"

namespace eng::network {

void NoNetworkTransport::start(const HttpRequest&, Done done) {
    HttpReply reply;
    reply.error = kError;
    done(std::move(reply));
}

}  // namespace eng::network
