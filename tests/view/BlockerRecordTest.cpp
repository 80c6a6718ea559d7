#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GameItemData.h"
#include "board/TileZOrder.h"
#include "engine/audio/AudioEngine.h"
#include "resolve/DestroyItemLogic.h"
#include "sprites/TileSprite.h"
#include "tests/support/BoardStage.h"
#include "view/GameBoardView.h"
#include "view/ItemView.h"

namespace {

using T = GameItemActionType;

// A drawn board view on stage whose per-frame update runs; nothing but the test consumes records.
class DrawnStage : public m3test::BoardStage {
public:
    explicit DrawnStage(const std::string& notation) : BoardStage(notation, drawn()) {}

    static Options drawn() {
        Options options = onStage(false);
        options.drawing = true;
        options.viewUpdates = true;
        return options;
    }

    GameBoardActionDataSet* play(T type, const IntCoord& from, const IntCoord& to = IntCoord::NPOS) {
        return queue(GameBoardActionArray::Main, type, -1, from, to);
    }
};

// Keeps a sprite alive so that the test can see it leave the board.
struct Watched {
    explicit Watched(TileSprite* watched) : sprite(watched) {
        if (sprite) sprite->retain();
    }
    ~Watched() {
        if (sprite) sprite->release();
    }
    bool onBoard() const { return sprite && sprite->getParent(); }
    TileSprite* sprite;
};

const IntCoord A{0, 0, 0};
const IntCoord B{0, 1, 0};
// More than any look without its artwork takes.
constexpr int LOOK_FRAMES = 40;

TEST(BlockerRecordLooks, TakenOutBlockersPlayOnTheBoardAndGoWhenTheirLookEnds) {
    struct Case {
        const char* name;
        const char* board;
        T type;
        TileZOrder layer;
    };
    for (const Case& c : {Case{"firecracker", "bang1 2\n2 3\n", T::Banger, TileLayer::Main},
                          Case{"crystal bottle", "1[cbot] 2\n2 3\n", T::CrystalBottleReplace,
                               TileLayer::CrystalBottle}}) {
        DrawnStage stage(c.board);
        Watched blocker(stage.view->getTileSprite(A, c.layer));
        ASSERT_NE(nullptr, blocker.sprite) << c.name;
        // The bottle scatters copies of the piece it holds over these cells.
        stage.play(c.type, A)->targets = {B};
        m3test::BoardStage::frames(1);
        EXPECT_NE(blocker.sprite, stage.view->getTileSprite(A, c.layer)) << c.name;
        EXPECT_TRUE(blocker.onBoard()) << c.name << " plays out of its slot";
        m3test::BoardStage::frames(LOOK_FRAMES * 2);
        EXPECT_FALSE(blocker.onBoard()) << c.name;
    }
}

TEST(BlockerRecordLooks, TheTarotRecordEndsInItsFirstFrameAndTheCardLeavesWithItsSound) {
    DrawnStage stage("1[tarot1] 2\n2 3\n");
    Watched tarot(stage.view->getTileSprite(A, TileLayer::Tarot));
    ASSERT_NE(nullptr, tarot.sprite);
    eng::AudioEngine::reset();
    GameBoardActionDataSet* record = stage.play(T::DestroyArea, A);
    m3test::BoardStage::frames(1);
    EXPECT_EQ("over", record->status);
    EXPECT_EQ(nullptr, stage.view->getTileSprite(A, TileLayer::Tarot));
    EXPECT_FALSE(tarot.onBoard());
    std::vector<std::string> sounds;
    for (const auto& call : eng::AudioEngine::callsNamed("play")) sounds.push_back(call.path);
    EXPECT_EQ(std::vector<std::string>{"sounds/battle_tarot_collect.mp3"}, sounds);
}

TEST(BlockerRecordLooks, TheHandedOverFurballJumpsIntoTheTargetCell) {
    DrawnStage stage("1[fur1] 2\n2 3\n");
    Watched furball(stage.view->eraseTileSprite(A, TileLayer::Furball));
    ASSERT_NE(nullptr, furball.sprite);
    GameBoardActionDataSet* record = stage.play(T::FurballTransfer, A, B);
    record->sprite = furball.sprite;
    m3test::BoardStage::frames(LOOK_FRAMES);
    EXPECT_EQ(furball.sprite, stage.view->getTileSprite(B, TileLayer::Furball));
    EXPECT_EQ(nullptr, stage.view->getTileSprite(A, TileLayer::Furball));
    EXPECT_TRUE(furball.onBoard());
}

TEST(BlockerRecordLooks, MossGrowsANewSpriteInTheInvadedCell) {
    DrawnStage stage("1[moss] 2\n2 3\n");
    ASSERT_EQ(nullptr, stage.view->getTileSprite(B, TileLayer::Moss));
    stage.play(T::MossInvade, A, B);
    m3test::BoardStage::frames(1);
    TileSprite* moss = stage.view->getTileSprite(B, TileLayer::Moss);
    ASSERT_NE(nullptr, moss);
    EXPECT_EQ(Tile::Moss, moss->getKind());
    EXPECT_EQ(stage.view->getContainer(), moss->getParent());
}

TEST(BlockerRecordLooks, ASpiderWithNowhereToGoStaysInItsCell) {
    DrawnStage stage("spid 2\n2 3\n");
    TileSprite* spider = stage.view->getTileSprite(A, TileLayer::Main);
    ASSERT_NE(nullptr, spider);
    GameBoardActionDataSet* record = stage.play(T::BlackCuteBallUpdate, A);
    m3test::BoardStage::frames(LOOK_FRAMES);
    EXPECT_EQ("over", record->status);
    EXPECT_EQ(spider, stage.view->getTileSprite(A, TileLayer::Main));
}

TEST(BlockerRecordLooks, AWalkingSpiderLandsInTheSecondCellAtItsOwnDepth) {
    DrawnStage stage("spid 2\n2 3\n");
    Watched spider(stage.view->getTileSprite(A, TileLayer::Main));
    ASSERT_NE(nullptr, spider.sprite);
    stage.play(T::BlackCuteBallUpdate, A, B);
    m3test::BoardStage::frames(1);
    EXPECT_EQ(TileLayer::Flying, spider.sprite->getLocalZOrder());
    EXPECT_NE(spider.sprite, stage.view->getTileSprite(A, TileLayer::Main));
    // It belongs to the second cell at once, so that a fall of that cell carries it along.
    EXPECT_EQ(spider.sprite, stage.view->getTileSprite(B, TileLayer::Main));
    // The model moves the spider as the rules do once the record ends.
    *stage.cell(0, 1) = *stage.cell(0, 0);
    stage.cell(0, 1)->coord = B;
    stage.cell(0, 0)->cleanAnimalLikeData();
    bool landed = false;
    for (int n = 0; n < LOOK_FRAMES * 4 && !landed; ++n) {
        m3test::BoardStage::frames(1);
        landed = spider.sprite->getLocalZOrder() != TileLayer::Flying;
    }
    EXPECT_TRUE(landed);
    EXPECT_EQ(spider.sprite, stage.view->getTileSprite(B, TileLayer::Main));
    EXPECT_EQ(TileLayer::Main + spider.sprite->getLocalZOrderOffset(), spider.sprite->getLocalZOrder());
}

TEST(BlockerRecordLooks, ACellStaysAsItIsUntilItsLookEnds) {
    DrawnStage stage("gun 2\n2 3\n");
    TileSprite* gun = stage.view->getTileSprite(A, TileLayer::Main);
    ASSERT_NE(nullptr, gun);
    stage.play(T::GunRotate, A);
    m3test::BoardStage::frames(1);
    // The rules change the cell while the gun still turns.
    stage.cell(0, 0)->kind = 1;
    stage.cell(0, 0)->property.tile = 1;
    stage.cell(0, 0)->property.color = 4;
    m3test::BoardStage::frames(2);
    EXPECT_EQ(gun, stage.view->getTileSprite(A, TileLayer::Main));
    m3test::BoardStage::frames(LOOK_FRAMES);
    TileSprite* piece = stage.view->getTileSprite(A, TileLayer::Main);
    ASSERT_NE(nullptr, piece);
    EXPECT_NE(gun, piece);
}

TEST(BlockerRecordLooks, LooksOnTheMainLayerKeepTheRecordsFrames) {
    struct Case {
        const char* name;
        const char* board;
        T type;
        const char* word;
        int frames;
    };
    for (const Case& c : {Case{"venom", "k36 2\n2 3\n", T::VenomSpread, "over", 13},
                          Case{"battery", "bat(5) 2\n2 3\n", T::BatteryBomb, "over", 2},
                          Case{"gun", "gun 2\n2 3\n", T::GunBomb, "bomb", 1},
                          Case{"gun turning", "gun 2\n2 3\n", T::GunRotate, "over", 13}}) {
        DrawnStage stage(c.board);
        ASSERT_NE(nullptr, stage.view->getTileSprite(A, TileLayer::Main)) << c.name;
        GameBoardActionDataSet* record = stage.play(c.type, A, B);
        int n = 0;
        while (n < 100 && record->status != c.word) {
            m3test::BoardStage::frames(1);
            ++n;
        }
        EXPECT_EQ(c.frames, n) << c.name;
    }
}

}  // namespace

