/*
 * Drives the "infor" form through taps, typed text and refresh events, and compares its controls
 * with the profile, the settings store and the scripted Java side. The usual cycle is to prepare
 * the profile and Java settings, open the form, act on it, let frames pass and check. Several
 * openings in one test share the same profile and store, so the table-driven tests set what they
 * depend on anew in each round and close the form at its end. Deferred events need a frame before
 * their effect can be checked, and a closing form is given 30.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/CommonTools.h"
#include "app/UIFormSelfInfo.h"
#include "engine/ui/EditBox.h"
#include "os/Random.h"
#include "player/GameData.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIListView.h"
#include "tests/app/PlayerFormsStage.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/controls/UICheckBox.h"
#include "zubCore/ui/controls/UIEditBox.h"
#include "zubCore/ui/controls/UIFlowLayoutPanel.h"
#include "zubCore/ui/controls/UILabelBase.h"
#include "zubCore/ui/controls/UIListView.h"

namespace {

using zub::UIFormSelfInfo;

// Small stand-alone layouts take the place of the bundled ones, with just the elements the form
// and its tip use. "tb4" and the row template "tb5" are marked as built on request, so neither is
// there after a plain opening; the item list test builds the list by name.
class PlayerInfo : public m3test::PlayerFormsStage {
protected:
    void SetUp() override {
        PlayerFormsStage::SetUp();
        start({
            {"infor", popUp({
                          element("tb1", 13, 100, 100, R"([-1, -1, "", 24, 0])"),
                          label("tb2", 300, 100),
                          label("tb3", 500, 100),
                          label("tb6", 300, 220),
                          button("or4", 100, 300),
                          node("or5", 300, 300),
                          node("or6", 500, 300),
                          checkBox("bt1", 100, 450),
                          checkBox("bt2", 300, 450),
                          button("bt3", 500, 450),
                          button("bt4", 100, 600),
                          button("bt6", 300, 600),
                          button("bt7", 500, 600),
                          element("tb4", 8, 0, 800, R"([-1, -1, 0, 0, ""])", "", true, 720, 100),
                      },
                      {element("tb5", 15, 0, 0, "[-1, -1, 0]", "", true, 720, 90)})},
            {"fb_tips1", popUp({button("bt1", 100, 900), button("bt2", 300, 900)})},
            {"bag_list", popUp({}, {node("or3", 0, 0, node("or4", 0, 0))})},
        });
        // A profile that opening changes nothing of.
        extras()->nickName = "bob";
        // Both values must be non-empty: an opening that finds them empty fills in defaults and
        // stores them, which would disturb tests that look at the profile or the store.
        extras()->iconName = "avatar/tx1.png";
    }
    void registerCreators() override {
        ui()->registerUIFormCreateFunc("infor", qz::CreateSimpleT<UIFormSelfInfo>::create);
    }

    UIFormSelfInfo* openInfo() {
        open("infor");
        return ui()->getPopUpForm<UIFormSelfInfo>("infor");
    }
    std::string text(const char* name) {
        auto* label = dynamic_cast<qz::UILabelBase*>(find("infor", name));
        return label ? label->getString() : "<none>";
    }
    qz::UIEditBox* nameBox() { return dynamic_cast<qz::UIEditBox*>(find("infor", "tb1")); }
    // Sets all three values each time: sdk("x") also logs the player out and clears the country,
    // because those are the defaults. The rest of the Java settings, such as the social user,
    // stays as it was.
    void sdk(const std::string& userId, bool loggedIn = false, const std::string& country = "") {
        jvm::ScriptedQuarv::Settings settings = javaSettings();
        settings.config[UIFormSelfInfo::USER_ID_CONFIG] = userId;
        settings.config[UIFormSelfInfo::COUNTRY_CONFIG] = country;
        settings.loggedIn = loggedIn;
        applyJava(settings);
    }
    // Replaces the social user's record and leaves the login state alone, so a logged-in player
    // takes both sdk() and this. Id and name are pasted into JSON unescaped and must hold no
    // quotes or backslashes.
    static void socialUser(const std::string& id, const std::string& name = "Ann Example Longname") {
        jvm::ScriptedQuarv::Settings settings = javaSettings();
        settings.me = R"({"id": ")" + id + R"(", "name": ")" + name + R"(", "picture": "https://pic.example/a.png"})";
        applyJava(settings);
    }
    // The picture on "or4" under tag 10: its own width and its drawn width; -1 for none.
    std::pair<float, float> avatar() {
        qz::UIBase* holder = find("infor", "or4");
        eng::Node* picture = holder ? holder->getChildByTag(UIFormSelfInfo::AVATAR_TAG) : nullptr;
        if (!picture) return {-1, -1};
        // The scale is applied to the picture's own width: one 40 wide at scale 2 gives {40, 80}.
        // The first number tells which picture it is, the second how large it is drawn.
        return {picture->getContentSize().width, picture->getContentSize().width * picture->getScaleX()};
    }
    // Types into the nickname box through the input method: a tap opens it, the text replaces
    // what it shows, return ends it; the form's handlers run on the next pass.
    void typeName(const std::string& typed) {
        tap("infor", "tb1");
        // The begin event is deferred, and its handler puts the whole name in place of the
        // shortened one. Without this frame the loop below would count the bytes of the shortened
        // text.
        frames(1);
        // The size is read once, in bytes, so there are at least as many deletions as characters;
        // with multi-byte characters the surplus falls on an empty box.
        for (size_t n = nameBox()->getText().size(); n > 0; --n) keys()->deleteBackward();
        keys()->typeText(typed);
        keys()->pressReturn();
        frames(1);
    }
};

// The rows go down the order of sources: the SDK's id, then the number in the profile, then the
// digits after "player" in the nickname. An id of 11 characters is masked to its first and last
// three, "abc***ijk", while one of 10 appears whole. An SDK id is displayed without being stored,
// whereas "player123456" stores 123456. The remaining names yield no number, among them one
// shorter than the prefix itself and one whose digits do not fit an int.
TEST_F(PlayerInfo, ThePlayerIdComesFromTheSdkTheStoredNumberOrANumberedNickname) {
    const struct {
        const char* name;
        const char* sdkId;
        int storedNumber;
        const char* nickname;
        const char* shown;
        int stored;
    } cases[] = {
        {"an SDK id of 11 characters", "abcdefghijk", 0, "player5", "ID: abc***ijk", 0},
        {"an SDK id of 10 characters", "abcdefghij", 0, "bob", "ID: abcdefghij", 0},
        {"a stored number", "", 4321, "player5", "ID: 4321", 4321},
        {"a numbered nickname", "", 0, "player123456", "ID: 123456", 123456},
        {"player alone", "", 0, "player", "ID: ", 0},
        {"another name", "", 0, "bob", "ID: ", 0},
        {"digits and letters", "", 0, "player12ab", "ID: ", 0},
        {"a 3-byte name", "", 0, "\xC3\xA9z", "ID: ", 0},
        {"digits past the int range", "", 0, "player99999999999", "ID: ", 0},
        {"a sign", "", 0, "player-12", "ID: ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        extras()->nickName = c.nickname;
        extras()->userUUID = c.storedNumber;
        sdk(c.sdkId);
        // Emptied after the profile is prepared and before the opening, so a key found below was
        // written by the opening.
        m3test::emptySettingsStore();
        ASSERT_NE(openInfo(), nullptr);
        EXPECT_EQ(text("tb3"), c.shown);
        EXPECT_EQ(extras()->userUUID, c.stored);
        // The key is expected just where the number changed: 4321 stays 4321 and writes nothing,
        // while 0 becoming 123456 does.
        EXPECT_EQ(store()->hasKey("UserDefault_userUUID"), c.stored != c.storedNumber) << "stored only when found";
        EXPECT_EQ(extras()->nickName, c.nickname);
        close("infor");
    }
}

TEST_F(PlayerInfo, AFirstOpenGivesADefaultNicknameAndStoresItsNumber) {
    extras()->nickName.clear();
    extras()->iconName.clear();
    // A fixed seed makes the generated nickname the same on each run.
    sys::srand(11);
    ASSERT_NE(openInfo(), nullptr);
    std::smatch digits;
    // A copy, not a reference: the match results point into this string and are still read after
    // the profile's nickname has been changed to "bob".
    const std::string name = extras()->nickName;
    // The number has six digits and starts with 1, so it lies between 100000 and 199999; the group
    // picks it out for the label and the stored number.
    ASSERT_TRUE(std::regex_match(name, digits, std::regex("player(1[0-9]{5})"))) << name;
    EXPECT_EQ(text("tb3"), "ID: " + digits[1].str());
    EXPECT_EQ(extras()->userUUID, std::stoi(digits[1].str()));
    EXPECT_EQ(extras()->iconName, "avatar/tx8.png") << "the default avatar is stored too";
    EXPECT_EQ(nameBox()->getText(), CommonTools::formatNickname(name, CommonTools::NICKNAME_WIDTH));
    close("infor");
    // Later opens show the stored number, whatever the name has become.
    extras()->nickName = "bob";
    ASSERT_NE(openInfo(), nullptr);
    EXPECT_EQ(text("tb3"), "ID: " + digits[1].str());
    EXPECT_EQ(extras()->nickName, "bob");
}

TEST_F(PlayerInfo, TheLevelAndVersionShow) {
    user()->getUserRef()->setTopLevelId(37);
    GameData::getInstance()->version = "1.4.2";
    ASSERT_NE(openInfo(), nullptr);
    EXPECT_EQ(text("tb2"), "37");
    EXPECT_EQ(text("tb6"), "1.4.2");
}

TEST_F(PlayerInfo, EditingShowsTheWholeNameAndReturnStoresIt) {
    extras()->nickName = "player1234567890";
    ASSERT_NE(openInfo(), nullptr);
    const std::string shortened = CommonTools::formatNickname("player1234567890", CommonTools::NICKNAME_WIDTH);
    // Makes sure the name is long enough to be shortened; otherwise the switch to the whole name
    // below would prove nothing.
    ASSERT_NE(shortened, "player1234567890");
    EXPECT_EQ(nameBox()->getText(), shortened);
    tap("infor", "tb1");
    EXPECT_EQ(nameBox()->getText(), shortened) << "the begin event is deferred";
    frames(1);
    EXPECT_EQ(nameBox()->getText(), "player1234567890");
    // Sixteen is the length of "player1234567890", so the box is empty before the new name is
    // typed.
    for (int i = 0; i < 16; ++i) keys()->deleteBackward();
    keys()->typeText("Wilhelmina Longfellow");
    keys()->pressReturn();
    frames(1);
    EXPECT_EQ(extras()->nickName, "Wilhelmina Longfellow");
    // The store has to hold the whole name as well; the box alone goes back to the shortened form.
    EXPECT_EQ(store()->getStringForKey("UserDefault_nickName"), "Wilhelmina Longfellow");
    EXPECT_EQ(nameBox()->getText(), CommonTools::formatNickname("Wilhelmina Longfellow", CommonTools::NICKNAME_WIDTH));
}

// The stored name is what the server and the rank cache get: bounded, printable, valid UTF-8.
TEST_F(PlayerInfo, AReturnedNameIsCleanedOrRefused) {
    const std::string e = "\xC3\xA9";  // two bytes
    std::string sixteen;
    // Sixteen characters of two bytes make exactly 32 bytes, the longest name that is kept whole.
    for (int i = 0; i < 16; ++i) sixteen += e;
    // In the cut row the two-byte character would fill bytes 32 and 33, so the cut falls back to
    // 31 and drops it entirely. In the first malformed row \xC3 announces a second byte, but "("
    // is not a continuation byte. Literals such as "\x01" "c" are split because a hex escape would
    // otherwise swallow the letter after it.
    const struct {
        const char* name;
        std::string typed;
        std::string stored;
    } cases[] = {
        {"an empty box keeps the old name", "", "bob"},
        {"a plain name", "Ann", "Ann"},
        {"over 32 bytes is cut at a character boundary", std::string(31, 'a') + e + "b", std::string(31, 'a')},
        {"two-byte characters up to 32 bytes", sixteen + e, sixteen},
        {"control characters go", "a\tb\x01" "c\x7F" "d", "abcd"},
        {"only control characters keep the old name", "\x01\x02", "bob"},
        {"malformed text is refused", "ab\xC3(", "bob"},
        {"a lone continuation byte is refused", "\x80" "abc", "bob"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back in each round, so that "bob" in the table stands for the old name whatever the
        // previous round stored.
        extras()->nickName = "bob";
        ASSERT_NE(openInfo(), nullptr);
        typeName(c.typed);
        EXPECT_EQ(extras()->nickName, c.stored);
        EXPECT_EQ(nameBox()->getText(), CommonTools::formatNickname(c.stored, CommonTools::NICKNAME_WIDTH));
        close("infor");
    }
}

// What may be touched and seen follows the login state.
TEST_F(PlayerInfo, TheControlsFollowTheLoginState) {
    for (bool loggedIn : {false, true}) {
        SCOPED_TRACE(loggedIn ? "logged in" : "logged out");
        // Both settings are applied before the opening, because this test is about the state the
        // form takes up when it opens. A login or logout while it is open has tests of its own.
        sdk("", loggedIn);
        socialUser("p1");
        ASSERT_NE(openInfo(), nullptr);
        for (const char* name : {"bt6", "bt7"}) {
            EXPECT_EQ(find("infor", name)->isVisible(), !loggedIn) << name;
            EXPECT_EQ(find("infor", name)->getEnableUserTouch(), !loggedIn) << name;
        }
        EXPECT_EQ(find("infor", "bt4")->isVisible(), loggedIn);
        EXPECT_EQ(find("infor", "bt4")->getEnableUserTouch(), loggedIn);
        EXPECT_EQ(find("infor", "or6")->isVisible(), !loggedIn);
        EXPECT_EQ(find("infor", "or4")->getEnableUserTouch(), !loggedIn);
        EXPECT_EQ(nameBox()->getEnableUserTouch(), !loggedIn);
        EXPECT_EQ(nameBox()->getEditBox()->isTouchEnabled(), !loggedIn) << "the box's own widget too";
        // The social name is for display: it appears in the box while logged in, and the profile
        // keeps "bob", which is what a logout brings back.
        const std::string shown = loggedIn ? "Ann Example Longname" : "bob";
        EXPECT_EQ(nameBox()->getText(), CommonTools::formatNickname(shown, CommonTools::NICKNAME_WIDTH));
        EXPECT_EQ(extras()->nickName, "bob") << "the social name is never stored";
        close("infor");
    }
}

TEST_F(PlayerInfo, WhileLoggedInATapOnTheNameOpensNoEditing) {
    sdk("", true);
    socialUser("p1");
    ASSERT_NE(openInfo(), nullptr);
    tap("infor", "tb1");
    // Gives a deferred begin event the time to arrive, so the check below cannot pass merely by
    // coming too early.
    frames(1);
    EXPECT_FALSE(nameBox()->getEditBox()->isAttachedWithIME());
}

TEST_F(PlayerInfo, ALoginWhileOpenSwapsTheButtonsAndTheName) {
    ASSERT_NE(openInfo(), nullptr);
    // Made after the opening, so that it records just what the login brings about.
    m3test::EventLog log({"Refresh_SelfIcon_Change", "Refresh_SelfIcon_Change_Map"});
    sdk("", true);
    socialUser("p1", "Ann");
    // As the login callback posts them.
    ui()->callUIRefreshFunctionsWithName("Refresh_LoginFBSuccess_infor", true);
    ui()->callUIRefreshFunctionsWithName("Refresh_LoginFBSuccess_infor_nickName", true);
    frames(1);
    EXPECT_FALSE(find("infor", "bt6")->isVisible());
    EXPECT_FALSE(find("infor", "bt6")->getEnableUserTouch());
    EXPECT_TRUE(find("infor", "bt4")->isVisible());
    EXPECT_TRUE(find("infor", "bt4")->getEnableUserTouch());
    EXPECT_FALSE(find("infor", "bt7")->isVisible());
    EXPECT_FALSE(find("infor", "or4")->getEnableUserTouch());
    EXPECT_FALSE(nameBox()->getEnableUserTouch());
    EXPECT_FALSE(find("infor", "or6")->isVisible());
    EXPECT_EQ(nameBox()->getText(), "Ann");
    // A second frame leaves room for events that the handlers of the first one post in their turn.
    frames(1);
    EXPECT_EQ(log.heard, (std::vector<std::string>{"Refresh_SelfIcon_Change", "Refresh_SelfIcon_Change_Map"}));
}

TEST_F(PlayerInfo, TheLogoutIsConfirmedOrCancelled) {
    sdk("", true);
    socialUser("p1", "Ann");
    ASSERT_NE(openInfo(), nullptr);
    m3test::EventLog log({"Refresh_SelfIcon_Change", "Refresh_SelfIcon_Change_Map", "Refresh_LogoutFB_infor_nickName"});

    tap("infor", "bt4");
    ASSERT_TRUE(isOpen("fb_tips1"));
    tap("fb_tips1", "bt1");
    // The tip closes with an action that runs over several frames, so it is still open right after
    // the tap.
    frames(30);
    EXPECT_FALSE(isOpen("fb_tips1")) << "cancel closes the tip";
    EXPECT_TRUE(javaSettings().loggedIn) << "and changes nothing";
    EXPECT_TRUE(find("infor", "bt4")->isVisible());
    EXPECT_EQ(nameBox()->getText(), "Ann");
    EXPECT_TRUE(log.heard.empty());

    // The same route again, now confirmed. It starts from an unchanged login, which the checks
    // above have just proved.
    tap("infor", "bt4");
    ASSERT_TRUE(isOpen("fb_tips1"));
    tap("fb_tips1", "bt2");
    // No frame has passed since the tap: the logout and the change of buttons happen within the
    // tap itself, while the refresh events wait for the next frame.
    EXPECT_FALSE(javaSettings().loggedIn);
    EXPECT_TRUE(find("infor", "bt6")->isVisible());
    EXPECT_TRUE(find("infor", "bt6")->getEnableUserTouch());
    EXPECT_FALSE(find("infor", "bt4")->isVisible());
    EXPECT_TRUE(find("infor", "bt7")->isVisible());
    EXPECT_TRUE(find("infor", "or4")->getEnableUserTouch());
    EXPECT_TRUE(nameBox()->getEnableUserTouch());
    EXPECT_TRUE(log.heard.empty()) << "deferred";
    frames(1);
    EXPECT_EQ(log.heard, (std::vector<std::string>{"Refresh_SelfIcon_Change", "Refresh_SelfIcon_Change_Map",
                                                   "Refresh_LogoutFB_infor_nickName"}));
    EXPECT_TRUE(find("infor", "or6")->isVisible());
    // Checked after the frame in which the queued events ran, unlike the buttons above.
    EXPECT_EQ(nameBox()->getText(), "bob") << "the stored name again";
    frames(30);
    EXPECT_FALSE(isOpen("fb_tips1"));
}

TEST_F(PlayerInfo, ThePresentCoinFlagIsClearedOnExitOnlyWhenSet) {
    for (bool set : {false, true}) {
        SCOPED_TRACE(set ? "set" : "clear");
        extras()->isPresentCoinNext_FB = set;
        sdk("device-1");
        ASSERT_NE(openInfo(), nullptr);
        // Emptied once the form is open, so a key found after close() was written on the way out.
        m3test::emptySettingsStore();
        close("infor");
        EXPECT_FALSE(extras()->isPresentCoinNext_FB);
        EXPECT_EQ(store()->hasKey("UserDefault_isPresentCoinNext_FB"), set) << "saved only when it changed";
    }
}

// Pictures from the social network are read only for a logged-in player, for an id that is a
// plain file name, and shown 80 wide; anything else shows the chosen frame as it is.
TEST_F(PlayerInfo, TheAvatarIsTheSocialPictureOrTheChosenFrame) {
    // The pair is own width and drawn width: the planted picture is 40 wide and drawn at 80, the
    // frame is 12 and stays 12. For the refused ids a file really lies where id plus ".png" would
    // point, "..." plus "png" for the dot-dot one, so a form that skipped the check on the id
    // would come out as {40, 80} and fail the row.
    const struct {
        const char* name;
        const char* id;
        bool loggedIn;
        const char* planted;
        std::pair<float, float> shown;
    } cases[] = {
        {"logged in with a cached picture", "p1", true, "p1.png", {40, 80}},
        {"logged out", "p1", false, "p1.png", {12, 12}},
        {"nothing cached", "p2", true, nullptr, {12, 12}},
        {"an empty id", "", true, ".png", {12, 12}},
        {"a dot-dot id", "..", true, "...png", {12, 12}},
        {"an id with a slash", "a/b", true, "a/b.png", {12, 12}},
    };
    addFrame("avatar/tx1.png", 12);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.planted) writePicture(c.planted, 40);
        sdk("", c.loggedIn);
        socialUser(c.id);
        ASSERT_NE(openInfo(), nullptr);
        EXPECT_EQ(avatar(), c.shown);
        close("infor");
        // Each case plants its own file; one left behind could be found by a later case.
        if (c.planted) std::filesystem::remove(eng::FileUtils::getInstance()->getWritablePath() + c.planted);
    }
}

TEST_F(PlayerInfo, TheAvatarHandlerKeepsTheIdentityOfTheOpening) {
    addFrame("avatar/tx1.png", 12);
    addFrame("avatar/tx4.png", 16);
    writePicture("p1.png", 40);
    writePicture("p2.png", 20);
    sdk("", true);
    socialUser("p1");
    ASSERT_NE(openInfo(), nullptr);
    // The second user's picture is 20 wide and would give {20, 80}. The result stays {40, 80}, so
    // the handler still uses the id read when the form opened.
    socialUser("p2");
    ui()->callUIRefreshFunctionsWithName("Refresh_SelfIcon_Change", false);
    EXPECT_EQ(avatar(), std::make_pair(40.0f, 80.0f));
    EXPECT_EQ(find("infor", "or4")->getChildren().size(), 1u) << "the picture is replaced, not added";
    // The login state, unlike the id, is read afresh by the handler: after the logout the chosen
    // frame appears, 16 wide.
    sdk("", false);
    extras()->iconName = "avatar/tx4.png";
    ui()->callUIRefreshFunctionsWithName("Refresh_SelfIcon_Change", false);
    EXPECT_EQ(avatar(), std::make_pair(16.0f, 16.0f));
    // A frame that is not there leaves the place empty.
    extras()->iconName = "avatar/none.png";
    ui()->callUIRefreshFunctionsWithName("Refresh_SelfIcon_Change", false);
    EXPECT_EQ(avatar(), std::make_pair(-1.0f, -1.0f));
}

TEST_F(PlayerInfo, TheFlagIsTheCountrysFrameOrNothing) {
    addFrame("flag/WW@2x.png", 30);
    addFrame("flag/FR@2x.png", 31);
    // An empty country falls back to the "WW" flag, 30 wide. "DE" has no frame registered, and the
    // form then leaves the place empty without falling back.
    const struct {
        const char* country;
        float width;  // -1: nothing
    } cases[] = {{"", 30}, {"FR", 31}, {"DE", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        sdk("", false, c.country);
        ASSERT_NE(openInfo(), nullptr);
        const auto& flags = find("infor", "or5")->getChildren();
        EXPECT_EQ(flags.empty() ? -1.0f : flags.front()->getContentSize().width, c.width);
        close("infor");
    }
}

TEST_F(PlayerInfo, OpeningChangesNeitherSwitchAndEachTapIsSaved) {
    qz::SoundManager* sounds = qz::SoundManager::getInstance();
    for (int row = 0; row < 4; ++row) {
        // The two low bits of the row give the four combinations: row 2, for example, is music off
        // and sound on.
        const bool music = row & 1, sound = row & 2;
        SCOPED_TRACE("music " + std::to_string(music) + " sound " + std::to_string(sound));
        sounds->setMusicCanPlay(music);
        sounds->setSoundCanPlay(sound);
        // Emptied after the switches are set, so that anything found after the opening was saved
        // by the opening.
        m3test::emptySettingsStore();
        sdk("device-1");
        ASSERT_NE(openInfo(), nullptr);
        EXPECT_EQ(dynamic_cast<qz::UICheckBox*>(find("infor", "bt1"))->isChecked(), !sound) << "checked means off";
        EXPECT_EQ(dynamic_cast<qz::UICheckBox*>(find("infor", "bt2"))->isChecked(), !music);
        EXPECT_EQ(sounds->isMusicCanPlay(), music);
        EXPECT_EQ(sounds->isSoundCanPlay(), sound);
        EXPECT_FALSE(store()->hasKey("UserDefault_Sound")) << "nothing saved";
        tap("infor", "bt1");
        EXPECT_EQ(sounds->isSoundCanPlay(), !sound);
        // The default passed is the opposite of the expected value, so a tap that saved nothing
        // fails here too. The music check below works the same way.
        EXPECT_EQ(store()->getBoolForKey("UserDefault_Sound", sound), !sound);
        tap("infor", "bt2");
        EXPECT_EQ(sounds->isMusicCanPlay(), !music);
        EXPECT_EQ(store()->getBoolForKey("UserDefault_Music", music), !music);
        close("infor");
    }
}

TEST_F(PlayerInfo, TheCloseButtonClosesTheForm) {
    ASSERT_NE(openInfo(), nullptr);
    tap("infor", "bt3");
    // Long enough for the form's closing action to finish, after which it is gone.
    frames(30);
    EXPECT_FALSE(isOpen("infor"));
}

// The item list builder is not installed by the game; installed, it fills two rows of four.
TEST_F(PlayerInfo, TheItemListBuilderMakesTwoRowsOfFour) {
    UIFormSelfInfo* form = openInfo();
    ASSERT_NE(form, nullptr);
    // Has to come before the list is created: "tb4" is built on request, and it is its creation by
    // name that fills it.
    form->initListView();
    auto* list = ui()->createUIControlByName<qz::UIListView>("infor", "tb4", true);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(form->getItems().size(), 8u);
    EXPECT_EQ(form->getCellHeight(), 100);
    ASSERT_EQ(list->getListView()->getItems().size(), 2u);
    for (eng::Node* row : list->getListView()->getItems())
        EXPECT_EQ(dynamic_cast<qz::UIFlowLayoutPanel*>(row)->getItems().size(), 4u);
    // An item starts out as index 0 paired with -1.
    EXPECT_EQ(form->getItems()[0].first, 0);
    EXPECT_EQ(form->getItems()[0].second, -1);
    EXPECT_GE(list->getInnerContainer()->getContentSize().height, list->getContentSize().height);
    // Two rows of the 90-high template "tb5" need 180, more than the 100 of the list itself, so
    // the inner container must have grown.
    EXPECT_GE(list->getInnerContainer()->getContentSize().height, 180.0f);
    // A form that has gone builds nothing more.
    close("infor");
    // The builder was installed by a form that no longer exists, so creation has to give null. The
    // form pointer is not used after the close either.
    EXPECT_EQ(ui()->createUIControlByName("infor", "tb4", true), nullptr);
}

}  // namespace
