/*
 * Checks how ice, honey puddles, gold floors, moss and the plain background look and when they
 * complete requests. A sprite is made in the running scene or taken from a board stage, then sent
 * show, active or broken with a counting callback; stepping frames separates completions that come
 * at once from those that wait for an animation or effect. With and without a skeleton both look
 * and timing can differ. Borders are checked by comparing the images of a sprite's border pieces
 * before and after a neighbour changes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "board/GameItemData.h"
#include "board/TileConst.h"
#include "board/TileZOrder.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/images/Texture2D.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "sprites/TileBackground.h"
#include "sprites/TileGoldFloor.h"
#include "sprites/TileIce.h"
#include "sprites/TileMoss.h"
#include "sprites/TileSprite.h"
#include "tests/support/BoardStage.h"
#include "tests/support/ProcessState.h"
#include "tests/sprites/SpriteLooks.h"
#include "tests/support/SkeletonFixture.h"
#include "tests/zubCore/ParticleFixtures.h"
#include "skeleton/TrackEntry.h"
#include "view/GameBoardView.h"
#include "zubCore/component/animation/Spine.h"

namespace {

using m3test::BoardStage;
using spritetest::addFrame;
using spritetest::currentAnimation;
using spritetest::looping;
using spritetest::plain;
using State = TileSprite::Animation::State;

// A group that plays once and leaves, so its end is what a continuation waits for.
const char* const ICE_BROKEN = R"({"version": 106,
  "groups": [{"name": "ice_broken", "x": 0, "y": 0, "zOrder": 0, "layers": [
      {"name": "main", "x": 0, "y": 0, "zOrder": 0, "emitters": [{"name": "core", "x": 0, "y": 0, "zOrder": 0}]}]}],
  "emitters": [{"name": "core", "namePath": "ice_broken\\main\\core", "loop": false, "autoRemoveOnFinish": true,
     "duration": 1.0, "totalParticles": 1}]})";

// Lists the paths of the logged play calls in order; comparing the whole list also catches a sound
// played twice.
std::vector<std::string> playedSounds() {
    std::vector<std::string> paths;
    for (const auto& call : eng::AudioEngine::callsNamed("play")) paths.push_back(call.path);
    return paths;
}

class FloorCoverSprites : public ::testing::Test {
protected:
    void SetUp() override { scene = m3test::startFreshScene(); }
    void TearDown() override { eng::AutoreleasePool::current().clear(); }

    // A sprite of the kind standing in the scene, with a counter of its request's completions.
    TileSprite* make(TileConst kind, const std::vector<int>& params = {}) {
        // A board stage built by the test replaces the fixture's scene: use the running one.
        scene = eng::Director::getInstance()->getRunningScene();
        TileSprite* sprite = TileSprite::create(kind, params);
        if (sprite) scene->addChild(sprite);
        return sprite;
    }
    // Counts in the fixture, so the totals expected in a test run on across its requests and
    // sprites.
    TileSprite::Animation counted() {
        return TileSprite::Animation().setCallback([this] { ++completions; });
    }

    eng::Scene* scene = nullptr;
    int completions = 0;
};

// ---- background ----

struct ShadeCase {
    int row, column;
    const char* frame;
};

class BackgroundShade : public FloorCoverSprites, public ::testing::WithParamInterface<ShadeCase> {};

TEST_P(BackgroundShade, AlternatesByColumnPlusRow) {
    // The shade is told by texture, so the two frames must not share one.
    eng::SpriteFrame* plain = addFrame("img/tile_center.png");
    eng::SpriteFrame* other = addFrame("img/tile_center_02.png");
    GameItemData cell;
    cell.exists = true;
    cell.coord = IntCoord{GetParam().row, GetParam().column, 0};
    TileSprite* sprite = TileSprite::create(&cell, TileLayer::Floor, false);
    ASSERT_NE(nullptr, sprite);
    ASSERT_NE(nullptr, sprite->getImage());
    eng::SpriteFrame* expected = std::string(GetParam().frame) == "img/tile_center.png" ? plain : other;
    EXPECT_EQ(expected->getTexture(), sprite->getImage()->getSpriteFrame()->getTexture());
    // Nearest-pixel filtering, so that tiles meet without a seam.
    EXPECT_FALSE(expected->getTexture()->isAntialiased());
}

// An even sum of row and column takes tile_center, an odd one tile_center_02: 0 + 1 = 1 is odd, 1
// + 1 = 2 is even.
INSTANTIATE_TEST_SUITE_P(Cells, BackgroundShade,
                         ::testing::Values(ShadeCase{0, 0, "img/tile_center.png"},
                                           ShadeCase{0, 1, "img/tile_center_02.png"},
                                           ShadeCase{1, 0, "img/tile_center_02.png"},
                                           ShadeCase{1, 1, "img/tile_center.png"}));

TEST_F(FloorCoverSprites, ABackgroundWithoutItsFrameHasNoImage) {
    TileSprite* sprite = make(Tile::Background);
    ASSERT_NE(nullptr, sprite);
    EXPECT_EQ(nullptr, sprite->getImage());
}

TEST_F(FloorCoverSprites, TheOutlineCountsALiftCellAsOffTheBoard) {
    BoardStage stage("1 1 #\n1[lift] 1 1\n", BoardStage::headless(1));
    TileSprite* tile = make(Tile::Background);
    ASSERT_NE(nullptr, tile);
    struct Neighbour {
        IntCoord at;
        bool board;
    };
    // Each coordinate names the neighbour itself, not an offset. The lift's cell is on the board,
    // yet it counts as a gap like the # cell.
    const Neighbour cases[] = {
        {{0, 1, 0}, true},    // a used cell
        {{1, 0, 0}, false},   // the lift's cell
        {{0, 2, 0}, false},   // not part of the board
        {{-1, 0, 0}, false},  // outside the page
        {{0, 0, 1}, false},   // another page
    };
    for (const Neighbour& n : cases)
        EXPECT_EQ(n.board, tile->hasBrotherAt(n.at, stage.logic)) << n.at.row << "," << n.at.column;
}

// ---- ice ----

struct IceCase {
    const char* name;
    TileConst kind;
    bool skeleton;
    const char* played;  // right after the request; empty: none
    TileConst kindAfter;
    const char* stand;   // looped once the request is done; empty: none
    bool visible;
};

// The number in the animation names is the grade, kind minus 89: 92 is grade 3, breaks with
// dead_03 and then stands as grade 2 with stand_02. Kind 90 is grade 1 and drops to 89, grade 0,
// which has no stand. There the sprite with a skeleton stays visible with nothing looping, while
// the one without hides.
const IceCase ICE_CASES[] = {
    {"TopGradeWithSkeleton", 92, true, "dead_03", 91, "stand_02", true},
    {"LastGradeWithSkeleton", 90, true, "dead_01", 89, "", true},
    {"TopGradeWithoutSkeleton", 92, false, "", 91, "", true},
    {"LastGradeWithoutSkeletonHides", 90, false, "", 89, "", false},
};

class IceBreak : public FloorCoverSprites, public ::testing::WithParamInterface<IceCase> {};

TEST_P(IceBreak, LowersItsKindAndPlaysTheGradesLooks) {
    const IceCase& c = GetParam();
    if (c.skeleton) {
        ASSERT_TRUE(m3test::useSkeletons(
            m3test::skeletonSource("icefloor", plain({"dead_01", "dead_03", "stand_01", "stand_02", "stand_03"}))));
    }
    // The sprite takes its spine when it is made, so the skeleton must be in place before this.
    TileSprite* ice = make(c.kind);
    ASSERT_NE(nullptr, ice);
    ASSERT_EQ(c.skeleton, ice->getSpine() != nullptr);
    EXPECT_EQ(c.kind - 89, ice->getLevel());
    ice->broken(counted());
    // The kind drops inside broken(), before any frame, so code reading it during the animation
    // already sees the lower grade.
    EXPECT_EQ(c.kindAfter, ice->getKind());
    EXPECT_EQ(c.played, currentAnimation(ice));
    EXPECT_EQ(std::vector<std::string>{"sounds/battle_ice.mp3"}, playedSounds());
    BoardStage::frames(30);
    EXPECT_EQ(1, completions);
    EXPECT_EQ(c.visible, ice->isVisible());
    if (*c.stand) {
        EXPECT_EQ(c.stand, currentAnimation(ice));
        EXPECT_TRUE(looping(ice));
    } else {
        EXPECT_FALSE(looping(ice));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, IceBreak, ::testing::ValuesIn(ICE_CASES),
                         [](const ::testing::TestParamInfo<IceCase>& info) { return info.param.name; });

TEST_F(FloorCoverSprites, IceWithoutSkeletonWaitsForItsShatterGroupToEnd) {
    fwtest::ParticleFiles files;
    ASSERT_TRUE(files.load(files.packed(ICE_BROKEN)));
    TileSprite* ice = make(90);
    ASSERT_NE(nullptr, ice);
    size_t before = scene->getChildrenCount();
    ice->broken(counted());
    ASSERT_EQ(before + 1, scene->getChildrenCount());
    EXPECT_EQ(38, scene->getChildren().back()->getLocalZOrder());
    // The emitter runs for 1 s, about 60 frames, so nothing may complete after seven; 600 leave
    // ample time for the group to remove itself.
    BoardStage::frames(7);
    EXPECT_EQ(0, completions);
    BoardStage::frames(600);
    EXPECT_EQ(1, completions);
}

TEST_F(FloorCoverSprites, IcePassesOnRequestsItDoesNotDraw) {
    // With neither skeleton nor particles there is nothing to play, yet each request must still
    // complete, or whatever waits on it would never go on. Just broken lowers the kind, from 91 to
    // 90.
    TileSprite* ice = make(91);
    ice->show(counted());
    ice->broken(counted());
    BoardStage::frames(30);
    EXPECT_EQ(2, completions);
    EXPECT_EQ(90, ice->getKind());
}

// ---- honey puddle ----

TEST_F(FloorCoverSprites, HoneyPuddleLooks) {
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource("sputter", plain({"stand_part", "dead_part"}))));
    TileSprite* honey = make(Tile::HoneyPuddle);
    ASSERT_NE(nullptr, honey->getSpine());
    EXPECT_EQ("stand_part", currentAnimation(honey));
    // No "show_part" in this skeleton: the show passes on at once.
    honey->show(counted());
    EXPECT_EQ(1, completions);
    // The count stays at 1 while dead_part plays; its end completes the request and brings the
    // stand back.
    honey->broken(counted());
    EXPECT_EQ("dead_part", currentAnimation(honey));
    EXPECT_EQ(1, completions);
    BoardStage::frames(30);
    EXPECT_EQ(2, completions);
    EXPECT_EQ("stand_part", currentAnimation(honey));
}

TEST_F(FloorCoverSprites, HoneyPuddleWithoutSkeletonBreaksAfterTheShortWait) {
    TileSprite* honey = make(Tile::HoneyPuddle);
    honey->broken(counted());
    // The wait lasts more than 11 frames and no more than 14, around 0.2 s.
    BoardStage::frames(11);
    EXPECT_EQ(0, completions);
    BoardStage::frames(3);
    EXPECT_EQ(1, completions);
}

// ---- gold floor ----

TEST_F(FloorCoverSprites, GoldFloorVariantComesFromTheLooksGenerator) {
    // The generator is static and shared, so it is seeded right before the sprite is made to fix
    // the draw.
    auto variantAfterSeed = [this](unsigned seed) {
        TileSprite::looksRandom().seed(seed);
        return static_cast<TileGoldFloor*>(make(Tile::GoldFloor))->getVariant();
    };
    std::set<int> seen;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        int v = variantAfterSeed(seed);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, TileGoldFloor::VARIANTS);
        EXPECT_EQ(v, variantAfterSeed(seed));
        seen.insert(v);
    }
    // A constant variant of 1 would meet every check in the loop; this one would catch it.
    EXPECT_GT(seen.size(), 1u);
    // Given parameters keep their first as the variant.
    EXPECT_EQ(3, static_cast<TileGoldFloor*>(make(Tile::GoldFloor, {3}))->getVariant());
}

TEST_F(FloorCoverSprites, GoldFloorSkeletonShowsItsVariant) {
    ASSERT_TRUE(m3test::useSkeletons(
        m3test::skeletonSource("paved", plain({"paved_02_show", "paved_02_stand", "paved_01_stand"}))));
    TileSprite* gold = make(Tile::GoldFloor, {2});
    ASSERT_NE(nullptr, gold->getSpine());
    // Variant 2 selects the paved_02 names; with paved_01_stand also there, a sprite ignoring its
    // variant could show the wrong one.
    EXPECT_EQ("paved_02_stand", currentAnimation(gold));
    gold->show(counted());
    EXPECT_EQ("paved_02_show", currentAnimation(gold));
    BoardStage::frames(30);
    EXPECT_EQ(1, completions);
    EXPECT_EQ("paved_02_stand", currentAnimation(gold));
}

// The images the border pieces of a sprite show (a sprite hands out a fresh frame object on every
// call, so the texture and rectangle stand for the image).
using PieceImages = std::vector<std::tuple<eng::Texture2D*, float, float>>;
PieceImages piecesOf(TileSprite* sprite) {
    PieceImages images;
    // Children that are not sprites are skipped; the rest keep child order, so lists compare piece
    // by piece.
    for (eng::Node* child : sprite->getChildren())
        if (auto* piece = dynamic_cast<eng::Sprite*>(child))
            images.emplace_back(piece->getTexture(), piece->getTextureRect().origin.x,
                                piece->getTextureRect().origin.y);
    return images;
}

TEST_F(FloorCoverSprites, ANewGoldFloorRedrawsItsEightNeighbours) {
    BoardStage::Options options = BoardStage::onStage(false);
    options.drawing = true;
    BoardStage stage("1[gold] 1[gold] 1[gold]\n1[gold] 1 1[gold]\n1[gold] 1[gold] 1[gold]\n", options);
    const IntCoord centre{1, 1, 0};
    std::vector<IntCoord> around = centre.arround();
    std::vector<PieceImages> before;
    for (const IntCoord& n : around) {
        TileSprite* floor = stage.view->getTileSprite(n, TileLayer::GoldFloor);
        ASSERT_NE(nullptr, floor) << n.row << "," << n.column;
        // Redrawn from the model first, so that a later difference comes from the new floor and
        // not from this first refresh.
        floor->refreshWithLogic(stage.logic, stage.cell(n.row, n.column));
        before.push_back(piecesOf(floor));
        ASSERT_FALSE(before.back().empty()) << "the placeholder sheet draws borders";
    }
    // This sprite stands in the scene, not in the view; the request's coordinate and logic tell it
    // whose neighbours to redraw.
    TileSprite* gold = make(Tile::GoldFloor);
    gold->active(counted().setCoord(centre).setLogic(stage.logic));
    EXPECT_EQ(1, completions);
    // The four diagonal neighbours must change too, not just the four that share a side.
    for (size_t i = 0; i < around.size(); ++i)
        EXPECT_NE(before[i], piecesOf(stage.view->getTileSprite(around[i], TileLayer::GoldFloor))) << i;
    EXPECT_EQ(std::vector<std::string>{"battle_gold_generate.mp3"}, playedSounds());
}

// ---- moss ----

class MossSprites : public FloorCoverSprites {
protected:
    void TearDown() override {
        stage.reset();
        FloorCoverSprites::TearDown();
    }
    // Moss all around the centre but for the cell on its left.
    void build() {
        BoardStage::Options options = BoardStage::onStage(false);
        options.drawing = true;
        stage = std::make_unique<BoardStage>("1[moss] 1[moss] 1[moss]\n1 1 1[moss]\n1[moss] 1[moss] 1[moss]\n", options);
        BoardStage::frames(1);
        // Seven of the eight neighbours have moss; {1, 0} has none, so mossAt returns null there.
        // The refresh draws borders from the current model as the base for later comparisons.
        for (const IntCoord& n : centre.arround())
            if (TileSprite* moss = mossAt(n)) moss->refreshWithLogic(stage->logic, stage->cell(n.row, n.column));
    }
    TileSprite* mossAt(const IntCoord& c) const { return stage->view->getTileSprite(c, TileLayer::Moss); }
    // The images a moss sprite's border pieces show.
    static PieceImages imagesOf(TileSprite* moss) { return piecesOf(moss); }
    // What the neighbours of the centre draw now.
    std::vector<std::vector<std::tuple<eng::Texture2D*, float, float>>> neighbourPieces() const {
        // Kept in the order of arround(), so two snapshots compare neighbour by neighbour while
        // the same cells hold moss.
        std::vector<std::vector<std::tuple<eng::Texture2D*, float, float>>> drawn;
        for (const IntCoord& n : centre.arround())
            if (TileSprite* moss = mossAt(n)) drawn.push_back(imagesOf(moss));
        return drawn;
    }

    const IntCoord centre{1, 1, 0};
    std::unique_ptr<BoardStage> stage;
};

struct MossSkeletonCase {
    std::vector<std::string> animations;
    // Expected TileMoss::usingspine: 1 if moss stands on the skeleton, 0 if it does not. The value
    // -1 means undecided.
    int decision;
};
class MossSkeletonDecision : public MossSprites, public ::testing::WithParamInterface<MossSkeletonCase> {};

// Each case starts a fresh run: the decision is reset with the process state after every test.
TEST_P(MossSkeletonDecision, TheFirstSkeletonDecidesForEveryMossOfTheRun) {
    const MossSkeletonCase& c = GetParam();
    // The decision is static, so a value left by an earlier test would settle this one; -1 shows a
    // fresh start.
    EXPECT_EQ(-1, TileMoss::usingspine);
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource("infected_floor", plain(c.animations))));
    TileSprite* first = make(Tile::Moss);
    EXPECT_EQ(c.decision, TileMoss::usingspine);
    EXPECT_EQ(c.decision == 1, first->getSpine() != nullptr);
    EXPECT_EQ(c.decision == 1, make(Tile::Moss)->getSpine() != nullptr);
    EXPECT_EQ(c.decision == 1 ? "stand" : "", currentAnimation(first));
}

// The stand animation decides: a skeleton with just show and dead gives 0.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutStand, MossSkeletonDecision,
                         ::testing::Values(MossSkeletonCase{{"stand", "show", "dead"}, 1},
                                           MossSkeletonCase{{"show", "dead"}, 0}));

TEST_F(MossSprites, OnItsOwnSkeletonMossPlaysItsSpreadAndItsClearing) {
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource("infected_floor", plain({"stand", "show", "dead"}))));
    TileSprite* moss = make(Tile::Moss);
    // active plays show and broken plays dead; 20 frames outlast either.
    for (const char* look : {"show", "dead"}) {
        if (std::string(look) == "show")
            moss->active(counted());
        else
            moss->broken(counted());
        EXPECT_EQ(look, currentAnimation(moss));
        BoardStage::frames(20);
    }
    EXPECT_EQ(2, completions);
    // show() has no look on moss, even with a show animation in the skeleton, and completes at
    // once.
    moss->show(counted());
    EXPECT_EQ(3, completions);
}

TEST_F(MossSprites, NewMossHidesUntilItsEffectEndsAndThenItsNeighboursJoinIt) {
    // Without stand the decision is 0, so the moss has no spine of its own and shows border
    // images.
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource("infected_floor", plain({"show", "dead"}))));
    build();
    const auto before = neighbourPieces();
    ASSERT_EQ(7u, before.size());
    TileSprite* moss = TileSprite::create(Tile::Moss);
    stage->view->getContainer()->addChild(moss, TileLayer::Moss);
    ASSERT_EQ(nullptr, moss->getSpine());
    // The list holds a cell that already has moss, then the centre, which the new moss takes.
    moss->active(counted().setCoord(std::vector<IntCoord>{{1, 2, 0}, centre}).setLogic(stage->logic));
    EXPECT_FALSE(moss->isVisible());
    // The neighbours keep their old borders while the effect plays; redrawing sooner would show
    // them joined to moss that is still hidden.
    EXPECT_EQ(before, neighbourPieces());
    BoardStage::frames(20);
    EXPECT_EQ(1, completions);
    EXPECT_TRUE(moss->isVisible());
    // The neighbours count the new cell as moss now.
    EXPECT_NE(before, neighbourPieces());
}

TEST_F(MossSprites, ClearedMossHasItsNeighboursRedrawnOnlyAfterItsEffect) {
    ASSERT_TRUE(m3test::useSkeletons(m3test::skeletonSource("infected_floor", plain({"show", "dead"}))));
    build();
    TileSprite* right = mossAt({1, 2, 0});
    ASSERT_NE(nullptr, right);
    // The model no longer has the moss it clears.
    stage->cell(1, 2)->eraseAny({Tile::Moss});
    // {0, 2} lies directly above the cleared cell. The redraw reads the model, so with the moss
    // still listed there its borders would come out unchanged.
    TileSprite* corner = mossAt({0, 2, 0});
    const auto before = imagesOf(corner);
    right->broken(counted().setCoord(IntCoord{1, 2, 0}).setLogic(stage->logic));
    EXPECT_TRUE(right->isVisible());
    // Five frames fall within the effect: the corner keeps its old borders although the model has
    // changed. After 25 the effect is over.
    BoardStage::frames(5);
    EXPECT_EQ(before, imagesOf(corner));
    BoardStage::frames(20);
    EXPECT_EQ(1, completions);
    EXPECT_NE(before, imagesOf(corner));
}

TEST_F(MossSprites, WithoutAnyArtworkTheSpreadCompletesAfterTheShortWait) {
    // No skeleton is installed, so there is no effect to wait for and the decision stays at -1.
    build();
    TileSprite* moss = make(Tile::Moss);
    moss->active(counted().setCoord(std::vector<IntCoord>{{1, 2, 0}, centre}).setLogic(stage->logic));
    EXPECT_EQ(-1, TileMoss::usingspine);
    BoardStage::frames(8);
    EXPECT_EQ(1, completions);
    EXPECT_TRUE(moss->isVisible());
}

TEST_F(MossSprites, TheBoardsEdgeCountsAsNoMoss) {
    build();
    TileSprite* moss = mossAt({0, 0, 0});
    // {0, 1} has moss; {1, 0} is on the board without it; the last two lie above and left of the
    // board and must answer the same as a bare cell.
    EXPECT_TRUE(moss->hasBrotherAt({0, 1, 0}, stage->logic));
    EXPECT_FALSE(moss->hasBrotherAt({1, 0, 0}, stage->logic));
    EXPECT_FALSE(moss->hasBrotherAt({-1, 0, 0}, stage->logic));
    EXPECT_FALSE(moss->hasBrotherAt({0, -1, 0}, stage->logic));
}

}  // namespace
