/*
 * Opens the ranking form and the rank change tip with their bundled layouts and reads back which
 * labels are visible and what they say. The fixture copies the layouts into the test directory,
 * loads the form list and registers both forms. Tests then give the manager rows from a reply or
 * from the cache, open the form and let frames run, since list rows and page requests come with
 * the frames. The manager's lists and settings are shared, so cases that open a form again close
 * the earlier one first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/files/FileUtils.h"
#include "online/RankingItem.h"
#include "online/UIFormRankTip.h"
#include "online/UIFormRanking.h"
#include "tests/online/DataServerFixture.h"
#include "tests/zubCore/FormFixtures.h"
#include "zubCore/ui/controls/UILabelBase.h"
#include "zubCore/ui/controls/UIListView.h"

namespace {

using zub::RankingInfo;
using zub::UIFormRanking;

std::string bundled(const std::string& name) {
    std::ifstream in(std::string(M3_TEST_ASSETS) + "/UI/forms/" + name + ".json");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The ranking forms with their bundled layouts, on the data server's lists; no art is loaded,
// so flags, avatar frames and the podium skeleton draw nothing.
class RankingFormTest : public m3test::DataServerTest {
protected:
    void SetUp() override {
        DataServerTest::SetUp();
        script(me("me1"));
        // The layouts must be on disk before the form list that names them is loaded. The forms
        // are registered after that, and the tests can open them only then.
        for (const char* name : {"rank", "rank_tips", "rank_01", "rank_02"})
            fwtest::writeText(dir + "UI/forms/" + name + ".json", bundled(name));
        fwtest::writeText(dir + "UI/forms.json", R"({"designSize": [720, 1280], "animations": {"5": "hero"},
            "forms": ["loading_3", "extension", "probe", "rank", "rank_tips", "rank_01", "rank_02"]})");
        ASSERT_TRUE(ui()->initUIDataWithFile("UI/forms.json"));
        UIFormRanking::registerForm();
        zub::UIFormRankTip::registerForm();
    }
    static RankingInfo row(int rank, int score, const std::string& uid) {
        RankingInfo info;
        info.rank = rank;
        info.score = score;
        info.uid = uid;
        info.nick = "n" + uid;
        return info;
    }
    static std::string text(qz::UIBase* root, const std::string& form, const char* name) {
        auto* label = root ? root->findChildByName<qz::UILabelBase>(form, name) : nullptr;
        return label ? label->getString() : "<none>";
    }
    // A missing control counts as not visible, so a negated check also holds when the name is not
    // found.
    static bool visible(qz::UIBase* root, const std::string& form, const char* name) {
        qz::UIBase* found = root ? root->findChildByName(form, name) : nullptr;
        return found && found->isVisible();
    }
    UIFormRanking* open() {
        UIFormRanking* form = UIFormRanking::popUp();
        EXPECT_NE(form, nullptr);
        return form;
    }
    // The control of the pooled row that shows display row `index`.
    static qz::UIBase* rowControl(UIFormRanking* form, int index) {
        qz::UIListView* list = form->getList();
        // The list view keeps a pool of row controls, and a control's place in the pool says
        // nothing about the row it shows. The search therefore compares the display index of each
        // one. The result is null when no pooled control shows that row, so callers check it
        // before use.
        for (size_t k = 0; k < list->getPooledItems().size(); ++k) {
            if (list->getPooledIndex(k) != index) continue;
            auto* item = dynamic_cast<RankingItem*>(list->getPooledItems()[k]);
            return item ? item->getControl() : nullptr;
        }
        return nullptr;
    }
    size_t pages() const { return requests("/rank/getUserRakInfo").size(); }
};

// The labels take the rows that follow the player's own. Three rows fill one label, five fill two
// and seven fill all three; the others stay blank. The pulled rows score their rank plus 100, so
// tb3 shows 102 for rank 2.
TEST_F(RankingFormTest, ThePodiumShowsTheRowsAfterThePlayer) {
    const struct {
        int rows;
        std::vector<bool> shown;  // tb3, tb4, tb5
    } cases[] = {{5, {true, true, false}}, {3, {true, false, false}}, {7, {true, true, true}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        std::vector<int> ranks;
        for (int i = 1; i <= c.rows; ++i) ranks.push_back(i);
        configured();
        pullWith(ranks);
        UIFormRanking* form = open();
        const char* labels[] = {"tb3", "tb4", "tb5"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(text(form, "rank", labels[i]) != "", c.shown[static_cast<size_t>(i)]) << labels[i];
            if (c.shown[static_cast<size_t>(i)])
                EXPECT_EQ(text(form, "rank", labels[i]), std::to_string(i + 2 + 100)) << "score of row " << i + 1;
        }
        // The form is removed and two frames run, so the next case opens a new form on its own
        // rows.
        ui()->removePopUpFormByName("rank");
        frames(2);
    }
}

// Long numbers have their own labels: rank 999 stays in tb6 and 1000 moves to tb14, score 99 stays
// in tb8 and 100 moves to tb12. Rank 0 means unranked and shows dashes.
TEST_F(RankingFormTest, TheOwnRowShowsItsRankAndScoreInTheRightLabels) {
    const struct {
        int rank, score;
        const char* rankLabel;
        std::string rankText;
        const char* scoreLabel;
    } cases[] = {
        {0, 50, "tb6", "--", "tb8"},
        {999, 99, "tb6", "999", "tb8"},
        {1000, 100, "tb14", "1000", "tb12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        serveFromCache({row(c.rank, c.score, "me1")});
        UIFormRanking* form = open();
        EXPECT_TRUE(visible(form, "rank", c.rankLabel));
        EXPECT_EQ(text(form, "rank", c.rankLabel), c.rankText);
        EXPECT_TRUE(visible(form, "rank", c.scoreLabel));
        EXPECT_EQ(text(form, "rank", c.scoreLabel), std::to_string(c.score));
        ui()->removePopUpFormByName("rank");
        frames(2);
    }
    // With no manager and no settings left there is no rank, and the score has to come from the
    // user data.
    delete zub::DataServerManager::_instance;
    m3test::emptySettingsStore();
    UserManager::getInstance()->setTopLevelId(12);
    UIFormRanking* form = open();
    EXPECT_EQ(text(form, "rank", "tb6"), "--") << "an unranked player";
    EXPECT_EQ(text(form, "rank", "tb8"), "12") << "the top level as score";
}

TEST_F(RankingFormTest, ListRowsUseTheLabelPairsByRankAndScore) {
    // A first row of rank 1 asks for nothing above; the last asks below once.
    serveFromCache({row(1000, 100, "me1"), row(999, 99, "p2"), row(1, 5, "p3"), row(2, 6, "p4")});
    // Row 0 of a page is skipped, so this reply adds nothing and the four rows keep their indices.
    server.reply("POST", "/rank/getUserRakInfo", 200, rankBody({0}));
    UIFormRanking* form = open();
    idle(300);
    // The player's row and another player's row use different label sets, and each set has a short
    // and a long version. Rank 1000 and score 100 take the long labels of the own row, 999 and 99
    // the short ones of the other row.
    qz::UIBase* own = rowControl(form, 0);
    qz::UIBase* other = rowControl(form, 1);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(visible(own, "rank_02", "or6"));
    EXPECT_EQ(text(own, "rank_02", "tb9"), "1000");
    EXPECT_EQ(text(own, "rank_02", "tb8"), "100");
    EXPECT_TRUE(visible(own, "rank_02", "tb9") && !visible(own, "rank_02", "tb6"));
    EXPECT_TRUE(visible(other, "rank_02", "or2"));
    EXPECT_EQ(text(other, "rank_02", "tb1"), "999");
    EXPECT_EQ(text(other, "rank_02", "tb3"), "99");
    EXPECT_TRUE(visible(other, "rank_02", "tb1") && !visible(other, "rank_02", "tb10"));
}

// The last row has rank 4, so the page below starts at 4 counted from zero, which is rank 5. The
// reply adds no row and p4 is still last. That ends the loading; otherwise the visible last row
// would keep asking for the same page.
TEST_F(RankingFormTest, TheLastRowLoadsOnePageAndStopsWhenTheSamePlayerComesBack) {
    serveFromCache({row(1, 40, "me1"), row(2, 39, "p2"), row(3, 38, "p3"), row(4, 37, "p4")});
    server.reply("POST", "/rank/getUserRakInfo", 200, rankBody({0}));
    UIFormRanking* form = open();
    // 520 / 100 is 5.2, and the partly visible row counts as a whole one.
    EXPECT_EQ(form->getVisibleRows(), 6) << "a 520 list of 100 rows";
    ASSERT_TRUE(waitFor("/rank/getUserRakInfo", 1));
    EXPECT_EQ(requests("/rank/getUserRakInfo")[0].form.at("start"), "4") << "below the last row";
    idle(400);
    EXPECT_EQ(pages(), 1u) << "the page added nothing: the same last player ends the loading";
    EXPECT_FALSE(form->isLoadingMore());
    ASSERT_NE(rowControl(form, 3), nullptr);
    EXPECT_TRUE(rowControl(form, 3)->isVisible()) << "the last row shows normally";
}

// The list starts at rank 45, so the page above ends at 43 counted from zero, which is rank 44.
TEST_F(RankingFormTest, AFirstRowBelowRankOneAsksAbove) {
    serveFromCache(50, {45, 46});
    server.reply("POST", "/rank/getUserRakInfo", 200, rankBody({0}));
    open();
    ASSERT_TRUE(waitFor("/rank/getUserRakInfo", 1));
    EXPECT_EQ(requests("/rank/getUserRakInfo")[0].form.at("end"), "43");
}

// The digit picks the picture, so u7 gets tx7. A 0, a letter at the end or an empty uid falls back
// to tx1.
TEST_F(RankingFormTest, DefaultAvatarFramesComeFromTheUidsLastDigit) {
    configured();
    const struct {
        std::string uid;
        std::string frame;
    } cases[] = {{"u7", "avatar/tx7.png"}, {"u0", "avatar/tx1.png"}, {"ua", "avatar/tx1.png"}, {"", "avatar/tx1.png"}};
    for (const auto& c : cases) EXPECT_EQ(RankingItem::avatarFrameName(c.uid), c.frame) << c.uid;
    UserManager::getInstance()->setIconPath("icon/me.png");
    EXPECT_EQ(RankingItem::avatarFrameName("me1"), "icon/me.png") << "the player's own";
}

// The sign picks the side and the number is shown without it: -3 shows 3 as lost and 5 shows 5 as
// gained. A change of 0 uses the lost side.
TEST_F(RankingFormTest, TheRankChangeTipShowsLostOrGainedPlaces) {
    const struct {
        int up;
        const char* shown;
        const char* hidden;
        const char* number;
        std::string text;
    } cases[] = {{0, "or8", "or3", "tb4", "0"}, {-3, "or8", "or3", "tb4", "3"}, {5, "or3", "or8", "tb3", "5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.up);
        // The change is read from the settings by load(), so each case needs a new manager and the
        // value stored before it.
        delete zub::DataServerManager::_instance;
        store()->setIntegerForKey("HowManyRankUP", c.up);
        manager()->load();
        ASSERT_NE(ui()->popUpFormByName("rank_tips", false), nullptr);
        auto* tip = ui()->getPopUpForm<zub::UIFormRankTip>("rank_tips");
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(visible(tip, "rank_tips", c.shown));
        EXPECT_FALSE(visible(tip, "rank_tips", c.hidden));
        if (tip->findChildByName("rank_tips", c.number)) EXPECT_EQ(text(tip, "rank_tips", c.number), c.text);
        ui()->removePopUpFormByName("rank_tips");
        frames(2);
    }
}

// The settings hold a pending change of 2 before the form opens. Showing the tip clears the
// pending flag, which keeps it from opening again, and raises CloseRedPoint exactly once.
TEST_F(RankingFormTest, ThePendingRankChangeOpensTheTipOnce) {
    store()->setBoolForKey("IsNeedShowRankChangeForm", true);
    store()->setIntegerForKey("HowManyRankUP", 2);
    serveFromCache({row(1, 40, "me1")});
    listen({"CloseRedPoint"});
    UIFormRanking* form = open();
    // The tip is looked for only after 0.6 seconds and forty frames, which leaves time for a
    // delayed opening.
    advance(0.6);
    frames(40);
    EXPECT_TRUE(ui()->isPopUpFormExit("rank_tips"));
    EXPECT_TRUE(ui()->isPopUpFormExit("rank_01")) << "the first visit's explanation";
    EXPECT_TRUE(form->isRankChangeMode());
    EXPECT_FALSE(manager()->isNeedShowRankChangeForm());
    EXPECT_EQ(raised, std::vector<std::string>{"CloseRedPoint"});
}

TEST_F(RankingFormTest, APictureOfTheFormIsWrittenForAPersonToLookAt) {
    std::vector<RankingInfo> rows;
    for (int rank = 1; rank <= 9; ++rank) rows.push_back(row(rank, 50 - rank, rank == 1 ? "me1" : "p" + std::to_string(rank)));
    serveFromCache(rows);
    // Marks the first visit as past, so the explanation form does not cover the picture.
    store()->setBoolForKey("FirstEnterRank", false);
    server.reply("POST", "/rank/getUserRakInfo", 200, rankBody({0}));
    open();
    idle(300);
    // In the build tree: testtmp/pictures/rank-form.png.
    EXPECT_NE(fwtest::drawScene(scene, 720, 1280, "rank-form.png"), nullptr);
}

}  // namespace
