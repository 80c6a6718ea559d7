/*
 * Opens the tutorial's message form as a pop-up and checks its timing: the message plays, the
 * close button fades in and starts to take touches, and a tap closes the form. A test first calls
 * loadLayouts(), with the bundled layouts or with a form built from chosen elements, then open(),
 * which fills the form from record and finds the close button. After that, time passes only
 * through frames(), so delays can be checked as frame counts. The elements are swapped or left out
 * to see how the form copes without a message player or without one of its parts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "player/RDTeachData.h"
#include "tests/support/ProcessState.h"
#include "tests/zubCore/TestFiles.h"
#include "tutorial/UIFormTeach.h"
#include "zubCore/GlobleConfig.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionCreater.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/ui/UIDefaultCreaters.h"
#include "zubCore/ui/controls/UIButton.h"

namespace {

using zub::UIFormTeach;

// The bundled message clip plays each of its actions in a second.
constexpr int MESSAGE_FRAMES = 60;
// Half a second at 60 frames a second.
constexpr int FADE_FRAMES = 30;

// The bundled layouts with "basic_th_1" replaced by one of these elements.
const char* const CLOSE = R"({"name": "bt1", "type": 1, "blocks": {"1": 2, "17": 1, "9": 260, "10": 740,
    "11": 200, "12": 90}, "fields": [-1, -1, "UI/art/button.png", -1, 0, 0, 4]})";
// The 41 in fields is the animation id that the written forms.json maps to "teach_message"; open()
// plays an action of the same id.
const char* const MESSAGE = R"({"name": "or5", "type": 0, "blocks": {"17": 1, "9": 280, "10": 460, "11": 360,
    "12": 200}, "fields": [-1, -1, "", 41, 0, 1]})";
// The same box with -1 in place of the animation id, which leaves it without a player.
const char* const SILENT_MESSAGE = R"({"name": "or5", "type": 0, "blocks": {"17": 1, "9": 280, "10": 460,
    "11": 360, "12": 200}, "fields": [-1, -1, "", -1, 0, 1]})";
// An empty box that serves as the place the teacher is put into.
const char* const TEACHER = R"({"name": "or6", "type": 0, "blocks": {"17": 1, "9": 80, "10": 460, "11": 180,
    "12": 300}, "fields": [-1, -1, "", -1, 0, 1]})";

// SetUp() stops short of loading layouts, since each test picks its own; loadLayouts() has to come
// before open(), and open() before anything that uses close.
class UIFormTeachTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = m3test::startFreshScene();
        qz::GlobleConfig::getInstance()->setDesignSize(eng::Size(720, 1280));
        qz::registerUIDefaultCreater();
        zub::registerTutorialForms();
        ASSERT_TRUE(qz::QuarvActionDataManager::getInstance()->initWithFile("gameaction.bin"));
        qz::QuarvActionCreater::init();
    }
    // The layouts: the bundled ones, or with "basic_th_1" made of the elements given.
    void loadLayouts(const std::vector<const char*>& elements = {}) {
        // The layout data is read before initUISystem() puts the form system on the scene, and
        // both branches keep that order.
        qz::UIManager* ui = ui_();
        if (elements.empty()) {
            ASSERT_TRUE(ui->initUIDataWithFile("UI/forms.json"));
        } else {
            // The written list names only "basic_th_1", so forms such as "sample" are to be had
            // from the bundled layouts alone.
            const std::string dir = fwtest::makeTempDir();
            std::filesystem::create_directories(dir + "forms");
            std::string list;
            for (const char* element : elements) list += (list.empty() ? "" : ",") + std::string(element);
            fwtest::writeText(dir + "forms/basic_th_1.json",
                              R"({"name": "basic_th_1", "elements": [)" + list + "]}");
            fwtest::writeText(dir + "forms.json", R"({"designSize": [720, 1280], "animations": {"41": "teach_message"},
                "forms": ["basic_th_1"]})");
            ASSERT_TRUE(ui->initUIDataWithFile(dir + "forms.json"));
        }
        ui->initUISystem(scene);
    }
    static qz::UIManager* ui_() { return qz::UIManager::getInstance(); }
    // Pops the form up and fills it with a record playing that message action.
    UIFormTeach* open(int action) {
        if (!ui_()->popUpFormByName(UIFormTeach::FORM_NAME, false)) return nullptr;
        UIFormTeach* form = ui_()->getPopUpForm<UIFormTeach>(UIFormTeach::FORM_NAME);
        if (!form) return nullptr;
        // The form is given the address of record, a member, so the record lasts as long as the
        // test does.
        record.animation = qz::AnimationID(41, action);
        form->initWithTeachData(&record);
        // Null when the layout has no close button. It is set again on each open(), so a pointer
        // from an earlier form is not carried over.
        close = form->findChildByName<qz::UIButton>(UIFormTeach::FORM_NAME, "bt1");
        return form;
    }
    static void frames(int n) { eng::Director::getInstance()->runFrames(n); }
    // Sends a real touch to the button's position instead of calling its handler, so a button that
    // does not take touches ignores it. close must not be null.
    void tapClose() {
        eng::InputInjector* input = eng::Director::getInstance()->getEventDispatcher()->getInputInjector();
        input->touchBegan(1, close->getWorldPosition());
        input->touchEnded(1, close->getWorldPosition());
    }
    static bool isOpen() { return ui_()->isPopUpFormExit(UIFormTeach::FORM_NAME); }
    // Frames until the close button takes touches; -1 when it does not within the bound.
    int framesUntilCloseable(int bound = 400) {
        // Looks before it runs a frame, so a button that is ready already gives 0. The default
        // bound of 400 leaves ample room over the 90 frames of play and fade.
        for (int i = 0; i <= bound; ++i) {
            if (close->getEnableUserTouch()) return i;
            frames(1);
        }
        return -1;
    }

    eng::Scene* scene = nullptr;
    // open() replaces only the animation; the other values stay the same for all tests.
    zub::RDTeachData::Record record{6, {}, "the guide"};
    qz::UIButton* close = nullptr;
};

TEST_F(UIFormTeachTest, TheCloseButtonFadesInAndTakesTouchesOnceTheMessageHasPlayedOnce) {
    loadLayouts();
    // Action 1 rather than 0, so that the check of the player's action below cannot pass on a
    // default of 0.
    UIFormTeach* form = open(1);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(close, nullptr);
    auto* message = form->findChildByName<qz::UIAniBox>(UIFormTeach::FORM_NAME, "or5");
    ASSERT_NE(message->getAniPlayer(), nullptr);
    EXPECT_EQ(message->getAniPlayer()->getPlayer()->getActionID(), 1) << "the record's animation index";
    EXPECT_EQ(close->getOpacity(), 0);
    EXPECT_FALSE(close->getEnableUserTouch());
    frames(10);
    tapClose();
    frames(2);
    EXPECT_TRUE(isOpen()) << "a tap before the message has played does nothing";
    const int closeable = framesUntilCloseable();
    // 10 frames before the tap and 2 after it have already run, hence the 12. The play and the
    // fade take 60 + 30 = 90, so closeable has to lie between 78 and 82.
    EXPECT_GE(closeable + 12, MESSAGE_FRAMES + FADE_FRAMES) << "the message's play, then the half-second fade";
    EXPECT_LE(closeable + 12, MESSAGE_FRAMES + FADE_FRAMES + 4);
    EXPECT_EQ(close->getOpacity(), 255);
}

TEST_F(UIFormTeachTest, TheFadeRunsOnceHoweverOftenTheMessagePlays) {
    loadLayouts();
    ASSERT_NE(open(0), nullptr);
    ASSERT_GE(framesUntilCloseable(), 0);
    // Set back by hand as a marker: a second fade would raise it again during the 180 frames that
    // follow, time enough for three plays.
    close->setOpacity(0);
    frames(3 * MESSAGE_FRAMES);
    EXPECT_EQ(close->getOpacity(), 0) << "no second fade";
}

TEST_F(UIFormTeachTest, TheCloseButtonsTapClosesTheFormOnceAndASecondTapDoesNothing) {
    loadLayouts();
    ASSERT_NE(ui_()->popUpFormByName("sample", false), nullptr);
    UIFormTeach* form = open(0);
    ASSERT_NE(form, nullptr);
    int exits = 0;
    // The form was popped up after "sample", so it is the top one and the callback counts its
    // exit, not that of the form below.
    ui_()->getTopPopUpForm()->setOnExitCallback([&exits] { ++exits; });
    ASSERT_GE(framesUntilCloseable(), 0);
    tapClose();
    EXPECT_FALSE(close->getEnableUserTouch()) << "off as soon as it is tapped";
    // No frame runs between the two taps, so the first has to switch the button off at once. With
    // a later switch the form could close twice and exits would be 2.
    tapClose();
    frames(3);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(ui_()->isPopUpFormExit("sample")) << "the pop-up below stays";
}

TEST_F(UIFormTeachTest, TheTeacherShowsStandsAndGoesOnceEachInOrder) {
    loadLayouts();
    UIFormTeach* form = open(0);
    ASSERT_NE(form, nullptr);
    qz::UIBase* holder = form->findChildByName(UIFormTeach::FORM_NAME, "or6");
    qz::Spine* teacher = nullptr;
    // The teacher is found by its type, as the first Spine among the children of its place.
    for (eng::Node* child : holder->getChildren())
        if (!teacher) teacher = dynamic_cast<qz::Spine*>(child);
    ASSERT_NE(teacher, nullptr);
    EXPECT_EQ(teacher->getLocalZOrder(), UIFormTeach::TEACHER_Z);
    std::vector<std::string> played;
    for (int i = 0; i < 300; ++i) {
        const std::string name = teacher->getCurrentAnimationName();
        // A name is added only when it differs from the last one, so an animation that lasts many
        // frames, or loops, counts once, and the frames without a name are skipped. A return to an
        // earlier animation would still show up as a further entry.
        if (!name.empty() && (played.empty() || played.back() != name)) played.push_back(name);
        frames(1);
    }
    EXPECT_EQ(played, (std::vector<std::string>{"teacher_show", "teacher_stand", "teacher_dead"}));
}

// Nothing would ever say that a message without a player has played: the close button fades in
// at once, so the form can still be closed and the level start.
TEST_F(UIFormTeachTest, WithoutAMessagePlayerTheCloseButtonFadesInAtOnce) {
    loadLayouts({CLOSE, SILENT_MESSAGE, TEACHER});
    ASSERT_NE(open(0), nullptr);
    EXPECT_EQ(close->getOpacity(), 0);
    const int closeable = framesUntilCloseable();
    // Only the fade's 30 frames are left, give or take the frame in which it starts and ends;
    // waiting for a message would bring the count to about 90.
    EXPECT_GE(closeable, FADE_FRAMES - 1);
    EXPECT_LE(closeable, FADE_FRAMES + 2);
    tapClose();
    frames(3);
    EXPECT_FALSE(isOpen());
}

TEST_F(UIFormTeachTest, AFormMissingOneOfItsPartsStaysAsItsLayoutBuiltIt) {
    struct Case {
        const char* what;
        std::vector<const char*> elements;
    };
    for (const Case& c : {Case{"no close button", {MESSAGE, TEACHER}}, Case{"no message", {CLOSE, TEACHER}},
                          Case{"no teacher's place", {CLOSE, MESSAGE}}}) {
        // The loop needs a fresh process state for each layout, so it resets and calls SetUp()
        // itself; the first round repeats what the framework has just done.
        m3test::resetProcessState();
        SetUp();
        loadLayouts(c.elements);
        UIFormTeach* form = open(0);
        ASSERT_NE(form, nullptr) << c.what;
        // Null in the case without a close button. In the others full opacity and enabled touches
        // show that the form changed nothing, since a complete form starts with opacity 0 and
        // touches off.
        if (close) {
            EXPECT_EQ(close->getOpacity(), 255) << c.what;
            EXPECT_TRUE(close->getEnableUserTouch()) << c.what;
        }
        // The last case has no such place, so there is nothing to look into; in the other two it
        // has to stay empty.
        if (qz::UIBase* holder = form->findChildByName(UIFormTeach::FORM_NAME, "or6"))
            EXPECT_EQ(holder->getChildrenCount(), 0u) << c.what << ": no teacher";
    }
}

}  // namespace
