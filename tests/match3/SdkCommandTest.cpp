/*
 * Runs `match3 sdk` with a list of calls and compares the whole printed trace, frame by frame.
 * Each call is one word, its name and then its arguments after a colon, and the calls start one
 * per frame in the order given. Answers come in later frames as a java line followed by the slot
 * line it leads to. A JSON file passed with `--java` changes those answers, and bad calls or
 * scripts must be refused before any trace is printed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/match3/RunMatch3.h"

namespace {

// Writes a script file under the writable path and returns its path; the stream is closed before
// the return, so the file is ready to be read.
std::string script(const std::string& name, const std::string& text) {
    const std::string path = std::string(std::getenv("M3_WRITABLE_PATH")) + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(SdkCommand, APaymentIsAnsweredTheNextFrame) {
    const auto run = m3test::runMatch3({"sdk", "pay:5"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The two lines of an answer carry their values in opposite order: pr has the product first,
    // the slot has the result first.
    EXPECT_EQ(run.out,
              "frame 1 call pay(5)\n"
              "frame 2 java pr(5,0)\n"
              "frame 2 slot onPaymentResultCallback(0,5)\n"
              "done after 2 frames\n");
}

TEST(SdkCommand, CallsRunOnePerFrameWithResultsAndAnswers) {
    const auto run = m3test::runMatch3({"sdk", "showRewardAd:freevideo,2", "getConfig:1", "showFullAd:passlevel",
                                        "hasFullAd:passlevel", "login"});
    EXPECT_EQ(run.status, 0) << run.err;
    // A frame's own call is printed before the answers due in it, as in frame 2. The full ad
    // answers twice, shown in frame 4 and closed in frame 5. The login of frame 5 is answered in
    // frame 6, so the run lasts one frame longer than its five calls.
    EXPECT_EQ(run.out,
              "frame 1 call showRewardAd(freevideo,2)\n"
              "frame 2 call getConfig(1) = \"\"\n"
              "frame 2 java rr(true,2)\n"
              "frame 2 slot onRewardAdResultCallback(true,2)\n"
              "frame 3 call showFullAd(passlevel)\n"
              "frame 4 call hasFullAd(passlevel) = false\n"
              "frame 4 java aws(1,passlevel)\n"
              "frame 4 slot onAdshowdCallback(1,passlevel)\n"
              "frame 5 call login()\n"
              "frame 5 java awd(1,passlevel)\n"
              "frame 5 slot onAdClosedCallback(1,passlevel)\n"
              "frame 6 java sns(1,true,0)\n"
              "frame 6 slot onSNSCallback(1,true,0)\n"
              "done after 6 frames\n");
}

TEST(SdkCommand, AScriptSetsAnswersAndMissingMethods) {
    // The two missing methods must not stop the run: their calls still print "{}" and false. The
    // other keys replace single answers, so payment 8 ends with result 1 where an unscripted
    // payment gave 0.
    const std::string path = script("sdk-script.json", R"({"missing": ["getRemoteConfigString", "hasFull"],
        "config": {"9": "1.2.0"}, "payResults": {"8": 1}, "switches": {"rewardAd": true}})");
    const auto run = m3test::runMatch3({"sdk", "--java", path, "getRemoteConfigString:show_exitinter,x",
                                        "hasFullAd:passlevel", "getConfig:9", "hasRewardAd:freevideo", "pay:8"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "frame 1 call getRemoteConfigString(show_exitinter,x) = \"{}\"\n"
              "frame 2 call hasFullAd(passlevel) = false\n"
              "frame 3 call getConfig(9) = \"1.2.0\"\n"
              "frame 4 call hasRewardAd(freevideo) = true\n"
              "frame 5 call pay(8)\n"
              "frame 6 java pr(8,1)\n"
              "frame 6 slot onPaymentResultCallback(1,8)\n"
              "done after 6 frames\n");
}

TEST(SdkCommand, RefusesBadCallsAndScripts) {
    // The cases cover too few arguments, a non-number, too many arguments, an unknown call, a
    // misspelt script key and no calls at all. The script for the fifth case is written while this
    // table is built, before the first run.
    const struct {
        std::vector<std::string> words;
        const char* err;
    } cases[] = {
        {{"sdk", "pay"}, "match3 sdk: bad call pay\n"},
        {{"sdk", "pay:x"}, "match3 sdk: bad call pay:x\n"},
        {{"sdk", "getConfig:1,2"}, "match3 sdk: bad call getConfig:1,2\n"},
        {{"sdk", "fly:1"}, "match3 sdk: bad call fly:1\n"},
        {{"sdk", "--java", script("bad.json", "{\"swiches\": {}}"), "login"},
         "bad.json: unknown key \"swiches\"\n"},
        {{"sdk"}, "usage: match3 sdk"},
    };
    for (const auto& c : cases) {
        const auto run = m3test::runMatch3(c.words);
        EXPECT_EQ(run.status, 2) << c.words.back();
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        // Nothing may be printed, not even the first frame.
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
