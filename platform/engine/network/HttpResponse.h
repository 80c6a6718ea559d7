#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace eng::network {

class HttpRequest;

// The answer to one request, handed to the request's callback. Holds its request.
class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return _request; }
    // Whether the transfer completed; says nothing of the response code.
    bool isSucceed() const { return _succeed; }
    long getResponseCode() const { return _code; }
    const std::vector<char>& getResponseData() const { return _data; }
    std::string getResponseText() const { return std::string(_data.begin(), _data.end()); }
    const std::string& getErrorBuffer() const { return _error; }

    void setSucceed(bool succeed) { _succeed = succeed; }
    void setResponseCode(long code) { _code = code; }
    void setResponseData(std::vector<char> data) { _data = std::move(data); }
    void setErrorBuffer(std::string error) { _error = std::move(error); }

private:
    HttpRequest* _request;
    bool _succeed = false;
    long _code = 0;
    std::vector<char> _data;
    std::string _error;
};

}  // namespace eng::network
