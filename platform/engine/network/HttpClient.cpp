/*
 * Sends requests through a replaceable transport and answers them on the game thread. Each reply,
 * including the one for an empty address, is posted to the scheduler's queue, held back if the
 * frame that sent the request is still running, then wrapped in a response for the request's
 * callback. A shared Transfer travels with the tasks and keeps the request alive along the way.
 */
#include "engine/network/HttpClient.h"

#include <atomic>
#include <string>
#include <utility>

#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/NoNetworkTransport.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "os/ProcessRegistry.h"

namespace eng::network {

// Keeps a sent request alive until it is answered or its completion is dropped.
struct HttpClient::Transfer {
    explicit Transfer(HttpRequest* r) : request(r) { request->retain(); }
    ~Transfer() { request->release(); }
    // A copy would release the request a second time without having retained it.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    HttpRequest* request;
    // Lets only the first reply through; it is atomic so that this holds even if a transport
    // answers from another thread.
    std::atomic<bool> answered{false};
};

namespace {

std::unique_ptr<HttpClient>& instanceSlot() {
    static std::unique_ptr<HttpClient> instance;
    return instance;
}

void postToGameThread(std::function<void()> task) {
    Director::getInstance()->getScheduler()->performFunctionInGameThread(std::move(task));
}

}  // namespace

HttpClient::HttpClient() : _transport(std::make_unique<NoNetworkTransport>()) {}

HttpClient* HttpClient::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new HttpClient());
        sys::ProcessRegistry::enlistInstance("eng::network::HttpClient", &HttpClient::destroyInstance);
    }
    return slot.get();
}

// A later getInstance makes a new client and enlists it again.
void HttpClient::destroyInstance() {
    sys::ProcessRegistry::withdraw(&HttpClient::destroyInstance);
    instanceSlot().reset();
}

// A null transport installs NoNetworkTransport, so send has one to call. Replacing a CurlTransport
// destroys it, and requests still pending there are never answered.
void HttpClient::setTransport(std::unique_ptr<HttpTransport> transport) {
    _transport = transport ? std::move(transport) : std::make_unique<NoNetworkTransport>();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    Director* director = Director::getInstance();
    request->_sent = true;
    // The client's time-outs are copied at this moment; changing them later does not affect a
    // request already sent.
    request->_connectTimeout = _connectTimeout;
    request->_readTimeout = _readTimeout;
    request->_sentFrame = director->getTotalFrames();
    request->_sentInFrame = director->isInFrame();
    auto transfer = std::make_shared<Transfer>(request);
    if (request->getUrl().empty()) {
        HttpReply refused;
        refused.error = kNoUrlError;
        postToGameThread([transfer, refused]() { deliverWhenDue(transfer, refused); });
        return;
    }
    _transport->start(*request, [transfer](HttpReply reply) {
        if (transfer->answered.exchange(true)) return;
        postToGameThread([transfer, reply]() { deliverWhenDue(transfer, reply); });
    });
}

// A request sent within frame 10 whose reply is ready in that same frame is posted again and
// delivered in frame 11. One sent outside a frame is delivered the first time its task runs.
void HttpClient::deliverWhenDue(const std::shared_ptr<Transfer>& transfer, HttpReply reply) {
    const HttpRequest* request = transfer->request;
    Director* director = Director::getInstance();
    bool sameFrame =
        request->_sentInFrame && director->isInFrame() && director->getTotalFrames() == request->_sentFrame;
    if (sameFrame) {
        // The queue runs a task posted from a queued task in the next frame.
        postToGameThread([transfer, reply]() { deliverWhenDue(transfer, reply); });
        return;
    }
    deliver(transfer->request, std::move(reply));
}

void HttpClient::deliver(HttpRequest* request, HttpReply reply) {
    // The cap is checked here for whichever transport is in use. A body of exactly the cap passes,
    // and 0 means no limit. An oversized reply becomes a failure with no body but keeps its
    // response code.
    size_t cap = request->getMaxResponseSize();
    if (cap > 0 && reply.body.size() > cap) {
        reply.succeeded = false;
        reply.body.clear();
        reply.error = "reply over " + std::to_string(cap) + " bytes";
    }
    auto* response = new HttpResponse(request);
    response->setSucceed(reply.succeeded);
    response->setResponseCode(reply.code);
    response->setResponseData(std::move(reply.body));
    response->setErrorBuffer(std::move(reply.error));
    if (request->getResponseCallback()) request->getResponseCallback()(getInstance(), response);
    // Gives up this method's own reference, so a callback that needs the response afterwards must
    // retain it.
    response->release();
}

}  // namespace eng::network
