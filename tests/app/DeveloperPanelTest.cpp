/*
 * Drives the developer panel through injected touches and typed text, and checks its layout, its
 * controls, its level search and the settings it applies. Controls write numbers by tag into the
 * static CONFIG, and the settings take effect when the panel is destroyed, so the tests fill
 * CONFIG, close the panel and look at the user, the game settings, the scheduler and the events
 * heard. Because that state outlives a panel, the fixture clears it before and after. In a build
 * without the panel the fixture's tests skip themselves, and a separate test checks that none can
 * be created.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <climits>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/CinderpodBible.h"
#include "board/GamePlayConfig.h"
#include "board/LevelManager.h"
#include "board/TileConst.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/IMEDelegate.h"
#include "engine/events/InputInjector.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Scheduler.h"
#include "engine/ui/MessageBox.h"
#include "player/UserManager.h"
#include "tests/board/LevelJson.h"
#include "tests/support/ProcessState.h"

namespace {

// The layout tables are worked out for this size: y grows upwards, so the first row starts at 600,
// and a row is full at x 400.
constexpr float W = 400;
constexpr float H = 600;

eng::InputInjector* input() { return eng::Director::getInstance()->getEventDispatcher()->getInputInjector(); }

// Four levels: 1 and 3 hold ice, 2 and 3 have an ice goal, 4 holds poison with a poison goal, 1
// has an animal goal.
void loadLevels() {
    using leveljson::level;
    // The tiles and goals are spread so that the two searches give different sets: ice tiles are
    // in levels 1 and 3, ice goals in 2 and 3. Only level 3 is in both, which lets the search test
    // tell an intersection from either set alone.
    const std::string ice = "\"tileMap\":" + leveljson::tileMapWith({{0, 0, {1, Tile::Ice}}, {3, 3, {1, Tile::Ice}}});
    const std::string poison = "\"tileMap\":" + leveljson::tileMapWith({{4, 4, {Tile::Poison}}});
    const std::string text = "[" + level(1, ice) + "," +
                             level(2, R"("orderList":[{"k":"4_10","v":5}])") + "," +
                             level(3, R"("orderList":[{"k":"4_10","v":0}],)" + ice) + "," +
                             level(4, R"("orderList":[{"k":"36","v":0}],)" + poison) + "]";
    ASSERT_TRUE(LevelManager::getInstance()->initializeFromText(text, "fixture"));
    ASSERT_EQ(LevelManager::getInstance()->size(), 4u);
}

// A developer build's panel of 400 x 600 on a fresh scene, empty settings; the test's node hears
// the developer events.
class DeveloperPanel : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here leaves panel null and the test body unrun, but TearDown still follows,
        // which is why it checks the pointer.
        if (!CinderpodBible::isDeveloperBuild())
            GTEST_SKIP() << "the panel exists only in a developer build (cmake -DM3_DEVELOPER_PANEL=ON)";
        scene = m3test::startFreshScene();
        // CONFIG is static, so entries left by another test would be applied when this test's
        // panel goes.
        CinderpodBible::CONFIG.clear();
        eng::MessageBox::clear();
        listener = eng::Node::create();
        scene->addChild(listener);
        // Both kinds of event end up as text in one list, so a test can check their order as well
        // as their values.
        CinderpodBible::registJumpLevel(listener, [this](int level) { heard.push_back("jump " + std::to_string(level)); });
        CinderpodBible::registCustomEvent(listener, [this](const std::string& name, int value) {
            heard.push_back(name + " " + std::to_string(value));
        });
        panel = open();
    }
    void TearDown() override {
        // Closing comes first, since it applies whatever CONFIG still holds; the clearing and the
        // resets after it then undo those effects for the next test.
        if (panel) close();
        CinderpodBible::CONFIG.clear();
        GamePlayConfig::resetTestSettings();
        eng::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
    }
    CinderpodBible* open() {
        CinderpodBible* made = CinderpodBible::create(eng::Color4B(200, 200, 200, 255), W, H);
        // A fatal assertion cannot be used in a function that returns a value, so null is reported
        // here and handed on to the caller.
        EXPECT_NE(made, nullptr);
        if (!made) return nullptr;
        // The fixture's own reference keeps the pointer valid until close() releases it, whatever
        // happens to the scene.
        made->retain();
        scene->addChild(made);
        return made;
    }
    // The panel goes (the release pool lets it go at the frame's end): its settings apply.
    void close() {
        panel->removeFromParent();
        panel->release();
        // Nulled so that TearDown does not close the same panel a second time.
        panel = nullptr;
        eng::Director::getInstance()->runFrames(1);
    }
    static eng::Node* box(float width, float height) {
        eng::Node* node = eng::Node::create();
        node->setContentSize(eng::Size(width, height));
        return node;
    }
    // The centre of an element in world space.
    static eng::Vec2 centre(eng::Node* element) {
        const eng::Size size = element->getContentSize();
        // Goes through world space so that the point stays right when the panel itself has been
        // moved.
        return element->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
    }
    static void tap(const eng::Vec2& at) { input()->tap(1, at); }
    // The text goes to whichever field is attached to the input method, so a field has to be
    // tapped first.
    static void type(const std::string& text) { eng::IMEDispatcher::getInstance()->dispatchInsertText(text); }

    eng::Scene* scene = nullptr;
    eng::Node* listener = nullptr;
    CinderpodBible* panel = nullptr;
    std::vector<std::string> heard;
};

// ---- layout ----

struct Step {
    // CHILD uses all three numbers, SPACE and EXTEND read only the width, and LINE reads none.
    // EXTEND works on the child added last, so a CHILD must come before it.
    enum Kind { CHILD, SPACE, EXTEND, LINE } kind;
    float width = 0, height = 0, spacing = 0;
};

// The cursor is where the next element would go, and rowHeight is the height of the row gathered
// so far, back to 0 once a space or a line has ended the row.
struct LayoutCase {
    const char* what;
    std::vector<Step> steps;
    std::vector<eng::Vec2> placed;  // where each CHILD went
    eng::Vec2 cursor;
    float rowHeight;
};

TEST_F(DeveloperPanel, PlacesElementsInRowsFromTheTopLeftCorner) {
    // In the second case 300 + 20 leaves the cursor at 320, and 100 more would pass 400. The
    // element therefore starts a new row, lowered by its own 30 to 570 and not by the 50 of the
    // row above. In the third the 500 wide element sinks by its own 40 to 560, and what follows
    // starts at 520. The edge differs by kind: a space that reaches exactly 400 breaks the row, an
    // element that does so does not.
    const std::vector<LayoutCase> cases = {
        {"the first element", {{Step::CHILD, 100, 50, 20}}, {{0, 600}}, {120, 600}, 50},
        {"a too-wide element breaks by its own height",
         {{Step::CHILD, 300, 50, 20}, {Step::CHILD, 100, 30, 20}},
         {{0, 600}, {0, 570}},
         {120, 570},
         30},
        {"wider than the panel at a row start",
         {{Step::CHILD, 500, 40, 0}, {Step::CHILD, 50, 10, 0}},
         {{0, 560}, {0, 520}},
         {50, 520},
         10},
        {"a space to exactly the width breaks",
         {{Step::CHILD, 380, 50, 0}, {Step::SPACE, 20}},
         {{0, 600}},
         {0, 550},
         0},
        {"an element to exactly the width does not",
         {{Step::CHILD, 400, 50, 0}, {Step::CHILD, 10, 10, 0}},
         {{0, 600}, {0, 590}},
         {10, 590},
         10},
        {"a line goes down by the tallest of the row",
         {{Step::CHILD, 100, 50, 0}, {Step::CHILD, 80, 70, 0}, {Step::LINE}},
         {{0, 600}, {100, 600}},
         {0, 530},
         0},
        {"an extended space widens the element and moves on",
         {{Step::CHILD, 100, 50, 0}, {Step::EXTEND, 30}},
         {{0, 600}},
         {130, 600},
         50},
        {"an extended space reaching the width breaks",
         {{Step::CHILD, 370, 50, 0}, {Step::EXTEND, 30}},
         {{0, 600}},
         {0, 550},
         0},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new panel, as the cursor starts from the top only there. CONFIG is
        // empty, so closing the old one applies nothing.
        close();
        panel = open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getCursor().origin, eng::Vec2(0, H));
        std::vector<eng::Node*> children;
        for (const Step& step : c.steps) {
            switch (step.kind) {
                case Step::CHILD:
                    children.push_back(panel->addChild(box(step.width, step.height), 0, step.spacing));
                    break;
                case Step::SPACE: panel->addSpace(step.width); break;
                case Step::EXTEND: panel->extendSpace(children.back(), step.width); break;
                case Step::LINE: panel->addLine(); break;
            }
        }
        ASSERT_EQ(children.size(), c.placed.size());
        for (size_t i = 0; i < children.size(); ++i) {
            EXPECT_EQ(children[i]->getPosition(), c.placed[i]) << "element " << i;
            // Anchored at the top left corner, so the positions compared above are top left
            // corners too.
            EXPECT_EQ(children[i]->getAnchorPoint(), eng::Vec2(0, 1));
        }
        EXPECT_EQ(panel->getCursor().origin, c.cursor);
        EXPECT_EQ(panel->getCursor().size.height, c.rowHeight);
    }
    eng::Node* widened = panel->addChild(box(10, 10), 0, 0);
    // The panel of the last case is still open; extending the 10 wide box by 25 makes the element
    // itself 35 wide.
    panel->extendSpace(widened, 25);
    EXPECT_EQ(widened->getContentSize().width, 35);
}

// ---- controls ----

TEST_F(DeveloperPanel, ASwitchFlipsOnlyOnATouchThatBeginsAndEndsOnItsValue) {
    // Off the origin: the touch is taken into the panel's space before it is compared.
    panel->setPosition(eng::Vec2(100, 40));
    bool sound = false;
    std::vector<bool> told;
    eng::Label* value = panel->addSwitch("sound", sound, [&](bool on) { told.push_back(on); });
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->getString(), "OFF");
    const eng::Vec2 away = centre(value) + eng::Vec2(0, -300);

    // Two touches that must not count: one begins on the value and ends elsewhere, the other
    // begins elsewhere and ends on the value. The bound variable stays false after both.
    input()->touchBegan(1, centre(value));
    input()->touchEnded(1, away);
    input()->touchBegan(1, away);
    input()->touchEnded(1, centre(value));
    EXPECT_FALSE(sound);
    tap(centre(value));
    EXPECT_TRUE(sound);
    EXPECT_EQ(value->getString(), "ON");
    tap(centre(value));
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EXPECT_EQ(value->getString(), "OFF");

    // addSwitch adds the title before the value, so the title is the last child but one. It gets a
    // colon that the caller did not pass.
    const std::vector<eng::Node*>& children = panel->getChildren();
    auto* title = dynamic_cast<eng::Label*>(children[children.size() - 2]);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "sound:");
}

TEST_F(DeveloperPanel, AChoiceWrapsToTheFirstAndNoChoicesAddNothing) {
    int index = 2;
    std::vector<int> told;
    // Starting at the last of three, the first tap wraps from 2 to 0 and the second goes on to 1.
    // The callback is given the new index, and the caller's variable is updated through the
    // reference.
    eng::Label* value = panel->addSwitch("mode", {"easy", "fair", "hard"}, index, [&](int at) { told.push_back(at); });
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->getString(), "hard");
    tap(centre(value));
    tap(centre(value));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(value->getString(), "fair");
    EXPECT_EQ(told, (std::vector<int>{0, 1}));

    const size_t children = panel->getChildren().size();
    const eng::Rect cursor = panel->getCursor();
    int none = 0;
    // With no choices there is nothing to show or to step through: the result is null, no title is
    // left behind and the cursor stays where it was.
    EXPECT_EQ(panel->addSwitch("none", {}, none, nullptr), nullptr);
    EXPECT_EQ(panel->getChildren().size(), children);
    EXPECT_EQ(panel->getCursor().origin, cursor.origin);
}

TEST_F(DeveloperPanel, AButtonPressesOnlyWhenTheTouchEndsOnIt) {
    std::vector<eng::Label*> pressed;
    // A button takes either a callback that is given its label or one without arguments; both are
    // pressed here.
    eng::Label* button = panel->addButton("go", [&](eng::Label* label) { pressed.push_back(label); });
    int plain = 0;
    eng::Label* other = panel->addButton("plain", [&] { ++plain; });
    // Taken before any touch, as the resting place the press animation must come back to.
    const eng::Vec2 at = button->getPosition();
    input()->touchBegan(1, centre(button));
    input()->touchEnded(1, centre(button) + eng::Vec2(0, -300));
    EXPECT_TRUE(pressed.empty());
    tap(centre(button));
    tap(centre(other));
    EXPECT_EQ(pressed, std::vector<eng::Label*>{button});
    EXPECT_EQ(plain, 1);
    // Three frames into the press the label is below its place; after fifteen in all it must be
    // exactly back, or repeated presses would shift it.
    eng::Director::getInstance()->runFrames(3);
    EXPECT_LT(button->getPosition().y, at.y) << "pressed down";
    eng::Director::getInstance()->runFrames(12);
    EXPECT_EQ(button->getPosition(), at) << "and back";
}

TEST_F(DeveloperPanel, ASettingFieldStoresItsLeadingNumberAndAnEmptiedOneRemovesItsTag) {
    const int shown = 7, zero = 0;
    // A value of 0 gives way to the placeholder, but with an empty placeholder the 0 itself is
    // shown, since the field would otherwise be blank.
    EXPECT_EQ(panel->addTextField(2, "coins", &shown)->getString(), "7");
    EXPECT_EQ(panel->addTextField(2, "coins", &zero)->getString(), "") << "the placeholder shows";
    EXPECT_EQ(panel->addTextField(2, "", &zero)->getString(), "0");
    panel->addLine();
    eng::TextFieldTTF* field = panel->addTextField(3, "lives", nullptr);
    // A point near the bottom edge, clear of the field, so a tap there ends the editing.
    const eng::Vec2 away(W / 2, 20);
    struct Case {
        std::string typed;
        bool stored;
        int32_t value;
    };
    // Reading stops at the first character that does not belong to a whole number: "12abc" gives
    // 12, "0.5" gives 0, and text without a leading number is stored as 0. A number too large is
    // held at INT32_MAX. Only the emptied field takes the tag out of CONFIG.
    for (const Case& c : std::vector<Case>{{"12abc", true, 12}, {"abc", true, 0}, {"0.5", true, 0},
                                           {"-40", true, -40}, {"99999999999", true, INT32_MAX}, {"", false, 0}}) {
        SCOPED_TRACE(c.typed);
        // The field still holds the text of the case before, so it is emptied by deleting
        // backwards before the new text is typed.
        tap(centre(field));
        ASSERT_TRUE(field->isAttachedWithIME());
        while (!field->getString().empty()) eng::IMEDispatcher::getInstance()->dispatchDeleteBackward();
        type(c.typed);
        // While typing goes on CONFIG still has the state of the case before: no entry in the
        // first case, one entry in the later ones.
        EXPECT_EQ(CinderpodBible::CONFIG.count(3), c.typed == "12abc" ? 0u : 1u) << "stored when editing ends";
        tap(away);
        EXPECT_FALSE(field->isAttachedWithIME());
        ASSERT_EQ(CinderpodBible::CONFIG.count(3), c.stored ? 1u : 0u);
        // Read only when an entry is expected, because the index operator would add a missing tag.
        if (c.stored) EXPECT_EQ(CinderpodBible::CONFIG[3], c.value);
    }
}

TEST_F(DeveloperPanel, AFreeTextFieldHandsItsTextOnWhenEditingEnds) {
    std::vector<std::string> done;
    eng::TextFieldTTF* field = panel->addTextField("name", "bob", [&](const std::string& text) { done.push_back(text); });
    EXPECT_EQ(field->getString(), "bob");
    // Ending the touch elsewhere reports nothing as long as the field was never attached.
    tap(eng::Vec2(W / 2, 20));
    EXPECT_TRUE(done.empty()) << "it was not being edited";
    tap(centre(field));
    // Typing adds to the text already there, so "bob" and "by" make "bobby".
    type("by");
    tap(eng::Vec2(W / 2, 20));
    EXPECT_EQ(done, std::vector<std::string>{"bobby"});
    EXPECT_TRUE(CinderpodBible::CONFIG.empty());
}

// ---- the settings ----

struct Observed {
    // A snapshot of what the settings can change. Tests take one before, edit it to the expected
    // result and compare it with one taken after, so an unwanted change to another value fails
    // too.
    int secondary, primary, lives, top, repeats, refill, delay, failures;
    bool unlimited;
    float timeScale;
    std::vector<int> boosters;
    std::vector<std::string> heard;
    bool operator==(const Observed& o) const {
        return secondary == o.secondary && primary == o.primary && lives == o.lives && top == o.top &&
               repeats == o.repeats && refill == o.refill && delay == o.delay && failures == o.failures &&
               unlimited == o.unlimited && timeScale == o.timeScale && boosters == o.boosters && heard == o.heard;
    }
};

// Lets GoogleTest print both snapshots in readable form when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Observed& o) {
    out << "secondary " << o.secondary << " primary " << o.primary << " lives " << o.lives << " top " << o.top
        << " attack " << o.repeats << "/" << o.refill << "/" << o.delay << " failures " << o.failures << " unlimited "
        << o.unlimited << " scale " << o.timeScale << " boosters";
    for (int count : o.boosters) out << " " << count;
    for (const std::string& event : o.heard) out << " [" << event << "]";
    return out;
}

// The order matters: boosters in a snapshot are counts by position in this list, not by id.
const std::vector<int> BOOSTER_IDS = {5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16};

class PanelSettings : public DeveloperPanel {
protected:
    Observed observe() const {
        UserManager* user = UserManager::getInstance();
        // Filled by position, so the values must stay in the order in which Observed declares its
        // members.
        Observed o{user->getUserRef()->secondaryCurrency,
                   user->getUserRef()->primaryCurrency,
                   user->getUserRef()->energy,
                   user->getUserRef()->topLevelId,
                   GamePlayConfig::attack.repeats,
                   GamePlayConfig::attack.refillMoves,
                   GamePlayConfig::attack.delay,
                   GamePlayConfig::GameFailureTimes,
                   user->getUserExtendRef()->notConsumeEnergyBuff > 0,
                   eng::Director::getInstance()->getScheduler()->getTimeScale(),
                   {},
                   heard};
        for (int id : BOOSTER_IDS) o.boosters.push_back(user->getUserPropNumber(id));
        return o;
    }
};

void addBoosters(Observed& o, const std::vector<int>& ids, int count) {
    // Turns ids into positions in BOOSTER_IDS; an id that is not in the list changes nothing.
    for (int id : ids)
        for (size_t i = 0; i < BOOSTER_IDS.size(); ++i)
            if (BOOSTER_IDS[i] == id) o.boosters[i] += count;
}

TEST_F(PanelSettings, EachTagAppliesItsSettingWhenThePanelGoes) {
    loadLevels();
    struct Case {
        int tag;
        int32_t value;
        // Edits the snapshot taken before closing into the expected one. An empty function means
        // that the tag, or that value of it, must change nothing observed here.
        std::function<void(Observed&)> change;
    };
    // With four levels loaded, a jump to 3 or 4 is sent while 0 and 5 are ignored, and a top level
    // of 4 is taken while 5 leaves it alone. Tag 4 also lifts the lives to at least 5 but does not
    // lower a higher count. A time scale of 0 is ignored, as are 0 added steps. Tags 7 and 8 split
    // the boosters into two groups, with no id in both.
    const std::vector<Case> cases = {
        {1, 100, [](Observed& o) { o.secondary += 100; }},
        {2, 7, [](Observed& o) { o.primary += 7; }},
        {3, 2, [](Observed& o) { o.lives += 2; }},
        {4, 30, [](Observed& o) { o.unlimited = true; o.lives = std::max(o.lives, 5); }},
        {5, 3, [](Observed& o) { o.heard.push_back("jump 3"); }},
        {5, 4, [](Observed& o) { o.heard.push_back("jump 4"); }},
        {5, 5, [](Observed&) {}},
        {5, 0, [](Observed&) {}},
        {6, 4, [](Observed& o) { o.top = 4; }},
        {6, 5, [](Observed&) {}},
        {7, 2, [](Observed& o) { addBoosters(o, {8, 9, 10, 15, 16}, 2); }},
        {8, 1, [](Observed& o) { addBoosters(o, {5, 6, 7, 12, 13, 14}, 1); }},
        {9, 5, [](Observed&) {}},
        {10, 3, [](Observed& o) { o.repeats = 3; }},
        {11, 4, [](Observed& o) { o.refill = 4; }},
        {12, 2, [](Observed& o) { o.delay = 2; }},
        {13, 8, [](Observed&) {}},
        {14, 0, [](Observed&) {}},
        {14, 2, [](Observed& o) { o.timeScale = 2; }},
        {15, 3, [](Observed& o) { o.heard.push_back("EVENT_ADD_STEP 3"); }},
        {15, 0, [](Observed&) {}},
        {16, 2, [](Observed& o) { o.heard.push_back("EVENT_SUB_TARGET 2"); }},
        {17, 4, [](Observed& o) { o.failures = 4; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tag " + std::to_string(c.tag) + " at " + std::to_string(c.value));
        // The user is not reset between cases and currencies keep growing, so the expectation
        // starts from the present values and not from fixed numbers.
        Observed expected = observe();
        c.change(expected);
        CinderpodBible::CONFIG = {{c.tag, c.value}};
        close();
        // The jump event is sent a frame later than the rest, so one more frame is run before
        // comparing.
        eng::Director::getInstance()->runFrames(1);
        EXPECT_EQ(observe(), expected);
        CinderpodBible::CONFIG.clear();
        // The attack values, the failure count and the time scale go back to their defaults, so
        // one case's setting cannot hide in the next case's snapshot.
        GamePlayConfig::resetTestSettings();
        eng::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
        heard.clear();
        panel = open();
    }
}

TEST_F(PanelSettings, EveryPanelThatGoesAppliesThemAgainInTagOrder) {
    const int before = UserManager::getInstance()->getUserRef()->secondaryCurrency;
    // Written out of order on purpose of the check: tag 15 must be heard before 16 on both
    // closings. The entries stay in CONFIG, so two panels add 100 twice, 200 in all.
    CinderpodBible::CONFIG = {{16, 1}, {1, 100}, {15, 2}};
    close();
    panel = open();
    close();
    EXPECT_EQ(UserManager::getInstance()->getUserRef()->secondaryCurrency, before + 200);
    EXPECT_EQ(heard, (std::vector<std::string>{"EVENT_ADD_STEP 2", "EVENT_SUB_TARGET 1", "EVENT_ADD_STEP 2",
                                               "EVENT_SUB_TARGET 1"}));
    EXPECT_EQ(CinderpodBible::CONFIG.size(), 3u) << "never cleared";
}

TEST_F(PanelSettings, TheJumpReadsTagFiveWhenItRunsAndSendsNothingOnceItHasGone) {
    loadLevels();
    CinderpodBible::CONFIG = {{5, 3}};
    close();
    EXPECT_TRUE(heard.empty()) << "on the next frame";
    // Changed between the closing and the frame in which the jump runs. The event carries 2, not
    // the 3 that was there when the panel went.
    CinderpodBible::CONFIG[5] = 2;
    eng::Director::getInstance()->runFrames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"jump 2"});

    panel = open();
    close();
    // This closing schedules a jump as well, but the tag is gone by the time it runs, so the list
    // keeps its single entry.
    CinderpodBible::CONFIG.clear();
    eng::Director::getInstance()->runFrames(1);
    EXPECT_EQ(heard.size(), 1u);
}

// ---- the search ----

TEST_F(DeveloperPanel, FindsLevelsByTileAndGoalKinds) {
    loadLevels();
    const std::string ice = std::to_string(Tile::Ice), poison = std::to_string(Tile::Poison);
    struct Case {
        const char* what;
        std::string tiles, goals;
        bool listAll;
        std::vector<int32_t> levels;  // the finder's levels afterwards
        const char* title;            // the box shown, or none
    };
    // When both texts match something the sets are intersected: ice tiles {1, 3} with ice goals
    // {2, 3} leave {3}, and with poison goals {4} nothing, shown as "[]". When only one text
    // matches, its set is the result. When neither does, the old levels stay and the box says so.
    // Without listAll the title has just the first level, though the finder still holds them all.
    const std::vector<Case> cases = {
        {"both texts empty", "", "", false, {9}, nullptr},
        {"tiles only", ice, "", false, {1, 3}, "1"},
        {"tiles only, all", ice, "", true, {1, 3}, "[1,3]"},
        {"goals only", "", ice, true, {2, 3}, "[2,3]"},
        {"both", ice, ice, false, {3}, "3"},
        {"nothing found keeps the last result", "300", "300", false, {9}, "not find"},
        {"a tile kind no level holds gives the goal set", "300", ice, false, {2, 3}, "2"},
        {"an empty intersection, all", ice, poison, true, {}, "[]"},
        {"an empty intersection, first", ice, poison, false, {}, "[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::MessageBox::clear();
        // No fixture level is 9, so finding it afterwards proves that the search left the earlier
        // result alone.
        panel->getFinder().levels = {9};
        panel->getFinder().listAll = c.listAll;
        panel->find(c.tiles, c.goals);
        EXPECT_EQ(panel->getFinder().levels, c.levels);
        const std::vector<eng::MessageBox::Entry> shown = eng::MessageBox::shown();
        // A null title means that no box may appear, and there is then no entry to look into.
        if (!c.title) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "Results:");
        EXPECT_EQ(shown[0].title, c.title);
    }
}

// ---- a build without the panel ----

TEST(DefaultBuild, HasNoPanel) {
    if (CinderpodBible::isDeveloperBuild()) GTEST_SKIP() << "a developer build (M3_DEVELOPER_PANEL) has the panel";
    m3test::startFreshScene();
    // Tag 1 would add 100 to the secondary currency if a panel applied it, so an unchanged amount
    // after a frame shows that nothing did.
    CinderpodBible::CONFIG = {{1, 100}};
    const int before = UserManager::getInstance()->getUserRef()->secondaryCurrency;
    EXPECT_EQ(CinderpodBible::create(eng::Color4B(0, 0, 0, 255), W, H), nullptr);
    EXPECT_EQ(CinderpodBible::create(eng::Color4B(0, 0, 0, 255), W, H), nullptr);
    eng::Director::getInstance()->runFrames(1);
    EXPECT_EQ(UserManager::getInstance()->getUserRef()->secondaryCurrency, before);
    // This test has no fixture to tidy up after it, so it empties the static map itself.
    CinderpodBible::CONFIG.clear();
}

}  // namespace
