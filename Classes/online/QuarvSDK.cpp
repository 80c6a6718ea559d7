/*
 * Calls static Java methods by name and signature, and holds the slots through which answers come
 * back. Wrappers go through callVoid, callBool or callText, or use JavaCall directly for int, long
 * and double results. A JavaCall lives for one call: it looks the method up, converts the
 * arguments, makes the call and drops its Java references at the end. Name, signature and argument
 * list have to agree with the Java declaration, which the C++ compiler cannot check.
 */
#include "online/QuarvSDK.h"

#include <optional>
#include <variant>
#include <vector>

#include "java/Env.h"
#include "java/StaticMethod.h"
#include "os/ProcessRegistry.h"

// Built at start-up, so a static initialiser in another source file must not make an outgoing
// call: these strings may not exist yet.
const std::string QuarvSDK::SDK_CLASS_NAME_ = "com/android/client/Quarv";
// The app's activity class, which offers PostEmail.
const std::string QuarvSDK::ACTIVITY_CLASS_NAME_ = "com/android/client/QuarvActivity";
const std::string QuarvSDK::AD_GAME_START = "start";
const std::string QuarvSDK::AD_GAME_PAUSE = "pause";
const std::string QuarvSDK::AD_GAME_PASSLEVEL = "passlevel";
const std::string QuarvSDK::AD_GAME_CUSTOM = "custom";
const std::string QuarvSDK::AD_GAME_STARTAD = "startad";
const std::string QuarvSDK::AD_GAME_HOMECUSTOM = "homecustom";

std::function<void(int, int)> QuarvSDK::onPaymentResultCallback;
std::function<void(bool, int)> QuarvSDK::onRewardAdResultCallback;
std::function<void(int, const std::string&)> QuarvSDK::onAdClosedCallback;
std::function<void(int, const std::string&)> QuarvSDK::onAdshowdCallback;
std::function<void()> QuarvSDK::onRestoreSuccessCallback;
std::function<void(int, bool, int)> QuarvSDK::onSNSCallback;
std::function<void(const std::string&, const std::string&)> QuarvSDK::onMirefenIconClickCallback;

// The function handed over here empties all seven slots. It stands below their definitions, so
// they are constructed first. A new slot needs its own line here, or it would keep its callback
// when the others are emptied.
static const bool slotsEnlisted = sys::ProcessRegistry::enlistValue("QuarvSDK slots", [] {
    QuarvSDK::onPaymentResultCallback = nullptr;
    QuarvSDK::onRewardAdResultCallback = nullptr;
    QuarvSDK::onAdClosedCallback = nullptr;
    QuarvSDK::onAdshowdCallback = nullptr;
    QuarvSDK::onRestoreSuccessCallback = nullptr;
    QuarvSDK::onSNSCallback = nullptr;
    QuarvSDK::onMirefenIconClickCallback = nullptr;
});
// Pulls the exports into every program that calls the bridge.
static const size_t exportCount = QuarvSDK::exports().size();

namespace {

using NativeArg = std::variant<int, bool, std::string>;
using NativeArgs = std::vector<NativeArg>;

// One outgoing call: look-up, Java strings for the text arguments, and every local reference
// deleted when it ends.
class JavaCall {
public:
    // When the look-up fails, no argument is converted and no text reference is made, so callers
    // must test found() before using a call method.
    JavaCall(const std::string& classPath, const char* name, const char* signature, const NativeArgs& args) {
        _found = jvm::StaticMethod::getStaticMethodInfo(_info, classPath.c_str(), name, signature);
        if (!_found) return;
        for (const NativeArg& arg : args) {
            // The type held picks the Java type, so each value must match its place in the
            // signature: {tag, rewardId} fits "(Ljava/lang/String;I)V" as text, then int. A flag
            // has to arrive as a bool to fit Z.
            if (const int* i = std::get_if<int>(&arg)) _args.emplace_back(*i);
            else if (const bool* b = std::get_if<bool>(&arg)) _args.emplace_back(*b);
            else _args.emplace_back(made(_info.env->newStringUTF(std::get<std::string>(arg).c_str())));
        }
    }
    // Local references are otherwise freed only when native code returns to Java or its thread
    // detaches, so a long-running game loop would pile them up. The class reference from the
    // look-up is dropped here too.
    ~JavaCall() {
        if (!_found) return;
        for (jvm::String string : _made) _info.env->deleteLocalRef(string);
        _info.env->deleteLocalRef(_info.classID);
    }
    // A copy would delete the same references a second time in its own destructor.
    JavaCall(const JavaCall&) = delete;
    JavaCall& operator=(const JavaCall&) = delete;

