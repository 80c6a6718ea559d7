/*
 * Runs an HTTP server on its own thread and answers requests from queues of scripted replies keyed
 * by method and path. The test thread fills the queues and releases held answers, while handler
 * threads record each request, take the next reply and may block until its release. One mutex
 * guards the queues, the record and the id sets, and one condition variable signals changes in
 * both directions. A reply must be scripted before its request arrives, or the request gets the
 * 404 fallback.
 */
#include "tests/support/LoopbackServer.h"

#include <httplib.h>

#include "engine/nodes/Director.h"

#include <cctype>
#include <cstdlib>

namespace m3test {

LoopbackServer::LoopbackServer() : _server(std::make_unique<httplib::Server>()) {
    auto handler = [this](const httplib::Request& request, httplib::Response& response) { handle(request, response); };
    _server->Get(".*", handler);
    _server->Post(".*", handler);
    _port = _server->bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // stop() before the loop runs would be lost and the join would wait for ever.
    while (_port > 0 && !_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the lock so that a held handler cannot miss it between testing its condition
        // and going to sleep. A handler left asleep would keep the listening thread from ending,
        // and the join below would hang.
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _server->stop();
    if (_thread.joinable()) _thread.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void LoopbackServer::script(const std::string& method, const std::string& path, Reply reply) {
    std::lock_guard<std::mutex> lock(_mutex);
    _routes[{method, path}].push_back(std::move(reply));
}

void LoopbackServer::reply(const std::string& method, const std::string& path, int code, const std::string& body,
                           const Headers& headers) {
    script(method, path, {Reply::ANSWER, code, body, 0, headers});
}

int LoopbackServer::hold(const std::string& method, const std::string& path, int code, const std::string& body) {
    int id;
    {
        // This lock ends before script() is called, because script() takes the same non-recursive
        // mutex.
        std::lock_guard<std::mutex> lock(_mutex);
        id = _nextId++;
    }
    script(method, path, {Reply::HELD, code, body, id, {}});
    return id;
}

void LoopbackServer::close(const std::string& method, const std::string& path) {
    script(method, path, {Reply::CLOSE, 0, std::string(), 0, {}});
}

void LoopbackServer::release(int id) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Ids stay in the set, so a release that comes before the request lets the later wait pass
        // at once.
        _released.insert(id);
    }
    _changed.notify_all();
}

bool LoopbackServer::waitForRequests(size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(_mutex);
    // Counts every request since the server started, not since the last call: to wait for a second
    // request, pass 2.
    return _changed.wait_for(lock, timeout, [&] { return _received.size() >= count; });
}

bool LoopbackServer::waitHeld(int id, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(_mutex);
    // An id is not taken out of _waiting after its release, so this also holds for an answer that
    // has already gone out.
    return _changed.wait_for(lock, timeout, [&] { return _waiting.count(id) > 0; });
}

std::vector<LoopbackServer::Received> LoopbackServer::received() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _received;
}

void LoopbackServer::handle(const httplib::Request& request, httplib::Response& response) {
    Received got;
    got.method = request.method;
    got.path = request.path;
    // The query is cut undecoded from the raw target: "/a?x=1%202" gives "x=1%202".
    const size_t question = request.target.find('?');
    if (question != std::string::npos) got.query = request.target.substr(question + 1);
    got.body = request.body;
    for (const auto& header : request.headers) got.headers.insert(header);
    got.form = decodeForm(request.body);

    std::unique_lock<std::mutex> lock(_mutex);
    _received.push_back(std::move(got));
    Reply reply{Reply::ANSWER, 404, "no reply scripted", 0, {}};
    // An unknown route gets an empty queue here, which leaves the 404 reply in place.
    auto& queue = _routes[{request.method, request.path}];
    if (!queue.empty()) {
        reply = queue.front();
        queue.pop_front();
    }
    if (reply.kind == Reply::HELD) {
        // Entered before the wait so that waitHeld() can see it. The wait gives up the mutex,
        // which lets release() and other requests go on.
        _waiting.insert(reply.id);
        _changed.notify_all();
        _changed.wait(lock, [&] { return _stopping || _released.count(reply.id) > 0; });
    } else {
        _changed.notify_all();
    }
    // The reply is a local copy, so the response is built without holding up other threads.
    lock.unlock();
    if (reply.kind == Reply::CLOSE) {
        // Promises one byte and sends none: the peer sees the connection end mid-answer.
        response.status = 200;
        response.set_content_provider(1, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
    }
    response.status = reply.code;
    for (const auto& header : reply.headers) response.set_header(header.first.c_str(), header.second);
    response.set_content(reply.body, "text/plain");
}

std::map<std::string, std::string> LoopbackServer::decodeForm(const std::string& body) {
    auto decode = [](const std::string& text) {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '+') out += ' ';
            else if (text[i] == '%' && i + 2 < text.size() &&
                     std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                     std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
                out += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
                i += 2;
            } else out += text[i];
        }
        return out;
    };
    std::map<std::string, std::string> form;
    size_t start = 0;
    // After a trailing "&" start equals the size, which gives one empty pair that is skipped. The
    // last pair sets start to size + 1 and ends the loop.
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        const std::string pair = body.substr(start, end - start);
        if (!pair.empty()) {
            const size_t equals = pair.find('=');
            // The split comes before the decoding, so an escaped "=" or "&" stays inside its key
            // or value. A repeated key keeps its last value, and a pair without "=" gets an empty
            // one.
            form[decode(pair.substr(0, equals))] = equals == std::string::npos ? "" : decode(pair.substr(equals + 1));
        }
        start = end + 1;
    }
    return form;
}

bool runFramesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock, so a result that arrives in the last frame still
    // counts even if the limit has just passed.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        eng::Director::getInstance()->mainLoop();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace m3test
