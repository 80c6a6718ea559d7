#include <gtest/gtest.h>

#include "online/DataServerManager.h"
#include "player/ChangeSkinManager.h"
#include "screens/PrePropNode.h"
#include "screens/UIFormPause.h"
#include "screens/UIFormStandby.h"
#include "tests/screens/LevelFormStage.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/controls/UICheckBox.h"

namespace {

using zub::UIFormPause;
using zub::UIFormStandby;

class PauseAndStandbyTest : public m3test::LevelFormStage {
protected:
    UIFormPause* openPause() {
        ui()->popUpFormByName("pause", false);
        auto* form = ui()->getPopUpForm<UIFormPause>("pause");
        EXPECT_NE(form, nullptr);
        frames(40);  // the entrance
        return form;
    }
    UIFormStandby* openStandby(int level, bool replay = false) {
        UIFormStandby* form = UIFormStandby::popUp();
        EXPECT_NE(form, nullptr);
        if (!form) return nullptr;
        form->setReplay(replay);
        form->initWithLevelId(level, nullptr);
        frames(40);
        return form;
    }
    static qz::UICheckBox* box(qz::UIBase* form, const char* name) {
        return dynamic_cast<qz::UICheckBox*>(element(form, name));
    }
};

TEST_F(PauseAndStandbyTest, PauseSwitchesShowTheSoundStateAndFlipIt) {
    qz::SoundManager* sound = qz::SoundManager::getInstance();
    const struct {
        bool effects, music;
    } cases[] = {{true, true}, {false, true}, {true, false}};
    for (const auto& c : cases) {
        sound->setSoundCanPlay(c.effects);
        sound->setMusicCanPlay(c.music);
        UIFormPause* form = openPause();
        ASSERT_NE(form, nullptr);
        ASSERT_NE(box(form, "bt8"), nullptr);
        EXPECT_EQ(box(form, "bt8")->isChecked(), !c.effects);
        EXPECT_EQ(box(form, "bt7")->isChecked(), !c.music);
        tap(form, "bt8");
        tap(form, "bt7");
        EXPECT_EQ(sound->isSoundCanPlay(), !c.effects);
        EXPECT_EQ(sound->isMusicCanPlay(), !c.music);
        ui()->removePopUpFormByName("pause");
    }
}

TEST_F(PauseAndStandbyTest, LeavingUploadsTheLeftLevelOnceAndGoesToTheMap) {
    GameData::getInstance()->seconds = 77;
    const int leftBefore = DcUtil::levelInfo.leftCount;
    UIFormPause* form = openPause();
    ASSERT_NE(form, nullptr);
    qz::UIBase* leave = element(form, "bt5");
    tap(form, "bt5");
    EXPECT_FALSE(leave->getEnableUserTouch());
    EXPECT_FALSE(element(form, "bt4")->getEnableUserTouch());
    // A second tap during the exit animation, straight to the button.
    leave->setEnableUserTouch(true);
    tap(form, "bt5");
    frames(3);
    EXPECT_EQ(DcUtil::levelInfo.leftCount, leftBefore + 1);
    EXPECT_EQ(DcUtil::levelInfo.result, LevelInfo::LEFT);
    EXPECT_EQ(DcUtil::levelInfo.endSecond, 77);
    EXPECT_EQ(sceneRequests(), (std::vector<std::pair<int, bool>>{{3, true}}));
}

TEST_F(PauseAndStandbyTest, StartingAgainFromPauseRestartsTheRunningLevel) {
    openLevelScreen();
    listen({"Refresh_replayGame"});
    ChangeSkinManager::getInstance()->skinSystemUnlocked = true;
    UIFormPause* form = openPause();
    ASSERT_NE(form, nullptr);
    tap(form, "bt6");
    frames(40);
    auto* standby = ui()->getPopUpForm<UIFormStandby>("standby");
    ASSERT_NE(standby, nullptr);
    auto* list = element(standby, "tb3");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->getChildren().empty() || !element(list, "or18")) << "no skin list over a running level";
    tap(standby, "bt3");
    frames(30);
    EXPECT_EQ(raised, std::vector<std::string>{"Refresh_replayGame"});
    EXPECT_TRUE(sceneRequests().empty());
    EXPECT_FALSE(isOpen("standby"));
}

TEST_F(PauseAndStandbyTest, StartingFromTheMapSwitchesSceneWithTheWonGift) {
    UIFormStandby* form = openStandby(14);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->getPrePropNode(), nullptr) << "past the teaching levels";
    tap(form->getPrePropNode()->getBody(), "bt1");
    frames(2);
    const int gift = form->getPrePropNode()->getGift();
    ASSERT_NE(gift, 0);
    tap(form, "bt3");
    EXPECT_EQ(sceneRequests(), (std::vector<std::pair<int, bool>>{{4, true}}));
    EXPECT_EQ(GameData::getInstance()->levelId, 14);
    EXPECT_EQ(GameData::getInstance()->prevProps[gift], 1);
}

