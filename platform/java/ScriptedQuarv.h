#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace jvm {

class JavaSide;

// The scripted Java side of the SDK bridge: the static methods of "com/android/client/Quarv" and
// "PostEmail" of the activity class, with switches, configuration texts and answers a test or a
// script sets (docs/java-stand-in.md). Answers to pay, showRewardAd, showFullAd and login go back
// through the native exports, found by symbol name as the device finds them, on a later frame:
// from the frame hook, or from a thread of the fake's own.
class ScriptedQuarv {
public:
    static constexpr const char* QUARV_CLASS = "com/android/client/Quarv";
    static constexpr const char* ACTIVITY_CLASS = "com/android/client/QuarvActivity";

    struct Settings {
        int answerFrames = 1;       // frames from a call to its answer
        bool answerThread = false;  // answers from a thread of the fake's own
        bool network = false;
        bool rewardAd = false;
        bool fullAd = false;
        bool banner = false;
        bool mirefenBanner = false;
        bool mirefenIcon = false;
        bool loggedIn = false;
        bool rewardSuccess = true;
        bool loginSuccess = true;
        std::map<int, std::optional<std::string>> config;        // getConfig; absent reads ""
        std::map<std::string, std::optional<std::string>> remote;  // getRemoteConfigString
        std::optional<std::string> paymentDatas = std::string();
        std::optional<std::string> me = std::string();
        std::map<int, int> payResults;  // pay id -> result; absent answers 0
        std::set<std::string> missing;  // method names taken away
    };
    struct IconClick {
        int frame = 1;  // frames after the current one
        std::optional<std::string> path;
        std::optional<std::string> target;
    };

    static ScriptedQuarv* get();

    // Back to the defaults: empty configuration, switches off, every method present.
    void reset();
    void reset(JavaSide& side);
    // Applies settings: the methods are registered anew, the missing ones left out.
    void apply(const Settings& settings);
    const Settings& settings() const { return _settings; }
    // A tap on the cross-promotion icon, reported through its export after `frames` frames.
    void clickIcon(const std::optional<std::string>& path, const std::optional<std::string>& target, int frames = 1);

    // Queues an answer: `run` calls an export on the frame `frames` after the current one.
    void answer(int frames, const std::string& text, std::function<void()> run);
    size_t pendingAnswers() const { return _answers.size(); }
    // Told of each answer (the export and its arguments, "pr(5,0)") just before it goes out.
    void setAnswerListener(std::function<void(const std::string&)> listener) { _listener = std::move(listener); }

    // An export of the native library by symbol name, or null.
    static void* findExport(const char* symbol);

private:
    struct Answer {
        unsigned long long due;
        unsigned long long order;
        std::string text;
        std::function<void()> run;
    };

    void registerMethods(JavaSide& side);
    void armFrameHook();
    void tick();

    Settings _settings;
    std::vector<Answer> _answers;
    unsigned long long _order = 0;
    std::function<void(const std::string&)> _listener;
};

}  // namespace jvm
