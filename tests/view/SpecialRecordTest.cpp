#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/GameBoardActionDataSet.h"
#include "board/GameItemData.h"
#include "board/TileZOrder.h"
#include "sprites/TileSprite.h"
#include "tests/support/BoardStage.h"
#include "tests/support/RecordingForm.h"
#include "view/BoardViewSpecial.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"

// The drawn records of the special pieces and the colour booster: their words keep the frames
// of the undrawn board, and their sprites play beside them.

namespace {

using T = GameItemActionType;
using Record = GameBoardActionDataSet;

const IntCoord A{0, 0, 0};
const IntCoord B{0, 1, 0};

m3test::BoardStage::Options staged(bool drawing, bool form) {
    m3test::BoardStage::Options options = m3test::BoardStage::onStage(form);
    options.drawing = drawing;
    options.viewUpdates = true;
    options.formRunsCallbacks = form;
    return options;
}

// Keeps a sprite alive so that the test can look at it after it leaves the board.
struct Watched {
    explicit Watched(TileSprite* watched) : sprite(watched) {
        if (sprite) sprite->retain();
    }
    ~Watched() {
        if (sprite) sprite->release();
    }
    TileSprite* sprite;
};

// The frames at which the record's words came, the logic's part played by the test: it takes
// "step" (clearing it) and lets the record go on "over".
std::vector<std::string> wordsOf(m3test::BoardStage& stage, Record* record, int frames = 60) {
    std::vector<std::string> seen;
    for (int frame = 1; frame <= frames && stage.logic->actions.contains(record); ++frame) {
        m3test::BoardStage::frames(1);
        if (record->status.empty()) continue;
        seen.push_back(std::to_string(frame) + " " + record->status);
        if (record->isStatus("step")) {
            record->status.clear();
        } else if (record->isStatus("over")) {
            stage.logic->actions.erase(record);
        }
    }
    return seen;
}

TEST(SpecialRecords, WordsComeOnTheSameFramesDrawnOrNot) {
    struct Case {
        const char* name;
        T type;
        std::vector<int> ints;
    };
    const Case cases[] = {
        {"a piece changes kind", T::ItemTransform, {3, 4}},
        {"a piece changes kind, no numbers", T::ItemTransform, {}},
        {"moves are added", T::AddStep, {1, 2}},
        {"the colour booster", T::ItemColor, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words[2];
        for (bool drawing : {false, true}) {
            m3test::BoardStage stage("1 2 3\n4 5 6\n", staged(drawing, true));
            Record* record = stage.queue(GameBoardActionArray::Main, c.type, -1, A);
            record->ints = c.ints;
            record->color = 4;
            words[drawing] = wordsOf(stage, record);
        }
        EXPECT_FALSE(words[0].empty()) << c.name;
        EXPECT_EQ(words[0], words[1]) << c.name;
    }
}

TEST(SpecialRecords, ATransformWithoutNumbersAsksTheFormForNothing) {
    m3test::BoardStage stage("1 2 3\n", staged(true, true));
    Record* record = stage.queue(GameBoardActionArray::Main, T::ItemTransform, -1, A);
    m3test::BoardStage::frames(1);
    std::vector<m3test::RecordingForm::Call> calls = stage.form->callsOf("playItemChangeFlyEffect");
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(0, calls[0].ints.at(0));
    EXPECT_EQ(0, calls[0].ints.at(1));
    EXPECT_TRUE(stage.logic->actions.contains(record));
}

TEST(SpecialRecords, TheTransformedAndRecolouredPiecesShowTheModel) {
    struct Case {
        const char* name;
        T type;
    };
    for (const Case& c : {Case{"kind", T::ItemTransform}, Case{"colour", T::ItemColor}}) {
        m3test::BoardStage stage("1 2 3\n", staged(true, true));
        Record* record = stage.queue(GameBoardActionArray::Main, c.type, -1, A);
        record->color = 4;
        // The logic's change on "step": a line, or the new colour.
        GameItemData* cell = stage.cell(0, 0);
        for (int frame = 0; frame < 90 && stage.logic->actions.contains(record); ++frame) {
            m3test::BoardStage::frames(1);
            if (record->isStatus("step")) {
                record->status.clear();
                if (c.type == T::ItemTransform) cell->specialType = SpecialType::Line;
                if (c.type == T::ItemColor) cell->property.color = 4;
            } else if (record->isStatus("over")) {
                stage.logic->actions.erase(record);
            }
        }
        m3test::BoardStage::frames(30);
        TileSprite* shown = stage.view->getTileSprite(A, TileLayer::Main);
        ASSERT_NE(nullptr, shown) << c.name;
        TileSprite::Property wanted = TileSprite::propertyFor(cell, TileLayer::Main, false);
        EXPECT_EQ(wanted.kind, shown->getKind()) << c.name;
        EXPECT_EQ(wanted.color, shown->getColor()) << c.name;
    }
}

class ColourBombBeam : public ::testing::Test {
protected:
    void SetUp() override {
        // One stage at a time: a stage puts the process back as it found it when it goes.
        stage.reset();
        stage = std::make_unique<m3test::BoardStage>("1 0B 3\n", staged(true, false));
    }
    void beam(bool shake, int* done) {
        GameBoardView* view = stage->view;
        BoardViewSpecial::playBirdSpread(view, view->getItemView(A), view->getItemView(B), shake,
                                         [done] { ++*done; });
    }
    std::unique_ptr<m3test::BoardStage> stage;
};

TEST_F(ColourBombBeam, TheStruckPieceShakesOnlyWhenAskedAndStillThere) {
    struct Case {
        const char* name;
        bool shake;
        bool replaced;
        bool shakes;
    };
    for (const Case& c : {Case{"shaken", true, false, true}, Case{"shake flag clear", false, false, false},
                          Case{"replaced meanwhile", true, true, false}}) {
        SetUp();
        GameBoardView* view = stage->view;
        view->showDarkLayer({A});
        int done = 0;
        beam(c.shake, &done);
        Watched struck(view->getTileSprite(A, TileLayer::Main));
        ASSERT_NE(nullptr, struck.sprite) << c.name;
        if (c.replaced) view->updateTileSprite(A, TileLayer::Main, false);
        m3test::BoardStage::frames(10);
        TileSprite* now = view->getTileSprite(A, TileLayer::Main);
        ASSERT_NE(nullptr, now) << c.name;
        EXPECT_EQ(c.shakes, now->getNumberOfRunningActions() > 0) << c.name;
        EXPECT_EQ(1, done) << c.name;
        EXPECT_EQ(0, view->getDarkLayerCount()) << c.name;
    }
}

TEST_F(ColourBombBeam, WithoutABirdSpriteThereIsNoBeamButItEndsOnce) {
    GameBoardView* view = stage->view;
    view->eraseTileSprite(B, TileLayer::Main)->removeFromParent();
    view->showDarkLayer({A});
    view->showDarkLayer({A});
    int done = 0;
    beam(true, &done);
    m3test::BoardStage::frames(10);
    EXPECT_EQ(1, done);
    EXPECT_EQ(1, view->getDarkLayerCount());
    EXPECT_EQ(0, view->getTileSprite(A, TileLayer::Main)->getNumberOfRunningActions());
}

}  // namespace
