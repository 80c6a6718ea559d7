/*
 * Checks skeleton nodes, clip players and the AniPlayer that wraps either kind, against small
 * assets written to disk for each test. Time moves by hand: frames updates one node in steps of a
 * sixtieth of a second, while nextFrame runs the Director's loop, where posted functions are
 * called and the release pool is emptied. The difference matters throughout, since some listeners
 * and file swaps act at once and others wait for the loop. A node that has to outlive a loop is
 * either held by kept or added to a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/images/Image.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Scheduler.h"
#include "engine/sprites/Sprite.h"
#include "tests/zubCore/SpineFixture.h"
#include "zubCore/EditorDataManager.h"
#include "zubCore/component/animation/ActorData.h"
#include "zubCore/component/animation/AniPlayer.h"
#include "zubCore/component/animation/ClipAniPlayer.h"
#include "zubCore/component/animation/Spine.h"
#include "zubCore/component/animation/SpineAniPlayer.h"

namespace {

using fwtest::ByteBuilder;
using qz::AniPlayer;
using qz::AnimationID;
using qz::BaseAniPlayer;
using qz::ClipAniPlayer;
using qz::Spine;

constexpr float kFrame = 1.0f / 60;

// A clip of three images (the second missing, the third with no file named), one action of two
// sequences: 0 = steps of 2, 3 and 1 frames ("start" on the first, "end" on the last); 1 = one step.
ByteBuilder knightClip() {
    ByteBuilder b;
    b.raw("QZAC").u16(1);
    b.u16(2).text("ANIMATION/knight.png").text("ANIMATION/missing.png");
    b.u16(3);
    // One frame per line: the first value picks the image and the last two place the sprite, so
    // this frame shows image 0 at (1, 2).
    b.u16(0).u16(0).u16(0).u16(8).u16(8).u16(1).u16(2);
    b.u16(1).u16(0).u16(0).u16(8).u16(8).u16(0).u16(0);
    b.u16(0xFFFF).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0);
    b.u16(1);
    // The action's two boxes: 1, 2, 3, 4 is the attack box and 5, 6, 7, 8 the collision box.
    b.u16(1).u16(2).u16(3).u16(4).u16(5).u16(6).u16(7).u16(8);
    b.u16(2);
    // A step is a frame's index, the number of updates it is held for and an event name. With 2, 3
    // and 1 updates, one play of this sequence takes 6.
    b.u16(3).u16(0).u16(2).text("start").u16(1).u16(3).text("").u16(2).u16(1).text("end");
    b.u16(1).u16(0).u16(4).text("");
    return b;
}

class Players : public fwtest::SpineAssets {
protected:
    void SetUp() override {
        SpineAssets::SetUp();
        std::vector<unsigned char> pixels(8 * 8 * 4, 255);
        eng::Image image;
        image.initWithRawData(pixels.data(), pixels.size(), 8, 8, false);
        // The folder has to exist before the image and the clips are written into it.
        std::filesystem::create_directories(dir + "ANIMATION");
        ASSERT_TRUE(image.saveToFile(dir + "ANIMATION/knight.png"));
        writeClip("knight", knightClip().crc().bytes);
    }
    void writeClip(const std::string& name, const fwtest::Bytes& bytes) {
        fwtest::writeFile(dir + "ANIMATION/" + name + ".actor", bytes);
    }
    static void frames(eng::Node* player, int count) {
        // Updates the node directly and not through the Director, so whatever is posted meanwhile
        // waits for nextFrame.
        for (int i = 0; i < count; ++i) player->update(kFrame);
    }
    static void nextFrame() { eng::Director::getInstance()->mainLoop(); }
    // Kept past the frame's release pool for the test's length.
    template <class T>
    T* kept(T* node) {
        if (node) {
            // Takes a reference that TearDown gives back. A test needs it when it calls nextFrame
            // while its node has no parent.
            node->retain();
            held.push_back(node);
        }
        return node;
    }
    void TearDown() override {
        // Each node in the list holds one reference from kept, released here before the base class
        // clears up.
        for (eng::Node* node : held) node->release();
        SpineAssets::TearDown();
    }
    std::vector<eng::Node*> held;
};

// --- the skeleton node wrapper ------------------------------------------------------------------

TEST_F(Players, SpineIsNullForASkeletonThatDoesNotLoad) {
    EXPECT_EQ(Spine::create("nobody"), nullptr);
    // Row 1 of the animation table names a file without a skeleton and row 7 does not exist; both
    // give null, just as an unknown name does.
    EXPECT_EQ(Spine::create(AnimationID(1, 0)), nullptr);
    EXPECT_EQ(Spine::create(AnimationID(7, 0)), nullptr);
    Spine* spine = Spine::create("hero");
    ASSERT_NE(spine, nullptr);
    EXPECT_EQ(spine->getChildrenCount(), 1u);
    EXPECT_EQ(spine->getChildren().front(), spine->getSkeletonAnimation());
    EXPECT_TRUE(spine->isCascadeOpacityEnabled());
}

// What a skeleton lacks is said once by name when it is asked for: the skeleton itself, an
// animation, a skin, a slot, an event; a name that is there is said nothing of.
TEST_F(Players, AskingForWhatASkeletonLacksSaysItOnceByName) {
    eng::Log::clear();
    EXPECT_EQ(Spine::create("nobody"), nullptr);
    EXPECT_EQ(Spine::create("nobody"), nullptr);
    Spine* spine = Spine::create("hero");
    ASSERT_NE(spine, nullptr);
    EXPECT_EQ(spine->getSkeletonName(), "hero");
    EXPECT_NE(spine->setAnimation(0, "swing", false), nullptr);
    // Two rounds, so that a message repeated on the second asking would show up in the list.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(spine->setAnimation(0, "fly", true), nullptr);
        EXPECT_FALSE(spine->setSkin("velvet"));
        EXPECT_FALSE(spine->setSkin(""));
        EXPECT_EQ(spine->findSlot("hat"), nullptr);
        EXPECT_EQ(spine->findEventData("roar"), nullptr);
    }
    std::vector<std::string> said;
    // The search from position 0 accepts the prefix at the start of a line only, so other log
    // lines are not collected.
    for (const eng::LogLine& line : eng::Log::lines())
        if (line.text.rfind(eng::Log::MISSING, 0) == 0) said.push_back(line.text);
    EXPECT_EQ(said, (std::vector<std::string>{"missing skeleton nobody", "missing animation hero/fly",
                                              "missing skin hero/velvet", "missing slot hero/hat",
                                              "missing event hero/roar"}));
    Spine* copy = spine->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getSkeletonName(), "hero");
}

TEST_F(Players, SpineByAnimationIdPlaysTheActionLoopingOnlyWhenThePlayStateIsPlay) {
    struct Case {
        qz::AniPlayState state;
        bool loop;
        bool loops;
    };
    // For a skeleton the play state decides and the loop flag does not: ANI_PLAY loops even with
    // false, and the other two states do not loop even with true.
    const Case cases[] = {{qz::ANI_PLAY, true, true}, {qz::ANI_PLAY, false, true}, {qz::ANI_PLAY_ONCE, true, false},
                          {qz::ANI_FIRST_FRAME, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Spine* spine = Spine::create(AnimationID(0, 1, 0, c.loop, c.state));
        ASSERT_NE(spine, nullptr);
        EXPECT_EQ(spine->getCurrentAnimationName(), "idle");
        EXPECT_EQ(spine->getCurrent(0)->loop, c.loops);
    }
}

TEST_F(Players, CompleteListenerRunsOneFunctionAtOnceAndPostsTheOther) {
    Spine* spine = kept(Spine::create("hero"));
    std::vector<std::string> calls;
    spine->setCompleteListener([&](skel::TrackEntry*) { calls.push_back("now"); },
                               [&](skel::TrackEntry*) { calls.push_back("posted"); });
    EXPECT_TRUE(spine->hasCompleteListener());
    spine->setAnimation(0, "swing", true);
    // swing lasts 1 second. Sixty steps of a float sixtieth could fall just short of it, so 61
    // make sure that the end is passed.
    frames(spine->getSkeletonAnimation(), 61);
    EXPECT_EQ(calls, std::vector<std::string>{"now"});
    nextFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"now", "posted"}));
    // Looping: every cycle.
    frames(spine->getSkeletonAnimation(), 60);
    // The second end of the loop adds one call of each kind, which makes 4 in all.
    nextFrame();
    EXPECT_EQ(calls.size(), 4u);
    // A null first function clears the listener, even though a second function is given.
    spine->setCompleteListener(nullptr, [&](skel::TrackEntry*) { calls.push_back("never"); });
    EXPECT_FALSE(spine->hasCompleteListener());
    frames(spine->getSkeletonAnimation(), 60);
    nextFrame();
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(Players, APostedListenerIsDroppedWhenTheSpineIsGone) {
    auto* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    Spine* spine = Spine::create("hero");
    scene->addChild(spine);
    nextFrame();  // only the scene holds it now
    int posted = 0, track = 0;
    // The first function is empty but not null, since null would switch the listener off and leave
    // the posted one untested.
    spine->setCompleteListener([](skel::TrackEntry*) {}, [&](skel::TrackEntry*) { ++posted; });
    skel::TrackEntry* entry = spine->setAnimation(0, "swing", false);
    spine->setTrackCompleteListener(entry, [&](skel::TrackEntry*) { ++track; });
    // The end is reached here, which posts both functions. The spine is then freed before the loop
    // gets to run them, and a call would work on a dead object.
    frames(spine->getSkeletonAnimation(), 61);
    spine->removeFromParent();
    nextFrame();
    EXPECT_EQ(posted, 0);
    EXPECT_EQ(track, 0);
}

TEST_F(Players, TrackCompleteListenerIsPostedForItsEntryAlone) {
    Spine* spine = kept(Spine::create("hero"));
    skel::TrackEntry* first = spine->setAnimation(0, "swing", false);
    spine->addAnimation(0, "walk", false, 0);
    std::vector<skel::TrackEntry*> done;
    spine->setTrackCompleteListener(first, [&](skel::TrackEntry* e) { done.push_back(e); });
    frames(spine->getSkeletonAnimation(), 61);
    // The end of swing has passed, but a track listener is called from the loop and not from the
    // update.
    EXPECT_TRUE(done.empty());
    nextFrame();
    // walk now plays on the same track, and its progress must not reach the listener that was set
    // for the entry of swing.
    frames(spine->getSkeletonAnimation(), 61);
    nextFrame();
    EXPECT_EQ(done, std::vector<skel::TrackEntry*>{first});
}

TEST_F(Players, EventNamesReachTheListenerButSoundEventsDoNot) {
    // No loop runs in this test, so the spine lives on in the release pool without kept.
    Spine* spine = Spine::create("hero");
    std::vector<std::string> names;
    spine->setEventNameListener([&](skel::TrackEntry* entry, const std::string& name) {
        EXPECT_NE(entry, nullptr);
        names.push_back(name);
    });
    spine->setAnimation(0, "swing", false);
    spine->setAnimation(1, "walk", false);
    frames(spine->getSkeletonAnimation(), 60);
    // hit comes from swing, at 0.5 seconds. walk runs beside it on track 1, and nothing of it may
    // turn up in the list.
    EXPECT_EQ(names, std::vector<std::string>{"hit"});
    spine->setEventNameListener(nullptr);
    spine->setAnimation(0, "swing", false);
    frames(spine->getSkeletonAnimation(), 60);
    EXPECT_EQ(names.size(), 1u);
}

TEST_F(Players, LookUpsGiveZeroOrNullWhenNotFound) {
    Spine* spine = Spine::create("hero");
    skel::TrackEntry* swing = spine->setAnimation(0, "swing", false);
    EXPECT_FLOAT_EQ(spine->getEventTime(swing, "hit"), 0.5f);
    // Since 0 stands for "not found", a caller cannot tell a missing event from one at the very
    // start.
    EXPECT_EQ(spine->getEventTime(swing, "step"), 0);
    EXPECT_EQ(spine->getEventTime(nullptr, "hit"), 0);
    EXPECT_FLOAT_EQ(spine->getAnimationDuration(swing), 1);
    EXPECT_EQ(spine->getAnimationDuration(nullptr), 0);
    EXPECT_FLOAT_EQ(spine->getAnimationDuration("idle"), 2);
    EXPECT_EQ(spine->getAnimationDuration("nothing"), 0);
    EXPECT_EQ(spine->getAnimationsCount(), 5);
    EXPECT_EQ(spine->findAnimation("nothing"), nullptr);
    EXPECT_NE(spine->findSlot("arm"), nullptr);
    EXPECT_EQ(spine->findSlot("nothing"), nullptr);
    EXPECT_FALSE(spine->setSkin("nothing"));
}

TEST_F(Players, SlotChildren) {
    Spine* spine = Spine::create("hero");
    eng::Node* a = eng::Node::create();
    eng::Node* b = eng::Node::create();
    EXPECT_FALSE(spine->addSlotChild("arm", nullptr));
    // A failed add leaves the node without a parent, so the same node can be added to a real slot
    // below.
    EXPECT_FALSE(spine->addSlotChild("nothing", a));
    EXPECT_EQ(spine->getSlotChild("arm"), nullptr);
    EXPECT_EQ(spine->shiftSlotChild("arm"), nullptr);
    ASSERT_TRUE(spine->addSlotChild("arm", a));
    ASSERT_TRUE(spine->addSlotChild("arm", b));
    EXPECT_EQ(spine->getSlotChild("arm"), a);
    EXPECT_EQ(a->getParent(), spine->getSlotNode("arm"));

    const unsigned held = b->getReferenceCount();
    std::vector<eng::Node*> children = spine->getSlotChildren("arm");
    ASSERT_EQ(children, (std::vector<eng::Node*>{a, b}));
    // getSlotChildren takes a reference on each child it returns, and the caller has to release
    // them, as the loop below does.
    EXPECT_EQ(b->getReferenceCount(), held + 1);
    for (eng::Node* child : children) child->release();

    // With false the first child leaves the slot and a reference to it passes to the caller, who
    // has to release it.
    eng::Node* shifted = spine->shiftSlotChild("arm", false);
    ASSERT_EQ(shifted, a);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(spine->getSlotChild("arm"), b);
    shifted->release();
    spine->removeSlotAllChildren("arm");
    EXPECT_EQ(spine->getSlotChild("arm"), nullptr);
}

// --- durations from the editor tables -----------------------------------------------------------

TEST_F(Players, SkeletonDurationsComeFromTheAnimationTableAndTheActionTable) {
    struct Case {
        int animation, action;
        float seconds;
    };
    // The editor's lookup gives -1 for whatever it cannot find, where Spine::getAnimationDuration
    // gives 0.
    const Case cases[] = {
        {0, 0, 1.0f},   // hero, "swing"
        {0, 1, 2.0f},   // hero, "idle"
        {0, 2, -1.0f},  // an action whose animation the skeleton lacks
        {0, 3, -1.0f},  // no such action
        {1, 0, -1.0f},  // a file with no skeleton
        {2, 0, -1.0f},  // no such row
        {-1, 0, -1.0f},
    };
    auto* editor = qz::EditorDataManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.animation) + "/" + std::to_string(c.action));
        EXPECT_FLOAT_EQ(editor->getSpineAnimationDurationBy(c.animation, c.action), c.seconds);
    }
}

// --- players ------------------------------------------------------------------------------------

TEST_F(Players, ThePlayerKindFollowsWhichFileExists) {
    // both gets a clip as well as an action table, the two files that decide the kind; broken gets
    // a damaged clip alone.
    writeClip("both", knightClip().crc().bytes);
    writeActionTable("both");
    writeClip("broken", fwtest::Bytes{1, 2, 3, 4, 5});
    struct Case {
        const char* file;
        bool made;
        BaseAniPlayer::Kind kind;
    };
    const Case cases[] = {
        {"knight", true, BaseAniPlayer::Kind::Clip},
        {"both", true, BaseAniPlayer::Kind::Clip},      // a clip wins over a skeleton
        {"hero", true, BaseAniPlayer::Kind::Skeleton},  // only the action table
        {"nobody", false, BaseAniPlayer::Kind::Clip},
        {"broken", false, BaseAniPlayer::Kind::Clip},  // a damaged clip makes no player
        {"", false, BaseAniPlayer::Kind::Clip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        AniPlayer* player = AniPlayer::create(c.file, 0);
        ASSERT_EQ(player != nullptr, c.made);
        if (player) {
            EXPECT_EQ(player->getPlayer()->getKind(), c.kind);
        }
    }
    // By number the file name comes from the animation table, where row 0 is hero and row 1 names
    // a file that cannot be played.
    AniPlayer* byNumber = AniPlayer::create(AnimationID(0, 0));
    ASSERT_NE(byNumber, nullptr);
    EXPECT_EQ(byNumber->getPlayer()->getFileName(), "hero");
    EXPECT_EQ(AniPlayer::create(AnimationID(1, 0)), nullptr);
}

TEST_F(Players, ClipPlayStatesOverFrames) {
    struct Case {
        const char* name;
        AnimationID id;
        int frames;
        int playOvers;
        int stepAfter;
        bool playing;
        std::vector<std::string> events;
    };
    // One play of sequence 0 takes 2 + 3 + 1 = 6 updates. Looping, 13 updates make two plays and
    // one update more, so the player is back on step 0 and has heard "start" a third time. Five
    // updates bring it just onto the last step: "end" is heard, but the play is not over. Unlike a
    // skeleton, a clip in ANI_PLAY stops after one play when its loop flag is off. A sequence that
    // does not exist has step -1 and does not play.
    const Case cases[] = {
        {"looping play", AnimationID(-1, 0, 0, true, qz::ANI_PLAY), 13, 2, 0, true,
         {"start", "end", "start", "end", "start"}},
        {"play without loop", AnimationID(-1, 0, 0, false, qz::ANI_PLAY), 13, 1, 2, false, {"start", "end"}},
        {"play once", AnimationID(-1, 0, 0, true, qz::ANI_PLAY_ONCE), 13, 1, 2, false, {"start", "end"}},
        {"first frame", AnimationID(-1, 0, 0, true, qz::ANI_FIRST_FRAME), 13, 0, 0, false, {"start"}},
        {"backward once", AnimationID(-1, 0, 0, true, qz::ANI_PLAY_ONCE, qz::ANI_BACKWARD), 13, 1, 2, false,
         {"end", "start"}},
        {"just short of one play", AnimationID(-1, 0, 0, true, qz::ANI_PLAY_ONCE), 5, 0, 2, true, {"start", "end"}},
        {"one-step sequence", AnimationID(-1, 0, 1, true, qz::ANI_PLAY), 8, 2, 0, true, {}},
        {"unknown sequence", AnimationID(-1, 0, 5, true, qz::ANI_PLAY), 8, 0, -1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> events;
        int overs = 0;
        auto data = qz::ActorData::createWithFile("ANIMATION/knight.actor");
        ASSERT_NE(data, nullptr);
        // Listeners first, so the first step's event is heard: create, then restart.
        ClipAniPlayer* player = ClipAniPlayer::createWithData(data, "knight", c.id);
        player->setEventNameListener([&](const std::string& name) { events.push_back(name); });
        player->setPlayOverFunction([&](void* who) {
            EXPECT_EQ(who, player);
            ++overs;
        });
        player->setPlayState(c.id.playState, true);
        frames(player, c.frames);
        EXPECT_EQ(overs, c.playOvers);
        // The index counts in play order: the backward play also ends on 2, although the step it
        // then shows is the one that carries "start".
        EXPECT_EQ(player->getStepIndex(), c.stepAfter);
        EXPECT_EQ(player->isPlaying(), c.playing);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(Players, AClipFrameWithoutItsImageShowsNothingWhileTheTimingRuns) {
    ClipAniPlayer* player = ClipAniPlayer::create("knight", AnimationID(-1, 0));
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->getSprite()->isVisible());
    EXPECT_EQ(player->getSprite()->getPosition(), eng::Vec2(1, 2));
    // Step 0 is held for 2 updates, so this lands on step 1, and the 3 updates further down lead
    // on to step 2. A step without a picture is hidden but keeps its full time.
    frames(player, 2);  // the missing image
    EXPECT_EQ(player->getStepIndex(), 1);
    EXPECT_FALSE(player->getSprite()->isVisible());
    frames(player, 3);  // no image at all
    EXPECT_EQ(player->getStepIndex(), 2);
    EXPECT_FALSE(player->getSprite()->isVisible());
}

TEST_F(Players, ClipBoxesComeFromTheAction) {
    AniPlayer* player = AniPlayer::create("knight", 0);
    EXPECT_EQ(player->getCollisionBox(), eng::Rect(5, 6, 7, 8));
    EXPECT_EQ(player->getPlayer()->getAttackBox(), eng::Rect(1, 2, 3, 4));
    // The clip has no action 4, so the box becomes empty and does not stay that of action 0.
    player->getPlayer()->setActionID(4);
    EXPECT_EQ(player->getCollisionBox(), eng::Rect());
}

TEST_F(Players, SetActionIdWithoutRestartLeavesThePlayingActionAlone) {
    ClipAniPlayer* player = ClipAniPlayer::create("knight", AnimationID(-1, 0));
    // Two of the three updates use up step 0, which leaves the player one update into step 1. Only
    // a restart takes it back to step 0.
    frames(player, 3);
    player->setActionID(0, false);
    EXPECT_EQ(player->getStepIndex(), 1);
    player->setActionID(0, true);
    EXPECT_EQ(player->getStepIndex(), 0);
}

TEST_F(Players, ASkeletonPlayerEndsAPlayAtEachCompletion) {
    AniPlayer* player = AniPlayer::create("hero", 0, 0, true, qz::ANI_PLAY);
    ASSERT_NE(player, nullptr);
    int overs = 0;
    player->setPlayOverFunction([&](void*) { ++overs; });
    // The cast holds because hero has no clip file and therefore gets a skeleton player.
    auto* inner = static_cast<qz::SpineAniPlayer*>(player->getPlayer());
    // swing takes 1 second, so 121 steps pass two ends and stay well short of a third.
    frames(inner->getSkeletonAnimation(), 121);
    EXPECT_EQ(overs, 2);
    EXPECT_EQ(player->getCollisionBox(), eng::Rect(1, 2, 10, 20));
    // Held on its first frame, it never ends.
    inner->setPlayState(qz::ANI_FIRST_FRAME);
    frames(inner->getSkeletonAnimation(), 121);
    EXPECT_EQ(overs, 2);
    EXPECT_FLOAT_EQ(inner->getSkeletonAnimation()->getCurrent(0)->trackTime, 0);
}

TEST_F(Players, ResetAnimationOfTheSameKindActsInPlace) {
    writeClip("squire", knightClip().crc().bytes);
    // Rows 0, 1 and 2 of the new table; the AnimationIDs below pick from them.
    packAnimationTable({"knight", "squire", "hero"});

    AniPlayer* player = kept(AniPlayer::create(AnimationID(0, 0)));
    BaseAniPlayer* inner = player->getPlayer();
    frames(inner, 3);
    // Same clip data: at once.
    ASSERT_TRUE(player->resetAnimation(AnimationID(0, 0, 1, false, qz::ANI_PLAY_ONCE)));
    // The inner player is changed and not replaced, so pointers to it stay good.
    EXPECT_EQ(player->getPlayer(), inner);
    EXPECT_EQ(inner->getAnimationID().sequenceId, 1);
    EXPECT_EQ(inner->getPlayState(), qz::ANI_PLAY_ONCE);
    // Another clip file: on the next frame.
    ASSERT_TRUE(player->resetAnimation(AnimationID(1, 0)));
    // resetAnimation has already returned true, but the file changes in the next loop; code that
    // asks for the name right away still gets the old one.
    EXPECT_EQ(inner->getFileName(), "knight");
    nextFrame();
    EXPECT_EQ(player->getPlayer(), inner);
    EXPECT_EQ(inner->getFileName(), "squire");
}

TEST_F(Players, APostedClipSwapIsDroppedWhenThePlayerIsGone) {
    writeClip("squire", knightClip().crc().bytes);
    packAnimationTable({"knight", "squire"});
    auto* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    AniPlayer* player = AniPlayer::create(AnimationID(0, 0));
    scene->addChild(player);
    // Empties the release pool, so that removeFromParent below takes the last reference and really
    // frees the player.
    nextFrame();
    player->resetAnimation(AnimationID(1, 0));
    player->removeFromParent();  // gone before the swap
    nextFrame();
    SUCCEED();  // the sanitizer run catches a swap on a freed player
}

TEST_F(Players, ResetAnimationToAnotherKindSwapsThePlayer) {
    packAnimationTable({"knight", "hero", "nobody"});
    AniPlayer* player = kept(AniPlayer::create(AnimationID(0, 0)));
    int overs = 0;
    player->setPlayOverFunction([&](void*) { ++overs; });
    BaseAniPlayer* clip = player->getPlayer();
    EXPECT_FALSE(player->resetAnimation(AnimationID(2, 0)));  // nothing to play: no change
    EXPECT_EQ(player->getPlayer(), clip);
    ASSERT_TRUE(player->resetAnimation(AnimationID(1, 0)));
    BaseAniPlayer* skeleton = player->getPlayer();
    EXPECT_EQ(skeleton->getKind(), BaseAniPlayer::Kind::Skeleton);
    // The old player is hidden at once but stays a child until the next loop, hence two children
    // here and one after nextFrame.
    EXPECT_FALSE(clip->isVisible());
    EXPECT_EQ(player->getChildrenCount(), 2u);
    nextFrame();
    EXPECT_EQ(player->getChildrenCount(), 1u);
    // The play-over function moved to the new player.
    frames(static_cast<qz::SpineAniPlayer*>(skeleton)->getSkeletonAnimation(), 61);
    EXPECT_EQ(overs, 1);
}

TEST_F(Players, ACloneHasTheSameAnimationScaleAndRotation) {
    AniPlayer* player = AniPlayer::create("knight", 0, 1);
    player->setScale(2, 3);
    player->setRotation(45);
    AniPlayer* copy = player->clone();
    ASSERT_NE(copy, nullptr);
    // The copy has a player of its own, so the two can run and change apart from each other.
    EXPECT_NE(copy->getPlayer(), player->getPlayer());
    EXPECT_EQ(copy->getPlayer()->getAnimationID().sequenceId, 1);
    EXPECT_EQ(copy->getScaleX(), 2);
    EXPECT_EQ(copy->getScaleY(), 3);
    EXPECT_EQ(copy->getRotation(), 45);
}

// --- damaged clip files -------------------------------------------------------------------------

TEST_F(Players, ADamagedClipFileIsRefusedWhole) {
    const fwtest::Bytes good = knightClip().crc().bytes;
    // Positions are bytes of knightClip's output: the magic takes 0 to 3, the version 4 and 5, the
    // image count 6 and 7. A longer or shorter image name in knightClip would move 56, 120 and
    // 122, and the cases would then damage something other than their names say.
    auto patched = [&](size_t at, unsigned char value) {
        ByteBuilder b = knightClip();
        b.bytes[at] = value;
        // The checksum is made after the byte is changed, so it fits the damaged data and the
        // refusal has to come from the check that the case names.
        return b.crc().bytes;
    };
    auto withTail = [&] {
        ByteBuilder b = knightClip();
        // The extra byte goes in before the checksum is made, so the checksum fits and only the
        // length is wrong.
        b.u8(0);
        return b.crc().bytes;
    };
    struct Case {
        const char* name;
        fwtest::Bytes bytes;
    };
    std::vector<Case> cases = {
        {"empty", {}},
        {"bad magic", patched(0, 'X')},
        {"other version", patched(5, 2)},
        {"bad checksum", [&] { auto b = good; b.back() ^= 1; return b; }()},
        {"image count past the end", patched(7, 0x7F)},
        {"frame of an unknown image", patched(56, 5)},
        {"step of an unknown frame", patched(120, 9)},
        {"step held no frame", patched(122, 0)},
        {"bytes after the data", withTail()},
    };
    // Keeps the first 1, 10, 19 and so on bytes, so the file breaks off in many different parts,
    // and none of the pieces may load.
    for (size_t cut = 1; cut < good.size(); cut += 9)
        cases.push_back({"cut", fwtest::Bytes(good.begin(), good.begin() + cut)});
    // The whole clip loads, which shows that the refusals below come from the damage.
    EXPECT_NE(qz::ActorData::createWithFile("ANIMATION/knight.actor"), nullptr);
    EXPECT_EQ(qz::ActorData::createWithFile("ANIMATION/none.actor"), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::string(" ") + std::to_string(c.bytes.size()));
        writeClip("bad", c.bytes);
        EXPECT_EQ(qz::ActorData::createWithFile("ANIMATION/bad.actor"), nullptr);
        // A player must not be made from a refused clip either, so the failure has to pass through
        // AniPlayer as null.
        EXPECT_EQ(AniPlayer::create("bad", 0), nullptr);
    }
}

}  // namespace
