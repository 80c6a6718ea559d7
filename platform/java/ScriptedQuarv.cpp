/*
 * Plays the Java half of the bridge: it installs handlers into JavaSide that read the current
 * settings, and sends delayed answers back through the native exports. A handler such as pay
 * returns at once and queues a closure stamped with a due frame. A scheduler hook, armed when an
 * answer is queued, runs the due closures in order and goes away once none are left. Handlers read
 * settings when called, but the set of missing methods counts only when registerMethods runs.
 */
#include "java/ScriptedQuarv.h"

#include <dlfcn.h>

#include <algorithm>
#include <climits>
#include <thread>

#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "java/Env.h"
#include "java/JavaSide.h"

namespace jvm {

namespace {

using Args = std::vector<Value>;
using Text = std::optional<std::string>;

// An index past the end reads as null, but an argument of another type makes std::get throw,
// unlike intArg, which falls back to 0.
Text textArg(const Args& args, size_t index) {
    return index < args.size() ? std::get<Text>(args[index]) : std::nullopt;
}

int intArg(const Args& args, size_t index) {
    const int* value = index < args.size() ? std::get_if<int>(&args[index]) : nullptr;
    return value ? *value : 0;
}

std::string shown(const Text& text) {
    return text ? *text : "null";
}

// The caller deletes the reference. A null text is passed on as a null pointer, which keeps it
// apart from an empty string.
String makeString(Env* env, const Text& text) {
    return env->newStringUTF(text ? text->c_str() : nullptr);
}

// Calls an export as the Java side would: with the environment, the class and fresh strings,
// all deleted afterwards.
template <class... Rest>
void callExport(const char* symbol, Rest... rest) {
    using Function = void (*)(Env*, Class, Rest...);
    // dlsym gives a bare address, so Rest must match the export's real parameter types; callers
    // spell them out instead of leaving them to deduction.
    auto function = reinterpret_cast<Function>(ScriptedQuarv::findExport(symbol));
    if (!function) return;
    Env* env = Env::get();
    Class javaClass = env->findClass(ScriptedQuarv::QUARV_CLASS);
    function(env, javaClass, rest...);
    env->deleteLocalRef(javaClass);
}

void callExportTexts(const char* symbol, int kind, const Text& text) {
    Env* env = Env::get();
    String string = makeString(env, text);
    callExport<int, String>(symbol, kind, string);
    env->deleteLocalRef(string);
}

}  // namespace

ScriptedQuarv* ScriptedQuarv::get() {
    static ScriptedQuarv* quarv = new ScriptedQuarv();  // lives as long as JavaSide
    return quarv;
}

// RTLD_DEFAULT searches the global scope of loaded objects, so an export linked into the
// executable is found only if it is in the dynamic symbol table.
void* ScriptedQuarv::findExport(const char* symbol) {
    return dlsym(RTLD_DEFAULT, symbol);
}

void ScriptedQuarv::reset() {
    reset(*JavaSide::get());
}

// Queued answers are dropped without running. A hook still armed removes itself on its next tick,
// when it finds the queue empty.
void ScriptedQuarv::reset(JavaSide& side) {
    _settings = Settings();
    _answers.clear();
    _listener = nullptr;
    registerMethods(side);
}

void ScriptedQuarv::apply(const Settings& settings) {
    JavaSide& side = *JavaSide::get();  // its first use installs the defaults
    // Stored only after the side exists: installing the defaults resets _settings and would wipe
    // these out. Queued answers and the listener stay as they are.
    _settings = settings;
    registerMethods(side);
}

// An answer is due at least one frame ahead: at frame 100, both 0 and 1 give frame 101. _order
// records the queueing order for answers that share a frame.
void ScriptedQuarv::answer(int frames, const std::string& text, std::function<void()> run) {
    const unsigned long long now = eng::Director::getInstance()->getTotalFrames();
    _answers.push_back({now + static_cast<unsigned long long>(std::max(frames, 1)), _order++, text, std::move(run)});
    armFrameHook();
}

// The closure captures texts, not Java strings, so the local references are made and deleted on
// the thread that sends the answer.
void ScriptedQuarv::clickIcon(const Text& path, const Text& target, int frames) {
    answer(frames, "mirefeneiconclicked(" + shown(path) + "," + shown(target) + ")", [path, target] {
        Env* env = Env::get();
        String first = makeString(env, path);
        String second = makeString(env, target);
        callExport<String, String>("Java_com_android_client_Quarv_mirefeneiconclicked", first, second);
        env->deleteLocalRef(first);
        env->deleteLocalRef(second);
    });
}

void ScriptedQuarv::armFrameHook() {
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    if (!scheduler->isUpdateScheduled(this))
        scheduler->scheduleUpdate(this, INT_MIN, false, [this](float) { tick(); });
}

void ScriptedQuarv::tick() {
    const unsigned long long now = eng::Director::getInstance()->getTotalFrames();
    std::vector<Answer> due;
    // Waiting answers move to the front and due ones to the back: at frame 101, dues 102, 101, 103
    // become 102, 103 and then 101, with `later` at the 101.
    auto later = std::stable_partition(_answers.begin(), _answers.end(), [now](const Answer& a) { return a.due > now; });
    std::move(later, _answers.end(), std::back_inserter(due));
    // Due answers leave the queue before they run, so an export that queues a new answer changes
    // _answers and not the list being walked.
    _answers.erase(later, _answers.end());
    std::sort(due.begin(), due.end(),
              [](const Answer& a, const Answer& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    auto send = [this, &due] {
        for (Answer& answer : due) {
            if (_listener) _listener(answer.text);
            answer.run();
        }
    };
    // Joining at once blocks this thread until the answers are out, which keeps `due` alive for
    // the other thread and the members free of simultaneous use by the two.
    if (_settings.answerThread) std::thread(send).join();
    else send();
    // Checked last, because an answer just sent may have queued another that still needs the hook.
    if (_answers.empty()) eng::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

void ScriptedQuarv::registerMethods(JavaSide& side) {
    // Starts from nothing, otherwise a method newly listed as missing would remain from the
    // previous registration.
    side.removeAll();
    auto define = [this, &side](const char* classPath, const char* name, const char* signature,
                                JavaSide::Handler handler) {
        // The match is on the method name alone, whatever the class path or signature.
        if (!_settings.missing.count(name)) side.defineMethod(classPath, name, signature, std::move(handler));
    };
    auto nothing = [](const Args&) { return Value(); };
    // The member is read at each call, so isLogin follows a login or logout without a new
    // registration.
    auto flag = [this](bool Settings::*member) { return [this, member](const Args&) { return Value(_settings.*member); }; };
    const char* Q = QUARV_CLASS;

    define(Q, "onQuit", "()V", nothing);
    define(Q, "rate", "()V", nothing);
    define(ACTIVITY_CLASS, "PostEmail", "(Ljava/lang/String;Ljava/lang/String;)V", nothing);
    define(Q, "isNetworkConnected", "()Z", flag(&Settings::network));
    define(Q, "getApp", "(Ljava/lang/String;)V", nothing);
    define(Q, "pay", "(I)V", [this](const Args& args) {
        const int payId = intArg(args, 0);
        auto found = _settings.payResults.find(payId);
        // The result is fixed at the call, not when the answer goes out. With payResults {5: 2},
        // pay(5) answers "pr(5,2)" and pay(6) answers "pr(6,0)".
        const int result = found == _settings.payResults.end() ? 0 : found->second;
        answer(_settings.answerFrames, "pr(" + std::to_string(payId) + "," + std::to_string(result) + ")",
               [payId, result] { callExport<int, int>("Java_com_android_client_Quarv_pr", payId, result); });
        return Value();
    });
    define(Q, "getPaymentDatas", "()Ljava/lang/String;", [this](const Args&) { return Value(_settings.paymentDatas); });
    define(Q, "hasRewardAd", "(Ljava/lang/String;)Z", flag(&Settings::rewardAd));
    define(Q, "showRewardAd", "(Ljava/lang/String;I)V", [this](const Args& args) {
        const bool success = _settings.rewardSuccess;
        const int reward = intArg(args, 1);
        answer(_settings.answerFrames,
               std::string("rr(") + (success ? "true" : "false") + "," + std::to_string(reward) + ")",
               [success, reward] { callExport<bool, int>("Java_com_android_client_Quarv_rr", success, reward); });
        return Value();
    });
    define(Q, "hasFull", "(Ljava/lang/String;)Z", flag(&Settings::fullAd));
    define(Q, "showFullAd", "(Ljava/lang/String;)V", [this](const Args& args) {
        const Text placement = textArg(args, 0);
        answer(_settings.answerFrames, "aws(1," + shown(placement) + ")",
               [placement] { callExportTexts("Java_com_android_client_Quarv_aws", 1, placement); });
        // Normally one frame after aws. With answerFrames 0 both fall due on the next frame, and
        // the queueing order still sends aws first.
        answer(_settings.answerFrames + 1, "awd(1," + shown(placement) + ")",
               [placement] { callExportTexts("Java_com_android_client_Quarv_awd", 1, placement); });
        return Value();
    });
    define(Q, "hasBanner", "(Ljava/lang/String;)Z", flag(&Settings::banner));
    define(Q, "showBanner", "(I)V", nothing);
    define(Q, "closeBanner", "()V", nothing);
    define(Q, "hasMirefenBannerAd", "()Z", flag(&Settings::mirefenBanner));
    define(Q, "showMirefenBannerAd", "(IIIILjava/lang/String;)V", nothing);
    define(Q, "closeMirefenBannerAd", "()V", nothing);
    define(Q, "hasMirefenIconAd", "()Z", flag(&Settings::mirefenIcon));
    define(Q, "showMirefenIconAd", "(IIIILjava/lang/String;)V", nothing);
    define(Q, "closeMirefenIconAd", "()V", nothing);
    define(Q, "login", "()V", [this](const Args&) {
        const bool success = _settings.loginSuccess;
        answer(_settings.answerFrames, std::string("sns(1,") + (success ? "true" : "false") + ",0)", [this, success] {
            // Set when the answer goes out and before the export runs, so native code that asks
            // isLogin from inside it already reads true.
            if (success) _settings.loggedIn = true;
            callExport<int, bool, int>("Java_com_android_client_Quarv_sns", 1, success, 0);
        });
        return Value();
    });
    define(Q, "logout", "()V", [this](const Args&) {
        _settings.loggedIn = false;
        return Value();
    });
    define(Q, "isLogin", "()Z", flag(&Settings::loggedIn));
    define(Q, "me", "()Ljava/lang/String;", [this](const Args&) { return Value(_settings.me); });
    define(Q, "getConfig", "(I)Ljava/lang/String;", [this](const Args& args) {
        auto found = _settings.config.find(intArg(args, 0));
        // An absent id reads as an empty string, while an entry that holds nullopt reads as null.
        return Value(found == _settings.config.end() ? Text(std::string()) : found->second);
    });
    define(Q, "getRemoteConfigString", "(Ljava/lang/String;)Ljava/lang/String;", [this](const Args& args) {
        // A null key is looked up under the text "null", as shown() writes it.
        auto found = _settings.remote.find(shown(textArg(args, 0)));
        return Value(found == _settings.remote.end() ? Text(std::string()) : found->second);
    });
    define(Q, "trackEvent", "(Ljava/lang/String;Ljava/lang/String;)V", nothing);
}

}  // namespace jvm
