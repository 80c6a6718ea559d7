/*
 * Checks the small pop-ups (options, help, feedback, rating, social page and opening) on the stage
 * that OfferStage provides, plus the bare ShowSkinNode. A test sets the singletons a form reads,
 * opens the form, taps its buttons and runs frames. It then looks at the effects: sound state,
 * stored settings, recorded Java calls, opened addresses, log lines and the pop-ups left on the
 * stack. Where a test loops over cases, fresh() resets the stage at the start of each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ShowSkinNode.h"
#include "player/ChangeSkinManager.h"
#include "app/UIFormFBook.h"
#include "app/UIFormHelp.h"
#include "app/UIFormOpenScene.h"
#include "app/UIFormOption.h"
#include "app/UIFormRateNo.h"
#include "app/UIFormRateYes.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/files/SettingsStore.h"
#include "engine/nodes/Application.h"
#include "tests/app/OfferStage.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/controls/UICheckBox.h"

namespace m3test {
namespace {

using namespace zub;

// An application to open addresses with; it runs nothing.
class AddressBook : public eng::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// Adds the six form registrations to the offer stage. They come after stageOffers(), an order the
// opening test repeats when it stages the offers again.
class SmallFormsTest : public OfferStage {
protected:
    void SetUp() override {
        OfferStage::SetUp();
        stageOffers();
        UIFormOption::registerForm();
        UIFormHelp::registerForm();
        UIFormRateNo::registerForm();
        UIFormRateYes::registerForm();
        UIFormOpenScene::registerForm();
        UIFormFBook::registerForm();
    }
    static qz::SoundManager* sounds() { return qz::SoundManager::getInstance(); }
    static eng::SettingsStore* store() { return eng::SettingsStore::getInstance(); }
    // A missing box is reported by the EXPECT here and then counts as not ticked, so an
    // EXPECT_FALSE on the result cannot hide it.
    static bool ticked(qz::UIBase* form, const char* box) {
        auto* check = dynamic_cast<qz::UICheckBox*>(element(form, box));
        EXPECT_NE(check, nullptr) << box;
        return check && check->isChecked();
    }
};

TEST_F(SmallFormsTest, TheSwitchesShowTheSoundStateAndAChangeIsSaved) {
    // Opposite states for music and sound, so boxes wired to the wrong one would be noticed.
    sounds()->setMusicCanPlay(false);
    sounds()->setSoundCanPlay(true);
    UIFormOption* form = openAs<UIFormOption>(UIFormOption::FORM);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(ticked(form, "bt4")) << "ticked means off";
    EXPECT_FALSE(ticked(form, "bt5"));
    EXPECT_FALSE(sounds()->isMusicCanPlay()) << "opening changes nothing";
    EXPECT_TRUE(sounds()->isSoundCanPlay());
    // Tells showing the state from changing it: setting the boxes while the form opens must not
    // run the code that saves.
    EXPECT_FALSE(store()->hasKey("UserDefault_Music")) << "opening saves nothing";

    tap(form, "bt4");
    EXPECT_FALSE(ticked(form, "bt4"));
    EXPECT_TRUE(sounds()->isMusicCanPlay());
    EXPECT_TRUE(store()->hasKey("UserDefault_Music"));
    // Read with the opposite default, here and for the sound below, so a key that was not written
    // fails.
    EXPECT_TRUE(store()->getBoolForKey("UserDefault_Music", false));
    tap(form, "bt5");
    EXPECT_FALSE(sounds()->isSoundCanPlay());
    EXPECT_FALSE(store()->getBoolForKey("UserDefault_Sound", true));
}

// However the help page goes, the top-most settings pop-up goes with it, and only that one.
TEST_F(SmallFormsTest, HelpClosesTheTopSettingsPopUpWhenItLeaves) {
    // Help must take exactly one settings pop-up with it, whether it goes by its button or is
    // removed from outside. With none open, it must leave the rest of the stack alone.
    const struct {
        const char* name;
        int settings;
        bool byButton;
    } cases[] = {{"by its button", 2, true}, {"removed by name", 1, false}, {"no settings open", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // Lies beneath the others as a witness that help does not simply remove whatever pop-up is
        // on top.
        ui()->popUpFormByName("tips_pay", false);
        for (int i = 0; i < c.settings; ++i) ui()->popUpFormByName(UIFormHelp::SETTINGS, false);
        UIFormHelp* help = openAs<UIFormHelp>(UIFormHelp::FORM);
        ASSERT_NE(help, nullptr);
        if (c.byButton)
            tap(help, "bt1");
        else
            ui()->removePopUpFormByName(UIFormHelp::FORM);
        frames(40);
        std::vector<std::string> left = {"tips_pay"};
        // Of two settings pop-ups one remains; of one or none, nothing does.
        if (c.settings == 2) left.push_back(UIFormHelp::SETTINGS);
        EXPECT_EQ(popUps(), left);
    }
}

TEST_F(SmallFormsTest, FeedbackMailsTheSupportAddressOnceAndRatingOpensEachTime) {
    OnlineConfig::getInstance()->supportMail = "help@example.org";
    UIFormRateNo* feedback = openAs<UIFormRateNo>(UIFormRateNo::FORM);
    ASSERT_NE(feedback, nullptr);
    // Two taps in a row must give a single mail, and the form then closes.
    tap(feedback, "bt1");
    tap(feedback, "bt1");
    frames(30);
    EXPECT_EQ(javaCalls("PostEmail"), std::vector<std::string>{"PostEmail(help@example.org,suggestion_Tarnwick2)"});
    EXPECT_FALSE(isOpen(UIFormRateNo::FORM));

    UIFormRateYes* rating = openAs<UIFormRateYes>(UIFormRateYes::FORM);
    ASSERT_NE(rating, nullptr);
    tap(rating, "bt1");
    // The rating form stays open and usable: two taps, 20 frames apart, give two calls.
    frames(20);
    tap(rating, "bt1");
    frames(2);
    EXPECT_EQ(javaCalls("rate").size(), 2u);
    EXPECT_TRUE(isOpen(UIFormRateYes::FORM));
}

TEST_F(SmallFormsTest, TheSocialPageSetsItsFlagAndOpensItsAddress) {
    AddressBook app;
    OnlineConfig::getInstance()->socialPage = "https://social.example/tarnwick";
    UIFormFBook* form = openAs<UIFormFBook>(UIFormFBook::FORM);
    ASSERT_NE(form, nullptr);
    // The form must survive this tap with no address opened, so what is checked further down comes
    // from bt2.
    tap(form, "bt1");
    frames(30);
    EXPECT_TRUE(isOpen(UIFormFBook::FORM)) << "bt1 does nothing";
    EXPECT_TRUE(app.getOpenedURLs().empty());
    tap(form, "bt2");
    frames(30);
    // The flag is checked in the user data and in the settings store.
    EXPECT_TRUE(UserManager::getInstance()->getUserExtendRef()->isTouchedFllow);
    EXPECT_TRUE(store()->getBoolForKey("UserDefault_IsTouchedFllow", false));
    EXPECT_EQ(app.getOpenedURLs(), std::vector<std::string>{"https://social.example/tarnwick"});
    EXPECT_FALSE(isOpen(UIFormFBook::FORM));
}

// An empty address opens nothing and says so; the rest of the button's work is done.
TEST_F(SmallFormsTest, AnEmptyAddressOpensNothing) {
    // Neither address is set here, so the test relies on OnlineConfig starting out with both
    // empty.
    AddressBook app;
    UIFormRateNo* feedback = openAs<UIFormRateNo>(UIFormRateNo::FORM);
    ASSERT_NE(feedback, nullptr);
    tap(feedback, "bt1");
    UIFormFBook* page = openAs<UIFormFBook>(UIFormFBook::FORM);
    ASSERT_NE(page, nullptr);
    tap(page, "bt2");
    frames(30);
    EXPECT_TRUE(javaCalls("PostEmail").empty());
    EXPECT_TRUE(app.getOpenedURLs().empty());
    EXPECT_EQ(logLinesWith("no support mail address is set"), 1u);
    EXPECT_EQ(logLinesWith("no social page address is set"), 1u);
    // The flag is set and both pop-ups close even though there was nothing to open.
    EXPECT_TRUE(UserManager::getInstance()->getUserExtendRef()->isTouchedFllow);
    EXPECT_TRUE(ui()->getPopUpStack().empty());
}

TEST_F(SmallFormsTest, TheOpeningRemovesItsPopUpWhenItHasPlayed) {
    // With art the form has to stay up while it plays; without art there is nothing to wait for,
    // and the test asks only that it is gone in the end.
    for (bool withArt : {true, false}) {
        SCOPED_TRACE(withArt ? "with art" : "without art");
        fresh();
        stageOffers(withArt);
        UIFormOpenScene::registerForm();
        UIFormOpenScene* form = openAs<UIFormOpenScene>(UIFormOpenScene::FORM, 1);
        ASSERT_NE(form, nullptr);
        // The form pointer is used in this branch alone, since without art the pop-up may already
        // have gone.
        if (withArt) {
            EXPECT_TRUE(isOpen(UIFormOpenScene::FORM));
            frames(5);
            tap(form, "bt1");
            EXPECT_TRUE(isOpen(UIFormOpenScene::FORM)) << "bt1 does nothing";
        }
        frames(20);
        EXPECT_FALSE(isOpen(UIFormOpenScene::FORM));
    }
}

TEST(ShowSkinNode, IsAnEmptyNodeThatKeepsNoSkin) {
    // The node is left to the autorelease pool, so it is not deleted by hand and must not be used
    // after the pool is cleared at the end.
    ShowSkinNode* node = ShowSkinNode::create();
    ASSERT_NE(node, nullptr);
    const SkinType skin{};
    // Even when given a real skin the node keeps no pointer to it and adds no children.
    node->initNode(&skin);
    EXPECT_EQ(node->getSkin(), nullptr);
    EXPECT_TRUE(node->getChildren().empty());
    eng::AutoreleasePool::current().clear();  // no frame runs here to drain it
}

}  // namespace
}  // namespace m3test
