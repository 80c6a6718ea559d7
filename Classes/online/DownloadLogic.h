#pragma once

#include <functional>
#include <string>

namespace eng::network {
class HttpClient;
class HttpResponse;
}  // namespace eng::network

// Once per launch: asks the level-file server for this app's level files, fetches each and hands
// it to the level table, which swaps the level in memory when the file passes its checks.
class DownloadLogic {
public:
    using Callback = std::function<void(eng::network::HttpClient*, eng::network::HttpResponse*)>;
    static constexpr const char* LIST_PATH = "api/Gamefile/getLevelFileAll";
    // Caps on the list answer and on one level file.
    static constexpr size_t LIST_CAP = 1 << 20;
    static constexpr size_t FILE_CAP = 1 << 20;

    static void init();
    static void _send(const std::string& url, const std::string& body, const Callback& callback);
    static void _downloadLevels(const std::string& json);
    static void _downloadLevel(const std::string& json);
    static void _downloadFile(const std::string& url, const Callback& callback);
};
