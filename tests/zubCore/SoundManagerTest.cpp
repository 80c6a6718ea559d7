/*
 * Checks the sound manager against an audio engine that records its calls and exposes its live
 * instances. Each test starts with a new manager, a reset director and an empty call log, then
 * compares the manager's answers with what reached the engine. Effects, looping sounds and music
 * have separate rules for volume, switching off and repeated names, and the frame limit is cleared
 * by running the director's main loop. A second fixture adds a packed table, through which sounds
 * are played by number.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "tests/zubCore/TestFiles.h"
#include "zubCore/component/sound/SoundManager.h"

namespace {

using eng::AudioEngine;
using qz::SoundManager;

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old manager goes first because it is registered with the director's scheduler, and
        // destroying it removes that entry. The new one is created last, so it registers with the
        // director after the reset.
        SoundManager::destroyInstance();
        eng::Director::getInstance()->reset();
        AudioEngine::reset();
        sound = SoundManager::getInstance();
    }
    void TearDown() override {
        SoundManager::destroyInstance();
        AudioEngine::reset();
    }

    static void nextFrame() { eng::Director::getInstance()->mainLoop(); }
    static size_t plays() { return AudioEngine::callsNamed("play").size(); }
    // An id that is no longer live yields a default instance instead of a null dereference, so a
    // failed start shows up as a failed expectation. Tests that ask whether a sound has ended call
    // AudioEngine::instance themselves.
    static const AudioEngine::Instance& playing(int id) {
        static const AudioEngine::Instance none;
        const AudioEngine::Instance* found = AudioEngine::instance(id);
        return found ? *found : none;
    }

    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, StartsWithItsDefaultsAndAFrameUpdate) {
    EXPECT_TRUE(sound->isSoundCanPlay());
    EXPECT_TRUE(sound->isMusicCanPlay());
    EXPECT_FLOAT_EQ(sound->getMusicVolume(), 0.3f);
    EXPECT_FALSE(sound->isFrameLimitOn());
    EXPECT_EQ(sound->getFrameLimit(), 5);
    EXPECT_TRUE(eng::Director::getInstance()->getScheduler()->isUpdateScheduled(sound));
    SoundManager::destroyInstance();
    EXPECT_FALSE(eng::Director::getInstance()->getScheduler()->isUpdateScheduled(sound));
}

TEST_F(SoundManagerTest, FrameLimitStopsTheThirdStartOfANameUntilTheNextFrame) {
    sound->setFrameLimitOn(true);
    // With a limit of 2, two pops play, the third returns -1 and the other name still plays,
    // making 3 plays. The next frame clears the count, so one more pop makes 4.
    sound->setFrameLimit(2);
    EXPECT_NE(sound->playSound("sounds/pop.mp3"), -1);
    EXPECT_NE(sound->playSound("sounds/pop.mp3"), -1);
    EXPECT_EQ(sound->playSound("sounds/pop.mp3"), -1);
    EXPECT_NE(sound->playSound("sounds/other.mp3"), -1) << "the limit counts per name";
    EXPECT_EQ(plays(), 3u);
    nextFrame();
    EXPECT_NE(sound->playSound("sounds/pop.mp3"), -1);
    EXPECT_EQ(plays(), 4u);
}

TEST_F(SoundManagerTest, WithoutTheFrameLimitEveryStartPlays) {
    // Eight starts in one frame exceed the default limit of 5, so this would fail if the limit
    // applied while switched off.
    for (int i = 0; i < 8; ++i) EXPECT_NE(sound->playSound("sounds/pop.mp3"), -1);
    EXPECT_EQ(plays(), 8u);
}

TEST_F(SoundManagerTest, EffectVolumeIsTheMasterTimesTheRequest) {
    sound->setSoundVolume(0.5f);
    const int id = sound->playSound("sounds/pop.mp3", false, 0.8f);
    // 0.5 master times 0.8 requested is 0.4.
    EXPECT_FLOAT_EQ(playing(id).volume, 0.4f);
    EXPECT_FALSE(playing(id).loop);
}

TEST_F(SoundManagerTest, SoundOffRefusesEffectsAndStartsLoopsMutedAndPaused) {
    sound->setSoundCanPlay(false);
    EXPECT_EQ(sound->playSound("sounds/pop.mp3"), -1);
    EXPECT_EQ(plays(), 0u);

    // A loop is still started while sound is off, because switching sound on has to find an
    // instance to resume. A one-shot effect is dropped for good.
    const int loop = sound->playSound("sounds/rain.mp3", true);
    ASSERT_NE(loop, -1);
    EXPECT_TRUE(playing(loop).paused);
    EXPECT_FLOAT_EQ(playing(loop).volume, 0.0f);

    sound->setSoundCanPlay(true);
    EXPECT_FALSE(playing(loop).paused);
    EXPECT_FLOAT_EQ(playing(loop).volume, 0.3f);
    sound->setSoundCanPlay(false);
    EXPECT_TRUE(playing(loop).paused);
}

TEST_F(SoundManagerTest, SoundVolumeWhileSoundIsOffChangesNothing) {
    sound->setSoundCanPlay(false);
    sound->setSoundVolume(0.9f);
    sound->setSoundCanPlay(true);
    EXPECT_FLOAT_EQ(sound->getSoundVolume(), 0.3f);
}

TEST_F(SoundManagerTest, TheSameLoopingNameKeepsOneSoundPlaying) {
    const int first = sound->playSound("sounds/rain.mp3", true);
    // Starting a looping name again stops the earlier instance and returns a new id, so the first
    // id must not be used afterwards.
    const int second = sound->playSound("sounds/rain.mp3", true);
    EXPECT_EQ(AudioEngine::instance(first), nullptr);
    EXPECT_NE(AudioEngine::instance(second), nullptr);
    sound->setLoopSoundStop("sounds/rain.mp3");
    EXPECT_EQ(AudioEngine::instance(second), nullptr);
    // A name that is not looping must be accepted quietly; the test passes here by returning
    // normally.
    sound->setLoopSoundStop("sounds/unknown.mp3");
}

TEST_F(SoundManagerTest, TheSameMusicIsNotRestartedUnlessForced) {
    sound->playMusic("music/map.mp3", true, 1.0f);
    const int id = sound->getMusicId();
    EXPECT_FLOAT_EQ(playing(id).volume, 0.3f);
    EXPECT_TRUE(playing(id).loop);

    sound->playMusic("music/map.mp3", true, 1.0f);
    EXPECT_EQ(plays(), 1u);
    sound->setMusicStop();
    EXPECT_EQ(AudioEngine::instance(id), nullptr);
    // Stopping keeps the music name, and the repeat check compares names, not whether anything is
    // playing. Restarting after a stop therefore needs the force argument used below.
    sound->playMusic("music/map.mp3", true, 1.0f);
    EXPECT_EQ(plays(), 1u) << "a stopped music of the same name stays stopped";

    sound->playMusic("music/map.mp3", true, 1.0f, nullptr, true);
    EXPECT_EQ(plays(), 2u);
    EXPECT_NE(sound->getMusicId(), id);

    sound->playMusic("music/game.mp3", true, 0.5f);
    // Index 1 is the forced restart, the second play call, so a new track must stop that instance
    // and not the original one.
    EXPECT_EQ(AudioEngine::callsNamed("stop").back().id, AudioEngine::callsNamed("play")[1].id);
    // 0.3 music volume times 0.5 requested is 0.15.
    EXPECT_FLOAT_EQ(playing(sound->getMusicId()).volume, 0.15f);
    // An empty name is ignored and leaves the current track's name in place.
    sound->playMusic("", true, 1.0f);
    EXPECT_EQ(sound->getMusicName(), "music/game.mp3");
}

TEST_F(SoundManagerTest, MusicSwitchMutesAndResumesTheCurrentMusic) {
    sound->setMusicCanPlay(false);
    // Music started while switched off still gets an instance, at volume 0, so that switching on
    // can raise it to 0.3 without another play call.
    sound->playMusic("music/map.mp3", true, 1.0f);
    const int id = sound->getMusicId();
    EXPECT_FLOAT_EQ(playing(id).volume, 0.0f);

    sound->setMusicCanPlay(true);
    EXPECT_FLOAT_EQ(playing(id).volume, 0.3f);
    EXPECT_FALSE(playing(id).paused);

    sound->setMusicVolume(0.6f);
    EXPECT_FLOAT_EQ(playing(id).volume, 0.6f);
    sound->setMusicCanPlay(false);
    EXPECT_TRUE(playing(id).paused);
    // The refused 0.1 leaves the stored 0.6 alone, and the paused instance has to stay paused
    // until music is switched on.
    sound->setMusicVolume(0.1f);
    EXPECT_FLOAT_EQ(sound->getMusicVolume(), 0.6f) << "music volume changes only while music is on";
    sound->setMusicResume();
    EXPECT_TRUE(playing(id).paused) << "resume does nothing while music is off";
}

TEST_F(SoundManagerTest, PauseAndResumeOfTheMusic) {
    sound->playMusic("music/map.mp3", true, 1.0f);
    const int id = sound->getMusicId();
    sound->setMusicPause();
    EXPECT_TRUE(playing(id).paused);
    // Pausing also drops the volume to 0, so resuming has to restore both the playback and the
    // 0.3.
    EXPECT_FLOAT_EQ(playing(id).volume, 0.0f);
    sound->setMusicResume();
    EXPECT_FALSE(playing(id).paused);
    EXPECT_FLOAT_EQ(playing(id).volume, 0.3f);
}

class SoundTable : public SoundManagerTest {
protected:
    void SetUp() override {
        // The base SetUp must run first, since it creates the manager that loads the table. A
        // failed ASSERT here makes gtest skip the test body.
        SoundManagerTest::SetUp();
        const std::string dir = fwtest::makeTempDir();
        fwtest::writeText(dir + "music.json", R"({"sounds": ["click.mp3", "", "win.mp3"]})");
        ASSERT_EQ(fwtest::runPacker("music", dir + "music.json", dir + "music.bin"), 0);
        ASSERT_TRUE(sound->initWithFile(dir + "music.bin"));
    }
};

TEST_F(SoundTable, EntriesAreNamesUnderTheSoundsFolder) {
    // The blank entry stays blank, without the folder prefix, and keeps its slot, so win.mp3 is
    // still number 2.
    EXPECT_EQ(sound->getSoundTable(), (std::vector<std::string>{"sounds/click.mp3", "", "sounds/win.mp3"}));
}

TEST_F(SoundTable, PlaysByNumberInsideTheTableOnly) {
    sound->playSound(0);
    ASSERT_EQ(plays(), 1u);
    EXPECT_EQ(AudioEngine::calls().back().path, "sounds/click.mp3");
    EXPECT_FLOAT_EQ(AudioEngine::calls().back().volume, 0.3f);
    // The table has numbers 0 to 2: 3 is just past the end, -1 is below it and 1 is the blank
    // entry. None of them reaches the engine.
    sound->playSound(3);
    sound->playSound(-1);
    sound->playSound(1);
    EXPECT_EQ(plays(), 1u);
    sound->setSoundCanPlay(false);
    // Number 2 is a valid entry, so here it is the sound switch that refuses it.
    sound->playSound(2);
    EXPECT_EQ(plays(), 1u);
}

TEST_F(SoundTable, PlaysByNumberHonourTheFrameLimit) {
    sound->setFrameLimitOn(true);
    sound->setFrameLimit(1);
    sound->playSound(2);
    sound->playSound(2);
    EXPECT_EQ(plays(), 1u);
}

TEST_F(SoundTable, PreloadAndUnloadEveryNamedEntry) {
    sound->preloadAllEditorSound();
    EXPECT_TRUE(AudioEngine::isPreloaded("sounds/click.mp3"));
    EXPECT_TRUE(AudioEngine::isPreloaded("sounds/win.mp3"));
    // Three entries but two preload calls: the blank one is skipped.
    EXPECT_EQ(AudioEngine::callsNamed("preload").size(), 2u);
    sound->unloadAllEffectFromEditor();
    EXPECT_EQ(AudioEngine::callsNamed("stopAll").size(), 1u);
    EXPECT_FALSE(AudioEngine::isPreloaded("sounds/click.mp3"));
}

TEST_F(SoundManagerTest, DamagedOrMissingTableIsRefused) {
    const std::string dir = fwtest::makeTempDir();
    fwtest::writeFile(dir + "short.bin", fwtest::Bytes{0x00, 0x02, 0x00, 0x01, 'a'});
    EXPECT_FALSE(sound->initWithFile(dir + "short.bin"));
    EXPECT_FALSE(sound->initWithFile(dir + "missing.bin"));
    // Neither failed load leaves entries behind.
    EXPECT_TRUE(sound->getSoundTable().empty());
}

TEST_F(SoundManagerTest, BundledSoundTableLoads) {
    // Dropping the shared FileUtils before and after keeps search paths from earlier tests out of
    // this one, and this test's path out of later ones.
    eng::FileUtils::destroyInstance();
    eng::FileUtils::getInstance()->addSearchPath(M3_GENERATED_ASSETS);
    EXPECT_TRUE(sound->initWithFile("Scene/music.bin"));
    EXPECT_FALSE(sound->getSoundTable().empty());
    // rfind with position 0 can match only at the start, so this is a prefix test. A blank entry
    // would fail it.
    for (const std::string& name : sound->getSoundTable()) EXPECT_EQ(name.rfind("sounds/", 0), 0u) << name;
    eng::FileUtils::destroyInstance();
}

}  // namespace
