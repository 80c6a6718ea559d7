#pragma once

#include <cstddef>
#include <functional>
#include <set>
#include <string>

namespace eng::network {
class HttpClient;
class HttpResponse;
}  // namespace eng::network

// Tagged POSTs: an answer reaches its caller only while the request's tag is still wanted. Any
// part of the game may withdraw a tag, which drops the answer when it comes.
class Http {
public:
    using Callback = std::function<void(eng::network::HttpClient*, eng::network::HttpResponse*)>;
    static constexpr int CONNECT_TIMEOUT = 5;
    // Its one caller pulls a cloud record: a score per level and a count per booster.
    static constexpr size_t REPLY_CAP = 512 * 1024;

    // POSTs the body unchanged (callers encode its values) with the client's connect time-out
    // set to 5 s. The callback, which may be empty, gets the response whatever its outcome,
    // unless the tag was withdrawn or consumed by an earlier answer; the empty tag is always
    // delivered.
    static void send(const std::string& url, const std::string& body, const std::string& tag, Callback callback);
    // Withdraws the tag; one not wanted is ignored.
    static void removeTag(const std::string& tag);
    // Whether the tag was wanted; it is taken out in the same step.
    static bool hasTag(const std::string& tag);

    static std::set<std::string> _tags;
};
