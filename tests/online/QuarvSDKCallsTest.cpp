/*
 * Checks the calls from the game into Java: which class, method and arguments they reach, and what
 * they return when Java has no such method or no answer. A scripted Java side supplies the answers
 * and records the calls. After each test the number of live Java references must be back at zero,
 * so a wrapper has to delete what it creates on both the normal and the fallback path.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "java/Env.h"
#include "java/JavaSide.h"
#include "java/ScriptedQuarv.h"
#include "online/QuarvSDK.h"
#include "tests/support/ProcessState.h"

namespace {

// Puts the class path in front of the call, because the methods are spread over two Java classes
// and a right name on the wrong class must not pass.
std::vector<std::string> javaCalls() {
    std::vector<std::string> out;
    for (const auto& call : jvm::JavaSide::get()->calls()) out.push_back(call.classPath + " " + call.text());
    return out;
}

class QuarvSDKCalls : public ::testing::Test {
protected:
    void SetUp() override { m3test::startFreshScene(); }
    void TearDown() override { EXPECT_EQ(jvm::Env::get()->liveReferences(), 0u) << "a reference left behind"; }

    // Works on a copy of the current settings, so the answers already scripted stay in force and
    // only the lookup of this method fails.
    void removeAll(const std::string& name) {
        jvm::ScriptedQuarv::Settings settings = jvm::ScriptedQuarv::get()->settings();
        settings.missing.insert(name);
        jvm::ScriptedQuarv::get()->apply(settings);
    }
};

// Each row names a Java method to take away and the wrapper that needs it. Numbers and flags are
// turned into text so one table can hold all return types: a false becomes "0" and a double 0
// becomes "0.000000". The last two rows return nothing, so they only show that no call and no
// pending answer is left. For a remote configuration the missing method gives "{}", not the
// caller's "fb".
TEST_F(QuarvSDKCalls, AMissingMethodGivesTheFallbackAndCallsNothing) {
    const struct {
        const char* method;
        std::function<std::string()> call;
        const char* fallback;
    } cases[] = {
        {"isNetworkConnected", [] { return std::to_string(QuarvSDK::isNetworkConnected()); }, "0"},
        {"hasFull", [] { return std::to_string(QuarvSDK::hasFullAd("passlevel")); }, "0"},
        {"hasMirefenIconAd", [] { return std::to_string(QuarvSDK::isMirefenAdAvailable()); }, "0"},
        {"isLogin", [] { return std::to_string(QuarvSDK::isLogin()); }, "0"},
        {"getConfig", [] { return QuarvSDK::getConfig(1); }, ""},
        {"me", [] { return QuarvSDK::me(); }, ""},
        {"getPaymentDatas", [] { return QuarvSDK::getPaymentDatas(); }, ""},
        {"getRemoteConfigString", [] { return QuarvSDK::getRemoteConfigString("show_exitinter", "fb"); }, "{}"},
        {"friends", [] { return QuarvSDK::callUTFMethod("friends", std::string("x")); }, "{}"},
        {"count", [] { return std::to_string(QuarvSDK::callIntMethod("count", "x")); }, "0"},
        {"total", [] { return std::to_string(QuarvSDK::callLongMethod("total", "x")); }, "0"},
        {"ratio", [] { return std::to_string(QuarvSDK::callDoubleMethod("ratio", "x")); }, "0.000000"},
        {"pay", [] { QuarvSDK::pay(5); return std::string(); }, ""},
        {"PostEmail", [] { QuarvSDK::postEmail("a@b", "hi"); return std::string(); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        jvm::ScriptedQuarv::Settings settings;
        // The flags and texts are scripted to differ from the fallbacks, so a result equal to the
        // fallback can't have come from the scripted answer. For example, me would give "{}" while
        // its fallback is empty.
        settings.network = settings.fullAd = settings.mirefenIcon = settings.loggedIn = true;
        settings.config[1] = "app";
        settings.me = "{}";
        settings.remote["show_exitinter"] = "{\"show\":true}";
        jvm::ScriptedQuarv::get()->apply(settings);
        // Has to follow apply(), which would otherwise replace the settings and bring the method
        // back.
        removeAll(c.method);
        jvm::JavaSide::get()->clearCalls();
        EXPECT_EQ(c.call(), c.fallback);
        EXPECT_TRUE(javaCalls().empty());
        // A purchase that never reached Java must not leave an answer waiting to be delivered.
        EXPECT_EQ(jvm::ScriptedQuarv::get()->pendingAnswers(), 0u);
    }
}

TEST_F(QuarvSDKCalls, MethodsAreLookedUpByTheirJavaNames) {
    jvm::ScriptedQuarv::Settings settings;
    settings.fullAd = settings.mirefenIcon = true;
    jvm::ScriptedQuarv::get()->apply(settings);
    EXPECT_TRUE(QuarvSDK::hasFullAd("passlevel"));
    EXPECT_TRUE(QuarvSDK::isMirefenAdAvailable());
    QuarvSDK::rateUs();
    QuarvSDK::trackEvent("gameopen");
    QuarvSDK::postEmail("a@b.c", "Hello");
    QuarvSDK::showMirefenIconAd(20, 1000, 75, 75, "mirefen/mirefen.json");
    // Several Java names differ from the C++ ones: isMirefenAdAvailable looks up hasMirefenIconAd,
    // and rateUs looks up rate. trackEvent fills its two unused arguments with "default", and
    // postEmail is the one that goes to the activity class. The comparison also fixes the order of
    // the calls.
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{
                               "com/android/client/Quarv hasFull(passlevel)",
                               "com/android/client/Quarv hasMirefenIconAd()",
                               "com/android/client/Quarv rate()",
                               "com/android/client/Quarv trackEvent(gameopen,default,default)",
                               "com/android/client/QuarvActivity PostEmail(a@b.c,Hello)",
                               "com/android/client/Quarv showMirefenIconAd(20,1000,75,75,mirefen/mirefen.json)",
                           }));
}

TEST_F(QuarvSDKCalls, RemoteConfigurationAndTextAnswers) {
    const struct {
        const char* name;
        // Three states are kept apart: a text, an empty text, and no value, which stands for a
        // Java null.
        std::optional<std::string> answer;
        const char* expected;
    } cases[] = {
        {"a value", std::string("{\"show\":true}"), "{\"show\":true}"},
        {"empty gives the fallback", std::string(), "fallback"},
        {"null gives the fallback", std::nullopt, "fallback"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        jvm::ScriptedQuarv::Settings settings;
        settings.remote["show_openinter"] = c.answer;
        settings.config[11] = c.answer;
        jvm::ScriptedQuarv::get()->apply(settings);
        // The caller's fallback is used here because the method exists but answers with nothing.
        // getConfig takes no fallback, so for it both the empty and the null answer end as an
        // empty text.
        EXPECT_EQ(QuarvSDK::getRemoteConfigString("show_openinter", "fallback"), c.expected);
        EXPECT_EQ(QuarvSDK::getConfig(11), c.answer.value_or(""));
    }
}

}  // namespace
