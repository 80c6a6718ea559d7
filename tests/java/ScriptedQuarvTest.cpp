#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/nodes/Director.h"
#include "java/Env.h"
#include "java/QuarvScript.h"
#include "java/ScriptedQuarv.h"
#include "java/StaticMethod.h"
#include "tests/support/ProcessState.h"

namespace {

TEST(JavaEnv, CountsLiveReferencesAndUnreleasedCharacters) {
    jvm::Env* env = jvm::Env::get();
    jvm::String text = env->newStringUTF("déjà");
    const char* chars = env->getStringUTFChars(text);
    EXPECT_STREQ(chars, "déjà");
    // The string and its characters are counted separately, so each needs its own release. The
    // characters go first, while the reference they came from is still valid.
    EXPECT_EQ(env->liveReferences(), 1u);
    EXPECT_EQ(env->unreleasedChars(), 1u);
    env->releaseStringUTFChars(text, chars);
    env->deleteLocalRef(text);
    EXPECT_EQ(env->liveReferences(), 0u);
    EXPECT_EQ(env->unreleasedChars(), 0u);
    EXPECT_EQ(env->newStringUTF(nullptr), nullptr);
    EXPECT_EQ(env->getStringUTFChars(nullptr), nullptr);
}

TEST(JavaEnv, LookUpAnswersMissingForAnUnknownClassOrSignature) {
    jvm::MethodInfo info;
    EXPECT_FALSE(jvm::StaticMethod::getStaticMethodInfo(info, "com/android/client/Nope", "pay", "(I)V"));
    EXPECT_FALSE(jvm::StaticMethod::getStaticMethodInfo(info, jvm::ScriptedQuarv::QUARV_CLASS, "pay", "(J)V"));
    // A failed look-up must leave no class reference behind, as its caller has no valid result to
    // clean up.
    EXPECT_EQ(jvm::Env::get()->liveReferences(), 0u);
    ASSERT_TRUE(jvm::StaticMethod::getStaticMethodInfo(info, jvm::ScriptedQuarv::QUARV_CLASS, "isLogin", "()Z"));
    EXPECT_FALSE(jvm::StaticMethod::callBool(info, {}));
    // A successful look-up hands a class reference to the caller, who deletes it after the last
    // call made through info.
    info.env->deleteLocalRef(info.classID);
}

TEST(QuarvScript, RefusesWhatIsNotAScript) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"{", "not JSON"},
        {"[]", "not a JSON object"},
        {R"({"swiches": {}})", "unknown key \"swiches\""},
        {R"({"switches": {"network": 1}})", "switch \"network\" is not a bool"},
        {R"({"switches": {"wifi": true}})", "unknown switch \"wifi\""},
        {R"({"config": {"one": "x"}})", "a \"config\" key is not a number"},
        {R"({"config": {"1": 5}})", "a \"config\" value is not a text or null"},
        {R"({"answerFrames": 0})", "\"answerFrames\" is not an int of 1 or more"},
        {R"({"payResults": {"5": "ok"}})", "\"payResults\" maps pay ids to int results"},
        {R"({"missing": "pay"})", "\"missing\" is not an array"},
        {R"({"iconClicks": [{"path": "a"}]})", "an \"iconClicks\" entry needs"},
        {R"({"me": 3})", "\"me\" is not a text or null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        jvm::QuarvScript script;
        // Set to a value other than the default, so that a parse which resets the settings before
        // it fails would be noticed.
        script.settings.network = true;
        std::string reason;
        EXPECT_FALSE(script.parse(c.text, reason));
        // Searches for a part of the reason, so the message may say more around it, such as the
        // name of the entry concerned.
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
        EXPECT_TRUE(script.settings.network) << "a refused script changes nothing";
    }
    std::string reason;
    EXPECT_FALSE(jvm::QuarvScript().load("/nonexistent/script.json", reason));
    EXPECT_EQ(reason, "cannot be read");
}

