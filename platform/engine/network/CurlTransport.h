#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/network/HttpTransport.h"

namespace eng::network {

// The real transport, on libcurl (docs/network.md). One worker thread runs every transfer and
// touches nothing of the engine: it takes copies of what it sends and leaves its results in a
// list that a per-frame hook hands to the completions on the game thread.
//
// Policy: http and https only; no redirects; environment proxies ignored; hosts outside loopback
// refused before any connection unless allowed, and plain http only to loopback; TLS peer checks
// on; the request's read time-out bounds the whole transfer; no retries and no headers of the
// game's own ("Expect" off). Destroying the transport joins the worker and drops what is pending.
class CurlTransport : public HttpTransport {
public:
    struct Policy {
        bool allowOutsideHosts = false;
    };
    static constexpr const char* kRefusedScheme = "refused: only http and https";
    static constexpr const char* kRefusedHost = "refused: host outside loopback";
    static constexpr const char* kRefusedPlainHttp = "refused: plain http outside loopback";

    CurlTransport();
    explicit CurlTransport(Policy policy);
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void start(const HttpRequest& request, Done done) override;

    // Why the policy refuses an address, or empty when it may be fetched.
    static std::string refusal(const std::string& url, const Policy& policy);
    // 127.0.0.0/8, ::1 or "localhost".
    static bool isLoopbackHost(const std::string& host);
    // "loopback", "outside" or "unreadable": all a log line tells of a refused address.
    static const char* hostClass(const std::string& url);

    size_t pending() const;

private:
    struct Job;
    struct Result;
    struct Worker;

    void armFrameHook();
    void deliverResults();

    Policy _policy;
    std::unique_ptr<Worker> _worker;
    std::map<uint64_t, Done> _waiting;  // game thread only
    uint64_t _nextId = 1;
};

}  // namespace eng::network
