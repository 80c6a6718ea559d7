#pragma once

#include <cstddef>
#include <string>

#include "board/GamePropsType.h"
#include "online/LevelInfo.h"

// The level statistics: one record for the running level, sent to the statistics server at each
// finish as one fire-and-forget POST.
class DcUtil {
public:
    static constexpr const char* PATH = "LevelCountUseLevelInfo";
    // The upload's answer is not read; whatever comes is bounded all the same.
    static constexpr size_t REPLY_CAP = 16 * 1024;

    static LevelInfo levelInfo;
    // The statistics base address; taken from the bundled addresses at the first upload that
    // finds it empty.
    static std::string dotUrl;
    // From the SDK configuration (1, 11, 9) at the first upload that finds them empty.
    static std::string appid;
    static std::string uid;
    static std::string version;

    // Counts the record's result and sends it; nothing is sent while the app id, user id or
    // version is unknown (the count stays raised).
    static void uploadLevelInfo(LevelInfo& info);
    // POSTs the body; the answer is ignored.
    static void send(const std::string& url, const std::string& body);

    // Counts one use of the booster; ids without a counter count nothing.
    static void usePropInLevel(GamePropsType type);
    // The counter a booster is counted on, or null.
    static int* counterOf(GamePropsType type);
};
