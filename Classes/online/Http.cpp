/*
 * Sends POSTs whose answers must pass a process-wide set of wanted tags: sending adds the tag, and
 * testing it when the answer comes takes it out again.
 */
#include "online/Http.h"

#include "engine/network/HttpClient.h"
#include "online/HttpSend.h"
#include "os/ProcessRegistry.h"

std::set<std::string> Http::_tags;
static const bool tagsEnlisted = sys::ProcessRegistry::enlistValue("Http::_tags", [] { Http::_tags.clear(); });

void Http::removeTag(const std::string& tag) {
    _tags.erase(tag);
}

bool Http::hasTag(const std::string& tag) {
    return _tags.erase(tag) > 0;
}

void Http::send(const std::string& url, const std::string& body, const std::string& tag, Callback callback) {
    // A set holds each tag once, so two sends under "a" share one entry: the first answer takes it
    // and the second is dropped.
    _tags.insert(tag);
    eng::network::HttpClient::getInstance()->setTimeoutForConnect(CONNECT_TIMEOUT);
    HttpSend::send(eng::network::HttpRequest::Type::POST, url, body, REPLY_CAP,
                   [callback, tag](eng::network::HttpClient* client, eng::network::HttpResponse* response) {
                       if (!callback) return;
                       if (!tag.empty() && !hasTag(tag)) return;
                       callback(client, response);
                   });
}
