/*
 * Drives the skin book, the skin detail, the unlock tip and the skill use form through a real
 * UIManager and checks what ends up on screen. The fixture writes small layout files, loads them,
 * and fills the ChangeSkinManager singleton directly, so that a test decides which skins exist and
 * who owns them. Tests then open a form by name, tap its elements, run frames by hand and read
 * labels, visibility and playing actions back through static helpers. Forms and managers are
 * singletons that outlive a loop pass, so table-driven tests remove their pop-up and run a frame
 * before the next case. Skins are ordered owned first, then locked: the default set reads 10, 13,
 * 11, 12.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RuntimeConfigManager.h"
#include "app/UIFormChangeSkin.h"
#include "app/UIFormItemUse.h"
#include "app/UIFormShowSkin.h"
#include "app/UIFormSkinTips.h"
#include "board/LevelManager.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/InputInjector.h"
#include "engine/nodes/Director.h"
#include "engine/ui/UIListView.h"
#include "player/ChangeSkinManager.h"
#include "player/RDPropData.h"
#include "player/RunDataManager.h"
#include "player/UserManager.h"
#include "skeleton/SkeletonAnimation.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIListView.h"
#include "tests/app/PlayerFormsStage.h"
#include "tests/zubCore/SpineFixture.h"
#include "zubCore/UIManager.h"
#include "zubCore/component/action/QuarvActionCreater.h"
#include "zubCore/component/action/QuarvActionDataManager.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/ui/controls/UIFlowLayoutPanel.h"
#include "zubCore/ui/controls/UILabelBase.h"
#include "zubCore/ui/controls/UIListView.h"
#include "zubCore/ui/controls/UIProgressBar.h"

namespace {

using zub::UIFormShowSkin;

// Ties the two sides together: the booster record carries it as propId and each test skin's level
// as skillPropId, which is how a skin leads to its booster.
constexpr int SKILL = 77;
// Animation 0 of the fixture's table is "hero" (action 0 "swing", 1 "idle"); animation 1 has no file.
const qz::AnimationID LOOKS(0, 0);
// For the case where an animation is named but cannot be shown.
const qz::AnimationID NO_FILE(1, 0);

// Boosters of the tests' own: the skill booster in the mode of the skill level.
class SkillBoosters : public zub::RDPropData {
public:
    // The mode has to be that of the level the skill belongs to, so SetUp() reads it from the
    // level instead of writing it down here. The two icons are different actions of one animation,
    // 0 for the icon and 1 for the locked icon, so a test can tell them apart by action number
    // alone.
    explicit SkillBoosters(const std::string& mode) {
        zub::Prop prop;
        prop.name = "Hammer";
        prop.textB = "Breaks one tile";
        prop.icon = qz::AnimationID(0, 0);
        prop.lockIcon = qz::AnimationID(0, 1);
        prop.modes = mode;
        prop.propId = SKILL;
        add(prop);
    }
};

// The skin forms on small layouts with the skeleton fixture's animations, four skins (two owned,
// one locked by level, one by sign-in days) and the skill booster.
class SkinForms : public fwtest::SpineFormAssets {
protected:
    // The steps depend on each other: layouts are loaded before any form is registered or opened,
    // the action data is read before QuarvActionCreater::init(), and the levels are read before
    // level 10 can give its mode to the booster. A failed ASSERT leaves SetUp() at once, so the
    // later steps do not run on half-built state.
    void SetUp() override {
        SpineFormAssets::SetUp();
        ASSERT_TRUE(load());
        ui()->registerUIFormCreateFunc("skins_book", qz::CreateSimpleT<zub::UIFormChangeSkin>::create);
        ui()->registerUIFormCreateFunc("skin_intro", qz::CreateSimpleT<UIFormShowSkin>::create);
        ui()->registerUIFormCreateFunc("skins_un", qz::CreateSimpleT<zub::UIFormSkinTips>::create);
        ui()->registerUIFormCreateFunc("item_use", qz::CreateSimpleT<zub::UIFormItemUse>::create);
        ui()->initUISystem(scene);
        ASSERT_TRUE(qz::QuarvActionDataManager::getInstance()->initWithFile("gameaction.bin"));
        qz::QuarvActionCreater::init();
        ASSERT_TRUE(LevelManager::getInstance()->initialize(std::string(M3_TEST_ASSETS) + "/data/levels.json"));
        Level* skillLevel = LevelManager::getInstance()->get(10);
        ASSERT_NE(skillLevel, nullptr);
        zub::RunDataManager::getInstance()->addRecord(new SkillBoosters(skillLevel->modeName));
        // Gives the order 10, 13, 11, 12, at indexes 0 to 3, which the detail tests count on.
        // Skins 11 and 12 differ in path: 1 is by level, 2 by sign-in days.
        skins({{10, 0, true, 0}, {11, 1, false, 1}, {12, 2, false, 2}, {13, 3, true, 0}});
    }

    // The short form of a skin for test tables. The index is the key in skinBook and states, the
    // position is the key in listBook; both must be unique within a list, or a later entry
    // overwrites an earlier one.
    struct Skin {
        int index;
        int position;
        bool owned;
        int path;
    };
    static ChangeSkinManager* manager() { return ChangeSkinManager::getInstance(); }
    // The skins manager holding just these skins.
    static void skins(const std::vector<Skin>& list) {
        // The manager is a singleton, so the five containers are emptied together; a leftover in
        // one of them would show up as a skin that the others do not know.
        ChangeSkinManager* m = manager();
        m->skinBook.clear();
        m->listBook.clear();
        m->states.clear();
        m->ownedList.clear();
        m->lockedList.clear();
        for (const Skin& s : list) {
            SkinType skin;
            skin.skinIndex = s.index;
            skin.listIndex = s.position;
            skin.getPath = s.path;
            // Default goals for both paths. The progress test overwrites them per case.
            skin.unlockLevel = 20;
            skin.unlockSignDays = 5;
            // Cycles through three names: 10 % 3 + 1 = 2 gives "skin_2", 11 gives "skin_3", 12
            // gives "skin_1" and 13 gives "skin_2" again.
            skin.skinName = "skin_" + std::to_string(s.index % 3 + 1);
            // One fixed name for the locked look, different from any name built above, so the
            // owned and locked looks cannot be confused.
            skin.textA = "locked_look";
            skin.textB = "owned text " + std::to_string(s.index);
            // The texts carry the skin's index, so an assertion on a label also proves which skin
            // the form is showing.
            skin.textC = "name " + std::to_string(s.index);
            skin.textD = "locked text " + std::to_string(s.index);
            // Action 0 is the owned look and action 1 the locked one; playing() returns these
            // numbers.
            skin.animationA = LOOKS;
            skin.animationB = qz::AnimationID(0, 1);
            SkinLevelType level;
            level.skillPropId = SKILL;
            skin.levels.push_back(level);
            // Each book gets its own copy, and the state below a third. Changing a skin afterwards
            // means changing it in each copy that the code under test reads.
            m->skinBook[s.index] = skin;
            m->listBook[s.position] = skin;
            SkinState& state = m->states[s.index];
            state.owned = s.owned;
            state.level = 1;
            // The index then goes to the owned or the locked list in the order given, which fixes
            // the order inside each section.
            state.skin = skin;
            (s.owned ? m->ownedList : m->lockedList).push_back(s.index);
        }
    }

    // Writes one JSON file per form and an index that names them, then has the UIManager read the
    // index. Returns whether that reading succeeded.
    bool load() {
        using P = m3test::LayoutText;
        // The second list given to popUp holds the pieces the lists are filled with. For the book
        // these are a title (or10 with label tb2), a row (or9) and a cell (or7 with button bt2). A
        // row is 600 wide and a cell 180, so three cells take 540 and a fourth would need 720. For
        // the detail it is the carousel cell or7.
        const std::vector<std::pair<std::string, std::string>> forms = {
            {"skins_book", P::popUp({P::button("bt1", 600, 1150),
                                     P::element("tb1", 8, 0, 0, R"([-1, -1, 0, 0, ""])", "", false, 720, 1100)},
                                    {P::element("or10", 0, 0, 0, R"([-1, -1, "", -1, 0, 0])", P::label("tb2", 0, 0),
                                                true, 600, 60),
                                     P::element("or9", 15, 0, 0, "[-1, -1, 0]", "", true, 600, 200),
                                     P::element("or7", 0, 0, 0, R"([-1, -1, "", -1, 0, 0])",
                                                P::element("bt2", 1, 0, 0, R"([-1, -1, "", -1, 0, 0, -1])", "", false,
                                                           180, 180),
                                                true, 180, 180)})},
            {"skin_intro",
             P::popUp({P::button("bt1", 0, 1150), P::button("bt3", 0, 500), P::button("bt4", 600, 500),
                       P::element("or4", 8, 0, 0, R"([-1, -1, 1, 0, ""])", "", false, 720, 400),
                       P::label("tb1", 0, 600), P::label("tb2", 100, 600), P::label("tb3", 200, 600),
                       P::node("or14", 300, 600, P::label("tb4", 300, 600)),
                       P::node("or13", 400, 600,
                               P::element("tb5", 4, 400, 600, R"([-1, -1, "", "", 0, 0])") + ", " +
                                   P::label("tb6", 500, 600)),
                       P::node("or11", 0, 800)},
                      {P::element("or7", 0, 0, 0, R"([-1, -1, "", -1, 0, 0])", P::node("or8", 0, 0), true, 300,
                                  400)})},
            {"skins_un", P::popUp({P::node("tb1", 300, 300)})},
            {"item_use", P::popUp({P::label("tb1", 0, 0), P::label("tb2", 200, 0), P::button("bt1", 0, 300),
                                   P::button("bt2", 200, 300), P::node("or5", 400, 300)})},
        };
        // Collects the quoted names for the index. The comma goes in front of each name but the
        // first, giving "skins_book", "skin_intro" and so on with no trailing comma, which JSON
        // would reject.
        std::string names;
        for (const auto& form : forms) {
            names += (names.empty() ? "\"" : ", \"") + form.first + "\"";
            fwtest::writeText(dir + "forms/" + form.first + ".json",
                              "{\"name\": \"" + form.first + "\", \"elements\": " + form.second + "}");
        }
        // The index is written last, once the files it names exist.
        fwtest::writeText(dir + "forms.json",
                          "{\"designSize\": [720, 1280], \"animations\": {}, \"forms\": [" + names + "]}");
        return ui()->initUIDataWithFile(dir + "forms.json");
    }

    static qz::UIManager* ui() { return qz::UIManager::getInstance(); }
    static void frames(int n) { eng::Director::getInstance()->runFrames(n); }
    static bool isOpen(const std::string& name) { return ui()->isPopUpFormExit(name); }
    // Null when the form is not open, so the helpers built on it can be asked about a closed form.
    static qz::UIBase* find(const std::string& form, const std::string& name) {
        qz::UIBase* found = ui()->getPopUpForm<qz::UIBase>(form);
        return found ? found->findChildByName(form, name) : nullptr;
    }
    // The placeholder makes a missing element, or one that is not a label, fail as a readable text
    // mismatch instead of a crash.
    static std::string text(const std::string& form, const std::string& name) {
        auto* label = dynamic_cast<qz::UILabelBase*>(find(form, name));
        return label ? label->getString() : "<none>";
    }
    // An element that does not exist counts as not shown, so a false result does not by itself
    // prove that the element is there.
    static bool shown(const std::string& form, const std::string& name) {
        qz::UIBase* found = find(form, name);
        return found && found->isVisible();
    }
    static void tap(const std::string& form, const std::string& name) {
        // Puts the form and element name into the message of a failure raised while tapping.
        SCOPED_TRACE(form + "/" + name);
        m3test::LayoutText::tapOn(find(form, name));
    }
    // The action of the animation player in the holder; -1 for none.
    static int playing(qz::UIBase* holder) {
        // A separate value for a missing holder, so that it is not mistaken for a holder that is
        // there but empty (-1).
        if (!holder) return -2;
        for (eng::Node* child : holder->getChildren())
            if (auto* player = dynamic_cast<qz::AniPlayer*>(child)) return player->getPlayer()->getActionID();
        return -1;
    }

    // The detail form opened on the skin, after its first pass.
    UIFormShowSkin* openDetail(int skinIndex) {
        // Takes the skin's index, not its place in the order: openDetail(13) ends up at place 1.
        // The form is opened first and told its skin afterwards by initUI(), and one frame is run
        // before anything is read. Null means the pop-up did not open.
        if (!ui()->popUpFormByName("skin_intro", false)) return nullptr;
        auto* form = ui()->getPopUpForm<UIFormShowSkin>("skin_intro");
        if (form) form->initUI(skinIndex);
        frames(1);
        return form;
    }
};

// ---- the skin book ----

// Rows of the book's list, as "title" or the number of cells in the row.
std::vector<std::string> bookRows() {
    // Expects the book to be open. A row of cells is recognised by its panel type and gives its
    // cell count; anything else is taken for a title and gives the text of its tb2 label. Seven
    // owned skins therefore read "Owned Skins", "3", "3", "1".
    std::vector<std::string> rows;
    auto* list = dynamic_cast<qz::UIListView*>(
        qz::UIManager::getInstance()->getPopUpForm<qz::UIBase>("skins_book")->findChildByName("skins_book", "tb1"));
    for (eng::Node* item : list->getListView()->getItems()) {
        if (auto* row = dynamic_cast<qz::UIFlowLayoutPanel*>(item)) rows.push_back(std::to_string(row->getItems().size()));
        else if (auto* title = dynamic_cast<qz::UIBase*>(item)->findChildByName<qz::UILabelBase>("skins_book", "tb2"))
            rows.push_back(title->getString());
    }
    return rows;
}

// Covers the row breaks and the titles. A locked skin does not fill up the last owned row: four
// owned and two locked give 3 and 1, then a title, then 2. The owned title stays with no skin
// under it, while the locked title is absent when nothing is locked.
TEST_F(SkinForms, TheBookHasAnOwnedAndALockedSectionInRowsOfThree) {
    const struct {
        const char* name;
        int owned;
        int locked;
        std::vector<std::string> rows;
    } cases[] = {
        {"seven owned, none locked", 7, 0, {"Owned Skins", "3", "3", "1"}},
        {"four owned, two locked: a new row for the locked", 4, 2, {"Owned Skins", "3", "1", "Locked Skins", "2"}},
        {"none owned", 0, 1, {"Owned Skins", "Locked Skins", "1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Skin> list;
        // The first c.owned skins are owned and the rest locked. Positions start at 10 while
        // indexes start at 0, so the two keys never coincide within a case.
        for (int i = 0; i < c.owned + c.locked; ++i) list.push_back({i, 10 + i, i < c.owned, 1});
        skins(list);
        ASSERT_NE(ui()->popUpFormByName("skins_book", false), nullptr);
        EXPECT_EQ(bookRows(), c.rows);
        auto* tb1 = dynamic_cast<qz::UIListView*>(find("skins_book", "tb1"));
        // The scrolled content must be at least as tall as the view, even for the short lists
        // here.
        EXPECT_GE(tb1->getInnerContainer()->getContentSize().height, tb1->getContentSize().height);
        ui()->removePopUpFormByName("skins_book");
        // Lets the removal finish, so that the next case opens a new book on its own skins.
        frames(1);
    }
}

// Walks the cells row by row, passing over the titles, and collects the action in each cell's bt2.
// Skins 10 and 13 come first with action 0, then 11 and 12 with action 1.
TEST_F(SkinForms, TheBookShowsEachSkinsLookByItsSection) {
    ASSERT_NE(ui()->popUpFormByName("skins_book", false), nullptr);
    auto* list = dynamic_cast<qz::UIListView*>(find("skins_book", "tb1"));
    std::vector<int> actions;
    for (eng::Node* item : list->getListView()->getItems())
        if (auto* row = dynamic_cast<qz::UIFlowLayoutPanel*>(item))
            for (eng::Node* cell : row->getItems())
                actions.push_back(playing(dynamic_cast<qz::UIBase*>(cell)->findChildByName("skins_book", "bt2")));
    EXPECT_EQ(actions, (std::vector<int>{0, 0, 1, 1})) << "owned looks, then locked looks";
}

// The flag lives in the manager and in the settings store, and both must be cleared. The store is
// read with a default of true, so a key that was never written fails the test.
TEST_F(SkinForms, OpeningTheBookClearsTheAttentionFlag) {
    manager()->needSeeSkinIcon = true;
    ASSERT_NE(ui()->popUpFormByName("skins_book", false), nullptr);
    EXPECT_FALSE(manager()->needSeeSkinIcon);
    EXPECT_FALSE(eng::SettingsStore::getInstance()->getBoolForKey("NeedSeeSkinIconUI", true));
}

TEST_F(SkinForms, ACellOpensTheDetailOnItsSkin) {
    ASSERT_NE(ui()->popUpFormByName("skins_book", false), nullptr);
    auto* list = dynamic_cast<qz::UIListView*>(find("skins_book", "tb1"));
    // The second row is the owned section's only row: skins 10 and 13.
    auto* row = dynamic_cast<qz::UIFlowLayoutPanel*>(list->getListView()->getItems()[1]);
    // The second cell of that row is skin 13.
    m3test::LayoutText::tapOn(dynamic_cast<qz::UIBase*>(row->getItems()[1])->findChildByName("skins_book", "bt2"));
    ASSERT_TRUE(isOpen("skin_intro"));
    auto* detail = ui()->getPopUpForm<UIFormShowSkin>("skin_intro");
    ASSERT_NE(detail, nullptr);
    // Place 1 in the order, not the skin's index 13 nor its position 3.
    EXPECT_EQ(detail->getCurrentIndex(), 1);
    EXPECT_EQ(text("skin_intro", "tb1"), "name 13");
    // Enough frames for the book's out action to end and the book to be removed.
    frames(30);
    EXPECT_FALSE(isOpen("skins_book")) << "the book went by its out action";
}

// The book goes once the leaves cover the screen, and the leaves then clear.
TEST_F(SkinForms, TheCloseCoversRemovesTheBookAndUncovers) {
    ASSERT_NE(ui()->popUpFormByName("skins_book", false), nullptr);
    tap("skins_book", "bt1");
    // The button stops taking touches at the first tap, so a second tap cannot start another
    // close.
    EXPECT_FALSE(find("skins_book", "bt1")->getEnableUserTouch()) << "one close";
    frames(30);
    EXPECT_TRUE(isOpen("skins_book")) << "behind the covering leaves";
    // With the 30 frames before, 70 have passed: the book is still there at 30 and gone by 70.
    frames(40);
    EXPECT_FALSE(isOpen("skins_book"));
    // The leaves are children of the running scene and not of the book, so they can go on playing
    // after it is removed.
    bool clearing = false;
    for (eng::Node* child : eng::Director::getInstance()->getRunningScene()->getChildren())
        if (auto* leaves = dynamic_cast<qz::Spine*>(child))
            clearing |= leaves->getCurrentAnimationName() == zub::RuntimeConfigManager::LEAVES_CLEAR;
    EXPECT_TRUE(clearing) << "then the leaves clear";
}

// ---- the skin detail ----

TEST_F(SkinForms, TheArrowsShowWhereThereIsAStepToTake) {
    // The left arrow needs a skin before the opened one and the right arrow a skin after it; the
    // ends do not wrap round. The lists name their owned skin first, so their order here is the
    // order given.
    const struct {
        const char* name;
        std::vector<Skin> skins;
        int opened;
        bool previous, next;
    } cases[] = {
        {"one skin", {{10, 0, true, 0}}, 10, false, false},
        {"the first", {{10, 0, true, 0}, {11, 1, false, 1}, {12, 2, false, 2}}, 10, false, true},
        {"the middle", {{10, 0, true, 0}, {11, 1, false, 1}, {12, 2, false, 2}}, 11, true, true},
        {"the last", {{10, 0, true, 0}, {11, 1, false, 1}, {12, 2, false, 2}}, 12, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        skins(c.skins);
        ASSERT_NE(openDetail(c.opened), nullptr);
        EXPECT_EQ(shown("skin_intro", "bt3"), c.previous);
        EXPECT_EQ(shown("skin_intro", "bt4"), c.next);
        ui()->removePopUpFormByName("skin_intro");
        frames(1);
    }
}

// The owned and the locked sides are exclusive: tb2 shows for an owned skin, while tb3, the
// progress group or13 and the locked text's holder or14 are hidden.
TEST_F(SkinForms, AnOwnedSkinShowsItsTextsAndSkill) {
    ASSERT_NE(openDetail(13), nullptr);
    EXPECT_EQ(text("skin_intro", "tb1"), "name 13");
    EXPECT_TRUE(shown("skin_intro", "tb2"));
    EXPECT_EQ(text("skin_intro", "tb2"), "owned text 13");
    EXPECT_FALSE(shown("skin_intro", "tb3"));
    EXPECT_FALSE(shown("skin_intro", "or13"));
    EXPECT_FALSE(shown("skin_intro", "or14"));
    EXPECT_EQ(playing(find("skin_intro", "or11")), 0) << "the booster's icon animation";
    // One child means one booster picture, with nothing stacked beneath it.
    EXPECT_EQ(find("skin_intro", "or11")->getChildren().size(), 1u);
}

// The mirror of the owned case, with the booster's locked icon in or11, which is action 1.
TEST_F(SkinForms, ALockedSkinShowsItsTextsAndProgress) {
    ASSERT_NE(openDetail(11), nullptr);
    EXPECT_FALSE(shown("skin_intro", "tb2"));
    EXPECT_TRUE(shown("skin_intro", "tb3"));
    EXPECT_TRUE(shown("skin_intro", "or14"));
    EXPECT_TRUE(shown("skin_intro", "or13"));
    EXPECT_EQ(text("skin_intro", "tb4"), "locked text 11");
    EXPECT_EQ(playing(find("skin_intro", "or11")), 1) << "the booster's locked animation";
}

TEST_F(SkinForms, TheUnlockProgressFollowsThePath) {
    // The percentage is progress over target: 12 of 20 is 60%, 2 of 5 days is 40%. In binary
    // floating point 0.29 * 100 lands just under 29, so the 29 of 100 case catches a result that
    // is cut down to 28. Past the target, 30 of 20 keeps "150%" in the text but 100 in the bar. A
    // target of 0 must give 0 rather than a division by zero, and a path other than 1 or 2 has no
    // progress.
    const struct {
        const char* name;
        int path;
        int top, days, levelTarget, dayTarget;
        float bar;
        const char* percent;
    } cases[] = {
        {"by level, 12 of 20", 1, 12, 0, 20, 5, 60.0f, "60%"},
        {"by level, 29 of 100", 1, 29, 0, 100, 5, 29.0f, "29%"},
        {"by level, past the target: the bar stops full, the text does not", 1, 30, 0, 20, 5, 100.0f, "150%"},
        {"by sign-in days, 2 of 5", 2, 12, 2, 20, 5, 40.0f, "40%"},
        {"a target of 0", 1, 12, 0, 0, 5, 0.0f, "0%"},
        {"another path", 3, 12, 2, 20, 5, 0.0f, "0%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        skins({{10, 0, true, 0}, {11, 1, false, c.path}});
        // skins() has just reset the goals to 20 and 5, so the case's own goals go in after it and
        // before the form is opened.
        manager()->skinBook[11].unlockLevel = manager()->listBook[1].unlockLevel = c.levelTarget;
        manager()->listBook[1].unlockSignDays = c.dayTarget;
        UserManager::getInstance()->getUserRef()->setTopLevelId(c.top);
        manager()->signDayCount = c.days;
        ASSERT_NE(openDetail(11), nullptr);
        EXPECT_FLOAT_EQ(dynamic_cast<qz::UIProgressBar*>(find("skin_intro", "tb5"))->getPercent(), c.bar);
        EXPECT_EQ(text("skin_intro", "tb6"), c.percent);
        ui()->removePopUpFormByName("skin_intro");
        frames(1);
    }
}

// Crosses the border between the sections. Place 1 is skin 13, the last owned, and place 2 is skin
// 11, the first locked, so a single step has to swap texts, progress and booster picture together;
// the step back must undo it.
TEST_F(SkinForms, AStepFromTheLastOwnedSkinReachesTheFirstLockedOne) {
    UIFormShowSkin* form = openDetail(13);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->getCurrentIndex(), 1);
    tap("skin_intro", "bt4");
    EXPECT_EQ(form->getCurrentIndex(), 2);
    EXPECT_EQ(text("skin_intro", "tb1"), "name 11");
    EXPECT_FALSE(shown("skin_intro", "tb2"));
    EXPECT_TRUE(shown("skin_intro", "tb3"));
    EXPECT_TRUE(shown("skin_intro", "or14"));
    EXPECT_TRUE(shown("skin_intro", "or13"));
    EXPECT_EQ(playing(find("skin_intro", "or11")), 1);
    EXPECT_EQ(find("skin_intro", "or11")->getChildren().size(), 1u) << "the old animation went";
    tap("skin_intro", "bt3");
    EXPECT_EQ(form->getCurrentIndex(), 1);
    EXPECT_TRUE(shown("skin_intro", "tb2"));
    EXPECT_EQ(playing(find("skin_intro", "or11")), 0);
}

// The opened skin stands at scale 1.0 and its neighbour at 0.6, and a step exchanges the two
// gradually.
TEST_F(SkinForms, TheCentreSkinGrowsAndItsNeighbourShrinksOverAThirdOfASecond) {
    UIFormShowSkin* form = openDetail(10);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->skeletonAt(0), nullptr) << "the bundled skeleton \"skins\"";
    EXPECT_FLOAT_EQ(form->skeletonAt(0)->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(form->skeletonAt(1)->getScale(), 0.6f);
    EXPECT_EQ(form->skeletonAt(0)->getCurrentAnimationName(), "stand_01");
    tap("skin_intro", "bt4");
    // Still under way after 9 frames and settled after 21. At 60 frames a second, a third of a
    // second is 20 frames.
    frames(9);
    EXPECT_GT(form->skeletonAt(0)->getScale(), 0.6f) << "still shrinking";
    EXPECT_LT(form->skeletonAt(1)->getScale(), 1.0f) << "still growing";
    frames(12);
    EXPECT_FLOAT_EQ(form->skeletonAt(0)->getScale(), 0.6f);
    EXPECT_FLOAT_EQ(form->skeletonAt(1)->getScale(), 1.0f);
    // Skins by ownership: the owned look's name, else the locked look's.
    EXPECT_EQ(form->skeletonAt(0)->getSkeletonAnimation()->getSkeleton()->getSkin()->getName(), "skin_2");
}

// A skin whose cell cannot be made keeps its place in the order: the arrows step onto it and its
// texts show, while the list keeps to the items that exist.
TEST_F(SkinForms, ASkinWithoutACellIsSteppedOverInTheListButNotInTheOrder) {
    // Counts the cells asked for. The lambda holds it by reference, so it has to stay alive as
    // long as the form may ask for cells.
    int calls = 0;
    ui()->registerCustomControlCreateFunc("skin_intro", "or7", [&calls](const qz::CustomControlCreateFuncParameters& p) {
        // The second cell belongs to skin 13, at place 1. The cast gives both returns the same
        // type, which the lambda's deduced return type requires.
        if (++calls == 2) return static_cast<qz::UIBase*>(nullptr);
        // The other cells are built with their children, since a replaced creator has to deliver a
        // complete cell.
        qz::UIBase* made = qz::UIBase::create(p.formName, p.elementName, *p.data);
        qz::UIManager::getInstance()->createChildren(made, p.formIndex, p.elementIndex);
        return made;
    });
    UIFormShowSkin* form = openDetail(11);
    ASSERT_NE(form, nullptr);
    // Places 0 to 3 are skins 10, 13, 11 and 12, but the list items are 10, 11 and 12. Place 1
    // maps to -1 and each later place moves down by one, so place 2 is item 1.
    ASSERT_EQ(form->getCarouselOrder().size(), 4u);
    auto* list = dynamic_cast<qz::UIListView*>(find("skin_intro", "or4"));
    EXPECT_EQ(list->getListView()->getItems().size(), 3u);
    EXPECT_EQ(form->skeletonAt(1), nullptr);
    EXPECT_EQ(form->listItemOf(1), -1);
    EXPECT_EQ(form->listItemOf(2), 1) << "skin 11 stands second in the list";
    EXPECT_FLOAT_EQ(form->skeletonAt(2)->getScale(), 1.0f);
    tap("skin_intro", "bt3");
    EXPECT_EQ(form->getCurrentIndex(), 1);
    EXPECT_EQ(text("skin_intro", "tb1"), "name 13");
    tap("skin_intro", "bt3");
    EXPECT_EQ(form->getCurrentIndex(), 0);
    // Long enough for the scaling and scrolling of both steps to end, so that the position read
    // next is a resting one.
    frames(90);
    EXPECT_FLOAT_EQ(form->skeletonAt(0)->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(form->skeletonAt(2)->getScale(), 0.6f);
    const float first = list->getListView()->getInnerContainerPosition().x;
    // Steps from place 0 onto place 1, the one without a cell.
    tap("skin_intro", "bt4");
    frames(90);
    EXPECT_EQ(list->getListView()->getInnerContainerPosition().x, first) << "no item of its own: the list stays";
}

TEST_F(SkinForms, TheBackButtonOpensTheBook) {
    ASSERT_NE(openDetail(10), nullptr);
    // Both forms are checked straight after the tap, with no frames run by the test in between.
    tap("skin_intro", "bt1");
    EXPECT_TRUE(isOpen("skins_book"));
    EXPECT_TRUE(isOpen("skin_intro"));
}

// ---- the unlock tip and the skill use form ----

TEST_F(SkinForms, TheUnlockTipShowsTheSkinsLookOrNothing) {
    // The number of children in tb1 tells whether a picture was made. An unknown index and an
    // animation without a file must both leave it empty.
    const struct {
        const char* name;
        int skin;
        qz::AnimationID look;
        size_t pictures;
    } cases[] = {{"a known skin", 10, LOOKS, 1}, {"an unknown skin", 99, LOOKS, 0}, {"no animation", 10, NO_FILE, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew in each case, so the look of an earlier case does not carry over.
        manager()->skinBook[10].animationA = c.look;
        ASSERT_NE(ui()->popUpFormByName("skins_un", false), nullptr);
        auto* tip = ui()->getPopUpForm<zub::UIFormSkinTips>("skins_un");
        ASSERT_NE(tip, nullptr);
        tip->setUnlockSkinIndex(c.skin);
        EXPECT_EQ(find("skins_un", "tb1")->getChildren().size(), c.pictures);
        ui()->removePopUpFormByName("skins_un");
        frames(1);
    }
}

// Way 0 shows or5 and hides both buttons; way 1 does the reverse and also turns off touch on or1.
TEST_F(SkinForms, TheSkillUseFormShowsTheBoosterByWay) {
    // Reaches the booster through the skin's level and its skillPropId. The form must later hand
    // back this same pointer, not an equal record.
    const zub::Prop* booster = manager()->getSkinPropData(10);
    ASSERT_NE(booster, nullptr);
    for (int way : {0, 1}) {
        SCOPED_TRACE("way " + std::to_string(way));
        // A new log for each way, opened before the form, so events of the first pass do not count
        // in the second.
        m3test::EventLog log({"ClearBlackBottom"});
        ASSERT_NE(ui()->popUpFormByName("item_use", false), nullptr);
        auto* form = ui()->getPopUpForm<zub::UIFormItemUse>("item_use");
        ASSERT_NE(form, nullptr);
        form->initWithProp(booster, way);
        EXPECT_EQ(form->getProp(), booster);
        EXPECT_EQ(text("item_use", "tb1"), "Hammer");
        EXPECT_EQ(text("item_use", "tb2"), "Breaks one tile");
        EXPECT_EQ(shown("item_use", "or5"), way == 0);
        EXPECT_EQ(shown("item_use", "bt1"), way == 1);
        EXPECT_EQ(shown("item_use", "bt2"), way == 1);
        EXPECT_EQ(find("item_use", "or1")->getEnableUserTouch(), way != 1);
        // The buttons are tapped in both ways. Hidden ones must send nothing, and in way 1 the two
        // taps together must send the event exactly once.
        tap("item_use", "bt1");
        tap("item_use", "bt2");
        frames(1);
        EXPECT_EQ(log.heard, way == 1 ? std::vector<std::string>{"ClearBlackBottom"} : std::vector<std::string>{});
        EXPECT_TRUE(isOpen("item_use")) << "nothing closes it but its opener";
        ui()->removePopUpFormByName("item_use");
        frames(1);
    }
}

TEST_F(SkinForms, TheUseButtonRunsTheCallbackOnlyWhenOneIsSet) {
    ASSERT_NE(ui()->popUpFormByName("item_use", false), nullptr);
    auto* form = ui()->getPopUpForm<zub::UIFormItemUse>("item_use");
    form->initWithProp(manager()->getSkinPropData(10), 1);
    // A tap with no callback set must be harmless. The count of 1 at the end comes from the second
    // tap alone.
    tap("item_use", "bt1");
    int used = 0;
    form->setUseCallback([&used] { ++used; });
    tap("item_use", "bt1");
    EXPECT_EQ(used, 1);
}

}  // namespace
