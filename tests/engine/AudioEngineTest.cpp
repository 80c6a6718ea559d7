/*
 * Plays, pauses, stops and preloads sounds through the static AudioEngine, then checks the state
 * kept for a sound and the log of calls. The engine's state outlives a test, so the fixture resets
 * it on both sides. The engine asks the fixture's counter for the frame number, so a test sets the
 * counter first and then makes the calls it wants stamped. Sounds are found again by the id that
 * play returned, and a null instance means the sound is over.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioEngine.h"

namespace {

using eng::AudioEngine;

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioEngine::reset();
        AudioEngine::setFrameSource([this] { return frame; });
    }
    void TearDown() override {
        // The frame source captures this fixture, so it must be detached before the fixture is
        // destroyed, or later calls would read a dead object.
        AudioEngine::setFrameSource(nullptr);
        AudioEngine::reset();
    }

    uint64_t frame = 0;
};

TEST_F(AudioEngineTest, PlayAnswersIncreasingIdsAndMinusOneForNoPath) {
    int first = AudioEngine::play("sounds/a.mp3");
    int second = AudioEngine::play("music/b.mp3", true, 0.3f);
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    EXPECT_EQ(AudioEngine::play(""), AudioEngine::INVALID_AUDIO_ID);
    // Stopping the first sound frees its entry, which makes the next play a real check that the id
    // is not handed out again.
    AudioEngine::stop(first);
    EXPECT_GT(AudioEngine::play("sounds/a.mp3"), second);  // ids are never reused

    const AudioEngine::Instance* music = AudioEngine::instance(second);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->path, "music/b.mp3");
    EXPECT_TRUE(music->loop);
    EXPECT_FLOAT_EQ(music->volume, 0.3f);
    EXPECT_TRUE(music->playing());
}

TEST_F(AudioEngineTest, KeepsPerSoundState) {
    int a = AudioEngine::play("a");
    int b = AudioEngine::play("b");
    AudioEngine::pause(a);
    EXPECT_TRUE(AudioEngine::instance(a)->paused);
    EXPECT_TRUE(AudioEngine::instance(b)->playing());
    AudioEngine::resume(a);
    EXPECT_TRUE(AudioEngine::instance(a)->playing());

    AudioEngine::setVolume(b, 0.0f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(b), 0.0f);
    // Volumes are clamped to 1, so 7 reads back as 1.
    AudioEngine::setVolume(b, 7.0f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(b), 1.0f);

    AudioEngine::pauseAll();
    EXPECT_TRUE(AudioEngine::instance(a)->paused && AudioEngine::instance(b)->paused);
    AudioEngine::resumeAll();
    EXPECT_TRUE(AudioEngine::instance(a)->playing() && AudioEngine::instance(b)->playing());

    AudioEngine::stop(a);
    EXPECT_EQ(AudioEngine::instance(a), nullptr);
    AudioEngine::pause(a);  // a stopped id is ignored
    AudioEngine::stopAll();
    EXPECT_EQ(AudioEngine::instance(b), nullptr);
}

TEST_F(AudioEngineTest, RecordsEveryCallWithItsFrame) {
    frame = 3;
    int id = AudioEngine::play("sounds/click.mp3", false, 0.5f);
    frame = 4;
    AudioEngine::stop(id);
    AudioEngine::preload("sounds/pop.mp3");
    // The log holds play, stop and preload in call order. The stop entry carries the path of the
    // sound, although stop was given only an id.
    auto calls = AudioEngine::calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].name, "play");
    EXPECT_EQ(calls[0].id, id);
    EXPECT_FLOAT_EQ(calls[0].volume, 0.5f);
    EXPECT_EQ(calls[0].frame, 3u);
    EXPECT_EQ(calls[1].name, "stop");
    EXPECT_EQ(calls[1].path, "sounds/click.mp3");
    EXPECT_EQ(calls[1].frame, 4u);
    EXPECT_EQ(AudioEngine::callsNamed("preload").size(), 1u);

    // Without a frame source calls are stamped 0, even though the counter still stands at 4.
    AudioEngine::setFrameSource(nullptr);
    AudioEngine::play("x");
    EXPECT_EQ(AudioEngine::calls().back().frame, 0u);
}

TEST_F(AudioEngineTest, UncacheDropsTheFileAndStopsItsSounds) {
    AudioEngine::preload("sounds/a.mp3");
    EXPECT_TRUE(AudioEngine::isPreloaded("sounds/a.mp3"));
    int a = AudioEngine::play("sounds/a.mp3", true);
    int b = AudioEngine::play("sounds/b.mp3");
    AudioEngine::uncache("sounds/a.mp3");
    EXPECT_FALSE(AudioEngine::isPreloaded("sounds/a.mp3"));
    EXPECT_EQ(AudioEngine::instance(a), nullptr);
    EXPECT_NE(AudioEngine::instance(b), nullptr);
}

TEST_F(AudioEngineTest, ASoundThatDoesNotLoopIsOverWhenItsFrameEnds) {
    int once = AudioEngine::play("sounds/pop.mp3");
    int music = AudioEngine::play("music/a.mp3", true);
    int held = AudioEngine::play("sounds/held.mp3");
    // A paused sound survives the end of a frame. It is over at the first frame end after it is
    // resumed.
    AudioEngine::pause(held);
    AudioEngine::endFrame();
    EXPECT_EQ(AudioEngine::instance(once), nullptr);
    EXPECT_NE(AudioEngine::instance(music), nullptr);
    ASSERT_NE(AudioEngine::instance(held), nullptr);
    AudioEngine::resume(held);
    AudioEngine::endFrame();
    EXPECT_EQ(AudioEngine::instance(held), nullptr);
    // A later sound takes a new id and its own path.
    int next = AudioEngine::play("sounds/next.mp3", false, 0.25f);
    EXPECT_GT(next, held);
    ASSERT_NE(AudioEngine::instance(next), nullptr);
    EXPECT_EQ(AudioEngine::instance(next)->path, "sounds/next.mp3");
    EXPECT_FLOAT_EQ(AudioEngine::instance(next)->volume, 0.25f);
}

TEST_F(AudioEngineTest, AFullLogKeepsTheLatestCallsInOrder) {
    // Five calls more than the log holds push out n = 0 to 4. The oldest one left is n = 5, with
    // path 5 % 7 = 5, and the newest is n = capacity + 4.
    for (size_t n = 0; n < AudioEngine::kCallCapacity + 5; ++n) {
        frame = n;
        AudioEngine::preload("sounds/" + std::to_string(n % 7) + ".mp3");
    }
    auto calls = AudioEngine::calls();
    ASSERT_EQ(calls.size(), AudioEngine::kCallCapacity);
    EXPECT_EQ(calls.front().frame, 5u);
    EXPECT_EQ(calls.front().path, "sounds/5.mp3");
    EXPECT_EQ(calls.back().frame, AudioEngine::kCallCapacity + 4);
}

TEST_F(AudioEngineTest, ResetForgetsEverything) {
    AudioEngine::play("a");
    AudioEngine::preload("b");
    AudioEngine::reset();
    EXPECT_TRUE(AudioEngine::calls().empty());
    EXPECT_FALSE(AudioEngine::isPreloaded("b"));
    // A reset also restarts the ids at 1.
    EXPECT_EQ(AudioEngine::play("a"), 1);
}

}  // namespace
