/*
 * Fills in a request completely before handing it to the shared client, since release follows the
 * send at once and the pointer must not be used after it.
 */
#include "online/HttpSend.h"

#include "engine/network/HttpClient.h"

void HttpSend::send(eng::network::HttpRequest::Type type, const std::string& url, const std::string& body,
                    size_t cap, eng::network::HttpRequest::Callback callback) {
    auto* request = new eng::network::HttpRequest();
    request->setRequestType(type);
    request->setUrl(url);
    request->setRequestData(body.data(), body.size());
    request->setMaxResponseSize(cap);
    if (callback) request->setResponseCallback(std::move(callback));
    eng::network::HttpClient::getInstance()->send(request);
    request->release();
}
