/*
 * Plays a bundled level until its moves run out, buys the revive gift through a scripted payment
 * and checks that the same board goes on. The fixture writes a temporary UI folder, made of the
 * bundled forms plus one more, and loads it before registering the gift form. The test follows the
 * purchase into the board logic, the player's profile, GameData and the statistics, and ends by
 * playing one more move.
 */
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <string>

#include "app/HeadlessPlay.h"
#include "engine/files/FileUtils.h"
#include "online/PaymentLogic.h"
#include "os/Clock.h"
#include "screens/LevelTargetPanel.h"
#include "screens/UIFormReGift.h"
#include "tests/screens/LevelEndStage.h"
#include "tests/zubCore/TestFiles.h"
#include "turn/AutoAttackLogic.h"

namespace {

using zub::UIFormGame;
using zub::UIFormReGift;

// Used for the index entry, the registration and the pop-up call, and has to match the literal
// "regift" in the layout written below.
constexpr const char* REGIFT = "regift";

// The real level screen with its bundled forms, and a revive gift layout of its own beside them:
// the bundled index copied into a fresh folder with "regift" added at its end.
class ReviveGiftLevelTest : public m3test::LevelEndStage {
protected:
    void SetUp() override {
        LevelEndStage::SetUp();
        ASSERT_TRUE(addReviveGiftLayout());
        UIFormReGift::registerForm(REGIFT);
        PaymentLogic::init();
    }
    // Returns false when the bundled index is not an object with "forms", or when the new index
    // fails to load; SetUp then fails the test.
    static bool addReviveGiftLayout() {
        eng::FileUtils* files = eng::FileUtils::getInstance();
        rapidjson::Document index;
        index.Parse(files->getStringFromFile("UI/forms.json").c_str());
        if (!index.IsObject() || !index.HasMember("forms")) return false;
        const std::string dir = fwtest::makeTempDir();
        // The new index lists the bundled forms as well, so their files are copied into the folder
        // beside it.
        for (const auto& name : index["forms"].GetArray()) {
            const std::string form = name.GetString();
            fwtest::writeText(dir + "forms/" + form + ".json", files->getStringFromFile("UI/forms/" + form + ".json"));
        }
        fwtest::writeText(dir + "forms/regift.json", R"({"name": "regift", "elements": [
            {"name": "or1", "type": 21, "blocks": {"17": 1, "9": 0, "10": 0, "11": 720, "12": 1280}, "fields": [0, 29], "children": [
              {"name": "tb4", "type": 21, "blocks": {"17": 1, "9": 0, "10": 200, "11": 720, "12": 100}},
              {"name": "bt2", "type": 1, "blocks": {"17": 1, "9": 285, "10": 900, "11": 150, "12": 80}, "fields": [-1, -1, "", -1, 0, 0, -1]},
              {"name": "bt3", "type": 1, "blocks": {"17": 1, "9": 285, "10": 1000, "11": 150, "12": 80}, "fields": [-1, -1, "", -1, 0, 0, -1]}]}]})");
        std::string names;
        for (const auto& name : index["forms"].GetArray()) names += "\"" + std::string(name.GetString()) + "\", ";
        // Each bundled name was written with a trailing comma, so the added one closes the list
        // without any. The animations below put the comma in front instead, from the second entry
        // on.
        names += std::string("\"") + REGIFT + "\"";
        std::string animations;
        for (const auto& entry : index["animations"].GetObject())
            animations += (animations.empty() ? "\"" : ", \"") + std::string(entry.name.GetString()) + "\": \"" +
                          entry.value.GetString() + "\"";
        fwtest::writeText(dir + "forms.json", R"({"designSize": [720, 1280], "animations": {)" + animations +
                                                  R"(}, "forms": [)" + names + "]}");
        return ui()->initUIDataWithFile(dir + "forms.json");
    }
    // The level runs out of moves through its own rules: one move left, auto-play makes it.
    void loseWithOneMove(GameBoardLogic* logic) {
        // This loop and the one after the attack stop at 3000 frames, so a board that never
        // settles fails the assertion that follows instead of hanging the test.
        for (int i = 0; i < 3000 && !HeadlessPlay::isWaiting(logic); ++i) frames(1);
        ASSERT_TRUE(HeadlessPlay::isWaiting(logic));
        logic->movesLeft = 1;
        AutoAttackLogic::attack(logic);
        for (int i = 0; i < 3000 && logic->playStatus == GamePlayStatusPlaying; ++i) frames(1);
        ASSERT_NE(logic->playStatus, GamePlayStatusPlaying);
        // A last move that meets the targets would end play too, but as a win, with nothing left
        // to revive.
        ASSERT_FALSE(logic->targets.finished()) << "one move won the level";
    }
};

