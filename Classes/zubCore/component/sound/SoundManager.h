#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "zubCore/SingletonT.h"

namespace qz {

// The one player of sound effects and background music. Keeps the player's two
// switches in effect, scales volumes by a master volume per kind, remembers looping
// effects by name and can cap how often one name starts within a frame.
class SoundManager : public SingletonT<SoundManager> {
public:
    SoundManager();
    ~SoundManager();

    // Sound table: a 16-bit big-endian count, then that many names under "sounds/".
    bool initWithFile(const std::string& path);
    const std::vector<std::string>& getSoundTable() const { return _soundTable; }

    int playSound(const std::string& name, bool loop = false, float volume = 1.0f,
                  const eng::AudioProfile* profile = nullptr);
    void playSound(int number, bool loop = false);
    void setSoundStop(int id);
    void setLoopSoundStop(const std::string& name);
    void setAllSoundStop();

    void playMusic(const std::string& name, bool loop = true, float volume = 1.0f,
                   const eng::AudioProfile* profile = nullptr, bool force = false);
    void setMusicStop();
    void setMusicPause();
    void setMusicResume();

    bool isMusicCanPlay() const { return _musicOn; }
    bool isSoundCanPlay() const { return _soundOn; }
    void setMusicCanPlay(bool on);
    void setSoundCanPlay(bool on);
    void setSoundVolume(float volume);
    void setMusicVolume(float volume);
    float getMusicVolume() const { return _musicVolume; }
    float getSoundVolume() const { return _soundVolume; }

    void pauseAll();
    void resumeAll();
    void preloadSound(const std::string& name);
    void preloadMusic(const std::string& name);
    void unloadEffect(const std::string& name);
    void preloadAllEditorSound();
    void unloadAllEffectFromEditor();

    void setFrameLimitOn(bool on) { _frameLimitOn = on; }
    bool isFrameLimitOn() const { return _frameLimitOn; }
    void setFrameLimit(int limit) { _frameLimit = limit; }
    int getFrameLimit() const { return _frameLimit; }
    bool isConformToAudioCountPerFrame(const std::string& name);

    int getMusicId() const { return _musicId; }
    const std::string& getMusicName() const { return _musicName; }

    void update(float dt);

private:
    std::vector<std::string> _soundTable;
    bool _soundOn = true;
    bool _musicOn = true;
    float _musicVolume = 0.3f;
    float _soundVolume = 0.3f;
    int32_t _musicId = 0;
    std::map<std::string, int32_t> _loopingSounds;
    std::map<std::string, int32_t> _startsThisFrame;
    int32_t _frameLimit = 5;
    bool _frameLimitOn = false;
    std::string _musicName;
};

}  // namespace qz
