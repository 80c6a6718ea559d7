#pragma once

#include <memory>

#include "engine/network/HttpTransport.h"

namespace eng::network {

class HttpRequest;

// The one shared HTTP client. send() stamps the request with the time-outs in force and hands
// it to the transport; the answer reaches the request's callback on the game thread, in a
// later frame than the send, even when the request is refused at once. The transport is
// replaceable: by default there is no network.
class HttpClient {
public:
    static constexpr int kDefaultConnectTimeout = 30;
    static constexpr int kDefaultReadTimeout = 60;
    static constexpr const char* kNoUrlError = "no URL";

    static HttpClient* getInstance();
    // Drops the client with its transport: answers not yet given never come.
    static void destroyInstance();

    void send(HttpRequest* request);

    // Seconds; one setting for every request sent after it.
    void setTimeoutForConnect(int seconds) { _connectTimeout = seconds; }
    int getTimeoutForConnect() const { return _connectTimeout; }
    void setTimeoutForRead(int seconds) { _readTimeout = seconds; }
    int getTimeoutForRead() const { return _readTimeout; }

    // Null puts back the no-network transport. The old transport goes with its unanswered requests.
    void setTransport(std::unique_ptr<HttpTransport> transport);
    HttpTransport* getTransport() const { return _transport.get(); }

private:
    struct Transfer;

    HttpClient();
    static void deliverWhenDue(const std::shared_ptr<Transfer>& transfer, HttpReply reply);
    static void deliver(HttpRequest* request, HttpReply reply);

    std::unique_ptr<HttpTransport> _transport;
    int _connectTimeout = kDefaultConnectTimeout;
    int _readTimeout = kDefaultReadTimeout;
};

}  // namespace eng::network
