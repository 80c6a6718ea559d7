#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/network/HttpRequest.h"
#include "engine/network/HttpTransport.h"

namespace eng::network {

// A transport for tests: no socket is opened. Every request is recorded as it was sent, and
// answered when and how the test says (in any order, or never). Game thread only.
class ScriptedTransport : public HttpTransport {
public:
    struct Sent {
        HttpRequest::Type type;
        std::string url;
        std::vector<char> body;
        int connectTimeout;
        int readTimeout;
        size_t maxResponseSize;
        std::string tag;
        bool answered = false;

        std::string bodyText() const { return std::string(body.begin(), body.end()); }
    };
    // Answers a request as it is sent when it fills the reply and returns true.
    using Responder = std::function<bool(const Sent&, HttpReply&)>;

    void start(const HttpRequest& request, Done done) override;

    const std::vector<Sent>& sent() const { return _sent; }
    size_t unanswered() const;
    // Answers the index-th request sent (from 0); false when there is none or it was answered.
    bool answer(size_t index, HttpReply reply);
    // Answers the oldest unanswered request.
    bool answerOldest(HttpReply reply);
    void setResponder(Responder responder) { _responder = std::move(responder); }

    static HttpReply ok(const std::string& body, long code = 200);
    static HttpReply bytes(std::vector<char> body, long code = 200);
    static HttpReply failed(const std::string& error, long code = 0);

private:
    std::vector<Sent> _sent;
    std::vector<Done> _done;
    Responder _responder;
};

}  // namespace eng::network
