/*
 * Checks all calls on the command line before it runs the first, then plays them against the SDK
 * bridge and prints a transcript of calls, Java answers and slots. parse holds each word against
 * the argument kinds in the operations table, so runCall can look up the name and convert the
 * arguments without checking again. The slots and the answer listener print through the same frame
 * counter as the calls, which lets a reader match an answer to its cause. They are set before the
 * first frame runs, so that early answers are printed too.
 */
#include "SdkCommand.h"

#include <cstdio>
#include <functional>
#include <map>
#include <optional>

#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "java/QuarvScript.h"
#include "java/ScriptedQuarv.h"
#include "online/QuarvSDK.h"

namespace {

// The arguments of a call, read by kind: 'i' int, 's' text.
struct Reader {
    // A reference, not a copy: a Reader must not outlive the Call whose arguments it reads.
    // runCall builds one for a single invocation.
    const std::vector<std::string>& args;
    // std::stoi throws on text that is no number, so an operation may use this only for an
    // argument of kind 'i', the kind parse has tested.
    int number(size_t i) const { return std::stoi(args[i]); }
    const std::string& text(size_t i) const { return args[i]; }
};

using Result = std::optional<std::string>;
using Invoke = std::function<Result(const Reader&)>;

// The quotes keep an empty text answer visible in the transcript, as = "".
std::string quoted(const std::string& text) { return "\"" + text + "\""; }
std::string shown(bool value) { return value ? "true" : "false"; }

// This and the next four helpers wrap a plain function pointer as an Invoke. An empty Result means
// that the operation has no answer, and runCall then prints no " = " part.
Invoke none(void (*f)()) {
    return [f](const Reader&) { f(); return Result(); };
}
Invoke flag(bool (*f)()) {
    return [f](const Reader&) { return Result(shown(f())); };
}
Invoke flagOf(bool (*f)(const std::string&)) {
    return [f](const Reader& r) { return Result(shown(f(r.text(0)))); };
}
Invoke textOf(void (*f)(const std::string&)) {
    return [f](const Reader& r) { f(r.text(0)); return Result(); };
}
Invoke rect(void (*f)(int, int, int, int, const std::string&)) {
    return [f](const Reader& r) {
        f(r.number(0), r.number(1), r.number(2), r.number(3), r.text(4));
        return Result();
    };
}

struct Operation {
    // One letter for each argument in order, so the length is also the argument count: "si" takes
    // a text and then an int, "" takes nothing. The indexes that invoke reads must stay below that
    // length, as vector's [] checks no bounds.
    std::string kinds;
    Invoke invoke;
};

const std::map<std::string, Operation>& operations() {
    // Built on the first use and then shared, so parse and runCall look at the same rows.
    static const std::map<std::string, Operation> table = {
        {"onQuit", {"", none(&QuarvSDK::onQuit)}},
        {"rateUs", {"", none(&QuarvSDK::rateUs)}},
        {"postEmail", {"ss", [](const Reader& r) { QuarvSDK::postEmail(r.text(0), r.text(1)); return Result(); }}},
        {"isNetworkConnected", {"", flag(&QuarvSDK::isNetworkConnected)}},
        {"getApp", {"s", textOf(&QuarvSDK::getApp)}},
        {"pay", {"i", [](const Reader& r) { QuarvSDK::pay(r.number(0)); return Result(); }}},
        {"getPaymentDatas", {"", [](const Reader&) { return Result(quoted(QuarvSDK::getPaymentDatas())); }}},
        {"hasRewardAd", {"s", flagOf(&QuarvSDK::hasRewardAd)}},
        {"showRewardAd",
         {"si", [](const Reader& r) { QuarvSDK::showRewardAd(r.text(0), r.number(1)); return Result(); }}},
        {"hasFullAd", {"s", flagOf(&QuarvSDK::hasFullAd)}},
        {"showFullAd", {"s", textOf(&QuarvSDK::showFullAd)}},
        {"hasBanner", {"s", flagOf(&QuarvSDK::hasBanner)}},
        {"showBanner", {"i", [](const Reader& r) { QuarvSDK::showBanner(r.number(0)); return Result(); }}},
        {"closeBanner", {"", none(&QuarvSDK::closeBanner)}},
        {"hasMirefenBannerAd", {"", flag(&QuarvSDK::hasMirefenBannerAd)}},
        {"showMirefenBannerAd", {"iiiis", rect(&QuarvSDK::showMirefenBannerAd)}},
        {"closeMirefenBannerAd", {"", none(&QuarvSDK::closeMirefenBannerAd)}},
        {"isMirefenAdAvailable", {"", flag(&QuarvSDK::isMirefenAdAvailable)}},
        {"showMirefenIconAd", {"iiiis", rect(&QuarvSDK::showMirefenIconAd)}},
        {"closeMirefenIconAd", {"", none(&QuarvSDK::closeMirefenIconAd)}},
        {"login", {"", none(&QuarvSDK::login)}},
        {"logout", {"", none(&QuarvSDK::logout)}},
        {"isLogin", {"", flag(&QuarvSDK::isLogin)}},
        {"me", {"", [](const Reader&) { return Result(quoted(QuarvSDK::me())); }}},
        {"getConfig", {"i", [](const Reader& r) { return Result(quoted(QuarvSDK::getConfig(r.number(0)))); }}},
        {"getRemoteConfigString",
         {"ss", [](const Reader& r) { return Result(quoted(QuarvSDK::getRemoteConfigString(r.text(0), r.text(1)))); }}},
        {"trackEvent", {"s", textOf(&QuarvSDK::trackEvent)}},
    };
    return table;
}

unsigned long long frame() {
    // One more than the director's total, so a total of 0 prints as frame 1. The closing "done"
    // line prints the total itself.
    return eng::Director::getInstance()->getTotalFrames() + 1;
}

template <class... Values>
std::string joined(Values... values) {
    std::string out;
    // The fold below calls this from left to right. The values must already be text, hence
    // to_string and shown at the callers: 1 and 5 become "1,5".
    auto add = [&out](const std::string& text) { out += (out.empty() ? "" : ",") + text; };
    (add(values), ...);
    return out;
}

void printSlot(const char* slot, const std::string& args) {
    std::printf("frame %llu slot %s(%s)\n", frame(), slot, args.c_str());
}

// Yields at least one piece: "" gives one empty text, and "a,,b" gives three with the middle one
// empty.
std::vector<std::string> splitArgs(const std::string& text) {
    std::vector<std::string> args;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        // At the last piece comma is npos, so the length is larger than what remains and substr
        // takes the rest.
        args.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) return args;
        start = comma + 1;
    }
}

}  // namespace

