/*
 * Drives the settings, rating, update and ad removal forms through real touches and checks their
 * effects on the sound switches, the settings store, the user's data and the calls that reach the
 * Java side. SetUp loads a small layout for each form, registers the classes behind them and
 * clears the recorded calls. A test opens a form, taps elements by name and lets frames pass,
 * since calls to Java are posted and closing can take the length of an out action. The names in
 * the layouts must match those the forms look up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/UIForm5Star.h"
#include "app/UIFormAdFree.h"
#include "app/UIFormSetting.h"
#include "app/UIFormUpdate.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "engine/files/SettingsStore.h"
#include "java/JavaSide.h"
#include "java/ScriptedQuarv.h"
#include "online/PaymentLogic.h"
#include "os/Seam.h"
#include "player/GameData.h"
#include "player/UserManager.h"
#include "tests/zubCore/FormFixtures.h"
#include "zubCore/component/action/QuarvActionCreater.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/component/sound/SoundManager.h"
#include "zubCore/ui/controls/UICheckBox.h"
#include "zubCore/ui/controls/UILabelBase.h"

namespace {

using zub::UIFormUpdate;

// The x values and the differing rows of button and checkBox keep the elements of one form apart.
// That matters because tap touches a point on the screen, so an overlapping element could take the
// touch.
std::string button(const char* name, int x) {
    return std::string(R"({"name": ")") + name + R"(", "type": 1, "blocks": {"17": 1, "9": )" + std::to_string(x) +
           R"(, "10": 1100, "11": 100, "12": 100}, "fields": [-1, -1, "", -1, 0, 0, -1]})";
}
std::string checkBox(const char* name, int x) {
    return std::string(R"({"name": ")") + name + R"(", "type": 5, "blocks": {"17": 1, "9": )" + std::to_string(x) +
           R"(, "10": 900, "11": 100, "12": 100}, "fields": [-1, -1, "", "", 0]})";
}
// A pop-up whose root closes it with its out action, holding the elements given.
std::string popUp(const std::vector<std::string>& elements) {
    std::string children;
    // The separator goes before every element but the first, so an empty list gives an empty
    // children array and the layout remains valid JSON.
    for (const std::string& element : elements) children += (children.empty() ? "" : ", ") + element;
    return R"([{"name": "or1", "type": 21, "blocks": {"17": 1, "9": 0, "10": 0, "11": 720, "12": 1280},
               "fields": [-1, 29, ""], "children": [)" +
           children + "]}]";
}

// The menu forms on small layouts of their own, with the game actions their roots close by, the
// scripted Java side, a fresh settings store and the clock frozen at noon UTC on 1 March 2024.
class MenuForms : public fwtest::FormTest {
protected:
    static constexpr int64_t NOON = 1709294400;

    void SetUp() override {
        FormTest::SetUp();
        sys::Seam::fixTimeZone(0);
        // The seam takes microseconds and NOON is in seconds. The product, about 1.7e15, needs the
        // 64-bit type of NOON.
        sys::Seam::freezeClock(NOON * 1000000);
        ASSERT_TRUE(load({
            {"setting", popUp({button("bt1", 0), checkBox("bt2", 0), checkBox("bt3", 200), button("bt4", 200),
                               button("bt5", 400)})},
            {"rate_us", popUp({button("bt1", 0), button("bt2", 200)})},
            {"update", popUp({button("bt3", 0), checkBox("bt2", 200)})},
            {"ads_free", popUp({button("bt2", 0), R"({"name": "tb1", "type": 2, "fields": [-1, -1, "$1.99"]})"})},
            {"tips_pay", popUp({})},
            {"probe", popUp({})},
        }));
        ui()->registerUIFormCreateFunc("setting", qz::CreateSimpleT<zub::UIFormSetting>::create);
        ui()->registerUIFormCreateFunc("rate_us", qz::CreateSimpleT<zub::UIForm5Star>::create);
        ui()->registerUIFormCreateFunc("update", qz::CreateSimpleT<UIFormUpdate>::create);
        ui()->registerUIFormCreateFunc("ads_free", qz::CreateSimpleT<zub::UIFormAdFree>::create);
        ui()->initUISystem(scene);
        ASSERT_TRUE(qz::QuarvActionDataManager::getInstance()->initWithFile("gameaction.bin"));
        qz::QuarvActionCreater::init();
        // Done last, so that a call made during the set-up is not counted by a test.
        jvm::ScriptedQuarv::get()->reset();
        jvm::JavaSide::get()->clearCalls();
    }

    qz::UIBase* open(const std::string& name) { return ui()->popUpFormByName(name, false); }
    bool isOpen(const std::string& name) { return ui()->isPopUpFormExit(name); }
    qz::UIBase* element(const std::string& form, const std::string& name) {
        qz::UIBase* found = ui()->getPopUpForm<qz::UIBase>(form);
        // Null both when the form is not open and when it has no such element; tap reports either
        // as a failure.
        return found ? found->findChildByName(form, name) : nullptr;
    }
    void tap(const std::string& form, const std::string& name) {
        qz::UIBase* target = element(form, name);
        ASSERT_NE(target, nullptr) << form << "/" << name;
        const eng::Size size = target->getContentSize();
        const eng::Vec2 at = target->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
        // The touch goes through the event dispatcher at the element's centre, not straight to its
        // handler, so an element whose touch is disabled does not react, just as in play.
        eng::Director::getInstance()->getEventDispatcher()->getInputInjector()->tap(1, at);
    }
    bool checked(const std::string& form, const std::string& name) {
        auto* box = dynamic_cast<qz::UICheckBox*>(element(form, name));
        // Also false when the box is missing or is not a check box.
        return box && box->isChecked();
    }
    static int calls(const std::string& name) {
        int count = 0;
        for (const auto& call : jvm::JavaSide::get()->calls()) count += call.name == name;
        return count;
    }
    static eng::SettingsStore* store() { return eng::SettingsStore::getInstance(); }
    static qz::SoundManager* sounds() { return qz::SoundManager::getInstance(); }
};

TEST_F(MenuForms, OpeningTheSettingsChangesNoSwitchWhateverIsStored) {
    for (int row = 0; row < 4; ++row) {
        // The two low bits of row give the four combinations; row 2, for example, is music off and
        // sound on.
        const bool music = row & 1, sound = row & 2;
        SCOPED_TRACE("music " + std::to_string(music) + " sound " + std::to_string(sound));
        sounds()->setMusicCanPlay(music);
        sounds()->setSoundCanPlay(sound);
        ASSERT_NE(open("setting"), nullptr);
        EXPECT_EQ(checked("setting", "bt2"), !music) << "checked means off";
        EXPECT_EQ(checked("setting", "bt3"), !sound);
        EXPECT_EQ(sounds()->isMusicCanPlay(), music);
        EXPECT_EQ(sounds()->isSoundCanPlay(), sound);
        // The switches above were set without saving, so a stored key here would mean that opening
        // the form had toggled a box.
        EXPECT_FALSE(store()->hasKey("UserDefault_Music")) << "nothing saved";
        ui()->removePopUpFormByName("setting");
        frames(1);
    }
}

TEST_F(MenuForms, TheMusicBoxPausesAndResumesAndEachSwitchIsSavedAtOnce) {
    sounds()->playMusic("sounds/map_music.mp3");
    const int music = sounds()->getMusicId();
    ASSERT_GT(eng::AudioEngine::getVolume(music), 0.0f);
    ASSERT_NE(open("setting"), nullptr);
    tap("setting", "bt2");
    EXPECT_EQ(eng::AudioEngine::getVolume(music), 0.0f) << "paused at once";
    EXPECT_FALSE(sounds()->isMusicCanPlay());
    // The default passed is the opposite of the value expected, here and in the checks below, so a
    // key that was never written fails the test.
    EXPECT_FALSE(store()->getBoolForKey("UserDefault_Music", true));
    tap("setting", "bt2");
    EXPECT_GT(eng::AudioEngine::getVolume(music), 0.0f);
    EXPECT_TRUE(sounds()->isMusicCanPlay());
    EXPECT_TRUE(store()->getBoolForKey("UserDefault_Music", false));
    tap("setting", "bt3");
    EXPECT_FALSE(sounds()->isSoundCanPlay());
    EXPECT_FALSE(store()->getBoolForKey("UserDefault_Sound", true));
    EXPECT_TRUE(sounds()->isMusicCanPlay()) << "one switch each";
}

TEST_F(MenuForms, QuitHandsOverOnTheNextPassAndTakesNoSecondTouch) {
    ASSERT_NE(open("setting"), nullptr);
    tap("setting", "bt5");
    EXPECT_EQ(calls("onQuit"), 0) << "posted";
    // Touch is switched off at the tap itself, before the posted call runs, which leaves no gap in
    // which a second tap could post another.
    EXPECT_FALSE(element("setting", "bt1")->getEnableUserTouch());
    EXPECT_FALSE(element("setting", "bt5")->getEnableUserTouch());
    frames(1);
    EXPECT_EQ(calls("onQuit"), 1);
    // The form is still on screen here, playing its out action, so this tap does reach a button
    // that exists but must be refused.
    tap("setting", "bt5");
    frames(1);
    EXPECT_EQ(calls("onQuit"), 1);
    frames(30);
    EXPECT_FALSE(isOpen("setting")) << "closed by its out action";
}

TEST_F(MenuForms, RateInTheSettingsOpensTheRatingPromptAndCloses) {
    ASSERT_NE(open("setting"), nullptr);
    tap("setting", "bt4");
    EXPECT_TRUE(isOpen("rate_us"));
    frames(30);
    EXPECT_FALSE(isOpen("setting"));
    EXPECT_TRUE(isOpen("rate_us"));
}

TEST_F(MenuForms, TheRatingPromptRatesAndStaysOpenUntilClosed) {
    ASSERT_NE(open("rate_us"), nullptr);
    tap("rate_us", "bt2");
    frames(1);
    EXPECT_EQ(calls("rate"), 1);
    // Both copies are checked: the flag in the user's data for this run and the saved one for the
    // next.
    EXPECT_TRUE(UserManager::getInstance()->getUserRef()->isRateOver);
    EXPECT_TRUE(store()->getBoolForKey("UserDefault_isRateOver", false));
    frames(60);
    EXPECT_TRUE(isOpen("rate_us"));
    tap("rate_us", "bt1");
    frames(30);
    EXPECT_FALSE(isOpen("rate_us"));
}

TEST_F(MenuForms, TheUpdateButtonGoesToTheStoreAndCloses) {
    ASSERT_NE(open("update"), nullptr);
    tap("update", "bt3");
    // A single frame is enough for both the posted call and the closing, whereas the forms closed
    // by their out action get 30 frames. The way to the store is the same Java call the rating
    // prompt makes.
    frames(1);
    EXPECT_EQ(calls("rate"), 1);
    EXPECT_FALSE(isOpen("update"));
}

// The time is stored when the form goes with its box checked, whatever happened to the box before.
TEST_F(MenuForms, TheUpdatePromptStoresItsTimeOnlyWhenItGoesWithTheBoxChecked) {
    const struct {
        const char* name;
        int taps;
        bool stored;
    } cases[] = {{"never checked", 0, false}, {"checked", 1, true}, {"checked then unchecked", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, because the time stored by the checked case would make the last
        // case fail.
        m3test::emptySettingsStore();
        ASSERT_NE(open("update"), nullptr);
        for (int i = 0; i < c.taps; ++i) tap("update", "bt2");
        frames(1);
        EXPECT_FALSE(store()->hasKey(UIFormUpdate::SHOWN_TIME_KEY)) << "not while it is open";
        ui()->removePopUpFormByName("update");
        frames(1);
        EXPECT_EQ(store()->hasKey(UIFormUpdate::SHOWN_TIME_KEY), c.stored);
        if (c.stored) {
            // The clock is frozen, so the stored time is exactly NOON, in seconds.
            EXPECT_EQ(store()->getIntegerForKey(UIFormUpdate::SHOWN_TIME_KEY), NOON);
        }
    }
}

TEST_F(MenuForms, ClosedWithTheBoxCheckedAtNoonTheUpdatePromptStaysAwayForADay) {
    EXPECT_TRUE(UIFormUpdate::isReminderDue(NOON)) << "nothing stored";
    ASSERT_NE(open("update"), nullptr);
    tap("update", "bt2");
    ui()->removePopUpFormByName("update");
    frames(1);
    EXPECT_FALSE(UIFormUpdate::isReminderDue(NOON + 3600));
    // The bound is strict: after exactly 86400 s, one day, the reminder is still not due, and one
    // second later it is.
    EXPECT_FALSE(UIFormUpdate::isReminderDue(NOON + 86400));
    EXPECT_TRUE(UIFormUpdate::isReminderDue(NOON + 86401));
}

TEST_F(MenuForms, TheAdFreePriceIsTheStoresWhenItReportedOne) {
    for (bool known : {false, true}) {
        SCOPED_TRACE(known);
        GameData::getInstance()->localPrices.clear();
        if (known) GameData::getInstance()->localPrices[PaymentLogic::REMOVE_ADS] = GameData::LocalPrice{"2,49 €", 2.49f, "EUR"};
        ASSERT_NE(open("ads_free"), nullptr);
        auto* price = dynamic_cast<qz::UILabelBase*>(element("ads_free", "tb1"));
        ASSERT_NE(price, nullptr);
        // The store's text is shown as it was reported, comma and currency sign included. Without
        // one the label keeps the text of its layout in SetUp.
        EXPECT_EQ(price->getString(), known ? "2,49 €" : "$1.99");
        ui()->removePopUpFormByName("ads_free");
        frames(1);
    }
}

// The purchase goes to the Java side; its answer comes back through the payment slot.
TEST_F(MenuForms, BuyingTheAdRemovalClosesTheOfferOnlyWhenThePurchaseSucceeds) {
    PaymentLogic::init();
    // The refresh function is registered on main form 0, so some form has to be running there;
    // probe is an empty one.
    ASSERT_NE(ui()->runWithFormByName("probe", 0), nullptr);
    int refreshed = 0;
    ui()->registerUIRefreshFunctionWithName("RefreshAdsFreeButton", ui()->getMainForm(0), [&refreshed] { ++refreshed; });
    // 0 is success and 1 a refusal. The refusal goes first because the ad removal flag and the
    // refresh count carry over between passes, so after a success they could no longer show that a
    // refusal changes nothing.
    for (int result : {1, 0}) {
        SCOPED_TRACE(result);
        jvm::ScriptedQuarv::Settings settings;
        settings.payResults[PaymentLogic::REMOVE_ADS] = result;
        jvm::ScriptedQuarv::get()->apply(settings);
        jvm::JavaSide::get()->clearCalls();
        ASSERT_NE(open("ads_free"), nullptr);
        tap("ads_free", "bt2");
        EXPECT_EQ(calls("pay"), 0) << "posted";
        // Leaves time for the posted purchase to reach the Java side and for its answer to come
        // back.
        frames(5);
        EXPECT_EQ(calls("pay"), 1);
        const bool bought = result == 0;
        EXPECT_EQ(isOpen("ads_free"), !bought);
        EXPECT_EQ(isOpen("tips_pay"), bought);
        EXPECT_EQ(refreshed, bought ? 1 : 0);
        EXPECT_EQ(calls("closeBanner"), bought ? 1 : 0);
        EXPECT_EQ(UserManager::getInstance()->getUserExtendRef()->isRemoveAd, bought);
        // Needed after the refusal, which leaves the offer open; after a success the form has
        // closed by itself.
        ui()->removePopUpFormByName("ads_free");
        frames(1);
    }
}

}  // namespace