TEST_F(PauseAndStandbyTest, StylesFollowTheTeachingLevels) {
    const struct {
        int top;
        bool normal;
    } cases[] = {{TEACHING, false}, {TEACHING + 1, true}};
    for (const auto& c : cases) {
        setTopLevel(c.top);
        UIFormStandby* form = openStandby(c.top);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->isNormalStyle(), c.normal) << c.top;
        EXPECT_EQ(element(form, "or3")->isVisible(), c.normal);
        EXPECT_EQ(element(form, "or8")->isVisible(), !c.normal);
        EXPECT_EQ(form->getPrePropNode() != nullptr, c.normal) << "the gift only in normal style";
        EXPECT_EQ(element(form, "bt3")->getEnableUserTouch(), c.normal);
        EXPECT_EQ(element(form, "bt5")->getEnableUserTouch(), !c.normal);
        ui()->removePopUpFormByName("standby");
    }
}

TEST_F(PauseAndStandbyTest, TheFirstMapStartSetsTheLevelAndRecordsNoBooster) {
    setTopLevel(3);
    UIFormStandby* form = openStandby(3);
    ASSERT_NE(form, nullptr);
    tap(form, "bt5");
    frames(2);
    EXPECT_EQ(GameData::getInstance()->levelId, 3);
    EXPECT_TRUE(GameData::getInstance()->prevProps.empty());
    EXPECT_EQ(sceneRequests(), (std::vector<std::pair<int, bool>>{{4, true}}));
}

TEST_F(PauseAndStandbyTest, ClosingDropsOnlyGiftsOfCountOne) {
    GameData::getInstance()->prevProps = {{10021, 1}, {10022, 2}};
    UIFormStandby* form = openStandby(12);
    ASSERT_NE(form, nullptr);
    tap(form, "bt2");
    EXPECT_EQ(GameData::getInstance()->prevProps, (std::map<int, int>{{10021, 0}, {10022, 2}}));
    frames(30);
    EXPECT_FALSE(isOpen("standby"));
    EXPECT_TRUE(sceneRequests().empty());
}

TEST_F(PauseAndStandbyTest, TheRankIsAvailableOnlyPastLevel25LoggedInOnlineWithRows) {
    // Without rank rows it is never available; logged in and online it asks for one pull.
    const struct {
        int top;
        bool loggedIn, online;
        bool unavailableButton, pulls;
    } cases[] = {
        {25, true, true, false, true},
        {26, false, false, true, false},
        {26, true, false, true, false},
        {26, true, true, true, true},
    };
    for (const auto& c : cases) {
        SetUp();
        setTopLevel(c.top);
        jvm::ScriptedQuarv::Settings settings;
        settings.loggedIn = c.loggedIn;
        settings.network = c.online;
        jvm::ScriptedQuarv::get()->apply(settings);
        UIFormStandby* form = UIFormStandby::popUp();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(zub::DataServerManager::getInstance()->isPullInFlight(), c.pulls) << c.top << c.loggedIn << c.online;
        form->initWithLevelId(c.top, nullptr);
        frames(40);
        EXPECT_FALSE(form->isRankAvailable());
        EXPECT_EQ(form->getRankTrend(), 4);
        EXPECT_FALSE(element(form, "bt6")->isVisible());
        EXPECT_FALSE(element(form, "bt6")->getEnableUserTouch());
        EXPECT_EQ(element(form, "bt7")->isVisible(), c.unavailableButton) << c.top;
        ui()->removePopUpFormByName("standby");
        frames(5);
    }
}

TEST_F(PauseAndStandbyTest, TheSkinListShowsTheRightArrowFromFourSkins) {
    for (int count : {3, 4}) {
        ChangeSkinManager* skins = ChangeSkinManager::getInstance();
        skins->skinSystemUnlocked = true;
        skins->ownedList.clear();
        for (int i = 0; i < count; ++i) {
            SkinType skin;
            skin.skinIndex = i;
            skin.listIndex = i;
            skins->skinBook[i] = skin;
            skins->listBook[i] = skin;
            skins->getSkinState(i).owned = true;
            skins->ownedList.push_back(i);
        }
        skins->chosenSkin = 1;
        UIFormStandby* form = openStandby(12);
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(element(form, "or20")->isVisible());
        EXPECT_EQ(element(form, "or22")->isVisible(), count > 3) << count;
        ui()->removePopUpFormByName("standby");
    }
}

TEST_F(PauseAndStandbyTest, WithTheFirstGiftEverTheStartButtonWaitsForTheReveal) {
    UserManager::getInstance()->setIsFirstTimeCreatePrePropNode(true);
    UIFormStandby* form = UIFormStandby::popUp();
    ASSERT_NE(form, nullptr);
    form->initWithLevelId(12, nullptr);
    frames(60);  // the entrance and the gift's introduction
    qz::UIBase* start = element(form, "bt3");
    EXPECT_FALSE(start->isVisible());
    EXPECT_FALSE(start->getEnableUserTouch());
    ASSERT_NE(form->getPrePropNode(), nullptr);
    tap(form->getPrePropNode()->getBody(), "bt1");
    frames(40);
    EXPECT_NE(form->getPrePropNode()->getGift(), 0);
    EXPECT_TRUE(start->isVisible());
    EXPECT_TRUE(start->getEnableUserTouch());
}

}  // namespace
