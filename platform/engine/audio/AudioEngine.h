#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioProfile.h"

namespace eng {

// Headless audio engine: plays nothing, but answers like the real one and records every call with
// the frame it came in, so tests can read what was asked. Ids start at 1 and only grow, so an id
// left at 0 never names a sound. There are no clip lengths: a looping sound plays until it is
// stopped, one that does not loop is over when the frame it started in ends (unless paused), and
// is forgotten then.
class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;
    static constexpr size_t kCallCapacity = 10000;

    struct Call {
        std::string name;  // "play", "stop", "stopAll", "pause", ...
        std::string path;
        int id = INVALID_AUDIO_ID;
        bool loop = false;
        float volume = 0.0f;
        uint64_t frame = 0;
    };

    struct Instance {
        std::string path;
        bool loop = false;
        float volume = 1.0f;
        bool paused = false;
        bool playing() const { return !paused; }
    };

    static int play(const std::string& path, bool loop = false, float volume = 1.0f,
                    const AudioProfile* profile = nullptr);
    static void stop(int id);
    static void stopAll();
    static void pause(int id);
    static void resume(int id);
    static void pauseAll();
    static void resumeAll();
    static void setVolume(int id, float volume);
    static float getVolume(int id);
    static void setLoop(int id, bool loop);
    static void preload(const std::string& path);
    // The director's end of a frame: the sounds that do not loop are over.
    static void endFrame();
    static void uncache(const std::string& path);
    static void uncacheAll();

    // Test views: the sound of an id (null once stopped), whether a path is preloaded, the calls.
    static const Instance* instance(int id);
    static bool isPreloaded(const std::string& path);
    static std::vector<Call> calls();
    static std::vector<Call> callsNamed(const std::string& name);

    // Where the frame number of each call comes from (the director's frame counter); null restores
    // the default, which answers 0.
    static void setFrameSource(std::function<uint64_t()> source);
    // Tests: forgets every sound, cache entry and call and restarts ids at 1; the frame source stays.
    static void reset();

private:
    static void record(const char* name, const std::string& path, int id, bool loop, float volume);
};

}  // namespace eng