    bool found() const { return _found; }
    void callVoid() { jvm::StaticMethod::callVoid(_info, _args); }
    bool callBool() { return jvm::StaticMethod::callBool(_info, _args); }
    int callInt() { return jvm::StaticMethod::callInt(_info, _args); }
    long long callLong() { return jvm::StaticMethod::callLong(_info, _args); }
    double callDouble() { return jvm::StaticMethod::callDouble(_info, _args); }
    // The result as native text; nullopt for a null string.
    std::optional<std::string> callText() {
        // The result goes through made() as well, so the destructor deletes it along with the
        // argument strings.
        jvm::String result = made(jvm::StaticMethod::callString(_info, _args));
        if (!result) return std::nullopt;
        const char* chars = _info.env->getStringUTFChars(result);
        // The text is copied before the release, after which chars may no longer be read.
        std::string text = chars ? chars : "";
        _info.env->releaseStringUTFChars(result, chars);
        return text;
    }

private:
    jvm::String made(jvm::String string) {
        if (string) _made.push_back(string);
        return string;
    }

    jvm::MethodInfo _info;
    bool _found = false;
    std::vector<jvm::Arg> _args;
    std::vector<jvm::String> _made;
};

void callVoid(const char* name, const char* signature, const NativeArgs& args = {},
              const std::string& classPath = QuarvSDK::SDK_CLASS_NAME_) {
    JavaCall call(classPath, name, signature, args);
    if (call.found()) call.callVoid();
}

bool callBool(const char* name, const char* signature, const NativeArgs& args = {}) {
    JavaCall call(QuarvSDK::SDK_CLASS_NAME_, name, signature, args);
    // False can mean either a missing method or a Java answer of false.
    return call.found() && call.callBool();
}

// nullopt when the method is missing; a null answer reads as "".
std::optional<std::string> callText(const char* name, const char* signature, const NativeArgs& args = {}) {
    JavaCall call(QuarvSDK::SDK_CLASS_NAME_, name, signature, args);
    if (!call.found()) return std::nullopt;
    // A null Java string becomes "" here, so nullopt is left to mean a missing method only;
    // getRemoteConfigString and the text overload of callUTFMethod depend on that difference.
    return call.callText().value_or(std::string());
}

constexpr const char* S = "(Ljava/lang/String;)V";
constexpr const char* S_Z = "(Ljava/lang/String;)Z";
constexpr const char* STR = "()Ljava/lang/String;";
constexpr const char* RECT = "(IIIILjava/lang/String;)V";
constexpr const char* SS = "(Ljava/lang/String;Ljava/lang/String;)V";

}  // namespace

void QuarvSDK::onQuit() { callVoid("onQuit", "()V"); }
void QuarvSDK::rateUs() { callVoid("rate", "()V"); }
void QuarvSDK::postEmail(const std::string& address, const std::string& subject) {
    callVoid("PostEmail", SS, {address, subject}, ACTIVITY_CLASS_NAME_);
}
bool QuarvSDK::isNetworkConnected() { return callBool("isNetworkConnected", "()Z"); }
void QuarvSDK::getApp(const std::string& target) { callVoid("getApp", S, {target}); }
// Returns nothing about the purchase; its result arrives later through onPaymentResultCallback.
void QuarvSDK::pay(int payId) { callVoid("pay", "(I)V", {payId}); }
std::string QuarvSDK::getPaymentDatas() { return callText("getPaymentDatas", STR).value_or(""); }
bool QuarvSDK::hasRewardAd(const std::string& tag) { return callBool("hasRewardAd", S_Z, {tag}); }
void QuarvSDK::showRewardAd(const std::string& tag, int rewardId) {
    callVoid("showRewardAd", "(Ljava/lang/String;I)V", {tag, rewardId});
}
// The quoted name is the Java one and may differ from the C++ name, as hasFull does here, so
// renaming a wrapper must leave it alone.
bool QuarvSDK::hasFullAd(const std::string& placement) { return callBool("hasFull", S_Z, {placement}); }
void QuarvSDK::showFullAd(const std::string& placement) { callVoid("showFullAd", S, {placement}); }
bool QuarvSDK::hasBanner(const std::string& tag) { return callBool("hasBanner", S_Z, {tag}); }
void QuarvSDK::showBanner(int position) { callVoid("showBanner", "(I)V", {position}); }
void QuarvSDK::closeBanner() { callVoid("closeBanner", "()V"); }
bool QuarvSDK::hasMirefenBannerAd() { return callBool("hasMirefenBannerAd", "()Z"); }
void QuarvSDK::showMirefenBannerAd(int x, int y, int width, int height, const std::string& config) {
    callVoid("showMirefenBannerAd", RECT, {x, y, width, height, config});
}
void QuarvSDK::closeMirefenBannerAd() { callVoid("closeMirefenBannerAd", "()V"); }
bool QuarvSDK::isMirefenAdAvailable() { return callBool("hasMirefenIconAd", "()Z"); }
void QuarvSDK::showMirefenIconAd(int x, int y, int width, int height, const std::string& config) {
    callVoid("showMirefenIconAd", RECT, {x, y, width, height, config});
}
void QuarvSDK::closeMirefenIconAd() { callVoid("closeMirefenIconAd", "()V"); }
void QuarvSDK::login() { callVoid("login", "()V"); }
void QuarvSDK::logout() { callVoid("logout", "()V"); }
bool QuarvSDK::isLogin() { return callBool("isLogin", "()Z"); }
std::string QuarvSDK::me() { return callText("me", STR).value_or(""); }
std::string QuarvSDK::getConfig(int index) {
    return callText("getConfig", "(I)Ljava/lang/String;", {index}).value_or("");
}
std::string QuarvSDK::getRemoteConfigString(const std::string& key, const std::string& fallback) {
    // The missing method is tested first because only it gives nullopt. With fallback "5", an
    // answer "7" gives "7", a null or empty answer gives "5", and a missing method gives "{}", not
    // "5".
    const auto answer = callText("getRemoteConfigString", "(Ljava/lang/String;)Ljava/lang/String;", {key});
    if (!answer) return "{}";
    return answer->empty() ? fallback : *answer;
}
void QuarvSDK::trackEvent(const std::string& event) { callVoidMethod("trackEvent", event, "default,default"); }

