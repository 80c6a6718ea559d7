/*
 * Checks what the title shows and does for a guest and for a logged-in player. The scripted Java
 * side decides the login state, and it is normally set before the form opens, since the form takes
 * its state from there; one test changes it afterwards and refreshes the open form by its event.
 * Most tests then wait until the buttons are bound and read visibility, texts and the avatar's
 * texture from the elements. Pictures planted in the writable directory stand for downloaded ones,
 * and the tests remove them again because files outlast a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/files/SettingsStore.h"
#include "engine/images/Image.h"
#include "engine/images/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "online/DataServerManager.h"
#include "online/UIFormConflict.h"
#include "player/GameData.h"
#include "tests/app/TitleStage.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace {

using zub::RuntimeConfigManager;
using zub::UIFormCover;

// The title as the login leaves it: the buttons of each state, the avatar and the names.
class TitleLogin : public m3test::TitleStage {
protected:
    // Changes only what the Java side answers; a title already open stays as it is until it is
    // refreshed. The settings start fresh on each call, so earlier changes to them are lost. The
    // default name is longer than ten characters on purpose, to show the cut.
    void logIn(const std::string& id = "42", const std::string& name = "Annabel Lee-Winters") {
        java([&](jvm::ScriptedQuarv::Settings& s) {
            s.loggedIn = true;
            s.me = me(id, name);
        });
    }
    // Opens the title and waits for its buttons.
    UIFormCover* openBound() {
        UIFormCover* cover = open();
        EXPECT_NE(cover, nullptr);
        EXPECT_GE(framesUntil([this] { return buttonsBound(); }), 0);
        return cover;
    }
    std::string text(const std::string& name) {
        auto* label = element<qz::UILabelBase>(name);
        return label ? label->getString() : "<none>";
    }
    // The picture last added to "tb1", or null.
    eng::Sprite* picture() {
        qz::UIBase* holder = element("tb1");
        return holder && !holder->getChildren().empty() ? dynamic_cast<eng::Sprite*>(holder->getChildren().back())
                                                        : nullptr;
    }
    // Goes through the cache, so the same file gives the same texture and the tests can compare
    // pointers.
    static eng::Texture2D* texture(const std::string& file) {
        return eng::Director::getInstance()->getTextureCache()->addImage(file);
    }
    static std::string writable() { return eng::FileUtils::getInstance()->getWritablePath(); }
    // A square picture of 30 pixels, so its scale to 90 is 3.
    static void plant(const std::string& path) {
        // Needed for ids with a slash: "a/b" puts the file into a directory that does not exist
        // yet.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        const std::vector<unsigned char> rgba(30 * 30 * 4, 90);
        eng::Image image;
        ASSERT_TRUE(image.initWithRawData(rgba.data(), rgba.size(), 30, 30, true));
        ASSERT_TRUE(image.saveToFile(path));
    }
};

TEST_F(TitleLogin, EachLoginStateShowsItsOwnButtonsAndMarks) {
    for (bool loggedIn : {false, true}) {
        SCOPED_TRACE(loggedIn);
        java([loggedIn](jvm::ScriptedQuarv::Settings& s) {
            s.loggedIn = loggedIn;
            s.me = me("42", "Ann");
        });
        openBound();
        // A logged-in player is registered with the data server as the buttons come, without the cloud.
        EXPECT_EQ(zub::DataServerManager::getInstance()->getFBId(), loggedIn ? "42" : "");
        EXPECT_FALSE(GameData::getInstance()->serverDataLoading);
        const struct {
            const char* name;
            bool shown;
        } expected[] = {{"bt3", !loggedIn}, {"bt4", !loggedIn}, {"bt5", loggedIn}, {"or13", !loggedIn}, {"or16", loggedIn}};
        for (const auto& e : expected) {
            EXPECT_EQ(element(e.name)->isVisible(), e.shown) << e.name;
            // Names starting with b are buttons, which must also stop taking touches when hidden;
            // a hidden button that still reacted would catch taps. The other elements are only
            // shown or hidden.
            if (e.name[0] == 'b') {
                EXPECT_EQ(element(e.name)->getEnableUserTouch(), e.shown) << e.name;
            }
        }
    }
}

TEST_F(TitleLogin, TheLoginButtonAsksTheJavaSideOnTheNextPass) {
    openBound();
    // The tap merely queues the request, so the Java call appears after one more frame and not
    // within the tap.
    tap("bt3");
    EXPECT_TRUE(javaCalls("login").empty()) << "posted";
    frames(1);
    EXPECT_EQ(javaCalls("login"), std::vector<std::string>{"login()"});
    EXPECT_TRUE(RuntimeConfigManager::requests().empty());
}

TEST_F(TitleLogin, ALoggedInPlayerPlaysWithTheOtherButtonAndSwitchesTheRankingRefreshOn) {
    logIn();
    openBound();
    // The tap goes to the centre of the guest's play button, which is hidden in this state and
    // must not start a game.
    tap("bt4");
    EXPECT_TRUE(RuntimeConfigManager::requests().empty()) << "hidden and off";
    tap("bt5");
    ASSERT_EQ(RuntimeConfigManager::requests().size(), 1u);
    EXPECT_TRUE(zub::DataServerManager::getInstance()->isRankRefreshEnabled());
}

TEST_F(TitleLogin, TheRankingRefreshIsSwitchedOnOnlyForALoggedInPlayer) {
    // The guest has to come first: the login set in the second round stays in the script and would
    // carry over into a later one.
    for (bool loggedIn : {false, true}) {
        SCOPED_TRACE(loggedIn);
        // The switch lives in the shared manager, so each round starts it from off.
        zub::DataServerManager::getInstance()->setRankRefreshEnabled(false);
        if (loggedIn) logIn();
        UIFormCover* cover = open();
        ASSERT_NE(cover, nullptr);
        cover->refreshRank();
        EXPECT_EQ(zub::DataServerManager::getInstance()->isRankRefreshEnabled(), loggedIn);
    }
}

// The social-login callback's event (as the login's cloud pull posts it once it worked) and the
// conflict form's event when that form goes, on the title that is up.
TEST_F(TitleLogin, ASuccessfulLoginTurnsTheTitleToItsLoggedInStateInPlace) {
    UIFormCover* cover = open({}, {{"conflict", R"([{"name": "or1", "type": 21}])"}});
    ASSERT_NE(cover, nullptr);
    ASSERT_GE(framesUntil([this] { return buttonsBound(); }), 0);
    zub::UIFormConflict::registerForm();
    EXPECT_EQ(text("tb2"), "Title") << "a guest sees the layout's texts";
    // Set before the refresh, because the level label takes its value at that moment.
    user()->getUserRef()->topLevelId = 12;
    logIn();
    // This event makes the open form read the login state again; the login above does not touch
    // the form by itself.
    ui()->callUIRefreshFunctionsWithName(UIFormCover::LOGIN_REFRESH, true);
    frames(1);
    EXPECT_EQ(ui()->getMainForm(0)->getElements().front(), cover) << "the same form";
    for (const char* name : {"bt5", "or16", "or11"}) EXPECT_TRUE(element(name)->isVisible()) << name;
    for (const char* name : {"bt3", "bt4", "or13"}) EXPECT_FALSE(element(name)->isVisible()) << name;
    EXPECT_EQ(text("tb2"), "Annabel Le...");
    EXPECT_EQ(text("tb3"), "Lv.12");

    // The new level serves as a marker: the label can turn from 12 to 40 only if the title
    // refreshes once more, which must wait for the conflict form to go.
    user()->getUserRef()->topLevelId = 40;
    ASSERT_NE(zub::UIFormConflict::popUp(), nullptr);
    frames(1);
    EXPECT_EQ(text("tb3"), "Lv.12") << "not while the conflict form is up";
    ui()->removePopUpFormByName(zub::UIFormConflict::FORM_NAME);
    frames(2);
    EXPECT_EQ(text("tb3"), "Lv.40");
}

TEST_F(TitleLogin, TheSocialPictureShowsOnlyForALoggedInPlayerWhoseFileIsThere) {
    const struct {
        const char* name;
        bool loggedIn;
        bool file;
        bool social;
    } cases[] = {
        {"logged in, picture downloaded", true, true, true},
        {"logged in, nothing downloaded", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes a file left by the case before, which would otherwise count as a download.
        std::filesystem::remove(writable() + "42.png");
        if (c.file) plant(writable() + "42.png");
        logIn();
        openBound();
        eng::Sprite* shown = picture();
        ASSERT_NE(shown, nullptr);
        // The default texture is expected exactly when no social picture is: with the file there
        // the comparison must be false, without it true.
        EXPECT_EQ(shown->getTexture() == texture(UIFormCover::DEFAULT_PICTURE), !c.social);
        EXPECT_FLOAT_EQ(shown->getContentSize().width * shown->getScaleX(), UIFormCover::PICTURE_WIDTH);
        // The stored icon name is the same in both cases, so showing a social picture does not
        // overwrite it.
        EXPECT_EQ(user()->getUserExtendRef()->iconName, "avatar/tx8.png");
    }
    std::filesystem::remove(writable() + "42.png");
}

TEST_F(TitleLogin, AGuestGetsNoPictureAndAHiddenPanelShowsTheDefaultOne) {
    plant(writable() + "42.png");
    // Gives the player an id but no login, so the file planted for that very id must stay unused.
    java([](jvm::ScriptedQuarv::Settings& s) { s.me = me("42", "Ann"); });
    UIFormCover* cover = openBound();
    EXPECT_EQ(picture(), nullptr) << "a guest keeps the layout's picture";
    // Called directly with false: the panel is hidden, yet the default picture is still put into
    // its holder.
    cover->initCoverIconAndNickName(false);
    EXPECT_FALSE(element("or11")->isVisible());
    ASSERT_NE(picture(), nullptr);
    EXPECT_EQ(picture()->getTexture(), texture(UIFormCover::DEFAULT_PICTURE));
    std::filesystem::remove(writable() + "42.png");
}

// The social id comes from outside: one that is no plain file name names no file at all.
TEST_F(TitleLogin, AnIdThatIsNoPlainFileNameOpensNoFile) {
    for (const std::string id : {"", "..", "a/b", "../x"}) {
        SCOPED_TRACE("id \"" + id + "\"");
        // The file is put where simply joining directory, id and ending would lead, for example
        // one level above the writable directory for "../x". A title that used the id unchecked
        // would find it and show a texture other than the default.
        const std::string planted = writable() + id + ".png";
        plant(planted);
        logIn(id);
        openBound();
        ASSERT_NE(picture(), nullptr);
        EXPECT_EQ(picture()->getTexture(), texture(UIFormCover::DEFAULT_PICTURE)) << "not " << planted;
        std::filesystem::remove(planted);
    }
    // The directory made for the id "a/b" remains after its file is gone.
    std::filesystem::remove_all(writable() + "a");
}

TEST_F(TitleLogin, ANewPlayerGetsAStoredNicknameAndSeesTheSocialName) {
    const struct {
        const char* name;
        std::string stored;
        std::string social;
        std::string shown;  // empty: the stored one, cut to ten like any name
    } cases[] = {
        {"a new player with a social name", "", "Annabel Lee-Winters", "Annabel Le..."},
        {"a new player without one", "", "", ""},
        {"a player with a nickname", "Kit", "Annabel", "Annabel"},
        {"a player with a nickname and no social name", "Kit", "", "Kit"},
    };
    // Twelve characters, so a generated name is cut as well: player112345 shows as
    // "player1123...".
    const std::regex generated("player1[0-9]{5}");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        user()->getUserExtendRef()->nickName = c.stored;
        logIn("42", c.social);
        openBound();
        const std::string stored = user()->getUserExtendRef()->nickName;
        if (c.stored.empty()) EXPECT_TRUE(std::regex_match(stored, generated)) << stored;
        else EXPECT_EQ(stored, c.stored) << "the social name never replaces it";
        // The nickname must also have reached the settings, not just the player data in memory.
        EXPECT_EQ(eng::SettingsStore::getInstance()->getStringForKey("UserDefault_nickName", ""), stored);
        EXPECT_EQ(text("tb2"), c.shown.empty() ? stored.substr(0, 10) + "..." : c.shown);
    }
}

TEST_F(TitleLogin, TheAvatarStandsLeftOfTheNameByItsWidth) {
    logIn("42", "Ann");
    openBound();
    auto* name = element<qz::UILabelBase>("tb2");
    ASSERT_NE(name, nullptr);
    // For example, a name at x 300 with a text width of 100 gives -(300 + 50) / 2 - 20 = -195, so
    // a wider name pushes the avatar further left.
    const float expected = -(name->getPositionX() + name->getTextSize().width / 2) / 2 - 20;
    EXPECT_FLOAT_EQ(element("tb1")->getPositionX(), expected);
    // A width of zero would let the position match without the text having any part in it.
    EXPECT_GT(name->getTextSize().width, 0);
}

}  // namespace