// A bundled level played to its last move, the gift bought with product 104 through the payment
// slot: the level goes on with five moves, and the profile holds what the pack grants.
TEST_F(ReviveGiftLevelTest, BuyingTheGiftOverALostLevelContinuesItWithFiveMoves) {
    jvm::ScriptedQuarv::Settings java;
    java.payResults = {{UIFormReGift::FIRST_PAY_ID, 0}};
    scriptJava(java);
    UIFormGame* form = openLevel(12);
    ASSERT_NE(form, nullptr);
    GameBoardLogic* logic = form->getLogic();
    loseWithOneMove(logic);
    for (int i = 0; i < 300 && !isOpen("retry"); ++i) frames(1);
    ui()->removePopUpFormByName("retry");  // the gift takes its place
    frames(2);

    UserManager* user = UserManager::getInstance();
    const int currency = user->getUserRef()->primaryCurrency;
    // Read before the purchase, as the start of the buff: the profile must afterwards hold this
    // value plus 30 * 60 = 1800 seconds.
    const int unlimitedFrom = static_cast<int>(sys::time());
    ASSERT_TRUE(ui()->popUpFormByName(REGIFT, false));
    UIFormReGift* gift = ui()->getPopUpForm<UIFormReGift>(REGIFT);
    ASSERT_NE(gift, nullptr);
    gift->initWithPanel(form->getTargetPanel(), logic);
    int noPurchase = 0;
    // Counts exits without a purchase, so buying has to leave it at 0.
    gift->setOnReGiftExit([&noPurchase] { ++noPurchase; });
    frames(40);
    tap(gift, "bt2");
    for (int i = 0; i < 60 && isOpen(REGIFT); ++i) frames(1);

    EXPECT_EQ(javaCalls("pay"), std::vector<std::string>{"pay(104)"});
    EXPECT_FALSE(isOpen(REGIFT));
    EXPECT_EQ(noPurchase, 0);
    EXPECT_EQ(logic->movesLeft, 5);
    EXPECT_EQ(logic->playStatus, GamePlayStatusPlaying);
    EXPECT_EQ(user->getUserRef()->primaryCurrency, currency + 9);
    EXPECT_EQ(user->getUserExtendRef()->notConsumeEnergyBuff, unlimitedFrom + 30 * 60);
    EXPECT_TRUE(user->getUserExtendRef()->revivalGiftValueHasBuy);
    EXPECT_EQ(GameData::getInstance()->prevProps.at(10020), 1);
    EXPECT_EQ(DcUtil::levelInfo.revivalByPurchase, 1);

    for (int i = 0; i < 3000 && !HeadlessPlay::isWaiting(logic); ++i) frames(1);
    ASSERT_TRUE(HeadlessPlay::isWaiting(logic)) << "the board takes moves again";
    // The number 5 alone does not show that the board plays on, so one real move is made and must
    // bring the count to 4.
    AutoAttackLogic::attack(logic);
    for (int i = 0; i < 300 && logic->movesLeft == 5; ++i) frames(1);
    EXPECT_EQ(logic->movesLeft, 4);
}

}  // namespace
