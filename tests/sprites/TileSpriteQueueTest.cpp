/*
 * Checks how a TileSprite queues, plays and completes animation requests. The table-driven cases
 * act on a sprite that writes plays, stands and callbacks into one shared string, then run engine
 * frames and compare the whole string, so order and repetition are both tested. The other scene
 * tests take sprites from TileSprite::create and look at callbacks, scale and colour after a
 * counted number of frames. The last two tests need no scene, since they work on Animation values
 * alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Scene.h"
#include "sprites/TileAnimal.h"
#include "sprites/TileSprite.h"
#include "tests/support/BoardStage.h"
#include "tests/support/ProcessState.h"

namespace {

using Animation = TileSprite::Animation;
using State = TileSprite::Animation::State;

// A sprite whose looks last until the next scheduler pass and write what
// happens into a log: "play S" for each play, "stand", "shine N".
class ProbeSprite : public TileSprite {
public:
    explicit ProbeSprite(std::string& log) : _log(log) {}
    using TileSprite::playAnimation;

protected:
    void playAnimation() override {
        // Null means there is nothing to play, and returning here keeps such a pass out of the
        // log. Otherwise the entry is written before performPlayAnimation, so a play stands ahead
        // of its own callback.
        Animation* front = playFront();
        if (!front) return;
        _log += "play " + std::to_string(front->state) + "; ";
        performPlayAnimation();
    }
    void standAnimation() override { _log += "stand; "; }
    void shineAnimation(int n) override { _log += "shine " + std::to_string(n) + "; "; }

private:
    std::string& _log;
};

// Builds a request whose callback appends its name, state and value, as in "a 2,0; ". The string
// is held by reference and the name as a bare pointer, so both must outlive the request; the
// callers pass literals.
Animation logged(std::string& log, const char* name) {
    return Animation().setCallback([&log, name](int state, int value) {
        log += std::string(name) + " " + std::to_string(state) + "," + std::to_string(value) + "; ";
    });
}

struct QueueCase {
    const char* name;
    // Runs before the first counted frame. Its string is the one the sprite writes to, so the
    // entries of both stand in the order they happened.
    std::function<void(TileSprite&, std::string&)> act;
    int frames;
    std::string expected;
};

class TileSpriteQueue : public ::testing::TestWithParam<QueueCase> {
protected:
    void SetUp() override {
        scene = m3test::startFreshScene();
        // Held by the test as well as the scene, so a request with cleanup may take it off.
        probe = new ProbeSprite(log);
        probe->init(TileSprite::Property{});
        scene->addChild(probe);
    }
    // Balances the new in SetUp; the scene's hold on the sprite is separate.
    void TearDown() override { probe->release(); }

    eng::Scene* scene = nullptr;
    ProbeSprite* probe = nullptr;
    std::string log;
};

TEST_P(TileSpriteQueue, PlaysRequestsInOrder) {
    const QueueCase& c = GetParam();
    c.act(*probe, log);
    m3test::BoardStage::frames(c.frames);
    EXPECT_EQ(c.expected, log);
}

const QueueCase QUEUE_CASES[] = {
    {"TimesThreePlaysThriceAndReportsOnce",
     [](TileSprite& s, std::string& log) { s.show(logged(log, "a").setTimes(3)); }, 5,
     "play 2; play 2; play 2; stand; a 2,0; "},
    {"TwoRequestsInOrder",
     [](TileSprite& s, std::string& log) {
         // With another request waiting, the first callback comes before the next play and no
         // stand is logged between them. Only the last request is followed by a stand, and that
         // comes ahead of its callback.
         s.show(logged(log, "a"));
         s.broken(logged(log, "b"));
     },
     5, "play 2; a 2,0; play 6; stand; b 6,0; "},
    {"CleanupLeavesTheParentAfterTheCallbacks",
     [](TileSprite& s, std::string& log) {
         s.destroy(Animation().setCleanup(true).setCallback([&log, &s] {
             log += s.getParent() ? "parent; " : "no parent; ";
         }));
         // 0.2 s is about 12 frames, well inside the 20 run here, so this looks at the parent
         // after the removal while the callback above looks before it.
         s.scheduleOnce([&log, &s] { log += s.getParent() ? "still there; " : "removed; "; }, 0.2f,
                        s.getParent());
     },
     20, "play 13; stand; parent; removed; "},
    {"PausedQueuesWithoutStartingAndResumeStarts",
     [](TileSprite& s, std::string& log) {
         // Must come before show. "paused; " standing ahead of "play 2; " is the proof that the
         // request was only queued.
         s.pauseAnimation();
         s.show(logged(log, "a"));
         log += "paused; ";
         s.resumeAnimation();
     },
     3, "paused; play 2; stand; a 2,0; "},
    {"LockHoldsTheNextRequestUntilUnlock",
     [](TileSprite& s, std::string& log) {
         s.show(logged(log, "a"));
         s.broken(logged(log, "b"));
         // The first request is already playing, so it still completes; the lock holds back only
         // the second. The timer lifts it after 0.1 s, about 6 frames, and no stand is logged in
         // between although nothing plays.
         s.lockAnimation();
         s.scheduleOnce(
             [&log, &s] {
                 log += "finished " + std::to_string(s.getFinishedState()) + "; ";
                 s.unlockAnimation();
             },
             0.1f);
     },
     20, "play 2; a 2,0; finished 14; play 6; stand; b 6,0; "},
    {"ShineOnlyWhenIdle",
     [](TileSprite& s, std::string& log) {
         // The queue is empty here, so the shine is drawn. The second one arrives while show is at
         // work and is dropped, not kept for later.
         s.shine(1);
         s.show(logged(log, "a"));
         s.shine(2);
     },
     3, "shine 1; play 2; stand; a 2,0; "},
    {"ManyTimersOnOneNodeAllFire",
     [](TileSprite& s, std::string& log) {
         // All five share one delay, so a timer that replaced an earlier one on the same node
         // would leave a digit out of the log.
         for (int i = 0; i < 5; ++i) s.scheduleOnce([&log, i] { log += std::to_string(i) + "; "; }, 0.05f);
     },
     5, "0; 1; 2; 3; 4; "},
};

INSTANTIATE_TEST_SUITE_P(Cases, TileSpriteQueue, ::testing::ValuesIn(QUEUE_CASES),
                         [](const ::testing::TestParamInfo<QueueCase>& info) { return info.param.name; });

class TileSpriteRequests : public ::testing::Test {
protected:
    void SetUp() override { scene = m3test::startFreshScene(); }
    void TearDown() override { eng::AutoreleasePool::current().clear(); }
    eng::Scene* scene = nullptr;
};

TEST_F(TileSpriteRequests, ARequestNoClassDrawsStillCompletesAfterAShortWait) {
    TileSprite* plain = TileSprite::create(2);
    ASSERT_NE(nullptr, plain);
    scene->addChild(plain);
    int calls = 0;
    // The two waits run one after the other: one callback has come after 13 frames and the second
    // by frame 26. Side by side, both would have come by frame 13.
    plain->bomb(Animation().setCallback([&calls] { ++calls; }));
    plain->fly(Animation().setCallback([&calls] { ++calls; }));
    m3test::BoardStage::frames(11);
    EXPECT_EQ(0, calls);
    m3test::BoardStage::frames(2);
    EXPECT_EQ(1, calls);
    m3test::BoardStage::frames(13);
    EXPECT_EQ(2, calls);
    EXPECT_TRUE(plain->getAnimations().empty());
}

TEST_F(TileSpriteRequests, ABreakCuttingAShowShortReportsTheShowOnce) {
    TileSprite* piece = TileSprite::create(1, 3);
    ASSERT_NE(nullptr, piece);
    scene->addChild(piece);
    std::string log;
    piece->show(logged(log, "show"));
    // The show is cut short inside this call: its callback has run and the scale is back at 1
    // before any frame passes.
    piece->broken(logged(log, "broken"));
    EXPECT_EQ("show 2,0; ", log);
    EXPECT_FLOAT_EQ(1.0f, piece->getScale());
    m3test::BoardStage::frames(30);
    EXPECT_EQ("show 2,0; broken 6,0; ", log);
}

TEST_F(TileSpriteRequests, AShownPiecePopsBackToItsScale) {
    TileSprite* piece = TileSprite::create(1, 2);
    scene->addChild(piece);
    bool done = false;
    piece->show(Animation().setCallback([&done] { done = true; }));
    EXPECT_FLOAT_EQ(0.8f, piece->getScale());
    m3test::BoardStage::frames(14);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(1.0f, piece->getScale());
}

TEST_F(TileSpriteRequests, AColourRequestRecolours) {
    TileSprite* piece = TileSprite::create(1, 2);
    scene->addChild(piece);
    piece->color(4);
    m3test::BoardStage::frames(14);
    EXPECT_EQ(4, piece->getColor());
    EXPECT_TRUE(piece->getAnimations().empty());
}

TEST(TileSpriteAnimation, SetCoordReadsRowsAndColumnsFromInts) {
    Animation a;
    // One number is not enough for a row and a column, so the coordinate stays at zero instead of
    // taking the 3 as a row.
    a.setCoord(std::vector<int>{3});
    EXPECT_EQ((IntCoord{0, 0, 0}), a.coord);
    a.setCoord(std::vector<int>{3, 4, 5, 6});
    EXPECT_EQ((IntCoord{3, 4, 0}), a.coord);
    EXPECT_EQ((IntCoord{5, 6, 0}), a.coord2);
}

TEST(TileSpriteAnimation, MergeAddsTimesAndCallbacksAndKeepsCleanup) {
    std::string log;
    Animation a = logged(log, "a");
    Animation b = logged(log, "b").setTimes(2).setCleanup(true);
    // Both callbacks get the state of the merged request, 6, not one of their own. The times add
    // up as 1 + 2 = 3.
    a.state = State::broken;
    a.merge(b);
    EXPECT_EQ(3, a.times);
    EXPECT_TRUE(a.cleanup);
    a(7);
    EXPECT_EQ("a 6,7; b 6,7; ", log);
}

}  // namespace