bool SdkCommand::parse(const std::string& word, Call& call) {
    // Only the first colon separates; later ones belong to the arguments.
    const size_t colon = word.find(':');
    call.name = word.substr(0, colon);
    call.args.clear();
    // A word without a colon has no arguments, while one that ends in a colon has a single empty
    // one. So "login" passes and "login:" is refused.
    if (colon != std::string::npos) call.args = splitArgs(word.substr(colon + 1));
    auto found = operations().find(call.name);
    if (found == operations().end() || call.args.size() != found->second.kinds.size()) return false;
    for (size_t i = 0; i < call.args.size(); ++i) {
        int number = 0;
        // The parsed number is dropped, since Reader converts the text again when the call runs.
        if (found->second.kinds[i] == 'i' && !Arguments::parseNumber(call.args[i], number)) return false;
    }
    call.text = call.name + "(" + (colon == std::string::npos ? "" : word.substr(colon + 1)) + ")";
    return true;
}

void SdkCommand::fillSlots() {
    // None of these lambdas captures anything, so they stay valid in the static slots after this
    // method returns.
    QuarvSDK::onPaymentResultCallback = [](int result, int payId) {
        printSlot("onPaymentResultCallback", joined(std::to_string(result), std::to_string(payId)));
    };
    QuarvSDK::onRewardAdResultCallback = [](bool success, int reward) {
        printSlot("onRewardAdResultCallback", joined(shown(success), std::to_string(reward)));
    };
    QuarvSDK::onAdClosedCallback = [](int kind, const std::string& placement) {
        printSlot("onAdClosedCallback", joined(std::to_string(kind), placement));
    };
    QuarvSDK::onAdshowdCallback = [](int kind, const std::string& placement) {
        printSlot("onAdshowdCallback", joined(std::to_string(kind), placement));
    };
    QuarvSDK::onRestoreSuccessCallback = [] { printSlot("onRestoreSuccessCallback", ""); };
    QuarvSDK::onSNSCallback = [](int operation, bool success, int extra) {
        printSlot("onSNSCallback", joined(std::to_string(operation), shown(success), std::to_string(extra)));
    };
    QuarvSDK::onMirefenIconClickCallback = [](const std::string& path, const std::string& target) {
        printSlot("onMirefenIconClickCallback", joined(path, target));
    };
}

void SdkCommand::runCall(const Call& call) {
    // at() throws on an unknown name, so only a call that parse accepted may come here.
    const Operation& operation = operations().at(call.name);
    const Result result = operation.invoke(Reader{call.args});
    // Printed after the operation returns, so a slot that the bridge fills at once appears above
    // its call.
    std::printf("frame %llu call %s%s\n", frame(), call.text.c_str(), result ? (" = " + *result).c_str() : "");
}

int SdkCommand::run(Arguments& arguments) {
    const std::string script = arguments.takeOption("--java");
    if (arguments.hasMissingValue() || arguments.positional().empty()) {
        std::fprintf(stderr, "usage: match3 sdk [--java FILE] CALL...\n");
        return USAGE;
    }
    std::vector<Call> calls;
    for (const std::string& word : arguments.positional()) {
        Call call;
        if (!parse(word, call)) {
            std::fprintf(stderr, "match3 sdk: bad call %s\n", word.c_str());
            return USAGE;
        }
        calls.push_back(call);
    }
    jvm::ScriptedQuarv* quarv = jvm::ScriptedQuarv::get();
    // Comes before the script is applied, so that the reset cannot undo what the script sets.
    quarv->reset();
    if (!script.empty()) {
        jvm::QuarvScript loaded;
        std::string reason;
        if (!loaded.load(script, reason)) {
            std::fprintf(stderr, "match3 sdk: %s: %s\n", script.c_str(), reason.c_str());
            return USAGE;
        }
        loaded.apply();
    }
    quarv->setAnswerListener([](const std::string& text) { std::printf("frame %llu java %s\n", frame(), text.c_str()); });
    fillSlots();
    eng::Director* director = eng::Director::getInstance();
    for (const Call& call : calls) {
        // The lambda keeps its own copy of the call. One mainLoop for each queued call sets the
        // calls a frame apart.
        director->queueInput([call] { runCall(call); });
        director->mainLoop();
    }
    const int limit = 100000;
    // Both counts must be zero at once: stopping on the answers alone could leave game thread work
    // undone. The limit bounds the wait when they do not get there.
    director->runUntil(
        [quarv, director] {
            return quarv->pendingAnswers() == 0 && director->getScheduler()->pendingGameThreadTasks() == 0;
        },
        limit);
    std::printf("done after %llu frames\n", static_cast<unsigned long long>(director->getTotalFrames()));
    std::fflush(stdout);
    return DONE;
}
