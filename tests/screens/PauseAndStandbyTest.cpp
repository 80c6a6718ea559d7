/*
 * Plays through the pause form and the form shown before a level, by tapping their elements and
 * watching the effects on sound settings, scene requests, boosters, skins and rank. The pre-level
 * form is made in two steps, a pop-up and a filling with the level id, and some tests look at it
 * between the two. What it shows depends on singletons for the user, the skins and the rank
 * server, so these are prepared before the form is popped up. Tables whose cases would disturb
 * each other call SetUp() again for each row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/files/FileUtils.h"
#include "engine/files/SettingsStore.h"
#include "engine/network/CurlTransport.h"
#include "engine/network/HttpClient.h"
#include "online/DataServerManager.h"
#include "online/OnlineConfig.h"
#include "player/ChangeSkinManager.h"
#include "screens/PrePropNode.h"
#include "screens/UIFormPause.h"
#include "screens/UIFormStandby.h"
#include "tests/screens/LevelFormStage.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SkeletonFixture.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/sound/SoundManager.h"
#include "engine/ui/UIListView.h"
#include "zubCore/ui/controls/UICheckBox.h"
#include "zubCore/ui/controls/UILabelBase.h"
#include "zubCore/ui/controls/UIListView.h"

namespace {

using zub::UIFormPause;
using zub::UIFormStandby;

class PauseAndStandbyTest : public m3test::LevelFormStage {
protected:
    // Reports a missing form but still returns it as null, since a function with a result cannot
    // use ASSERT. The callers assert on it before going on.
    UIFormPause* openPause() {
        ui()->popUpFormByName("pause", false);
        auto* form = ui()->getPopUpForm<UIFormPause>("pause");
        EXPECT_NE(form, nullptr);
        frames(40);  // the entrance
        return form;
    }
    // The replay flag is set before the form is filled, so that the filling can take it into
    // account. Tests that need the state between pop-up and filling, or clips that have only just
    // started, do these steps themselves.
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
    static eng::UIListView* skinList(qz::UIBase* form) {
        auto* list = dynamic_cast<qz::UIListView*>(element(form, "tb3"));
        return list ? list->getListView() : nullptr;
    }
    // Needs a form whose skin list exists and an index below its number of rows; the list is used
    // without a check.
    static qz::UIBase* skinRow(qz::UIBase* form, int i) {
        return dynamic_cast<qz::UIBase*>(skinList(form)->getItem(static_cast<size_t>(i)));
    }
    // A fresh data server whose rank cache holds that many rows, read as the title form reads it.
    static void cacheRankRows(int count) {
        // Starting from a new server drops the rows, flags and pulls of the case before, so a flag
        // that a test wants on the server has to be set after this call.
        delete zub::DataServerManager::_instance;
        zub::DataServerManager* server = zub::DataServerManager::getInstance();
        std::vector<zub::RankingInfo> rows(static_cast<size_t>(count));
        // Ranks count from 1: three rows get 1, 2 and 3.
        for (int i = 0; i < count; ++i) rows[static_cast<size_t>(i)].rank = i + 1;
        std::filesystem::remove(eng::FileUtils::getInstance()->getWritablePath() +
                                zub::DataServerManager::RANK_CACHE_FILE);
        server->saveRankToFile(0, rows);
        eng::SettingsStore::getInstance()->setBoolForKey("NeedCheckRankFlag", false);
        // The rows travel through the cache file and back, and the size check below makes sure
        // that they arrived before the form relies on them.
        server->load();
        server->pullFromAllRank();
        ASSERT_EQ(server->getRankSize(0), count);
    }
    // For the ranks 1 and 2 the data holds users p1 and p2 with scores 101 and 102. The comma goes
    // before each entry but the first, and no ranks give an empty array. The last field is a
    // string that contains JSON, not an object.
    static std::string rankReply(const std::vector<int>& ranks) {
        std::string data;
        for (int rank : ranks)
            data += std::string(data.empty() ? "" : ",") + R"({"r":)" + std::to_string(rank) + R"(,"u":"p)" +
                    std::to_string(rank) + R"(","s":)" + std::to_string(rank + 100) + R"(,"i":"{}"})";
        return R"({"status":1,"msg":"","data":[)" + data + "]}";
    }
    // The rank icon's clip and the ones queued after it; empty without an icon.
    static std::vector<std::string> rankClips(UIFormStandby* form) { return clipsOf(form->getRankIcon()); }
    // Meant for one-digit numbers, because the zero is part of the fixed text: 1 and 2 give
    // "rank_icon_01" and "rank_icon_02".
    static std::vector<std::string> rankClipsOf(const std::vector<int>& numbers) {
        std::vector<std::string> out;
        for (int n : numbers) out.push_back("rank_icon_0" + std::to_string(n));
        return out;
    }
    // The left arrow comes first, then the right one.
    static std::pair<bool, bool> arrows(qz::UIBase* form) {
        return {element(form, "or20")->isVisible(), element(form, "or22")->isVisible()};
    }
};

TEST_F(PauseAndStandbyTest, PauseSwitchesShowTheSoundStateAndFlipAndSaveIt) {
    qz::SoundManager* sound = qz::SoundManager::getInstance();
    const struct {
        bool effects, music;
    } cases[] = {{true, true}, {false, true}, {true, false}};
    // A checked box means that the sound is off. In the second case effects start off, so "bt8"
    // opens checked and the tap turns them on, while music goes the other way.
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
        // Saved at once with the profile's switches.
        EXPECT_EQ(eng::SettingsStore::getInstance()->getBoolForKey("UserDefault_Sound", c.effects), !c.effects);
        // The old value is passed as the default, so a key that was never written gives the old
        // value and fails the check.
        EXPECT_EQ(eng::SettingsStore::getInstance()->getBoolForKey("UserDefault_Music", c.music), !c.music);
        // The form reads the switches when it opens, so the next case needs a new one.
        ui()->removePopUpFormByName("pause");
    }
}

TEST_F(PauseAndStandbyTest, LeavingUploadsTheLeftLevelOnceAndGoesToTheMap) {
    // The time that must turn up as the end second of the uploaded level.
    GameData::getInstance()->seconds = 77;
    const int leftBefore = DcUtil::levelInfo.leftCount;
    UIFormPause* form = openPause();
    ASSERT_NE(form, nullptr);
    qz::UIBase* leave = element(form, "bt5");
    tap(form, "bt5");
    // The first tap disables leaving and resuming alike, so that the exit animation cannot be
    // interrupted by the other choice.
    EXPECT_FALSE(leave->getEnableUserTouch());
    EXPECT_FALSE(element(form, "bt4")->getEnableUserTouch());
    // A second tap during the exit animation, straight to the button.
    leave->setEnableUserTouch(true);
    tap(form, "bt5");
    frames(3);
    // Counted against the value from before, since the level info is shared by the whole process.
    // The forced second tap must add neither an upload nor a scene request.
    EXPECT_EQ(DcUtil::levelInfo.leftCount, leftBefore + 1);
    EXPECT_EQ(DcUtil::levelInfo.result, LevelInfo::LEFT);
    EXPECT_EQ(DcUtil::levelInfo.endSecond, 77);
    EXPECT_EQ(sceneRequests(), (std::vector<std::pair<int, bool>>{{3, true}}));
}

TEST_F(PauseAndStandbyTest, ResumingClosesThePauseAndLeavesTheLevelAlone) {
    const int leftBefore = DcUtil::levelInfo.leftCount;
    UIFormPause* form = openPause();
    ASSERT_NE(form, nullptr);
    tap(form, "bt4");
    // Gives the exit animation time to finish, after which the form is gone.
    frames(30);
    EXPECT_FALSE(isOpen("pause"));
    EXPECT_EQ(DcUtil::levelInfo.leftCount, leftBefore);
    EXPECT_TRUE(sceneRequests().empty());
    EXPECT_FALSE(isOpen("standby"));
}

TEST_F(PauseAndStandbyTest, StartingAgainFromPauseRestartsTheRunningLevel) {
    openLevelScreen();
    listen({"Refresh_replayGame"});
    // With the skin system unlocked, a missing skin list can only be due to the running level.
    ChangeSkinManager::getInstance()->skinSystemUnlocked = true;
    UIFormPause* form = openPause();
    ASSERT_NE(form, nullptr);
    tap(form, "bt6");
    frames(40);
    auto* standby = ui()->getPopUpForm<UIFormStandby>("standby");
    ASSERT_NE(standby, nullptr);
    auto* list = element(standby, "tb3");
    ASSERT_NE(list, nullptr);
    // An empty list holder and one without "or18" both count as no skin list.
    EXPECT_TRUE(list->getChildren().empty() || !element(list, "or18")) << "no skin list over a running level";
    tap(standby, "bt3");
    frames(30);
    // Over a running level the start raises a refresh event for the level screen; no scene is
    // requested.
    EXPECT_EQ(raised, std::vector<std::string>{"Refresh_replayGame"});
    EXPECT_TRUE(sceneRequests().empty());
    EXPECT_FALSE(isOpen("standby"));
}

TEST_F(PauseAndStandbyTest, StartingFromTheMapSwitchesSceneWithTheWonGift) {
    UIFormStandby* form = openStandby(14);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->getPrePropNode(), nullptr) << "past the teaching levels";
    // Tapping the gift decides which booster it holds. Until then its number is 0, so the
    // assertion below makes sure that there is something to carry over.
    tap(form->getPrePropNode()->getBody(), "bt1");
    frames(2);
    const int gift = form->getPrePropNode()->getGift();
    ASSERT_NE(gift, 0);
    tap(form, "bt3");
    EXPECT_EQ(sceneRequests(), (std::vector<std::pair<int, bool>>{{4, true}}));
    EXPECT_EQ(GameData::getInstance()->levelId, 14);
    // The gift was read before the start was tapped, and its count of 1 in the map is what the
    // level will later place.
    EXPECT_EQ(GameData::getInstance()->prevProps[gift], 1);
}

TEST_F(PauseAndStandbyTest, StylesFollowTheTeachingLevels) {
    const struct {
        int top;
        bool normal;
    } cases[] = {{TEACHING, false}, {TEACHING + 1, true}};
    // With five teaching levels, top level 5 still gets the simple style, started with "bt5". Top
    // level 6 gets the normal one, started with "bt3" and with a gift.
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

TEST_F(PauseAndStandbyTest, TheStandbyTitleWearsTheSkinInUse) {
    const struct {
        bool unlocked, firstGift;
        std::vector<std::string> clips;
        const char* skin;
    } cases[] = {{false, false, {"prepard_show", "prepard_stand"}, "skin_01"},
                 {true, false, {"prepard_show", "prepard_stand"}, "skin_2"},
                 {true, true, {"show", "prepard_stand"}, "skin_2"}};
    // The three rows change one thing at a time. A locked skin system shows "skin_01" although
    // another skin is in use, unlocking it shows that skin, and the first gift changes just the
    // opening clip.
    for (const auto& c : cases) {
        SetUp();
        // Three skins with index 1 in use. Skin names count from 1, so the title should wear
        // "skin_2".
        giveSkins(3, 1);
        ChangeSkinManager::getInstance()->skinSystemUnlocked = c.unlocked;
        UserManager::getInstance()->setIsFirstTimeCreatePrePropNode(c.firstGift);
        UIFormStandby* form = UIFormStandby::popUp();
        ASSERT_NE(form, nullptr);
        // Filled directly and not through openStandby(), whose 40 frames would let the first clip
        // play on before the queue is read.
        form->initWithLevelId(12, nullptr);
        qz::Spine* title = skeletonIn(form, "or6");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(clipsOf(title), c.clips);
        frames(2);
        EXPECT_EQ(skinOf(title), c.skin) << c.unlocked;
        ui()->removePopUpFormByName("standby");
    }
}

TEST_F(PauseAndStandbyTest, TheStartBeatsOnlyAtTheFirstOrdinaryLevel) {
    // Top level and level both the first after the teaching levels: the start button beats for
    // ever; otherwise it settles at once.
    const struct {
        int top, level;
        bool beats;
    } cases[] = {{TEACHING + 1, TEACHING + 1, true}, {TEACHING + 1, 3, false}, {TEACHING + 2, TEACHING + 1, false}};
    // Both numbers have to be 6. The second row has the right top level but plays level 3, and in
    // the third the player has already gone on to 7.
    for (const auto& c : cases) {
        SetUp();
        setTopLevel(c.top);
        UIFormStandby* form = openStandby(c.level);
        ASSERT_NE(form, nullptr);
        // By now the entrance has ended, so an action still running on the button can only be the
        // endless beat.
        frames(60);
        EXPECT_EQ(element(form, "bt3")->getNumberOfRunningActions() > 0, c.beats) << c.top << " level " << c.level;
        ui()->removePopUpFormByName("standby");
    }
}

TEST_F(PauseAndStandbyTest, ASecondFillingDressesTheNewTitle) {
    giveSkins(3, 1);
    UIFormStandby* form = openStandby(12);
    ASSERT_NE(form, nullptr);
    // Changed between the two fillings, so the first title wears index 1 and the second index 2,
    // which is "skin_3".
    ChangeSkinManager::getInstance()->chosenSkin = 2;
    form->initWithLevelId(12, nullptr);
    frames(2);
    qz::Spine* newest = nullptr;
    // Goes through all children and keeps the last skeleton, which is the one added most recently;
    // skeletonIn() gives the other.
    for (eng::Node* child : element(form, "or6")->getChildren())
        if (auto* spine = dynamic_cast<qz::Spine*>(child)) newest = spine;
    ASSERT_NE(newest, nullptr);
    EXPECT_NE(newest, skeletonIn(form, "or6")) << "a second title";
    EXPECT_EQ(skinOf(newest), "skin_3");
}

TEST_F(PauseAndStandbyTest, TheFirstMapStartSetsTheLevelAndRecordsNoBooster) {
    setTopLevel(3);
    UIFormStandby* form = openStandby(3);
    ASSERT_NE(form, nullptr);
    // Level 3 is a teaching level, so the start button is "bt5". There is no gift in this style,
    // which is why the booster map stays empty.
    tap(form, "bt5");
    frames(2);
    EXPECT_EQ(GameData::getInstance()->levelId, 3);
    EXPECT_TRUE(GameData::getInstance()->prevProps.empty());
    EXPECT_EQ(sceneRequests(), (std::vector<std::pair<int, bool>>{{4, true}}));
}

TEST_F(PauseAndStandbyTest, TheFirstMapStartOverARunningLevelRestartsIt) {
    setTopLevel(3);
    GameData::getInstance()->levelId = 3;
    openLevelScreen();
    listen({"Refresh_replayGame"});
    // The form is opened for level 2 while level 3 is running. Were the start to store its own
    // level here, the restart would load the wrong one.
    UIFormStandby* form = openStandby(2, true);
    ASSERT_NE(form, nullptr);
    ASSERT_FALSE(form->isNormalStyle());
    tap(form, "bt5");
    frames(30);
    EXPECT_EQ(raised, std::vector<std::string>{"Refresh_replayGame"});
    EXPECT_EQ(GameData::getInstance()->levelId, 3) << "the running level stays";
    EXPECT_TRUE(sceneRequests().empty());
    EXPECT_FALSE(isOpen("standby"));
}

TEST_F(PauseAndStandbyTest, ClosingDropsOnlyGiftsOfCountOne) {
    // One booster of count 1 and one of count 2, to show that closing looks at the count.
    GameData::getInstance()->prevProps = {{10021, 1}, {10022, 2}};
    UIFormStandby* form = openStandby(12);
    ASSERT_NE(form, nullptr);
    tap(form, "bt2");
    // Checked right after the tap, before the form has left. The dropped booster keeps its entry
    // with a count of 0, and the other one is untouched.
    EXPECT_EQ(GameData::getInstance()->prevProps, (std::map<int, int>{{10021, 0}, {10022, 2}}));
    frames(30);
    EXPECT_FALSE(isOpen("standby"));
    EXPECT_TRUE(sceneRequests().empty());
}

TEST_F(PauseAndStandbyTest, TheRankIsAvailableLoggedInOnlineWithTwoRowsAndShowsPastLevel25) {
    // Logged in and online with fewer than two rows, the form asks for one pull.
    const struct {
        int top;
        bool loggedIn, online;
        int rows;
        bool available, pulls;
    } cases[] = {
        {25, true, true, 0, false, true},  {26, false, false, 0, false, false}, {26, true, false, 0, false, false},
        {26, true, true, 0, false, true},  {26, true, true, 1, false, true},    {26, true, true, 2, true, false},
        {25, true, true, 2, true, false},  {26, false, true, 5, false, false},  {26, true, false, 5, false, false},
    };
    // Being available and being shown are different things. With top level 25 and two rows the
    // rank is available but its button stays hidden, as it needs a top level above 25. Missing any
    // of login, network or a second row makes it unavailable.
    for (const auto& c : cases) {
        SetUp();
        setTopLevel(c.top);
        cacheRankRows(c.rows);
        jvm::ScriptedQuarv::Settings settings;
        settings.loggedIn = c.loggedIn;
        settings.network = c.online;
        jvm::ScriptedQuarv::get()->apply(settings);
        // Popped up without filling, because the pull is started by the pop-up itself and is
        // checked before the level id is given.
        UIFormStandby* form = UIFormStandby::popUp();
        ASSERT_NE(form, nullptr);
        const std::string label = std::to_string(c.top) + " in " + std::to_string(c.loggedIn) + " online " +
                                  std::to_string(c.online) + " rows " + std::to_string(c.rows);
        EXPECT_EQ(zub::DataServerManager::getInstance()->isPullInFlight(), c.pulls) << label;
        form->initWithLevelId(c.top, nullptr);
        const bool shown = c.available && c.top > 25;
        // The trend picks the icon's clips: the first is the trend, the one queued after it the
        // next number, and the one for leaving the number after that. Available, this gives 1, 2
        // and then 3; unavailable, 4, 5 and then 6.
        const int trend = c.available ? 1 : 4;
        EXPECT_EQ(form->isRankAvailable(), c.available) << label;
        EXPECT_EQ(form->getRankTrend(), trend) << label;
        EXPECT_EQ(rankClips(form), c.top > 25 ? rankClipsOf({trend, trend + 1}) : std::vector<std::string>{}) << label;
        EXPECT_EQ(element(form, "bt6")->isVisible(), shown) << label;
        // The button can be seen before it can be tapped; touch comes after half a second.
        EXPECT_FALSE(element(form, "bt6")->getEnableUserTouch()) << label;
        frames(40);  // past the half second
        EXPECT_EQ(element(form, "bt6")->getEnableUserTouch(), shown) << label;
        EXPECT_EQ(element(form, "bt7")->isVisible(), !c.available && c.top > 25) << label;
        tap(form, "bt2");
        EXPECT_EQ(rankClips(form), c.top > 25 ? rankClipsOf({trend + 2}) : std::vector<std::string>{}) << "leaving";
        EXPECT_FALSE(element(form, "bt6")->getEnableUserTouch());
        // Lets the form finish closing before the next row sets the stage up again.
        frames(30);
    }
}

TEST_F(PauseAndStandbyTest, TheUnavailableRankButtonExplainsWhy) {
    // Logged in (offline or too few rows): the tips form, which is not built here, so nothing
    // changes; not logged in: the icon's "log in" clip.
    for (bool loggedIn : {true, false}) {
        SetUp();
        setTopLevel(26);
        // With no rows the rank is unavailable whatever the login and network, so "bt7" is there
        // in both cases.
        cacheRankRows(0);
        jvm::ScriptedQuarv::Settings settings;
        settings.loggedIn = loggedIn;
        jvm::ScriptedQuarv::get()->apply(settings);
        UIFormStandby* form = openStandby(26);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(element(form, "bt7")->isVisible());
        tap(form, "bt7");
        EXPECT_EQ(rankClips(form).front(), loggedIn ? "rank_icon_05" : "rank_icon_07") << loggedIn;
        // The "log in" clip plays once and then returns to the resting clip 5. The logged-in case
        // stays on clip 5 throughout.
        if (!loggedIn) EXPECT_EQ(rankClips(form), rankClipsOf({7, 5}));
        ui()->removePopUpFormByName("standby");
    }
}

TEST_F(PauseAndStandbyTest, ARankChangeShowsTheRedPointUntilItIsClosed) {
    setTopLevel(30);
    cacheRankRows(3);
    jvm::ScriptedQuarv::Settings settings;
    settings.loggedIn = true;
    settings.network = true;
    jvm::ScriptedQuarv::get()->apply(settings);
    // Set after cacheRankRows(), which replaces the server and with it this flag, and before the
    // pop-up that reads it.
    zub::DataServerManager::getInstance()->setNeedShowRankChangeForm(true);
    UIFormStandby* form = openStandby(30);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->isRankAvailable());
    EXPECT_TRUE(element(form, "or16")->isVisible());
    // The point is closed by a refresh event, so whoever raises it needs no pointer to this form.
    ui()->callUIRefreshFunctionsWithName("CloseRedPoint", false);
    EXPECT_FALSE(element(form, "or16")->isVisible());
}

// The loopback data server answers the form's one pull; the next form finds the rows.
TEST_F(PauseAndStandbyTest, OneRankPullFillsTheRankForTheNextStandby) {
    m3test::LoopbackServer server;
    // With this transport the requests really travel to the loopback server, so the test covers
    // sending and parsing as well.
    eng::network::HttpClient::getInstance()->setTransport(std::make_unique<eng::network::CurlTransport>());
    OnlineConfig* config = OnlineConfig::getInstance();
    // The configuration is shared by the whole process, so a copy is kept and put back at the end.
    const OnlineConfig saved = *config;
    config->appId = "app";
    config->dataServerBase = server.url("");
    jvm::ScriptedQuarv::Settings settings;
    settings.loggedIn = true;
    settings.network = true;
    settings.me = R"({"id":"me1","name":"Ann","picture":""})";
    settings.config[11] = std::string("device-1");
    jvm::ScriptedQuarv::get()->apply(settings);
    // No rows in the cache is what makes the form ask for a pull.
    cacheRankRows(0);
    zub::DataServerManager::getInstance()->loadingServeData(false);  // as the title form leaves it
    setTopLevel(30);
    // The pull is made of two requests, one that sets the rank type and one that fetches the rows,
    // so both paths need an answer.
    server.reply("POST", "/rank/setRaktype", 200, R"({"status":1,"msg":"ok"})");
    server.reply("POST", "/rank/getAroundUserRakInfo", 200, rankReply({1, 2, 3}));
    UIFormStandby* first = UIFormStandby::popUp();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isRankAvailable());
    // Popped up while the first form's pull is still under way, to show that a second form does
    // not start another.
    UIFormStandby* second = UIFormStandby::popUp();
    ASSERT_NE(second, nullptr);
    // The answer comes over a real connection and may take a varying number of frames, so the test
    // waits for the state and not for a fixed count.
    ASSERT_TRUE(m3test::runFramesUntil([] { return !zub::DataServerManager::getInstance()->isPullInFlight(); }));
    size_t posts = 0;
    for (const auto& request : server.received()) posts += request.path == "/rank/setRaktype";
    EXPECT_EQ(posts, 1u) << "one pull while it is in flight";
    EXPECT_EQ(zub::DataServerManager::getInstance()->getRankSize(0), 3);
    ui()->removePopUpFormByName("standby");
    frames(5);
    // A new form is opened because the first one looked at the rank before the rows had come and
    // found it unavailable.
    UIFormStandby* after = openStandby(30);
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(after->isRankAvailable());
    EXPECT_EQ(after->getRankTrend(), 1);
    EXPECT_TRUE(element(after, "bt6")->getEnableUserTouch());
    // Drops the client together with the real transport, so that later tests do not send through
    // it.
    eng::network::HttpClient::destroyInstance();
    *config = saved;
}

TEST_F(PauseAndStandbyTest, TheSkinListShowsTheRightArrowFromFourSkins) {
    // Rows are 200 wide in a view of 600. Three fill it exactly and leave nothing to scroll to,
    // while a fourth lies outside on the right.
    for (int count : {3, 4}) {
        giveSkins(count, 1);
        UIFormStandby* form = openStandby(12);
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(element(form, "or20")->isVisible());
        EXPECT_EQ(element(form, "or22")->isVisible(), count > 3) << count;
        ui()->removePopUpFormByName("standby");
    }
}

// Six rows of 200 in a view of 600: the container runs from x 0 to -600.
TEST_F(PauseAndStandbyTest, TheSkinListArrowsFollowItsScroll) {
    giveSkins(6, 0);
    UIFormStandby* form = openStandby(12);
    ASSERT_NE(form, nullptr);
    eng::UIListView* list = skinList(form);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 6u);
    EXPECT_EQ(list->getInnerContainerSize().width, 1200);
    EXPECT_EQ(arrows(form), std::make_pair(false, true));
    // The left arrow needs more than one row scrolled away: at -200 it is still hidden, at -250 it
    // shows. At -600 the end is reached and the right arrow goes.
    const struct {
        float x;
        bool left, right;
    } steps[] = {{-300, true, true}, {-600, true, false}, {-250, true, true}, {-200, false, true}, {-100, false, true}};
    for (const auto& step : steps) {
        list->setInnerContainerPosition(eng::Vec2(step.x, 0));
        EXPECT_EQ(arrows(form), std::make_pair(step.left, step.right)) << step.x;
    }
}

TEST_F(PauseAndStandbyTest, TappingASkinRowSelectsItScrollsToItAndSetsTheArrows) {
    // The list starts at `from` with the row in view. Rows 1 .. n - 2 scroll to the centre in a
    // second; the ends do not scroll. The arrows end as the tap and the scroll leave them.
    const struct {
        int row;
        float from, x;
        bool left, right;
    } cases[] = {{0, 0, 0, false, true},        {1, -250, 0, false, true},   {2, 0, -200, false, true},
                 {3, -600, -400, true, true},   {4, -400, -600, true, false}, {5, -550, -550, true, false}};
    // Centring a row leaves 200 on each side, so row i ends at 200 - 200 * i: row 1 at 0, row 2 at
    // -200, row 3 at -400 and row 4 at -600. Rows 0 and 5 keep the position they had, which is why
    // row 5 stays at -550.
    for (const auto& c : cases) {
        SetUp();
        giveSkins(6, 0);
        // Marks just this row as not yet touched. The mark "or26" is visible before the tap, and
        // the tap has to remove both it and the manager's note.
        ChangeSkinManager::getInstance()->standbyTouch = {c.row};
        listen({"RefreshStandbyTopSkin"});
        UIFormStandby* form = openStandby(12);
        ASSERT_NE(form, nullptr);
        // Opening the form may raise the same event, so the list is emptied to leave only what the
        // tap causes.
        raised.clear();
        skinList(form)->setInnerContainerPosition(eng::Vec2(c.from, 0));
        qz::UIBase* row = skinRow(form, c.row);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(element(row, "or26")->isVisible());
        tap(row, "bt8");
        // A little more than the second that the scroll takes.
        frames(70);
        EXPECT_EQ(skinList(form)->getInnerContainerPosition().x, c.x) << "row " << c.row;
        EXPECT_EQ(arrows(form), std::make_pair(c.left, c.right)) << "row " << c.row;
        EXPECT_EQ(ChangeSkinManager::getInstance()->chosenSkin, c.row);
        // The sign "or23" has to move along: exactly the tapped row shows it, and the row chosen
        // before loses it.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(element(skinRow(form, i), "or23")->isVisible(), i == c.row) << i;
        EXPECT_FALSE(element(row, "or26")->isVisible());
        EXPECT_FALSE(ChangeSkinManager::getInstance()->isNeedStandbyShowTouch(c.row));
        EXPECT_EQ(raised, std::vector<std::string>{"RefreshStandbyTopSkin"}) << "also for the row in use";
        EXPECT_EQ(skinOf(skeletonIn(form, "or6")), "skin_" + std::to_string(c.row + 1)) << "the title takes the skin";
        ui()->removePopUpFormByName("standby");
    }
}

TEST_F(PauseAndStandbyTest, ALockedSkinShowsOneHintUntilItsActionRemovesIt) {
    // Four skins of which only the first is unlocked, so rows 1 and 2 both answer a tap with the
    // hint.
    giveSkins(4, 0, 1);
    UIFormStandby* form = openStandby(12);
    ASSERT_NE(form, nullptr);
    auto hints = [form] {
        int n = 0;
        // Hints are found by their tag among the form's direct children, so two at once would be
        // counted as two.
        for (eng::Node* child : form->getChildren()) n += child->getTag() == UIFormStandby::SKIN_HINT_TAG;
        return n;
    };
    tap(skinRow(form, 1), "bt8");
    ASSERT_EQ(hints(), 1);
    auto* hint = dynamic_cast<qz::UIBase*>(form->getChildByTag(UIFormStandby::SKIN_HINT_TAG));
    ASSERT_NE(hint, nullptr);
    auto* text = dynamic_cast<qz::UILabelBase*>(element(hint, "tb5"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "unlocks at 10");
    // A different locked row is tapped, to show that the limit is one hint for the whole form and
    // not one for each row.
    tap(skinRow(form, 2), "bt8");
    EXPECT_EQ(hints(), 1) << "no second hint while one shows";
    EXPECT_EQ(ChangeSkinManager::getInstance()->chosenSkin, 0) << "a locked skin is not chosen";
    EXPECT_TRUE(element(skinRow(form, 0), "or23")->isVisible());
    // The hint lives 1.9 seconds in all, which is 114 frames at 60 a second; 130 leave some room.
    frames(130);  // in 0.2 s, 1.5 s shown, out 0.2 s
    EXPECT_EQ(hints(), 0);
    // Once the old hint is gone, a new tap can show one again.
    tap(skinRow(form, 2), "bt8");
    EXPECT_EQ(hints(), 1);
}

TEST_F(PauseAndStandbyTest, WithTheFirstGiftEverTheStartButtonWaitsForTheReveal) {
    // Set before the pop-up, as it makes the form introduce the gift and keep back the start
    // button.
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
    frames(5);
    // The gift's number is known at once, yet the button stays hidden. It is the end of the reveal
    // that brings the button in, not the choice of the gift.
    EXPECT_NE(form->getPrePropNode()->getGift(), 0);
    EXPECT_FALSE(start->isVisible()) << "not before the reveal has played";
    frames(60);  // the reveal, then the start's fade
    EXPECT_TRUE(start->isVisible());
    EXPECT_TRUE(start->getEnableUserTouch());
}

TEST_F(PauseAndStandbyTest, TheHeartFliesToOr12AndCallsBackWhenItHasLanded) {
    UIFormStandby* form = openStandby(12);
    ASSERT_NE(form, nullptr);
    int landed = 0;
    // Counts the calls and does not just note one, so a callback that ran twice would show as 2.
    form->fly([&landed] { ++landed; });
    qz::Spine* heart = skeletonIn(form, "or12");
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(clipsOf(heart), std::vector<std::string>{UIFormStandby::HEART_ANIMATION});
    EXPECT_EQ(soundsOf(UIFormStandby::HEART_SOUND), 1);
    // The flight takes between 30 and 70 frames. After it the heart is removed from "or12" again.
    frames(30);
    EXPECT_EQ(landed, 0) << "still flying";
    frames(40);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(skeletonIn(form, "or12"), nullptr);
}

TEST_F(PauseAndStandbyTest, WithoutTheHeartsAnimationTheCallbackRunsAtOnce) {
    // The skeleton is there but has only an animation called "other". It has to be swapped in
    // before the form is opened.
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource(UIFormStandby::HEART_SKELETON, {{"other"}})));
    UIFormStandby* form = openStandby(12);
    ASSERT_NE(form, nullptr);
    int landed = 0;
    form->fly([&landed] { ++landed; });
    // Checked without running a frame, so the call came from within fly(). A caller that waits for
    // the landing goes on even when there is nothing to show, and no sound is played.
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(skeletonIn(form, "or12"), nullptr);
    EXPECT_EQ(soundsOf(UIFormStandby::HEART_SOUND), 0);
}

}  // namespace
