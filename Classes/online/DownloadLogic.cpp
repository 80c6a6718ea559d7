/*
 * Fetches level files in a chain where each step starts from the previous answer: a POST for the
 * list, one GET per usable entry, then a task that gives the text to LevelManager. An unusable
 * answer ends its own branch quietly, so one bad entry does not stop the others. The class keeps
 * no state; what a later callback needs is captured by value.
 */
#include "online/DownloadLogic.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "board/LevelManager.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "online/FormValue.h"
#include "online/HttpSend.h"
#include "online/OnlineConfig.h"
#include "online/QuarvSDK.h"
#include "zubCore/Tools.h"

namespace {

using eng::network::HttpRequest;

// Parsed as an object whose "status" is not the number 0; false otherwise.
bool parseLive(const std::string& json, rapidjson::Document& document) {
    document.Parse(json.c_str(), json.size());
    if (document.HasParseError() || !document.IsObject()) return false;
    auto status = document.FindMember("status");
    // A missing or non-numeric status passes, so an entry may leave it out: {"status":0} and
    // {"status":0.0} are refused, while {"status":"0"} and {} are accepted.
    return !(status != document.MemberEnd() && status->value.IsNumber() && status->value.GetDouble() == 0);
}

std::string textMember(const rapidjson::Value& object, const char* name) {
    auto found = object.FindMember(name);
    // A missing member and one of another type both become the empty string, which lets the caller
    // test for emptiness alone.
    if (found == object.MemberEnd() || !found->value.IsString()) return std::string();
    return std::string(found->value.GetString(), found->value.GetStringLength());
}

}  // namespace

void DownloadLogic::init() {
    const std::string body = "&appid=" + FormValue::encode(QuarvSDK::getConfig(1)) +
                             "&version=" + FormValue::encode(QuarvSDK::getConfig(9));
    _send(OnlineConfig::getInstance()->levelFileBase + LIST_PATH, body,
          [](eng::network::HttpClient*, eng::network::HttpResponse* response) {
              if (response->isSucceed()) _downloadLevels(response->getResponseText());
          });
}

void DownloadLogic::_send(const std::string& url, const std::string& body, const Callback& callback) {
    HttpSend::send(HttpRequest::Type::POST, url, body, LIST_CAP, callback);
}

void DownloadLogic::_downloadFile(const std::string& url, const Callback& callback) {
    HttpSend::send(HttpRequest::Type::GET, url, std::string(), FILE_CAP, callback);
}

void DownloadLogic::_downloadLevels(const std::string& json) {
    rapidjson::Document document;
    if (!parseLive(json, document)) return;
    auto data = document.FindMember("data");
    if (data == document.MemberEnd() || !data->value.IsArray()) return;
    for (const auto& entry : data->value.GetArray()) {
        // The entry is written back to text because _downloadLevel takes JSON and applies the
        // status test again, this time to the entry itself.
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        entry.Accept(writer);
        _downloadLevel(std::string(buffer.GetString(), buffer.GetSize()));
    }
}

void DownloadLogic::_downloadLevel(const std::string& json) {
    rapidjson::Document document;
    if (!parseLive(json, document)) return;
    auto data = document.FindMember("data");
    // The fields may sit under "data" or at the top level. A "data" that is present wins even if
    // it is not an object, and the entry is then dropped. The reference points into the local
    // document, so the strings are copied out before the request starts.
    const rapidjson::Value& source = data != document.MemberEnd() ? data->value : document;
    if (!source.IsObject()) return;
    const std::string version = textMember(source, "sub_version");
    const std::string url = textMember(source, "file_url");
    if (version.empty() || url.empty()) return;
    _downloadFile(url, [version](eng::network::HttpClient*, eng::network::HttpResponse* response) {
        if (!response->isSucceed()) return;
        // Copied out of the response so that the queued task does not depend on the response still
        // existing when it runs.
        const std::string text = response->getResponseText();
        // The level table is changed from the Quarv thread's queue, not from inside the network
        // callback.
        qz::Tools::pushFunctionToQuarvThread([version, text] { LevelManager::getInstance()->replaceLevel(version, text); });
    });
}
