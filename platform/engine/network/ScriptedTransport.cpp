/*
 * Records each request and holds its completion until a test answers it. _sent and _done grow
 * together, so one index names both the record and its completion. A responder, when set, is asked
 * inside start and may answer there; otherwise the request waits for answer or answerOldest.
 */
#include "engine/network/ScriptedTransport.h"

#include <algorithm>
#include <utility>

namespace eng::network {

void ScriptedTransport::start(const HttpRequest& request, Done done) {
    _sent.push_back(Sent{request.getRequestType(), request.getUrl(), request.getRequestData(),
                         request.getConnectTimeout(), request.getReadTimeout(), request.getMaxResponseSize(),
                         request.getTag()});
    _done.push_back(std::move(done));
    HttpReply reply;
    if (_responder && _responder(_sent.back(), reply)) answer(_sent.size() - 1, std::move(reply));
}

size_t ScriptedTransport::unanswered() const {
    return static_cast<size_t>(
        std::count_if(_sent.begin(), _sent.end(), [](const Sent& s) { return !s.answered; }));
}

bool ScriptedTransport::answer(size_t index, HttpReply reply) {
    if (index >= _sent.size() || _sent[index].answered) return false;
    // Marked before done runs, so a nested call for the same index gets false and no completion
    // runs twice.
    _sent[index].answered = true;
    // Moved out first, because done may send another request and grow both vectors. Emptying the
    // slot lets the completion, and the request it keeps alive, go when this call returns.
    Done done = std::move(_done[index]);
    _done[index] = nullptr;
    done(std::move(reply));
    return true;
}

bool ScriptedTransport::answerOldest(HttpReply reply) {
    for (size_t i = 0; i < _sent.size(); ++i) {
        if (!_sent[i].answered) return answer(i, std::move(reply));
    }
    return false;
}

HttpReply ScriptedTransport::ok(const std::string& body, long code) {
    return bytes(std::vector<char>(body.begin(), body.end()), code);
}

HttpReply ScriptedTransport::bytes(std::vector<char> body, long code) {
    HttpReply reply;
    reply.succeeded = true;
    reply.code = code;
    reply.body = std::move(body);
    return reply;
}

HttpReply ScriptedTransport::failed(const std::string& error, long code) {
    HttpReply reply;
    reply.error = error;
    reply.code = code;
    return reply;
}

}  // namespace eng::network
