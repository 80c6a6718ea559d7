/*
 * Steps skel::AnimationState at 60 frames a second and compares the resulting pose and the exact
 * sequence of events with expected values. Stepper joins a state, a skeleton and a listener that
 * writes a text log; a table of cases drives it, and the later tests use it for track clearing,
 * pose order, huge steps, draw order and world positions. Time moves in update(), but the skeleton
 * changes only when the state is applied to it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "skeleton/Animation.h"
#include "skeleton/AnimationState.h"
#include "skeleton/EventTimeline.h"
#include "skeleton/Skeleton.h"
#include "tests/skeleton/SkeletonFixture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The enum value is the index, so the names must stay in the order of skel::EventType.
const char* kindName(skel::EventType type) {
    static const char* const names[] = {"start", "interrupt", "end", "complete", "dispose", "event"};
    return names[static_cast<int>(type)];
}

// Steps a state frame by frame and writes what its listener hears as "frame:kind:animation[:event]".
class Stepper {
public:
    // The listener captures this, so a Stepper has to stay where it was built. It writes the log
    // entry before it calls onEvent, so events that a handler causes come after the one it is
    // handling. Dispose is left out of the log.
    explicit Stepper(const skel::SkeletonData& data) : state(data), skeleton(data) {
        state.setListener([this](skel::AnimationState&, skel::EventType type, skel::TrackEntry* entry, const skel::Event* e) {
            if (type == skel::EventType::Dispose) return;
            log << frame << ':' << kindName(type) << ':' << entry->animation->getName();
            if (e) log << ':' << e->data->name;
            log << ' ';
            if (onEvent) onEvent(type, entry);
        });
    }
    // Counts the frame before updating, so an event carries the number of the step that raised it,
    // and events from setup before the first run carry 0. Further calls go on counting. The pose
    // is applied once, after the last step.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            state.update(kFrame);
        }
        state.apply(skeleton);
        skeleton.updateWorldTransform();
    }
    float armRotation() { return skeleton.findBone("arm")->rotation; }

    skel::AnimationState state;
    skel::Skeleton skeleton;
    std::ostringstream log;
    int frame = 0;
    std::function<void(skel::EventType, skel::TrackEntry*)> onEvent;
};

// Sixty float steps of 1/60 s fall just short of one second, so a key at 1 s is crossed in frame 61.
struct SteppingCase {
    const char* name;
    std::function<void(Stepper&)> setup;
    int frames;
    float armRotation;
    // The log puts a space after every event, so a log that is not empty ends in one.
    const char* log;
};

const SteppingCase kSteppingCases[] = {
    {"half the angle at half time", [](Stepper& s) { s.state.setAnimation(0, "swing", false); }, 30, 45.0f,
     "0:start:swing "},
    {"the event fires in the frame that crosses its time, before the completion",
     [](Stepper& s) { s.state.setAnimation(0, "swing", false); }, 90, 90.0f,
     "0:start:swing 31:event:swing:hit 61:complete:swing "},
    {"a looping entry completes every cycle",
     [](Stepper& s) { s.state.setAnimation(0, "swing", true); }, 150, 45.0f,
     "0:start:swing 31:event:swing:hit 61:complete:swing 91:event:swing:hit 121:complete:swing "},
    {"a queued entry starts at the duration plus the delay",
     [](Stepper& s) {
         // The swing lasts 1 s and the delay is 0.25 s, which makes 1.25 s or 75 frames; the
         // change is heard in frame 76. The arm is back at 0 degrees because the swing no longer
         // turns it.
         s.state.setAnimation(0, "swing", false);
         s.state.addAnimation(0, "fade", false, 0.25f);
     },
     80, 0.0f, "0:start:swing 31:event:swing:hit 61:complete:swing 76:end:swing 76:start:fade "},
    {"a negative time scale plays backwards and completes at the start",
     [](Stepper& s) {
         // Starting at 1 s and running backwards, 75 frames bring the track time to about -0.25 s,
         // where the arm stays at the angle of the start.
         skel::TrackEntry* e = s.state.setAnimation(0, "swing", false);
         e->timeScale = -1;
         e->trackTime = 1;
     },
     75, 0.0f, "0:start:swing 30:event:swing:hit 61:complete:swing "},
    {"a listener may set a new animation inside its call",
     [](Stepper& s) {
         s.state.setAnimation(0, "swing", false);
         s.onEvent = [&s](skel::EventType type, skel::TrackEntry* entry) {
             // The name check keeps the completion of "order" in frame 62 from setting the
             // animation once more.
             if (type == skel::EventType::Complete && entry->animation->getName() == "swing")
                 s.state.setAnimation(0, "order", false);
         };
     },
     70, 0.0f, "0:start:swing 31:event:swing:hit 61:complete:swing 61:interrupt:swing 61:end:swing 61:start:order "
                "62:complete:order "},
};

class SteppingTest : public ::testing::TestWithParam<SteppingCase> {};

TEST_P(SteppingTest, FramesGiveThePoseAndTheEvents) {
    // The atlas is declared before the data read with it, and the data before the stepper, so they
    // are destroyed in the opposite order.
    auto atlas = skeltest::loadAtlas();
    auto data = skeltest::readSkeleton(atlas.get());
    ASSERT_NE(data, nullptr);
    Stepper stepper(*data);
    GetParam().setup(stepper);
    stepper.run(GetParam().frames);
    EXPECT_NEAR(stepper.armRotation(), GetParam().armRotation, 0.01f);
    EXPECT_EQ(stepper.log.str(), GetParam().log);
}

// Cases are named by index because gtest accepts only letters, digits and underscores here, and
// the descriptive names contain spaces.
INSTANTIATE_TEST_SUITE_P(Frames, SteppingTest, ::testing::ValuesIn(kSteppingCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

using AnimationStateTest = skeltest::SkeletonTest;

TEST_F(AnimationStateTest, UnknownAnimationsGiveNoEntry) {
    skel::AnimationState state(*data);
    EXPECT_EQ(state.setAnimation(0, "nope", false), nullptr);
    EXPECT_EQ(state.addAnimation(0, "nope", false, 0), nullptr);
    // Track 0 exists only in name, as both calls failed, and track 5 was not touched at all; both
    // must read as empty.
    EXPECT_EQ(state.getCurrent(0), nullptr);
    EXPECT_EQ(state.getCurrent(5), nullptr);
}

TEST_F(AnimationStateTest, ClearingATrackInsideItsOwnEventIsSafe) {
    Stepper s(*data);
    s.state.setAnimation(0, "swing", true);
    // The track is cleared while update() is still reporting its event. The end must be heard in
    // the same frame, and the 89 frames that follow must add nothing.
    s.onEvent = [&s](skel::EventType type, skel::TrackEntry*) {
        if (type == skel::EventType::Event) s.state.clearTrack(0);
    };
    s.run(120);
    EXPECT_EQ(s.state.getCurrent(0), nullptr);
    EXPECT_EQ(s.log.str(), "0:start:swing 31:event:swing:hit 31:end:swing ");
}

TEST_F(AnimationStateTest, ThePoseIsTheSetupPoseWithTheTracksInOrder) {
    Stepper s(*data);
    s.state.setAnimation(0, "hold", false);
    s.state.setAnimation(1, "fade", false);
    s.run(30);
    skel::Slot* arm = s.skeleton.findSlot("arm");
    EXPECT_NEAR(arm->color.a, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(s.skeleton.findBone("arm")->x, 10.0f);  // stepped key holds
    ASSERT_NE(arm->attachment, nullptr);
    // Together with the first 30 frames this makes 70, about 1.17 s.
    s.run(40);  // past 1 s the arm's attachment is keyed away
    EXPECT_EQ(arm->attachment, nullptr);
    // With no tracks left, applying the state must bring back the setup pose: the attachment
    // returns and the alpha is exactly 128/255 again.
    s.state.clearTracks();
    s.state.apply(s.skeleton);
    EXPECT_NE(arm->attachment, nullptr);
    EXPECT_FLOAT_EQ(arm->color.a, 128.0f / 255.0f);
}

TEST_F(AnimationStateTest, AHugeStepOverAShortLoopStaysBounded) {
    Stepper s(*data);
    s.state.setAnimation(0, "swing", true);
    // The step spans a thousand cycles of the 1 s loop, yet one event and two completions are
    // expected, not a thousand of each. It bypasses run(), so the frame in the log stays 0.
    s.state.update(1000.25f);
    EXPECT_EQ(s.log.str(), "0:start:swing 0:event:swing:hit 0:complete:swing 0:complete:swing ");
}

TEST_F(AnimationStateTest, DrawOrderKeysMoveSlots) {
    Stepper s(*data);
    s.state.setAnimation(0, "order", false);
    // One frame is enough to apply the first key; the arm moves from the last place to the first.
    s.run(1);
    const auto& order = s.skeleton.getDrawOrder();
    EXPECT_EQ(order[0]->data.name, "arm");
    EXPECT_EQ(order[1]->data.name, "body");
    EXPECT_EQ(order[2]->data.name, "clip");
}

TEST_F(AnimationStateTest, WorldPositionsFollowTheParent) {
    Stepper s(*data);
    s.state.setAnimation(0, "swing", false);
    // Set before run(), which computes the world transforms at its end. The arm sits 10 from the
    // root, hence 110; after a quarter turn its local point (16, 0) lies 16 above it, at (110,
    // 16).
    s.skeleton.x = 100;
    s.run(60);
    skel::Bone* arm = s.skeleton.findBone("arm");
    EXPECT_NEAR(arm->worldX, 110.0f, 1e-3f);
    float x, y;
    arm->localToWorld(16, 0, x, y);  // the arm's image centre, turned a quarter
    EXPECT_NEAR(x, 110.0f, 1e-3f);
    EXPECT_NEAR(y, 16.0f, 1e-3f);
    EXPECT_NEAR(arm->getWorldScaleX(), 1.0f, 1e-5f);
}

}  // namespace
