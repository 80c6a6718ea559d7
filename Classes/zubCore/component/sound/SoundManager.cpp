/*
 * Starts sound effects and music through the audio engine and keeps the two on/off switches and
 * master volumes applied to them. Effects are asked for by name or by their index in a table read
 * from a file, while music has one current id and name. Looping effects started by name are
 * remembered, so that the sound switch can pause and resume them. The scheduler calls update each
 * frame, which clears the start counts that the frame limit checks.
 */
#include "zubCore/component/sound/SoundManager.h"

#include "engine/base/Log.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Scheduler.h"
#include "zubCore/component/stream/InputStream.h"

namespace qz {

namespace {

const char* const SOUND_FOLDER = "sounds/";

// Silenced and paused rather than stopped, so that switching back on resumes where it was.
void mute(int id) {
    eng::AudioEngine::setVolume(id, 0.0f);
    eng::AudioEngine::pause(id);
}

// The volume goes back first, so playback does not resume at the zero that mute left.
void unmute(int id, float volume) {
    eng::AudioEngine::setVolume(id, volume);
    eng::AudioEngine::resume(id);
}

}  // namespace

SoundManager::SoundManager() {
    eng::Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, false,
                                                                 [this](float dt) { update(dt); });
}

// The scheduled callback captures this object, so it has to be removed before the object goes.
SoundManager::~SoundManager() {
    eng::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

// Names are gathered in a local table that is moved in only after a complete read. A failed read
// also drops the table loaded before it.
bool SoundManager::initWithFile(const std::string& path) {
    InputStream stream(path);
    const uint16_t count = stream.ReadJUInt16();
    std::vector<std::string> table;
    for (uint16_t i = 0; i < count && !stream.failed(); ++i) {
        // An empty entry is a gap in the numbering, not the folder itself.
        const std::string name = stream.ReadStringUTF8();
        // Names "a", "" and "b" become "sounds/a", "" and "sounds/b", so "b" keeps number 2.
        table.push_back(name.empty() ? name : SOUND_FOLDER + name);
    }
    if (stream.invalid() || stream.failed()) {
        eng::logError("SoundManager: cannot read the sound table %s", path.c_str());
        _soundTable.clear();
        return false;
    }
    _soundTable = std::move(table);
    return true;
}

// Counts as well as asks: each true uses up one start. With a limit of 5, the sixth call for a
// name within a frame returns false.
bool SoundManager::isConformToAudioCountPerFrame(const std::string& name) {
    auto found = _startsThisFrame.find(name);
    if (found == _startsThisFrame.end()) {
        _startsThisFrame[name] = 1;
        return true;
    }
    if (found->second < _frameLimit) {
        ++found->second;
        return true;
    }
    return false;
}

int SoundManager::playSound(const std::string& name, bool loop, float volume,
                            const eng::AudioProfile* profile) {
    // With sound off a one-shot is dropped, but a loop goes on so that it can start muted.
    if (!_soundOn && !loop) return -1;
    if (name.empty()) return -1;
    if (loop) {
        auto earlier = _loopingSounds.find(name);
        // The map holds one id per name, so the earlier loop is stopped before its id is
        // overwritten.
        if (earlier != _loopingSounds.end()) eng::AudioEngine::stop(earlier->second);
    }
    int id = -1;
    if (!_frameLimitOn || isConformToAudioCountPerFrame(name)) {
        // The two volumes multiply: a master of 0.3 and a volume of 0.5 play at 0.15.
        id = eng::AudioEngine::play(name, loop, _soundVolume * volume, profile);
    }
    if (loop) {
        // Started muted so that switching sound on resumes it.
        if (!_soundOn && id != -1) mute(id);
        _loopingSounds[name] = id;
    }
    return id;
}

void SoundManager::playSound(int number, bool loop) {
    if (number < 0 || static_cast<size_t>(number) >= _soundTable.size() || !_soundOn) return;
    const std::string& name = _soundTable[static_cast<size_t>(number)];
    if (name.empty()) return;
    // Asked last, so that a call refused for another reason uses up no start.
    if (_frameLimitOn && !isConformToAudioCountPerFrame(name)) return;
    eng::AudioEngine::play(name, loop, _soundVolume);
}

void SoundManager::setSoundStop(int id) {
    eng::AudioEngine::stop(id);
}

void SoundManager::setLoopSoundStop(const std::string& name) {
    auto found = _loopingSounds.find(name);
    if (found != _loopingSounds.end()) eng::AudioEngine::stop(found->second);
}

void SoundManager::setAllSoundStop() {
    eng::AudioEngine::stopAll();
}

void SoundManager::playMusic(const std::string& name, bool loop, float volume,
                             const eng::AudioProfile* profile, bool force) {
    if (name.empty()) return;
    // Asking again for the current track lets it play on. The name outlives setMusicStop, so
    // replaying the same track after a stop needs force.
    if (!force && name == _musicName) return;
    _musicName = name;
    eng::AudioEngine::stop(_musicId);
    // With music off the track still starts, at zero volume, which gives setMusicCanPlay an id to
    // bring back.
    const float played = _musicOn ? _musicVolume * volume : 0.0f;
    _musicId = eng::AudioEngine::play(name, loop, played, profile);
}

void SoundManager::setMusicStop() {
    eng::AudioEngine::stop(_musicId);
}

void SoundManager::setMusicPause() {
    if (_musicOn) mute(_musicId);
}

void SoundManager::setMusicResume() {
    if (_musicOn) unmute(_musicId, _musicVolume);
}

void SoundManager::setMusicCanPlay(bool on) {
    // A repeated "on" must not resume music that setMusicPause has paused.
    if (on == _musicOn) return;
    _musicOn = on;
    if (on) {
        unmute(_musicId, _musicVolume);
    } else {
        mute(_musicId);
    }
}

// Only the remembered loops are touched; a one-shot already playing runs to its end.
void SoundManager::setSoundCanPlay(bool on) {
    if (on == _soundOn) return;
    _soundOn = on;
    for (const auto& looping : _loopingSounds) {
        if (on) {
            unmute(looping.second, _soundVolume);
        } else {
            mute(looping.second);
        }
    }
}

// Applies to sounds started later and to loops when sound is next switched on; setMusicVolume, by
// contrast, reaches the playing track at once.
void SoundManager::setSoundVolume(float volume) {
    if (_soundOn) _soundVolume = volume;
}

void SoundManager::setMusicVolume(float volume) {
    if (!_musicOn) return;
    _musicVolume = volume;
    eng::AudioEngine::setVolume(_musicId, volume);
}

void SoundManager::pauseAll() {
    eng::AudioEngine::pauseAll();
}

void SoundManager::resumeAll() {
    eng::AudioEngine::resumeAll();
}

void SoundManager::preloadSound(const std::string& name) {
    if (!name.empty()) eng::AudioEngine::preload(name);
}

void SoundManager::preloadMusic(const std::string& name) {
    if (!name.empty()) eng::AudioEngine::preload(name);
}

void SoundManager::unloadEffect(const std::string& name) {
    if (!name.empty()) eng::AudioEngine::uncache(name);
}

void SoundManager::preloadAllEditorSound() {
    for (const std::string& name : _soundTable) preloadSound(name);
}

void SoundManager::unloadAllEffectFromEditor() {
    // Playback stops before the cached data behind it is dropped.
    setAllSoundStop();
    for (const std::string& name : _soundTable) unloadEffect(name);
}

void SoundManager::update(float) {
    _startsThisFrame.clear();
}

}  // namespace qz