void QuarvSDK::toast(const std::string& text) { callVoid("toast", S, {text}); }
void QuarvSDK::pushLocalMessage(const std::string& key, const std::string& title, const std::string& body, int delay,
                                int interval, bool repeat, const std::string& extra1, const std::string& extra2) {
    // The signature follows the list below it: three texts, two ints, a boolean, two texts. delay
    // and interval share a type, so swapping them would go unnoticed.
    callVoid("pushLocalMessage",
             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IIZLjava/lang/String;Ljava/lang/String;)V",
             {key, title, body, delay, interval, repeat, extra1, extra2});
}
void QuarvSDK::cancelLocalNotification(const std::string& key) { callVoid("cancelLocalMessage", S, {key}); }
std::string QuarvSDK::friends() { return callText("friends", STR).value_or(""); }
void QuarvSDK::like() { callVoid("like", "()V"); }
void QuarvSDK::invite() { callVoid("invite", "()V"); }
bool QuarvSDK::hasApp(const std::string& target) { return callBool("hasApp", S_Z, {target}); }
void QuarvSDK::launchApp(const std::string& target) { callVoid("launchApp", S, {target}); }

// In this family the caller names the Java method and the overload chosen fixes the signature, so
// a call with a name and 3 finds only a method that takes one int and returns nothing.
void QuarvSDK::callVoidMethod(const std::string& name) { callVoid(name.c_str(), "()V"); }
void QuarvSDK::callVoidMethod(const std::string& name, const std::string& text) { callVoid(name.c_str(), S, {text}); }
void QuarvSDK::callVoidMethod(const std::string& name, int value) { callVoid(name.c_str(), "(I)V", {value}); }
void QuarvSDK::callVoidMethod(const std::string& name, const std::string& text, int value) {
    callVoid(name.c_str(), "(Ljava/lang/String;I)V", {text, value});
}
void QuarvSDK::callVoidMethod(const std::string& name, int a, int b, int c, int d, const std::string& text) {
    callVoid(name.c_str(), RECT, {a, b, c, d, text});
}
void QuarvSDK::callVoidMethod(const std::string& name, const std::string& first, const std::string& second) {
    callVoid(name.c_str(), SS, {first, second});
}
bool QuarvSDK::callBoolMethod(const std::string& name) { return callBool(name.c_str(), "()Z"); }
bool QuarvSDK::callBoolMethod(const std::string& name, const std::string& text) {
    return callBool(name.c_str(), S_Z, {text});
}
std::string QuarvSDK::callUTFMethod(const std::string& name) { return callText(name.c_str(), STR).value_or(""); }
std::string QuarvSDK::callUTFMethod(const std::string& name, int value) {
    return callText(name.c_str(), "(I)Ljava/lang/String;", {value}).value_or("");
}
std::string QuarvSDK::callUTFMethod(const std::string& name, const std::string& text) {
    // The fallback covers a missing method only; a null answer still comes back as "", while the
    // two overloads above give "" in both cases.
    return callText(name.c_str(), "(Ljava/lang/String;)Ljava/lang/String;", {text}).value_or("{}");
}
int QuarvSDK::callIntMethod(const std::string& name, const std::string& text) {
    JavaCall call(SDK_CLASS_NAME_, name.c_str(), "(Ljava/lang/String;)I", {text});
    // A missing method and a real answer of 0 look the same to the caller; the long and double
    // versions share this.
    return call.found() ? call.callInt() : 0;
}
long long QuarvSDK::callLongMethod(const std::string& name, const std::string& text) {
    // J is Java's 64-bit long. The result is a long long because long is only 32 bits wide on
    // 32-bit Android.
    JavaCall call(SDK_CLASS_NAME_, name.c_str(), "(Ljava/lang/String;)J", {text});
    return call.found() ? call.callLong() : 0;
}
double QuarvSDK::callDoubleMethod(const std::string& name, const std::string& text) {
    JavaCall call(SDK_CLASS_NAME_, name.c_str(), "(Ljava/lang/String;)D", {text});
    return call.found() ? call.callDouble() : 0.0;
}
