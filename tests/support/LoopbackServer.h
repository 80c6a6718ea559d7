#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace m3test {

// A real HTTP peer for the tests, in the test's process, on 127.0.0.1 and a free port. Each route
// (method and path) has scripted replies, used in order: an answer (code and body), an answer
// held until the test releases it, or a connection closed before the answer is complete. A
// request with no reply left gets 404. Every request is recorded.
class LoopbackServer {
public:
    struct Received {
        std::string method;
        std::string path;
        std::string query;
        std::string body;  // raw bytes
        std::multimap<std::string, std::string> headers;
        std::map<std::string, std::string> form;  // the body decoded as a form
    };

    LoopbackServer();
    // Releases what is held and stops; an answer still held goes out as scripted.
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return _port; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string url(const std::string& path) const;

    using Headers = std::multimap<std::string, std::string>;

    void reply(const std::string& method, const std::string& path, int code, const std::string& body,
               const Headers& headers = {});
    // A held answer: sent when release(id) is called. Returns the id.
    int hold(const std::string& method, const std::string& path, int code, const std::string& body);
    void close(const std::string& method, const std::string& path);
    void release(int id);

    // Waits until `count` requests have arrived (false after the timeout).
    bool waitForRequests(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Waits until the held answer `id` has a request waiting on it.
    bool waitHeld(int id, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    std::vector<Received> received() const;

    // "a=1&b=x%26y" -> {a: 1, b: x&y}: pairs split at "&" and "=", "+" read as a space, percent
    // escapes decoded; empty pairs skipped.
    static std::map<std::string, std::string> decodeForm(const std::string& body);

private:
    struct Reply {
        enum Kind { ANSWER, HELD, CLOSE } kind;
        int code;
        std::string body;
        int id;
        Headers headers;
    };

    void handle(const httplib::Request& request, httplib::Response& response);
    void script(const std::string& method, const std::string& path, Reply reply);

    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::map<std::pair<std::string, std::string>, std::deque<Reply>> _routes;
    std::vector<Received> _received;
    std::set<int> _released;
    std::set<int> _waiting;
    int _nextId = 1;
    bool _stopping = false;
};

// Runs frames, a millisecond apart, until done() holds or the time runs out; answers done().
bool runFramesUntil(const std::function<bool()>& done,
                    std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace m3test