namespace {

struct BreakCase {
    const char* name;
    const char* board;
    GameItemActionType type;
    TileZOrder layer;
    bool broken;
    // The grade the hit has already left in the model (0: none).
    TileConst lowered = 0;
};

// The hit blocker's break look: a blocker gone for good plays out of its slot and
// leaves the board when its look ends; one that stands keeps its slot.
class DestroyListLooks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(DestroyListLooks, PlayTheBreakOnTheBlockersSprite) {
    const BreakCase& c = GetParam();
    DrawnStage stage(c.board);
    Watched blocker(stage.view->getTileSprite(A, c.layer));
    ASSERT_NE(nullptr, blocker.sprite);
    GameBoardActionDataSet* record = stage.queue(GameBoardActionArray::Destroy, c.type, -1, A, B);
    record->broken = c.broken;
    if (c.lowered) stage.cell(0, 0)->property.tile = c.lowered;
    // The destroy pass walks its list only while pieces are being destroyed: played here by hand.
    DestroyItemLogic::runViewAction(stage.view, record);
    m3test::BoardStage::frames(1);
    EXPECT_EQ(!c.broken, stage.view->getTileSprite(A, c.layer) == blocker.sprite);
    EXPECT_TRUE(blocker.onBoard());
    m3test::BoardStage::frames(LOOK_FRAMES);
    EXPECT_EQ(!c.broken, blocker.onBoard());
}

INSTANTIATE_TEST_SUITE_P(
    Blockers, DestroyListLooks,
    ::testing::Values(BreakCase{"greyFurball", "1[fur1] 2\n2 3\n", T::GreyFurballDestroy, TileLayer::Furball, true},
                      BreakCase{"chestOpened", "1[chest1] 2\n2 3\n", T::ChestBreak, TileLayer::Chest, true},
                      BreakCase{"chestHit", "1[chest2] 2\n2 3\n", T::ChestBreak, TileLayer::Chest, false},
                      BreakCase{"rockBroken", "rock1 2\n2 3\n", T::Break, TileLayer::Main, true},
                      BreakCase{"rockHit", "rock2 2\n2 3\n", T::Break, TileLayer::Main, false, 250},
                      BreakCase{"dandelionCharged", "1[dand] 2\n2 3\n", T::DandelionLevelup, TileLayer::Dandelion,
                                false},
                      BreakCase{"bottleCharged", "1[cbot] 2\n2 3\n", T::CrystalBottleLevelup,
                                TileLayer::CrystalBottle, false}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

TEST(DestroyListLooks, ABreakPlaysTheSpriteTheRecordCarries) {
    DrawnStage stage("1 2\n2 3\n");
    Watched carried(stage.view->eraseTileSprite(A, TileLayer::Main));
    ASSERT_NE(nullptr, carried.sprite);
    TileSprite* other = stage.view->getTileSprite(B, TileLayer::Main);
    GameBoardActionDataSet* record = stage.queue(GameBoardActionArray::Destroy, T::Break, -1, A, B);
    record->broken = true;
    record->kind = 1;
    record->sprite = carried.sprite;
    DestroyItemLogic::runViewAction(stage.view, record);
    m3test::BoardStage::frames(LOOK_FRAMES);
    EXPECT_FALSE(carried.onBoard());
    EXPECT_EQ(other, stage.view->getTileSprite(B, TileLayer::Main));
}

}  // namespace

namespace {

struct EndCase {
    const char* name;
    const char* board;
    GameItemActionType type;
    TileConst kind;
    bool broken;
    // Frames until the rules take the record off the destroy list.
    int frames;
};

// A hit blocker's break ends when its look would without artwork, drawn or not.
class BreakEnds : public ::testing::TestWithParam<EndCase> {};

int framesUntilRemoved(const EndCase& c, bool drawing) {
    m3test::BoardStage::Options options = m3test::BoardStage::onStage(false);
    options.drawing = drawing;
    options.viewUpdates = true;
    m3test::BoardStage stage(c.board, options);
    GameBoardActionDataSet* record = stage.queue(GameBoardActionArray::Destroy, c.type, -1, A, B);
    record->kind = c.kind;
    record->broken = c.broken;
    record->value = 1;
    for (int frame = 1; frame <= 60; ++frame) {
        m3test::BoardStage::frames(1);
        DestroyItemLogic::_destroyExecutor(stage.logic);
        if (!stage.logic->actions.contains(record)) return frame;
    }
    return 0;
}

TEST_P(BreakEnds, WhenItsLookWouldWithoutArtwork) {
    const EndCase& c = GetParam();
    EXPECT_EQ(c.frames, framesUntilRemoved(c, false));
    EXPECT_EQ(c.frames, framesUntilRemoved(c, true));
}

// The sprites that wait 0.2 s without artwork (a power gem: its two pulses before it sets off);
// a rafflesia without artwork ends its hit at once; a furball, a spider and a lamp draw nothing
// without artwork and end on the next frame.
INSTANTIATE_TEST_SUITE_P(
    Blockers, BreakEnds,
    ::testing::Values(EndCase{"AChestHit", "1[chest2] 2\n2 3\n", T::ChestBreak, 0, false, 14},
                      EndCase{"ARockHit", "rock2 2\n2 3\n", T::Break, Tile::Rock, false, 14},
                      EndCase{"AFirecracker", "bang1 2\n2 3\n", T::Break, Tile::Banger, true, 14},
                      EndCase{"AHoneyJar", "jar 2\n2 3\n", T::Break, Tile::HoneyJar, true, 14},
                      EndCase{"AGunHit", "gun 2\n2 3\n", T::Break, Tile::Gun, false, 14},
                      EndCase{"ABatteryCharged", "bat(5) 2\n2 3\n", T::Break, Tile::Battery, false, 14},
                      EndCase{"APowerGem", "xpow 2\n2 3\n", T::Break, Tile::ExplorePower, true, 14},
                      EndCase{"ASpiderHit", "spid 2\n2 3\n", T::Break, Tile::Spider, false, 3},
                      EndCase{"AMagicLampHit", "lamp 2\n2 3\n", T::Break, Tile::MagicLamp, false, 3},
                      EndCase{"ARafflesia", "raff2 raff2 3\nraff2 raff2 1\n", T::RafflesiaLevelup, 0, false,
                              2},
                      EndCase{"AGreyFurball", "1[fur1] 2\n2 3\n", T::GreyFurballDestroy, 0, true, 3}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

using State = TileSprite::Animation::State;
constexpr int NO_REQUEST = -1;

struct MainCase {
    const char* name;
    const char* board;
    GameItemActionType type;
    IntCoord to;
    TileZOrder layer;   // the sprite the record plays
    int request;        // the state it is asked for (none: it leaves at once)
    const char* words;  // the record's words in turn; empty: it writes none
    int frames;         // until the last of them
    int value = 0;
};

struct MainEnd {
    std::string words;
    int frames = 0;
    int request = NO_REQUEST;
};

// The words written within a second, the logic taking each as it comes.
MainEnd playMain(const MainCase& c, bool drawing) {
    m3test::BoardStage::Options options = DrawnStage::drawn();
    options.drawing = drawing;
    m3test::BoardStage stage(c.board, options);
    TileSprite* sprite = stage.view->getTileSprite(A, c.layer);
    // A sprite that leaves at once is freed with the frame's pool; it is read after that frame.
    if (sprite) sprite->retain();
    GameBoardActionDataSet* record = stage.queue(GameBoardActionArray::Main, c.type, -1, A, c.to);
    record->value = c.value;
    record->targets = {B};
    MainEnd end;
    for (int frame = 1; frame <= 60 && (end.words.empty() || end.words != c.words); ++frame) {
        m3test::BoardStage::frames(1);
        if (frame == 1 && sprite && !sprite->getAnimations().empty())
            end.request = sprite->getAnimations().front().state;
        if (record->status.empty()) continue;
        end.words += (end.words.empty() ? "" : " ") + record->status;
        end.frames = frame;
        record->status.clear();
    }
    if (sprite) sprite->release();
    return end;
}

// Each blocker record of the main list: the sprite it plays, what it asks of it, and its words
// and their frames, the same drawn or not.
class MainRecordEnds : public ::testing::TestWithParam<MainCase> {};

TEST_P(MainRecordEnds, PlayTheBlockersSpriteAndEndOnTheirWords) {
    const MainCase& c = GetParam();
    const MainEnd undrawn = playMain(c, false);
    const MainEnd drawn = playMain(c, true);
    EXPECT_EQ(c.words, undrawn.words);
    EXPECT_EQ(c.frames, undrawn.frames);
    EXPECT_EQ(undrawn.words, drawn.words);
    EXPECT_EQ(undrawn.frames, drawn.frames);
    EXPECT_EQ(NO_REQUEST, undrawn.request);
    EXPECT_EQ(c.request, drawn.request);
}

const IntCoord NOWHERE = IntCoord::NPOS;

INSTANTIATE_TEST_SUITE_P(
    Blockers, MainRecordEnds,
    ::testing::Values(
        MainCase{"ACrystalChangesWritingNothing", "crys 2\n2 3\n", T::CrystalChange, B, TileLayer::Main,
                 State::color, "", 0},
        MainCase{"AMagicLampRecoversWritingNothing", "lamp 2\n2 3\n", T::MagicLampRecover, B, TileLayer::Main,
                 State::recover, "", 0},
        MainCase{"VenomSpreads", "k36 2\n2 3\n", T::VenomSpread, B, TileLayer::Main, State::active, "over",
                 13},
        MainCase{"ASpiderStays", "spid 2\n2 3\n", T::BlackCuteBallUpdate, NOWHERE, TileLayer::Main,
                 State::recover, "over", 2},
        MainCase{"ASpiderWalks", "spid 2\n2 3\n", T::BlackCuteBallUpdate, B, TileLayer::Main, State::active,
                 "over", 2},
        // Without artwork the card's look is over before the frame ends.
        MainCase{"ATarotBreaks", "1[tarot1] 2\n2 3\n", T::DestroyArea, B, TileLayer::Tarot, NO_REQUEST,
                 "over", 1},
        MainCase{"ADandelionScatters", "1[dand] 2\n2 3\n", T::DandelionReplace, B, TileLayer::Dandelion,
                 State::recover, "over", 37},
        MainCase{"ACrystalBottleScatters", "1[cbot] 2\n2 3\n", T::CrystalBottleReplace, B,
                 TileLayer::CrystalBottle, State::recover, "over", 37},
        MainCase{"ACrownBreaks", "crown 2\n2 3\n", T::CrownBreak, B, TileLayer::Main, NO_REQUEST, "over", 1},
        MainCase{"ABatteryGoesOff", "bat(5) 2\n2 3\n", T::BatteryBomb, B, TileLayer::Main, State::bomb,
                 "over", 2},
        MainCase{"AGunFiresCarryingBombUntilItsLookEnds", "gun 2\n2 3\n", T::GunBomb, B, TileLayer::Main,
                 State::bomb, "bomb over", 13},
        MainCase{"AGunTurns", "gun 2\n2 3\n", T::GunRotate, B, TileLayer::Main, State::active, "over", 13},
        MainCase{"AFirecrackerThirdInItsChain", "bang1 2\n2 3\n", T::Banger, B, TileLayer::Main, State::bomb,
                 "over", 37, 3}),
    [](const ::testing::TestParamInfo<MainCase>& info) { return std::string(info.param.name); });

}  // namespace
