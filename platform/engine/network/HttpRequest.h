#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace eng::network {

class HttpClient;
class HttpResponse;

// One HTTP request. The sender creates it (owning it once), fills it in, hands it to
// HttpClient::send and releases its reference; the client keeps the request alive until its
// callback has run. A sent request must not be changed.
class HttpRequest : public Ref {
public:
    enum class Type { GET, POST };
    using Callback = std::function<void(HttpClient*, HttpResponse*)>;

    HttpRequest() = default;

    void setRequestType(Type type) { _type = type; }
    Type getRequestType() const { return _type; }
    void setUrl(std::string url) { _url = std::move(url); }
    const std::string& getUrl() const { return _url; }
    // The body goes out byte for byte: nothing is encoded and no header is added.
    void setRequestData(const char* data, size_t size);
    const std::vector<char>& getRequestData() const { return _data; }
    void setResponseCallback(Callback callback) { _callback = std::move(callback); }
    const Callback& getResponseCallback() const { return _callback; }
    // A reply body longer than this fails the transfer; 0 sets no cap.
    void setMaxResponseSize(size_t bytes) { _maxResponseSize = bytes; }
    size_t getMaxResponseSize() const { return _maxResponseSize; }
    void setTag(std::string tag) { _tag = std::move(tag); }
    const std::string& getTag() const { return _tag; }

    // Stamped by the client when the request is sent.
    bool isSent() const { return _sent; }
    int getConnectTimeout() const { return _connectTimeout; }
    int getReadTimeout() const { return _readTimeout; }

private:
    friend class HttpClient;

    Type _type = Type::GET;
    std::string _url;
    std::vector<char> _data;
    Callback _callback;
    size_t _maxResponseSize = 0;
    std::string _tag;
    bool _sent = false;
    int _connectTimeout = 0;
    int _readTimeout = 0;
    // The frame in progress at the send, if any: no answer is delivered inside it.
    uint64_t _sentFrame = 0;
    bool _sentInFrame = false;
};

}  // namespace eng::network