TEST(QuarvScript, SetsEveryPart) {
    jvm::QuarvScript script;
    std::string reason;
    // Each setting gets a value that differs from the others or from its default, so that a
    // skipped or swapped key shows.
    ASSERT_TRUE(script.parse(R"({"answerFrames": 3, "answerThread": true, "switches": {"login": true, "banner": true},
        "config": {"1": "app", "7": null}, "remote": {"k": "v"}, "paymentDatas": null, "me": "{}",
        "payResults": {"5": 2}, "rewardSuccess": false, "loginSuccess": false,
        "iconClicks": [{"path": "p", "target": null, "afterFrames": 2}], "missing": ["hasFull"]})",
                             reason))
        << reason;
    const auto& s = script.settings;
    EXPECT_EQ(s.answerFrames, 3);
    // The "login" switch ends up in loggedIn, apart from loginSuccess, which has a key of its own.
    // The network switch is not named in the script and stays off.
    EXPECT_TRUE(s.answerThread && s.loggedIn && s.banner && !s.network);
    EXPECT_EQ(s.config.at(1), std::optional<std::string>("app"));
    // A JSON null is kept as an entry without a value. The key 7 exists, otherwise at() would
    // throw.
    EXPECT_EQ(s.config.at(7), std::nullopt);
    EXPECT_EQ(s.remote.at("k"), std::optional<std::string>("v"));
    EXPECT_EQ(s.paymentDatas, std::nullopt);
    EXPECT_EQ(s.payResults.at(5), 2);
    EXPECT_FALSE(s.rewardSuccess || s.loginSuccess);
    ASSERT_EQ(script.iconClicks.size(), 1u);
    // With the script just parsed, afterFrames of 2 is stored as frame 2.
    EXPECT_EQ(script.iconClicks[0].frame, 2);
    EXPECT_EQ(script.iconClicks[0].target, std::nullopt);
    EXPECT_EQ(s.missing, std::set<std::string>{"hasFull"});
}

// Answers come on the chosen later frame, in the order asked, from the hook or a thread.
TEST(ScriptedQuarv, AnswersOnTheirFrameInOrder) {
    for (bool thread : {false, true}) {
        SCOPED_TRACE(thread ? "from a thread" : "from the frame hook");
        // The frame count starts anew in each round, so both rounds can expect the same frame
        // numbers.
        m3test::startFreshScene();
        jvm::ScriptedQuarv* quarv = jvm::ScriptedQuarv::get();
        jvm::ScriptedQuarv::Settings settings;
        settings.answerFrames = 2;
        settings.answerThread = thread;
        quarv->apply(settings);
        std::vector<std::pair<unsigned long long, std::string>> sent;
        const auto main = std::this_thread::get_id();
        bool offThread = false;
        quarv->setAnswerListener([&](const std::string& text) {
            sent.emplace_back(eng::Director::getInstance()->getTotalFrames(), text);
            // Stays true once one answer has come from another thread. The check after the frames
            // then tells the two modes apart.
            offThread = offThread || std::this_thread::get_id() != main;
        });
        // The latest answer is queued first, so the result shows that the frame decides before the
        // order of asking. For the two answers on frame 2, the order of asking decides.
        quarv->answer(3, "late", [] {});
        quarv->answer(2, "first", [] {});
        quarv->answer(2, "second", [] {});
        eng::Director::getInstance()->runFrames(1);
        EXPECT_TRUE(sent.empty());
        // Together with the single frame above this runs frames 0 to 3. Nothing is due in 0 or 1,
        // "first" and "second" come in 2 and "late" in 3.
        eng::Director::getInstance()->runFrames(3);
        EXPECT_EQ(sent, (std::vector<std::pair<unsigned long long, std::string>>{{2, "first"}, {2, "second"}, {3, "late"}}));
        EXPECT_EQ(offThread, thread);
        EXPECT_EQ(quarv->pendingAnswers(), 0u);
        // Clears the process-wide state at the end of each round, since the listener refers to
        // variables that end with the round.
        m3test::resetProcessState();
    }
}

}  // namespace
