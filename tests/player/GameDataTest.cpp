/*
 * Checks the game data singleton: what it takes over from the user record, its seconds timer, the
 * version and local prices read from the Java side, and the screen shake. Java answers are
 * scripted by redefining methods of the SDK class, while timing is driven by running the main loop
 * frame by frame. State stays in the singleton between calls, so table cases reset it for each
 * input, and the version case relies on the value being kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "java/JavaSide.h"
#include "java/ScriptedQuarv.h"
#include "online/QuarvSDK.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "tests/support/ProcessState.h"
#include "zubCore/ui/controls/UILabelTTF.h"

namespace {

// Installs a fixed reply for one Java method, chosen by name and JNI signature. The answer is
// captured by value, as the method is called long after this function has returned. An empty
// optional gives an answer without a string, which is different from an empty string.
void answerJava(const char* name, const char* signature, std::optional<std::string> answer) {
    jvm::JavaSide::get()->defineMethod(QuarvSDK::SDK_CLASS_NAME_, name, signature,
                                       [answer](const std::vector<jvm::Value>&) { return jvm::Value(answer); });
}

void answerPayments(const std::string& json) {
    answerJava("getPaymentDatas", "()Ljava/lang/String;", json);
}

TEST(GameData, LoadAllTakesTheLevelAndAMapNoHigherThanEight) {
    m3test::startFreshScene();
    // The map is capped and not rejected: 12 becomes 8, while 8 and lower values pass unchanged.
    for (const auto& c : std::vector<std::pair<int, int>>{{12, 8}, {8, 8}, {7, 7}, {3, 3}}) {
        GameData::resetInstance();
        UserManager::getInstance()->getUserRef()->mapId = c.first;
        UserManager::getInstance()->getUserRef()->topLevelId = 40;
        GameData::getInstance()->loadAll();
        EXPECT_EQ(GameData::getInstance()->mapId, c.second) << c.first;
        EXPECT_EQ(GameData::getInstance()->levelId, 40);
    }
}

TEST(GameData, TheTimerCountsSecondsOfTheScheduler) {
    m3test::startFreshScene();
    GameData::getInstance()->initTimer();
    // The second call must not add a second timer, or three seconds would be counted as six.
    GameData::getInstance()->initTimer();
    // 181 frames: three seconds at 60 frames each, and one more so that the third second is surely
    // complete.
    for (int frame = 0; frame < 60 * 3 + 1; ++frame) eng::Director::getInstance()->mainLoop();
    EXPECT_EQ(GameData::getInstance()->seconds, 3);
}

TEST(GameData, TheVersionComesFromTheJavaSideWhenItGivesOne) {
    GameData* data = GameData::getInstance();
    data->loadVersion();
    EXPECT_EQ(data->version, "");  // no configuration
    jvm::JavaSide::get()->removeMethod(QuarvSDK::SDK_CLASS_NAME_, "getConfig", "(I)Ljava/lang/String;");
    data->loadVersion();
    EXPECT_EQ(data->version, "");  // no Java method
    answerJava("getConfig", "(I)Ljava/lang/String;", std::nullopt);
    data->loadVersion();
    EXPECT_EQ(data->version, "");
    jvm::ScriptedQuarv::Settings settings;
    // Entry 9 is the version; the values at 1 and 11 would show up if a wrong index were read.
    // Applying the settings also brings back a working getConfig after the steps above.
    settings.config = {{9, "2.4.1"}, {1, "x"}, {11, "x"}};
    jvm::ScriptedQuarv::get()->apply(settings);
    data->loadVersion();
    EXPECT_EQ(data->version, "2.4.1");
    // An empty answer does not overwrite a version already known, so 2.4.1 stays.
    answerJava("getConfig", "(I)Ljava/lang/String;", std::string());
    data->loadVersion();
    EXPECT_EQ(data->version, "2.4.1");
}

TEST(GameData, LocalPricesFromThePaymentData) {
    const struct {
        const char* name;
        const char* json;
        std::vector<std::tuple<int, std::string, float, std::string>> prices;
    } cases[] = {
        {"none", nullptr, {}},
        {"bad json", "{\"3\": {", {}},
        {"not an object", "[1, 2]", {}},
        {"first of a pay id wins",
         R"({"3": {"price": "$1.99", "price_amount": 1.99, "currency": "USD"}, "3": {"price": "$9"}})",
         {{3, "$1.99", 1.99f, "USD"}}},
        {"name not a number", R"({"abc": {"price": "1"}})", {{0, "1", 0.0f, ""}}},
        {"value not an object", R"({"4": "free", "5": {"price_amount": 199}})", {{5, "", 199.0f, ""}}},
        {"wrong member types", R"({"6": {"price": 2, "price_amount": "2", "currency": null}})", {{6, "", 0.0f, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the payment answer of the previous case, so the first case really has none.
        jvm::ScriptedQuarv::get()->reset();
        GameData::resetInstance();
        if (c.json != nullptr) answerPayments(c.json);
        GameData::getInstance()->readLocalPayInfo();
        const auto& prices = GameData::getInstance()->localPrices;
        // The size is compared first, so an entry that should have been dropped cannot go
        // unnoticed.
        ASSERT_EQ(prices.size(), c.prices.size());
        for (const auto& expected : c.prices) {
            auto it = prices.find(std::get<0>(expected));
            ASSERT_NE(it, prices.end());
            EXPECT_EQ(it->second.price, std::get<1>(expected));
            EXPECT_EQ(it->second.priceAmount, std::get<2>(expected));
            EXPECT_EQ(it->second.currency, std::get<3>(expected));
        }
    }
}

TEST(GameData, ALocalPriceIsShownOnlyForAKnownProductAndALabel) {
    m3test::startFreshScene();
    answerPayments(R"({"110": {"price": "$0.99"}})");
    GameData::getInstance()->readLocalPayInfo();
    qz::UILabelTTF* label = qz::UILabelTTF::create("shop", "tb1", qz::UISourceControlData());
    ASSERT_NE(label, nullptr);
    label->setString("before");
    // No price is known for 111, so the label keeps its text instead of being emptied.
    GameData::getInstance()->showLocalPrice(111, label);
    EXPECT_EQ(label->getString(), "before");
    // A null label is accepted and ignored.
    GameData::getInstance()->showLocalPrice(110, nullptr);
    GameData::getInstance()->showLocalPrice(110, label);
    EXPECT_EQ(label->getString(), "$0.99");
}

TEST(GameData, ShakeScreenJumpsAndGlidesBackFiveTimes) {
    eng::Scene* scene = m3test::startFreshScene();
    eng::Node* node = eng::Node::create();
    scene->addChild(node);
    node->setPosition(eng::Vec2(100, 200));
    GameData::getInstance()->shakeScreen(node, 10);
    // Offsets of 10 from (100, 200): up, left, down, right, and finally right and down together.
    const std::vector<eng::Vec2> starts = {{100, 210}, {90, 200}, {100, 190}, {110, 210}, {110, 190}};
    // Three frames a step; the first frame of a step shows it just after its jump.
    for (const eng::Vec2& start : starts) {
        eng::Director::getInstance()->mainLoop();
        // After one of three frames the glide has covered about a third of the 10 units, roughly
        // 3.3. A tolerance of 4 allows that and still tells a step from its neighbours, which
        // start 10 or more away on some axis.
        EXPECT_NEAR(node->getPosition().x, start.x, 4.0f);
        EXPECT_NEAR(node->getPosition().y, start.y, 4.0f);
        eng::Director::getInstance()->mainLoop();
        eng::Director::getInstance()->mainLoop();
    }
    // The five steps take 15 frames; these extra ones let the last glide finish. The position must
    // then be exactly the starting one, with no action left running.
    for (int frame = 0; frame < 5; ++frame) eng::Director::getInstance()->mainLoop();
    EXPECT_EQ(node->getPosition(), eng::Vec2(100, 200));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
